#pragma once
// The string grids of the table pages: a view whose cells are computed from the image when they are
// painted. The row numbers stand in the vertical header (the grid's fixed column 0), the column
// captions in the horizontal header (its fixed row 0). A redraw only tells the view that every cell
// may have changed, so a full table costs no more than the rows on screen.
#include <QAbstractTableModel>
#include <QTableView>

class QPushButton;

namespace wex {

// The picture button beside a grid that selects its first row (`top`) or its last.
QPushButton* EndOfListButton(const char* name, bool top, QWidget* parent);

class TableGridModel : public QAbstractTableModel {
public:
    explicit TableGridModel(int columns, QObject* parent = nullptr);

    // Every cell and caption may have changed; the table now has `rows` rows.
    void Redraw(int rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    // `row` is 1-based like the table entries, `column` counts from 1 like the grid's columns.
    virtual QString Cell(int row, int column) const = 0;
    virtual QString ColumnCaption(int column) const = 0;
    virtual QString RowCaption(int row) const { return QString::number(row); }

private:
    int rows_ = 0;
    int columns_;
};

class TableGrid : public QTableView {
public:
    // `numberWidth` is the width of the fixed number column.
    TableGrid(const char* name, TableGridModel* model, int numberWidth, QWidget* parent = nullptr);

    // The selected row, 1-based; 0 while the grid is empty.
    int Row() const;
    void SelectRow(int row);
    // Keeps the selection on a row that still exists after a redraw.
    void Redraw(int rows);

private:
    bool SetCurrentRow(int row);

    TableGridModel* model_;
};

}  // namespace wex
