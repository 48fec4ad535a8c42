#include "ui/pages/AckPage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "dialogs/Wexeditq.h"
#include "lang/Wexlang.h"
#include "lang/WexlangNames.h"
#include "model/TransmitterFind.h"
#include "ui/pages/FindBar.h"
#include "ui/pages/ParameterPage.h"
#include "ui/pages/TableGrid.h"
#include "widgets/GridKeys.h"
#include "widgets/Named.h"

namespace wex {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

bool TeleQuitOn(const TIOBuffer& image) { return image.TeleQuitEnabled == 1; }

std::int16_t Entry(const TIOBuffer& image, int row) { return image.QuitTransmitters.at(static_cast<std::size_t>(row - 1)); }

constexpr int kCodeWidth = 389;

// While the grid is off its caption is empty; a screen reader still says what the column holds.
class QuittanceGridModel : public TableGridModel {
public:
    QuittanceGridModel(std::vector<GridColumn> columns, std::function<QString(int row)> rowCaption,
                       const ProgramSettings& settings)
        : TableGridModel(std::move(columns), std::move(rowCaption)), settings_(settings) {}

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role == Qt::AccessibleTextRole && orientation == Qt::Horizontal)
            return Text(lang::Main(settings_.Lang).HeaderRadioId);
        return TableGridModel::headerData(section, orientation, role);
    }

private:
    const ProgramSettings& settings_;
};

// While acknowledgement transmitters are off every cell is empty; the codes stay in the image.
TableGridModel* MakeQuittanceGridModel(const Configuration& config, const ProgramSettings& settings) {
    return new QuittanceGridModel(
        {{[&config, &settings] {
              return TeleQuitOn(config.image) ? Text(lang::Main(settings.Lang).HeaderRadioId) : QString();
          },
          [&config](int row) {
              const std::int16_t code = Entry(config.image, row);
              return TeleQuitOn(config.image) && code != kEmptyCode ? QString::number(code) : QString();
          },
          kCodeWidth}},
        [&config](int row) { return TeleQuitOn(config.image) ? QString::number(row) : QString(); }, settings);
}

}  // namespace

