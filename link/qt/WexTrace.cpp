#include "link/qt/WexTrace.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wex {

TTrace::TTrace(QWidget* parent) : QWidget(parent, Qt::Window) { setWindowTitle("Trace"); }

void TTrace::setVisible(bool visible) {
    if (visible && !TraceText) Build();
    QWidget::setVisible(visible);
}

void TTrace::Build() {
    TraceText = new QPlainTextEdit(this);
    ClearTraceButton = new QPushButton("Clear", this);
    TraceText->setObjectName("TraceText");
    TraceText->setReadOnly(true);
    TraceText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ClearTraceButton->setObjectName("ClearTraceButton");
    connect(ClearTraceButton, &QPushButton::clicked, this, &TTrace::ClearTraceButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TraceText);
    layout->addWidget(ClearTraceButton, 0, Qt::AlignRight);
}

void TTrace::AddLine(const QString& text) {
    if (isVisible()) TraceText->appendPlainText(text);
}

void TTrace::ClearTraceButtonClick() { TraceText->clear(); }

}  // namespace wex
