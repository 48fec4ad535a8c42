#pragma once
// The relay units page.
#include <QWidget>

namespace wex {

class RelayPage : public QWidget {
    Q_OBJECT
public:
    explicit RelayPage(QWidget* parent = nullptr);
};

}  // namespace wex
