#include "ui/FilterPage.h"

namespace wex {

FilterPage::FilterPage(QWidget* parent) : QWidget(parent) { setObjectName("FilterPage"); }

}  // namespace wex
