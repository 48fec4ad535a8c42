#include "ui/pages/RelayPage.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>

#include "lang/Wexlang.h"
#include "lang/WexlangNames.h"
#include "model/ValueTexts.h"
#include "ui/pages/TableGrid.h"
#include "widgets/Named.h"

namespace wex {
namespace {

constexpr std::uint8_t kActive = 1;
constexpr std::uint8_t kInactive = 3;
constexpr std::uint8_t kEmptySlave = 255;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kStateWidth = 530;
constexpr int kNumberWidth = 40;
constexpr int kGridWidth = 590, kGridHeight = 396;

QString SlaveState(const Configuration& config, const ProgramSettings& settings, int row) {
    const lang::MainTexts& texts = lang::Main(settings.Lang);
    switch (config.image.Slaves.at(static_cast<std::size_t>(row - 1))) {
        case kActive: return Text(texts.SlaveActive);
        case kInactive: return Text(texts.SlaveInactive);
        case kEmptySlave: return {};
        default: return "error";
    }
}

TableGridModel* SlaveGridModel(const Configuration& config, const ProgramSettings& settings) {
    return new TableGridModel(
        {{[&settings] { return Text(lang::Main(settings.Lang).SlaveStatusHeader); },
          [&config, &settings](int row) { return SlaveState(config, settings, row); }, kStateWidth}},
        [](int row) { return Text(RelayUnitName(row).c_str()); });
}

}  // namespace

RelayPage::RelayPage(const Configuration& config, const ProgramSettings& settings, QWidget* parent)
    : QWidget(parent),
      SlaveGrid(new TableGrid("SlaveGrid", SlaveGridModel(config, settings), kNumberWidth, this)),
      SlaveUpButton(EndOfListButton("SlaveUpButton", true, this)),
      SlaveDownButton(EndOfListButton("SlaveDownButton", false, this)),
      settings_(settings) {
    setObjectName("RelayPage");
    SlaveGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* ends = new QVBoxLayout;
    ends->setSpacing(8);
    ends->addStretch(1);
    ends->addWidget(SlaveUpButton);
    ends->addWidget(SlaveDownButton);
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(14);
    page->addWidget(SlaveGrid);
    page->addLayout(ends);
    page->addStretch(1);
    connect(SlaveUpButton, &QPushButton::clicked, this, &RelayPage::SlaveUpButtonClick);
    connect(SlaveDownButton, &QPushButton::clicked, this, &RelayPage::SlaveDownButtonClick);
    connect(SlaveGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &RelayPage::EnableButtons);
}

void RelayPage::Display() {
    const lang::MainTexts& texts = lang::Main(settings_.Lang);
    SlaveUpButton->setToolTip(Text(texts.HintTopOfList));
    SlaveDownButton->setToolTip(Text(texts.HintEndOfList));
    SlaveUpButton->setAccessibleName(SlaveUpButton->toolTip());  // picture buttons: the hint is all they say
    SlaveDownButton->setAccessibleName(SlaveDownButton->toolTip());
    SlaveGrid->setAccessibleName(Text(lang::Accessible(settings_.Lang).SlaveGrid));
    SlaveGrid->Redraw(Rows());
    FitNumberColumn();
    EnableButtons();
}

// The number column keeps its width unless the font needs more for "32 (f)"; the grid widens
// with it, so the state column keeps its own width.
void RelayPage::FitNumberColumn() {
    QHeaderView* numbers = SlaveGrid->verticalHeader();
    int width = kNumberWidth;
    for (int row = 1; row <= SlaveGrid->model()->rowCount(); ++row) {
        QStyleOptionHeader option;
        option.initFrom(numbers);
        option.text = SlaveGrid->model()->headerData(row - 1, Qt::Vertical, Qt::DisplayRole).toString();
        width = std::max(width, numbers->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, {}, numbers).width());
    }
    numbers->setFixedWidth(width);
    SlaveGrid->setMinimumSize(kGridWidth + width - kNumberWidth, kGridHeight);
}

void RelayPage::SlaveUpButtonClick() { SlaveGrid->SelectRow(1); }

void RelayPage::SlaveDownButtonClick() { SlaveGrid->SelectRow(Rows()); }

// A settings file may hold any count; the grid shows what the table has room for.
int RelayPage::Rows() const { return std::clamp(settings_.Slaves, 1, kSlaveCount); }

void RelayPage::EnableButtons() {
    const int row = SlaveGrid->Row();
    SlaveUpButton->setEnabled(row > 1);
    SlaveDownButton->setEnabled(row < Rows());
}

}  // namespace wex
