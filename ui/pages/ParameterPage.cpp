#include "ui/pages/ParameterPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "lang/Wexlang.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/ListSteps.h"
#include "widgets/Named.h"

namespace wex {
namespace {

// The French labels of the pager settings page need nearly all of the window's width.
constexpr int kColumnGap = 12;
constexpr int kSpacing = 4;
constexpr int kPageMargin = 0;
constexpr int kGroupMargin = 6;
constexpr int kColumnsPerSide = 3;  // label, control, gap

}  // namespace

void FillNoYesCombo(QComboBox* combo, int lang) { FillCombo(combo, NoYesItems(lang::Main(lang), 0)); }

QStringList NoYesItems(const lang::MainTexts& texts, int) { return {texts.No, texts.Yes}; }

void FillCombo(QComboBox* combo, const QStringList& items) {
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(items);
}

QStringList NumberItems(int first, int last, int step) {
    QStringList items;
    for (int n = first; n <= last; n += step) items << QString::number(n);
    return items;
}

void ShowIndex(QComboBox* combo, int index) {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

void ShowValue(QSpinBox* spin, int value) {
    const QSignalBlocker quiet(spin);
    spin->setValue(value);
}

QString StepCaption(const QLabel* label) {
    QString text = label->text();
    text.remove('&');
    text = text.trimmed();
    if (text.endsWith(':')) text.chop(1);
    return text.trimmed();
}

QStringList PagerItems(const lang::MainTexts& t, int typeZL) {
    const QStringList pagers{t.FunctionEspaOther, t.FunctionEspaVtx318, t.FunctionVoxilane500, t.FunctionDeTeWe,
                             t.FunctionPocsag};
    return pagers.mid(0, rules::PagerCount(typeZL));
}

Binding FieldBinding(ByteField field) {
    return {[field](const TIOBuffer& image) { return int{image.*field}; },
            [field](TIOBuffer& image, int value) { image.*field = static_cast<std::uint8_t>(value); }};
}

ParameterPage::ParameterPage(const char* pageName, const char* groupName, PageContext context, QWidget* parent)
    : QWidget(parent), context_(context), group_(Named<QGroupBox>(groupName, this)), grid_(new QGridLayout(group_)) {
    setObjectName(pageName);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    page->addWidget(group_);
    grid_->setContentsMargins(kGroupMargin, kGroupMargin, kGroupMargin, kGroupMargin);
    grid_->setColumnMinimumWidth(2, kColumnGap);
    grid_->setColumnStretch(2, 1);
    grid_->setColumnStretch(5, 1);
    grid_->setHorizontalSpacing(kSpacing);
    grid_->setRowStretch(100, 1);  // the rows keep to the top of the page
}

QComboBox* ParameterPage::Combo(const char* name) {
    auto* combo = Named<QComboBox>(name, group_);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QSpinBox* ParameterPage::Spin(const char* name) { return Named<ClampingSpinBox>(name, group_); }

QLabel* ParameterPage::Label(const char* name) {
    auto* label = Named<QLabel>(name, group_);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void ParameterPage::AddRow(int column, int row, QLabel* label, QWidget* control, Reach reach) {
    const int first = column * kColumnsPerSide;
    if (label) {
        grid_->addWidget(label, row, first);
        label->setBuddy(control);  // a screen reader names the control by its label
    }
    grid_->addWidget(control, row, first + 1, 1, Span(first, reach), Qt::AlignLeft | Qt::AlignVCenter);
}

// A screen reader finds a control's label only among its siblings: the controls of a row stay
// children of the frame, and a layout puts them side by side.
void ParameterPage::AddRow(int column, int row, QLabel* label, const std::vector<QWidget*>& controls, Reach reach) {
    const int first = column * kColumnsPerSide;
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls) line->addWidget(control);
    if (label) {
        grid_->addWidget(label, row, first);
        label->setBuddy(controls.front());
    }
    grid_->addLayout(line, row, first + 1, 1, Span(first, reach), Qt::AlignLeft | Qt::AlignVCenter);
}

int ParameterPage::Span(int first, Reach reach) {
    return reach == Reach::Cell ? 1 : reach == Reach::Gap ? 2 : kColumnsPerSide * 2 - first - 1;
}

void ParameterPage::AddWideBox(int row, QWidget* box) { grid_->addWidget(box, row, 0, 1, kColumnsPerSide * 2 - 1); }

void ParameterPage::OrderTabs() {
    std::vector<std::tuple<int, int, int, QWidget*>> controls;  // grid column, row, place in the row, control
    for (int i = 0; i < grid_->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid_->getItemPosition(i, &row, &column, &rows, &columns);
        if (column % kColumnsPerSide != 1) continue;
        QLayoutItem* item = grid_->itemAt(i);
        if (QWidget* control = item->widget()) controls.emplace_back(column, row, 0, control);
        if (QLayout* line = item->layout())
            for (int place = 0; place < line->count(); ++place)
                if (QWidget* control = line->itemAt(place)->widget()) controls.emplace_back(column, row, place, control);
    }
    std::sort(controls.begin(), controls.end());
    QWidget* previous = nullptr;
    for (const auto& [column, row, place, control] : controls) {
        if (control->focusPolicy() == Qt::NoFocus) continue;
        if (previous) setTabOrder(previous, control);
        previous = control;
    }
}

void ParameterPage::AddControls(std::vector<ControlRow> rows) {
    for (ControlRow& row : rows) {
        if (auto* spin = qobject_cast<QSpinBox*>(row.control)) spin->setRange(row.range.first, row.range.second);
        if (row.binding.write) Connect(row);
        rows_.push_back(std::move(row));
    }
}

// `activated` comes only from the user, never from a display or a refill of the list; it also comes
// for the item already shown, which changes nothing.
void ParameterPage::Connect(const ControlRow& row) {
    const QLabel* label = row.label;
    const Binding binding = row.binding;
    if (auto* combo = qobject_cast<QComboBox*>(row.control)) {
        // A run of steps through the closed list is one undo step, as a run of spin clicks is.
        const auto* steps = new ListSteps(combo);
        connect(combo, &QComboBox::activated, this, [this, label, binding, steps](int index) {
            if (index < 0 || index == binding.show(Image())) return;
            Write(label, [&](TIOBuffer& image) { binding.write(image, index); },
                  steps->Stepped() ? Merge::WithPrevious : Merge::No);
        });
    } else if (auto* spin = qobject_cast<QSpinBox*>(row.control)) {
        connect(spin, &QSpinBox::valueChanged, this, [this, label, binding](int value) {
            if (value == binding.show(Image())) return;
            Write(label, [&](TIOBuffer& image) { binding.write(image, value); }, Merge::WithPrevious);
        });
    }
}

void ParameterPage::ApplyLanguage() {
    const lang::MainTexts& t = lang::Main(Lang());
    for (const ControlRow& row : rows_) {
        if (row.text) {
            row.label->setText(QString::fromUtf8(t.*row.text));
            row.control->setAccessibleName(StepCaption(row.label));  // the label without its colon
        }
        if (row.items) FillCombo(qobject_cast<QComboBox*>(row.control), row.items(t, TypeZL()));
    }
}

// A spin edit takes a value only within its bounds, so the bounds come first.
void ParameterPage::Display(const TIOBuffer& image) {
    for (const ControlRow& row : rows_) {
        if (auto* spin = qobject_cast<QSpinBox*>(row.control); spin && row.maximum) {
            const QSignalBlocker quiet(spin);
            spin->setMaximum(row.maximum(image));
        }
        if (!row.binding.show) continue;
        if (auto* combo = qobject_cast<QComboBox*>(row.control)) ShowIndex(combo, row.binding.show(image));
        if (auto* spin = qobject_cast<QSpinBox*>(row.control)) ShowValue(spin, row.binding.show(image));
    }
}

void ParameterPage::EnableControls(const TIOBuffer& image) {
    for (const ControlRow& row : rows_)
        if (row.enabled) row.control->setEnabled(row.enabled(image, TypeZL()));
}

void ParameterPage::Write(const QLabel* label, const std::function<void(TIOBuffer&)>& edit, Merge merge) {
    context_.config.Change(StepCaption(label).toStdString(), edit, merge);
    emit Changed();
}

}  // namespace wex
