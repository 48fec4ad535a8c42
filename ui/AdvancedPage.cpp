#include "ui/AdvancedPage.h"

namespace wex {

AdvancedPage::AdvancedPage(QWidget* parent) : QWidget(parent) { setObjectName("AdvancedPage"); }

}  // namespace wex
