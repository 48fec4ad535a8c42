#include "ui/AckPage.h"

namespace wex {

AckPage::AckPage(QWidget* parent) : QWidget(parent) { setObjectName("AckPage"); }

}  // namespace wex
