#include "ui/RelayPage.h"

namespace wex {

RelayPage::RelayPage(QWidget* parent) : QWidget(parent) { setObjectName("RelayPage"); }

}  // namespace wex
