#pragma once
// What the General, Advanced and pager settings pages share: the window's image, settings and
// questions; a table of the page's controls, each row saying what the control is labelled, offers,
// shows, writes through the configuration's one entry point the moment the user changes it, and
// when it is enabled; and a two-column grid of right-aligned labels beside controls.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "lang/Wexlang.h"
#include "model/Configuration.h"
#include "model/ParameterRules.h"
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
// "No" and "Yes" in the interface language.
QStringList NoYesItems(const lang::MainTexts& texts, int typeZL);
// The pager type list: POCSAG only on a Zorvalink 4.
QStringList PagerItems(const lang::MainTexts& texts, int typeZL);

// How a control shows its image field and what a user's choice or value writes into it.
struct Binding {
    std::function<int(const TIOBuffer&)> show;  // item index or spin value
    std::function<void(TIOBuffer&, int)> write;
};
using ByteField = std::uint8_t TIOBuffer::*;
// The item index or the spin value is the field's value.
Binding FieldBinding(ByteField field);

// One control of a page: everything the page knows of it.
struct ControlRow {
    QWidget* control;   // a list or a spin box, carrying its name
    QLabel* label;      // beside it; its text names the control's changes in the undo history
    const char* lang::MainTexts::*text = nullptr;  // the label's text; nullptr: another row sets it
    std::function<QStringList(const lang::MainTexts&, int typeZL)> items{};  // nullptr: fixed at construction
    std::pair<int, int> range{};  // a spin box's minimum and maximum
    Binding binding{};            // empty: the control writes no field
    rules::Enabling enabled = rules::enabling::Always;  // nullptr: the page decides
    std::function<int(const TIOBuffer&)> maximum{};      // a spin box's maximum that follows the image
};

class ParameterPage : public QWidget {
    Q_OBJECT
public:
    ParameterPage(const char* pageName, const char* groupName, PageContext context, QWidget* parent);

    // The page's frame, holding every control of the page.
    QGroupBox* Group() const { return group_; }

    // Labels and the lists' items in the interface language.
    virtual void ApplyLanguage();
    // Every value from the image.
    virtual void Display(const TIOBuffer& image);
    // Every control by its enabling rule.
    virtual void EnableControls(const TIOBuffer& image);

signals:
    // The image changed through a control of the page; the window redraws the parameter pages.
    void Changed();

protected:
    QComboBox* Combo(const char* name);  // a fixed drop-down list
    QSpinBox* Spin(const char* name);    // bounded by its row
    QLabel* Label(const char* name);
    // How far a control reaches: its own cell, into the space after its column (for a control
    // wider than the others of the column), or to the end of the row (a row of the whole page).
    enum class Reach { Cell, Gap, Row };
    // `label` and `control` in row `row` of the left (0) or right (1) column.
    void AddRow(int column, int row, QLabel* label, QWidget* control, Reach reach = Reach::Cell);
    // `controls` side by side in one row, labelled by `label` through the first of them.
    void AddRow(int column, int row, QLabel* label, const std::vector<QWidget*>& controls, Reach reach = Reach::Cell);
    // `box` across both columns in row `row`: what it shows never widens a column.
    void AddWideBox(int row, QWidget* box);
    // The tab key follows the page: down the left column, then down the right one.
    void OrderTabs();

    // The page's controls, in the order of its table.
    void AddControls(std::vector<ControlRow> rows);
    // One change named after `label`, then the redraw.
    // A spin box's clicks continue one another: the history keeps a run of them as one step.
    void Write(const QLabel* label, const std::function<void(TIOBuffer&)>& edit, Merge merge = Merge::No);

    int Lang() const { return context_.settings.Lang; }
    int TypeZL() const { return context_.settings.TypeZL; }
    const TIOBuffer& Image() const { return context_.config.image; }

    PageContext context_;

private:
    void Connect(const ControlRow& row);
    static int Span(int first, Reach reach);  // the grid columns a control takes

    QGroupBox* group_;
    QGridLayout* grid_;
    std::vector<ControlRow> rows_;
};

}  // namespace wex
