#include "ui/pages/FindBar.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "lang/WexlangFill.h"
#include "lang/WexlangTable.h"
#include "ui/pages/TableGrid.h"
#include "widgets/Named.h"
#include "widgets/WholeItemsCombo.h"

namespace wex {
namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The match after the current row, or before it, round the end of the table.
int NextMatch(const std::vector<int>& rows, int current, bool backwards) {
    if (backwards) {
        const auto before = std::lower_bound(rows.begin(), rows.end(), current);
        return before == rows.begin() ? rows.back() : *(before - 1);
    }
    const auto after = std::upper_bound(rows.begin(), rows.end(), current);
    return after == rows.end() ? rows.front() : *after;
}

}  // namespace

FindBar::FindBar(const QString& prefix, TableGrid* grid, Finder finder, bool withColumns, QWidget* page)
    : QObject(page),
      FindLabel(Named<QLabel>((prefix + "FindLabel").toUtf8().constData(), page)),
      FindEdit(Named<QLineEdit>((prefix + "FindEdit").toUtf8().constData(), page)),
      grid_(grid),
      finder_(std::move(finder)) {
    FindLabel->setBuddy(FindEdit);
    // As wide as the buttons above it, not as a line of text would have it.
    FindEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    if (withColumns) {
        FindColumnLabel = Named<QLabel>((prefix + "FindColumnLabel").toUtf8().constData(), page);
        FindColumnCombo = Named<WholeItemsCombo>((prefix + "FindColumnCombo").toUtf8().constData(), page);
        FindColumnLabel->setBuddy(FindColumnCombo);
    }
    connect(FindEdit, &QLineEdit::returnPressed, this, [this] { FindNext(); });
}

void FindBar::ApplyLanguage(int lang, const QStringList& columns) {
    lang_ = lang;
    const lang::TableTexts& t = lang::Table(lang);
    FindLabel->setText(QString::fromUtf8(t.FindLabel));
    if (!FindColumnCombo) return;
    FindColumnLabel->setText(QString::fromUtf8(t.FindIn));
    const QStringList items = QStringList{QString::fromUtf8(t.FindAnyColumn)} + columns;
    QStringList shown;
    for (int i = 0; i < FindColumnCombo->count(); ++i) shown << FindColumnCombo->itemText(i);
    if (shown == items) return;  // every redraw asks; the list stays as the user left it
    const int column = std::max(FindColumnCombo->currentIndex(), 0);
    FindColumnCombo->clear();
    FindColumnCombo->addItems(items);
    FindColumnCombo->setCurrentIndex(std::min(column, FindColumnCombo->count() - 1));
}

void FindBar::AddTo(QBoxLayout* column) {
    for (QWidget* control : {static_cast<QWidget*>(FindLabel), static_cast<QWidget*>(FindEdit),
                             static_cast<QWidget*>(FindColumnLabel), static_cast<QWidget*>(FindColumnCombo)}) {
        if (control) column->addWidget(control);
    }
}

void FindBar::Focus() {
    FindEdit->setFocus(Qt::ShortcutFocusReason);
    FindEdit->selectAll();
}

void FindBar::FindNext(bool backwards) {
    const std::string query = FindEdit->text().trimmed().toStdString();
    if (query.empty()) return Focus();
    const int column = FindColumnCombo ? std::max(FindColumnCombo->currentIndex(), 0) : 0;
    const std::vector<int> rows = finder_(query, column);
    const lang::TableTexts& t = lang::Table(lang_);
    if (rows.empty()) {
        emit Found(Utf8(lang::Filled(t.FindNone, {query})));
        return;
    }
    const int row = NextMatch(rows, grid_->Row(), backwards);
    grid_->SelectRow(row);
    const auto at = std::lower_bound(rows.begin(), rows.end(), row) - rows.begin() + 1;
    emit Found(Utf8(lang::Filled(t.FindPosition, {std::to_string(at), std::to_string(rows.size())})));
}

}  // namespace wex
