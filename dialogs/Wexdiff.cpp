#include "dialogs/Wexdiff.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "lang/Wexlang.h"
#include "lang/WexlangCompare.h"
#include "widgets/Named.h"

namespace wex {
namespace {

constexpr int kVisibleLines = 16;
constexpr int kMinimumWidth = 520;

}  // namespace

TDiffForm::TDiffForm(QWidget* parent, int lang, const QString& heading, const QStringList& lines)
    : QDialog(parent),
      DiffLabel(Named<QLabel>("DiffLabel", heading, this)),
      DiffList(Named<QListWidget>("DiffList", this)),
      DiffOK(Named<QPushButton>("DiffOK", "OK", this)) {
    setWindowTitle(QString::fromUtf8(lang::Compare(lang).DifferencesTitle));
    DiffList->addItems(lines);
    DiffList->setSelectionMode(QAbstractItemView::ExtendedSelection);  // so lines can be copied
    DiffList->installEventFilter(this);
    DiffList->setMinimumWidth(kMinimumWidth);
    DiffList->setMinimumHeight(DiffList->sizeHintForRow(0) * kVisibleLines);
    DiffOK->setDefault(true);
    connect(DiffOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DiffLabel);
    layout->addWidget(DiffList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DiffOK);
    layout->addLayout(buttons);
}

void TDiffForm::CopySelection() const {
    QStringList selected;
    for (int row = 0; row < DiffList->count(); ++row)
        if (DiffList->item(row)->isSelected()) selected << DiffList->item(row)->text();
    QGuiApplication::clipboard()->setText(selected.join('\n'));
}

// The list by itself would copy only its current line.
bool TDiffForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DiffList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopySelection();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowDifferencesDialog(QWidget* parent, int lang, const QString& heading, const QStringList& lines) {
    TDiffForm dialog(parent, lang, heading, lines);
    dialog.exec();
}

}  // namespace wex
