#pragma once
// The confirm and cancel buttons at the bottom right of a dialog.
#include <QHBoxLayout>
#include <QPushButton>

namespace wex {

inline QHBoxLayout* ButtonRow(QPushButton* confirm, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(confirm);
    row->addWidget(cancel);
    return row;
}

}  // namespace wex
