#include "ui/pages/RelayPage.h"

#include <QPushButton>
#include <algorithm>

#include "lang/Wexlang.h"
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
      SlaveGrid(new TableGrid("SlaveGrid", SlaveGridModel(config, settings), 40, this)),
      SlaveUpButton(EndOfListButton("SlaveUpButton", true, this)),
      SlaveDownButton(EndOfListButton("SlaveDownButton", false, this)),
      settings_(settings) {
    setObjectName("RelayPage");
    SlaveGrid->setGeometry(8, 8, 590, 396);
    SlaveGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SlaveUpButton->move(612, 332);
    SlaveDownButton->move(612, 372);
    connect(SlaveUpButton, &QPushButton::clicked, this, &RelayPage::SlaveUpButtonClick);
    connect(SlaveDownButton, &QPushButton::clicked, this, &RelayPage::SlaveDownButtonClick);
    connect(SlaveGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &RelayPage::EnableButtons);
}

void RelayPage::Display() {
    const lang::MainTexts& texts = lang::Main(settings_.Lang);
    SlaveUpButton->setToolTip(Text(texts.HintTopOfList));
    SlaveDownButton->setToolTip(Text(texts.HintEndOfList));
    SlaveGrid->Redraw(Rows());
    EnableButtons();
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
