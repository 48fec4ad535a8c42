#include "ui/pages/TableGrid.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "widgets/Named.h"

namespace wex {
namespace {

constexpr int kRowHeight = 24;

// Finding a standard icon reads the system's icon theme, which takes longer than building a whole
// page; the buttons stand on pages shown later, so each takes its picture when first shown.
class ArrowButton : public QPushButton {
public:
    ArrowButton(QStyle::StandardPixmap arrow, QWidget* parent) : QPushButton(parent), arrow_(arrow) {}

protected:
    void showEvent(QShowEvent* event) override {
        if (icon().isNull()) setIcon(style()->standardIcon(arrow_));
        QPushButton::showEvent(event);
    }

private:
    QStyle::StandardPixmap arrow_;
};

// The row numbers, which the user drags to move a row. While a row is dragged beyond the edge the
// grid scrolls; once it is dropped it stays where it is: QHeaderView leaves its scrolling timer
// running after the drop, which would carry the grid on towards row 1 by itself.
class RowNumbers : public QHeaderView {
public:
    explicit RowNumbers(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QHeaderView::mouseReleaseEvent(event);
        stopAutoScroll();
    }
};

}  // namespace

QPushButton* EndOfListButton(const char* name, bool top, QWidget* parent) {
    auto* button = Named<ArrowButton>(name, top ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown, parent);
    button->setFixedSize(32, 32);
    return button;
}

TableGridModel::TableGridModel(std::vector<GridColumn> columns, std::function<QString(int row)> rowCaption,
                               QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), rowCaption_(std::move(rowCaption)) {}

// Rows are added or taken away at the end, so the view keeps its column widths and selection.
void TableGridModel::Redraw(int rows) {
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1), {Qt::DisplayRole});
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rows_ > 0) emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
}

int TableGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TableGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(columns_.size()); }

QVariant TableGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return columns_.at(static_cast<std::size_t>(index.column())).cell(index.row() + 1);
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return columns_.at(static_cast<std::size_t>(section)).caption();
    return rowCaption_ ? rowCaption_(section + 1) : QString::number(section + 1);
}

TableGrid::TableGrid(const char* name, TableGridModel* model, int numberWidth, QWidget* parent)
    : QTableView(parent), model_(model) {
    setObjectName(name);
    setVerticalHeader(new RowNumbers(this));
    model->setParent(this);
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setFixedWidth(numberWidth);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    for (int column = 0; const GridColumn& each : model->Columns()) setColumnWidth(column++, each.width);
}

int TableGrid::Row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void TableGrid::SelectRow(int row) {
    if (SetCurrentRow(row)) scrollTo(currentIndex());
}

void TableGrid::AllowManyRows() { setSelectionMode(QAbstractItemView::ExtendedSelection); }

std::vector<int> TableGrid::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row() + 1);
    std::sort(rows.begin(), rows.end());
    if (rows.empty() && Row() > 0) rows.push_back(Row());
    return rows;
}

void TableGrid::SelectRows(const std::vector<int>& rows) {
    if (rows.empty() || !SetCurrentRow(rows.front())) return;
    QItemSelection selection;
    for (const int row : rows) {
        if (row >= 1 && row <= model_->rowCount()) selection.select(model_->index(row - 1, 0), model_->index(row - 1, 0));
    }
    selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    scrollTo(currentIndex());
}

// The view stays where the user scrolled it; rows selected together stay selected while the
// current row stays.
void TableGrid::Redraw(int rows) {
    const int row = Row();
    model_->Redraw(rows);
    const int kept = std::clamp(row, std::min(rows, 1), rows);
    if (kept != row || selectionMode() != QAbstractItemView::ExtendedSelection) SetCurrentRow(kept);
}

bool TableGrid::SetCurrentRow(int row) {
    if (row < 1 || row > model_->rowCount()) return false;
    const QModelIndex target = model_->index(row - 1, std::max(currentIndex().column(), 0));
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

}  // namespace wex
