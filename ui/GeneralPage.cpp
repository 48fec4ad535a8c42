#include "ui/GeneralPage.h"

namespace wex {

GeneralPage::GeneralPage(QWidget* parent) : QWidget(parent) { setObjectName("GeneralPage"); }

}  // namespace wex
