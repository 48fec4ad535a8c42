#pragma once
// The find field of a table page: the grid selects the next entry that matches what was typed
// (Enter in the field, or F3 from the window's Edit menu), and the status panel tells which of
// how many.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;

namespace wex {

class TableGrid;

class FindBar : public QObject {
    Q_OBJECT
public:
    // The rows (1-based, in table order) matching `query` in column item `column` (0 = all).
    using Finder = std::function<std::vector<int>(const std::string& query, int column)>;

    // The controls are made on `page` and named by `prefix` ("FindEdit", "QuiFindEdit", ...);
    // `withColumns` adds the list of the columns to look in.
    FindBar(const QString& prefix, TableGrid* grid, Finder finder, bool withColumns, QWidget* page);

    // The label, and the column items after the one for every column.
    void ApplyLanguage(int lang, const QStringList& columns);
    // The label, the field, the list's label and the list one below the other at the end of
    // `column`, as wide as it.
    void AddTo(QBoxLayout* column);
    void Focus();  // Ctrl+F: into the field, its text selected
    void FindNext(bool backwards = false);

    QLabel* FindLabel;
    QLineEdit* FindEdit;
    QLabel* FindColumnLabel = nullptr;
    QComboBox* FindColumnCombo = nullptr;

signals:
    void Found(const QString& status);  // "3 of 12", or that nothing matches

private:
    TableGrid* grid_;
    Finder finder_;
    int lang_ = 0;
};

}  // namespace wex
