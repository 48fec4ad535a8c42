#include "ui/TransmittersPage.h"

namespace wex {

TransmittersPage::TransmittersPage(QWidget* parent) : QWidget(parent) { setObjectName("TransmittersPage"); }

}  // namespace wex
