#pragma once
// What the General, Advanced and pager settings pages share: the window's image, settings and
// questions, controls that write their image field through the configuration's one entry point
// the moment the user changes them, and a two-column grid of right-aligned labels beside controls.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "model/Configuration.h"
#include "model/Settings.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace wex {

class Prompter;

struct PageContext {
    Configuration& config;
    const ProgramSettings& settings;
    Prompter& prompter;
};

// Empties the list and adds "No" and "Yes" in the interface language.
void FillNoYesCombo(QComboBox* combo, int lang);
// Empties the list and adds `items`; the selection is left to the next display.
void FillCombo(QComboBox* combo, const QStringList& items);
// The items "first", "first + step", ... up to `last`.
QStringList NumberItems(int first, int last, int step = 1);
// The control shows a value without reporting it as the user's change.
void ShowIndex(QComboBox* combo, int index);
void ShowValue(QSpinBox* spin, int value);
// The name of a change made with the control beside `label`: its text without accelerator and colon.
QString StepCaption(const QLabel* label);

class ParameterPage : public QWidget {
    Q_OBJECT
public:
    ParameterPage(const char* pageName, const char* groupName, PageContext context, QWidget* parent);

    // The page's frame, holding every control of the page.
    QGroupBox* Group() const { return group_; }

signals:
    // The image changed through a control of the page; the window redraws the parameter pages.
    void Changed();

protected:
    using ByteField = std::uint8_t TIOBuffer::*;

    QComboBox* Combo(const char* name);  // a fixed drop-down list
    QSpinBox* Spin(const char* name, int minimum, int maximum);
    QLabel* Label(const char* name);
    // How far a control reaches: its own cell, into the space after its column (for a control
    // wider than the others of the column), or to the end of the row (a row of the whole page).
    enum class Reach { Cell, Gap, Row };
    // `label` and `control` in row `row` of the left (0) or right (1) column.
    void AddRow(int column, int row, QLabel* label, QWidget* control, Reach reach = Reach::Cell);
    // `box` across both columns in row `row`: what it shows never widens a column.
    void AddWideBox(int row, QWidget* box);
    // The tab key follows the page: down the left column, then down the right one.
    void OrderTabs();

    // The item index is the field's value.
    void BindIndex(QComboBox* combo, const QLabel* label, ByteField field);
    // The spin edit's value is the field's value.
    void BindValue(QSpinBox* spin, const QLabel* label, ByteField field);
    // A choice or value the page encodes itself.
    void OnChoice(QComboBox* combo, const QLabel* label, std::function<void(TIOBuffer&, int)> write);
    void OnValue(QSpinBox* spin, const QLabel* label, std::function<void(TIOBuffer&, int)> write);
    // One change named after `label`, then the redraw.
    // A spin box's clicks continue one another: the history keeps a run of them as one step.
    void Write(const QLabel* label, const std::function<void(TIOBuffer&)>& edit, Merge merge = Merge::No);
    // The fields bound above, on their controls.
    void ShowBoundFields(const TIOBuffer& image) const;

    int Lang() const { return context_.settings.Lang; }
    int TypeZL() const { return context_.settings.TypeZL; }
    const TIOBuffer& Image() const { return context_.config.image; }

    PageContext context_;

private:
    QGroupBox* group_;
    QGridLayout* grid_;
    std::vector<std::pair<QComboBox*, ByteField>> indexFields_;
    std::vector<std::pair<QSpinBox*, ByteField>> valueFields_;
};

}  // namespace wex
