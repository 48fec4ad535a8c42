#pragma once
// The string grids of the table pages: a view whose cells are computed from the image when they are
// painted. The row numbers stand in the vertical header (the grid's fixed column 0), the column
// captions in the horizontal header (its fixed row 0). A redraw only tells the view that every cell
// may have changed, so a full table costs no more than the rows on screen.
#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <vector>

#include "model/IOBuffer.h"

class QPushButton;

namespace wex {

// The picture button beside a grid that selects its first row (`top`) or its last.
QPushButton* EndOfListButton(const char* name, bool top, QWidget* parent);

// One column of a grid: a new column is one more of these and its texts.
struct GridColumn {
    std::function<QString()> caption;        // in the interface language, from the image
    std::function<QString(int row)> cell;    // `row` is 1-based like the table entries
    int width;                               // before the user sizes it
    void (*sortKey)(TIOBuffer&) = nullptr;   // the table operation that orders the entries by it
};

class TableGridModel : public QAbstractTableModel {
public:
    // `rowCaption` names a row in the fixed number column; by default its number.
    explicit TableGridModel(std::vector<GridColumn> columns, std::function<QString(int row)> rowCaption = {},
                            QObject* parent = nullptr);

    // The columns from the grid's column 1 on.
    const std::vector<GridColumn>& Columns() const { return columns_; }

    // Every cell and caption may have changed; the table now has `rows` rows.
    void Redraw(int rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int rows_ = 0;
    std::vector<GridColumn> columns_;
    std::function<QString(int row)> rowCaption_;
};

class TableGrid : public QTableView {
public:
    // `numberWidth` is the width of the fixed number column; the others take their own widths.
    TableGrid(const char* name, TableGridModel* model, int numberWidth, QWidget* parent = nullptr);

    // The selected row, 1-based; 0 while the grid is empty. With many rows selected, the current one.
    int Row() const;
    void SelectRow(int row);
    // Shift and Ctrl with clicks and keys select several rows; the current row stays the one a
    // command on one row takes.
    void AllowManyRows();
    // The selected rows, 1-based, in table order; the current row when none is selected.
    std::vector<int> SelectedRows() const;
    // `rows` selected, the first of them current and in view.
    void SelectRows(const std::vector<int>& rows);
    // Keeps the selection on a row that still exists after a redraw.
    void Redraw(int rows);
    // Column `column` counted from 1, as the grid numbers them after its number column.
    const GridColumn& Column(int column) const { return model_->Columns().at(static_cast<std::size_t>(column - 1)); }

private:
    bool SetCurrentRow(int row);

    TableGridModel* model_;
};

}  // namespace wex
