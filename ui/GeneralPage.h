#pragma once
// The General page: numbering mode, controller language, RS-232 function and pager type.
#include <QWidget>

namespace wex {

class GeneralPage : public QWidget {
    Q_OBJECT
public:
    explicit GeneralPage(QWidget* parent = nullptr);
};

}  // namespace wex