AckPage::AckPage(Configuration& config, ProgramSettings& settings, Prompter& prompter, QWidget* parent)
    : TablePage("AckPage", config, settings, prompter, parent),
      AckByAckTxLabel(Named<QLabel>("AckByAckTxLabel", this)),
      TeleQCombo(Named<QComboBox>("TeleQCombo", this)),
      QuittanceGrid(new TableGrid("QuittanceGrid", MakeQuittanceGridModel(config, settings), 45, this)),
      QuiEditButton(Named<QPushButton>("QuiEditButton", this)),
      QuiDelButton(Named<QPushButton>("QuiDelButton", this)),
      Find(new FindBar("Qui", QuittanceGrid,
                       [&config](const std::string& query, int) { return FindAckTransmitters(config.image, query); }, false,
                       this)) {
    // Each control keeps its size unless a larger font needs more.
    AckByAckTxLabel->setMinimumSize(300, 22);
    TeleQCombo->setMinimumSize(80, 24);
    QuittanceGrid->setMinimumSize(455, 360);
    QuittanceGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* choice = new QHBoxLayout;
    choice->setSpacing(4);
    choice->addWidget(AckByAckTxLabel);
    choice->addWidget(TeleQCombo);
    choice->addStretch(1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    for (QPushButton* button : {QuiEditButton, QuiDelButton}) {
        button->setMinimumSize(88, 28);
        buttons->addWidget(button);
    }
    buttons->addSpacing(8);
    Find->AddTo(buttons);
    buttons->addStretch(1);
    auto* table = new QHBoxLayout;
    table->setSpacing(11);
    table->addWidget(QuittanceGrid);
    table->addLayout(buttons);
    table->addStretch(1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 10, 8, 8);
    page->setSpacing(10);
    page->addLayout(choice);
    page->addLayout(table, 1);
    connect(Find, &FindBar::Found, this, &TablePage::Hint);
    AckByAckTxLabel->setBuddy(TeleQCombo);
    connect(TeleQCombo, &QComboBox::activated, this, &AckPage::TeleQComboChange);
    connect(QuiEditButton, &QPushButton::clicked, this, &AckPage::QuiEditButtonClick);
    connect(QuiDelButton, &QPushButton::clicked, this, &AckPage::QuiDelButtonClick);
    connect(QuittanceGrid, &QAbstractItemView::doubleClicked, this, &AckPage::QuiEditButtonClick);
    // A click or a key that moves to another row.
    connect(QuittanceGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AckPage::QuittanceGridClick);
    new GridKeys(QuittanceGrid, {[this] { QuiEditButtonClick(); }, [this] { NewEntry(); }, [this] { QuiDelButtonClick(); }});
}

void AckPage::ApplyLanguage() {
    const lang::MainTexts& texts = lang::Main(Lang());
    AckByAckTxLabel->setText(Text(texts.AckByAckTxLabel));
    TeleQCombo->setAccessibleName(StepCaption(AckByAckTxLabel));
    QuittanceGrid->setAccessibleName(Text(lang::Accessible(Lang()).QuittanceGrid));
    FillNoYesCombo(TeleQCombo, Lang());
    Find->ApplyLanguage(Lang(), {});
}

// A stored value other than 0 and 1 selects no item and leaves the grid off.
void AckPage::Display() {
    const lang::MainTexts& texts = lang::Main(Lang());
    const TIOBuffer& image = config_.image;
    TeleQCombo->setCurrentIndex(image.TeleQuitEnabled <= 1 ? image.TeleQuitEnabled : -1);
    QuiEditButton->setText(Text(texts.ButtonEdit));
    QuiDelButton->setText(Text(texts.ButtonDelete));
    const bool on = TeleQuitOn(image);
    QuittanceGrid->setEnabled(on);
    QPalette palette = QuittanceGrid->palette();
    palette.setColor(QPalette::Base, on ? QuittanceGrid->style()->standardPalette().color(QPalette::Base)
                                        : QColor(192, 192, 192));
    QuittanceGrid->setPalette(palette);
    QuittanceGrid->Redraw(kQuitTransmitterCount);
    QuiEditButton->setEnabled(on);
    QuiDelButton->setEnabled(on && SelectedUsed());
}

void AckPage::TeleQComboChange(int index) {
    ChangeAndRedisplay(StepCaption(AckByAckTxLabel),
                       [index](TIOBuffer& image) { image.TeleQuitEnabled = static_cast<std::uint8_t>(index); });
}

void AckPage::QuiEditButtonClick() {
    const int row = QuittanceGrid->Row();
    if (row < 1 || !TeleQuitOn(config_.image)) return;
    EditQuitTransmitter(this, config_, row, Lang(), prompter_, Hints());
    emit EditorClosed();
}

void AckPage::QuiDelButtonClick() {
    const int row = QuittanceGrid->Row();
    const lang::EditorTexts& texts = lang::Editors(Lang());
    if (!SelectedUsed() || !ConfirmDelete(texts.EditQuittanceCaption, row)) return;
    // The step names the entry, as the deletion of a transmitter does.
    ChangeAndRedisplay(DeleteStep(texts.DuplicateAckTransmitter, row),
                       [row](TIOBuffer& image) { image.QuitTransmitters.at(static_cast<std::size_t>(row - 1)) = kEmptyCode; });
}

// As New on the transmitter page: a full table only selects its last row.
void AckPage::NewEntry() {
    if (!TeleQuitOn(config_.image)) return;
    int row = 1;
    while (row < kQuitTransmitterCount && Entry(config_.image, row) != kEmptyCode) ++row;
    QuittanceGrid->SelectRow(row);
    if (Entry(config_.image, row) == kEmptyCode) QuiEditButtonClick();
}

void AckPage::QuittanceGridClick() { QuiDelButton->setEnabled(TeleQuitOn(config_.image) && SelectedUsed()); }

bool AckPage::SelectedUsed() const {
    const int row = QuittanceGrid->Row();
    return row >= 1 && Entry(config_.image, row) != kEmptyCode;
}

}  // namespace wex
