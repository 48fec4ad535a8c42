#pragma once
// The transmitter table page.
#include <QWidget>

namespace wex {

class TransmittersPage : public QWidget {
    Q_OBJECT
public:
    explicit TransmittersPage(QWidget* parent = nullptr);
};

}  // namespace wex
