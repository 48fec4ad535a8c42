#pragma once
// The remote-acknowledgement transmitters page.
#include <QWidget>

namespace wex {

class AckPage : public QWidget {
    Q_OBJECT
public:
    explicit AckPage(QWidget* parent = nullptr);
};

}  // namespace wex
