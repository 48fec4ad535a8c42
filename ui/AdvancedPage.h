#pragma once
// The Advanced page: local acknowledgement, relay behaviour, localisation and the type-4 options.
#include <QWidget>

namespace wex {

class AdvancedPage : public QWidget {
    Q_OBJECT
public:
    explicit AdvancedPage(QWidget* parent = nullptr);
};

}  // namespace wex
