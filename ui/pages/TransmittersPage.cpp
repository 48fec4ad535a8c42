#include "ui/pages/TransmittersPage.h"

#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "dialogs/Wexedit.h"
#include "lang/Wexlang.h"
#include "lang/WexlangNames.h"
#include "lang/WexlangTransmitters.h"
#include "model/Cp1252.h"
#include "model/RadioCode.h"
#include "model/TableOps.h"
#include "model/TransmitterBulkChange.h"
#include "model/TransmitterFind.h"
#include "session/BusyCursor.h"
#include "ui/pages/FindBar.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TableGridScale.h"
#include "widgets/GridKeys.h"
#include "widgets/Named.h"

namespace wex {
namespace {

constexpr int kNumberWidth = 45;
constexpr int kGridWidth = 555;
constexpr int kHighestNumber = 254;  // a Floor above it is not set
const QString kNone = "---";

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kCodeColumn = 1, kNumberColumn = 3, kGroupColumn = 6;

QString Number(bool shown, int value) { return shown ? QString::number(value) : QString(); }

QString CodeCell(std::int16_t idCode, int lang, bool typeName) {
    if (idCode == kEmptyCode) return {};
    const std::optional<TypedCode> typed = TransmitterType(idCode);
    if (!typed) return "???";
    return typeName ? Text(lang::TransmitterTypeName(lang, typed->type)) : QString::number(typed->code);
}

// Row r shows Transmitters[r]; the cells and captions follow the numbering mode of the image.
TableGridModel* TXGridModel(const Configuration& config, const ProgramSettings& settings) {
    using Texts = lang::MainTexts;
    const auto texts = [&settings]() -> const Texts& { return lang::Main(settings.Lang); };
    const auto byFloor = [&config] { return config.image.NumberingMode != 0; };
    const auto entry = [&config](int row) -> const TransmitterRecord& { return config.image.Transmitter(row); };
    const auto floorSet = [entry](int row) { return entry(row).Floor <= kHighestNumber; };
    const ProgramSettings defaults;
    const auto width = [&defaults](std::size_t column) { return defaults.GridWid.at(column - 1); };
    // Numbering by number leaves the room and bed columns to "---".
    const auto location = [=](const char* Texts::*caption, int (*value)(const TransmitterRecord&), int columnWidth) {
        return GridColumn{[=] { return byFloor() ? Text(texts().*caption) : kNone; },
                          [=](int row) { return byFloor() ? Number(floorSet(row), value(entry(row))) : kNone; },
                          columnWidth, SortByNumber};
    };
    std::vector<GridColumn> columns{
        {[=] { return Text(texts().HeaderRadioId); },
         [=, &settings](int row) { return CodeCell(entry(row).IDCode, settings.Lang, false); }, width(1), SortByCode},
        {[=] { return Text(texts().HeaderType); },
         [=, &settings](int row) { return CodeCell(entry(row).IDCode, settings.Lang, true); }, width(2), SortByCode},
        {[=] { return Text(byFloor() ? texts().HeaderFloor : texts().HeaderNumber); },
         [=, &config](int row) {
             if (!byFloor() && config.image.ExtNumbering == 1)
                 return QString::fromStdString(Cp1252ToUtf8(entry(row).ExtNumber.Bytes()));
             return Number(floorSet(row), entry(row).Floor);
         },
         width(3), SortByNumber},
        location(&Texts::HeaderRoom, [](const TransmitterRecord& t) { return int{t.Room}; }, width(4)),
        location(&Texts::HeaderBed, [](const TransmitterRecord& t) { return t.PagerBed % 10; }, width(5)),
        {[=] { return Text(texts().HeaderPagingGroup); },
         [=](int row) { return Number(floorSet(row), entry(row).PagerBed / 10); }, width(6), SortByGroup},
    };
    return new TableGridModel(std::move(columns));
}

}  // namespace

TransmittersPage::TransmittersPage(Configuration& config, ProgramSettings& settings, Prompter& prompter,
                                   QWidget* parent)
    : TablePage("TransmittersPage", config, settings, prompter, parent),
      TXGrid(new TableGrid("TXGrid", TXGridModel(config, settings), kNumberWidth, this)),
      NewTxButton(Named<QPushButton>("NewTxButton", this)),
      EditButton(Named<QPushButton>("EditButton", this)),
      DelButton(Named<QPushButton>("DelButton", this)),
      UpButton(EndOfListButton("UpButton", true, this)),
      DownButton(EndOfListButton("DownButton", false, this)),
      EditPopup(Named<QMenu>("EditPopup", this)),
      Find(new FindBar("", TXGrid,
                       [&config, this](const std::string& query, int column) {
                           return FindTransmitters(config.image, query, static_cast<FindColumn>(column), Rows());
                       },
                       true, this)),
      columnScale_(GridFontScale()) {
    Layout();
    TXGrid->AllowManyRows();
    TXGrid->verticalHeader()->setSectionsMovable(true);
    TXGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    BuildPopup();
    ApplyColumnWidths();

    connect(NewTxButton, &QPushButton::clicked, this, &TransmittersPage::NewTxButtonClick);
    connect(EditButton, &QPushButton::clicked, this, &TransmittersPage::EditButtonClick);
    connect(DelButton, &QPushButton::clicked, this, &TransmittersPage::DelButtonClick);
    connect(UpButton, &QPushButton::clicked, this, &TransmittersPage::UpButtonClick);
    connect(DownButton, &QPushButton::clicked, this, &TransmittersPage::DownButtonClick);
    connect(TXGrid, &QAbstractItemView::doubleClicked, this, &TransmittersPage::EditButtonClick);
    connect(TXGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TransmittersPage::EnableButtons);
    connect(TXGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TransmittersPage::EnableButtons);
    connect(Find, &FindBar::Found, this, &TablePage::Hint);
    connect(TXGrid->verticalHeader(), &QHeaderView::sectionMoved, this, &TransmittersPage::SectionMoved);
    connect(TXGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { EditPopup->popup(TXGrid->viewport()->mapToGlobal(at)); });
    new GridKeys(TXGrid, {[this] { EditButtonClick(); }, [this] { NewTxButtonClick(); }, [this] { DelButtonClick(); }});
}

// The grid with the buttons and the find field beside it, the arrows at its foot. Each control
// keeps its size unless a larger font needs more; the grid widens with its columns.
void TransmittersPage::Layout() {
    TXGrid->setMinimumSize(ShownGridSize(kGridWidth, columnScale_), 396);
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    for (QPushButton* button : {NewTxButton, EditButton, DelButton}) {
        button->setMinimumSize(88, 28);
        column->addWidget(button);
    }
    column->addSpacing(8);
    Find->AddTo(column);
    column->addStretch(1);
    column->addWidget(UpButton, 0, Qt::AlignHCenter);
    column->addWidget(DownButton, 0, Qt::AlignHCenter);
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(11);
    page->addWidget(TXGrid);
    page->addLayout(column);
    page->addStretch(1);
}

void TransmittersPage::BuildPopup() {
    const auto item = [this](const char* name, void (TransmittersPage::*handler)()) {
        QAction* action = EditPopup->addAction(QString());
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    NewPopup = item("NewPopup", &TransmittersPage::NewTxButtonClick);
    EditTXPopup = item("EditTXPopup", &TransmittersPage::EditButtonClick);
    InsertPopup = item("InsertPopup", &TransmittersPage::InsertPopupClick);
    DelTXpopup = item("DelTXpopup", &TransmittersPage::DelButtonClick);
    EditPopup->addSeparator();
    CompactPopup = item("CompactPopup", &TransmittersPage::CompactPopupClick);
    SortNoPopup = item("SortNoPopup", &TransmittersPage::SortNoPopupClick);
    SortIDPopup = item("SortIDPopup", &TransmittersPage::SortIDPopupClick);
    SortGrpPopup = item("SortGrpPopup", &TransmittersPage::SortGrpPopupClick);
    EditPopup->addSeparator();
    ColSizePopup = item("ColSizePopup", &TransmittersPage::ColSizePopupClick);
    connect(EditPopup, &QMenu::aboutToShow, this, &TransmittersPage::EditPopupPopup);
}

// The wait cursor is shown while the grid is filled, as for every long operation, though drawing
// only the rows on screen makes it brief.
void TransmittersPage::Display() {
    const lang::MainTexts& texts = lang::Main(Lang());
    NewTxButton->setText(Text(texts.ButtonNew));
    EditButton->setText(Text(texts.ButtonEdit));
    DelButton->setText(Text(texts.ButtonDelete));
    UpButton->setToolTip(Text(texts.HintTopOfList));
    DownButton->setToolTip(Text(texts.HintEndOfList));
    UpButton->setAccessibleName(UpButton->toolTip());  // picture buttons: the hint is all they say
    DownButton->setAccessibleName(DownButton->toolTip());
    TXGrid->setAccessibleName(Text(lang::Accessible(Lang()).TXGrid));
    ApplyFindLanguage();
    {
        BusyCursor busy;
        TXGrid->Redraw(Rows());
    }
    EnableButtons();
}

// The settings keep the widths in the program's 9 pt units, whatever font the grid shows them in.
void TransmittersPage::StoreColumnWidths() {
    for (std::size_t i = 0; i < settings_.GridWid.size(); ++i) {
        int& stored = settings_.GridWid[i];
        stored = StoredGridSize(TXGrid->columnWidth(static_cast<int>(i)), stored, columnScale_);
    }
}

void TransmittersPage::ApplyColumnWidths() {
    for (std::size_t i = 0; i < settings_.GridWid.size(); ++i)
        TXGrid->setColumnWidth(static_cast<int>(i), ShownGridSize(settings_.GridWid[i], columnScale_));
}

// A settings file may hold any count; the grid shows what the table has room for.
int TransmittersPage::Rows() const { return std::clamp(settings_.TXs, 1, kTransmitterCount); }

bool TransmittersPage::SelectedUsed() const {
    const int row = TXGrid->Row();
    return row >= 1 && config_.image.Transmitter(row).Used();
}

// With several rows selected, Delete takes the used ones among them.
void TransmittersPage::EnableButtons() {
    const int row = TXGrid->Row();
    NewTxButton->setEnabled(true);
    EditButton->setEnabled(true);
    DelButton->setEnabled(AnySelectedUsed());
    UpButton->setEnabled(row > 1);
    DownButton->setEnabled(row < Rows());
}

// The first empty entry, or the last row of a full table, which opens nothing.
void TransmittersPage::NewTxButtonClick() {
    int row = 1;
    while (row < Rows() && config_.image.Transmitter(row).Used()) ++row;
    TXGrid->SelectRow(row);
    if (!config_.image.Transmitter(row).Used()) OpenEditor(row);
}

void TransmittersPage::EditButtonClick() { OpenEditor(TXGrid->Row()); }

// The buttons stay grey while the dialog is open; the redraw after it sets them again.
void TransmittersPage::OpenEditor(int row) {
    if (row < 1) return;
    for (QPushButton* button : {NewTxButton, EditButton, DelButton, UpButton, DownButton}) button->setEnabled(false);
    EditTransmitter(this, config_, row, Lang(), prompter_, Hints());
    emit EditorClosed();
}

// ExtNumber stays: only the code and the location are cleared.
void TransmittersPage::DelButtonClick() {
    if (TXGrid->SelectedRows().size() > 1) return DeleteSelected();
    const int row = TXGrid->Row();
    const char* title = lang::Editors(Lang()).TransmitterNoTitle;
    if (!SelectedUsed() || !ConfirmDelete(title, row)) return;
    ChangeAndRedisplay(DeleteStep(title, row), [row](TIOBuffer& image) { DeleteEntry(image.Transmitter(row)); });
}

// Sorting or compacting 500 entries is one of the long operations.
void TransmittersPage::RunTableOperation(const char* caption, const std::function<void(TIOBuffer&)>& operation) {
    WhileBusy([&] { ChangeAndRedisplay(caption, operation); });
}

void TransmittersPage::InsertPopupClick() {
    const int row = TXGrid->Row(), rows = Rows();
    RunTableOperation(lang::Menu(Lang()).Insert, [row, rows](TIOBuffer& image) { InsertTransmitter(image, row, rows); });
}

void TransmittersPage::CompactPopupClick() {
    RunTableOperation(lang::Menu(Lang()).Compact, [](TIOBuffer& image) { CompactTransmitters(image); });
}

void TransmittersPage::SortNoPopupClick() { RunTableOperation(SortNoCaption(), TXGrid->Column(kNumberColumn).sortKey); }

void TransmittersPage::SortIDPopupClick() {
    RunTableOperation(lang::Menu(Lang()).SortByCode, TXGrid->Column(kCodeColumn).sortKey);
}

void TransmittersPage::SortGrpPopupClick() {
    RunTableOperation(lang::Menu(Lang()).SortByPagingGroup, TXGrid->Column(kGroupColumn).sortKey);
}

// With the grid 555 wide: 97, 97, 54, 78, 78, 78. Reckoned in the units the settings keep, so a
// larger font gives the same settings for a grid grown with it.
void TransmittersPage::ColSizePopupClick() {
    const int w = (UnscaledGridSize(TXGrid->width(), columnScale_) - 120) / 6;
    settings_.GridWid = {w + 25, w + 25, w - 18, w + 6, w + 6, w + 6};
    ApplyColumnWidths();
}

void TransmittersPage::UpButtonClick() { TXGrid->SelectRow(1); }

void TransmittersPage::DownButtonClick() { TXGrid->SelectRow(Rows()); }

const char* TransmittersPage::SortNoCaption() const {
    const lang::MenuTexts& texts = lang::Menu(Lang());
    return config_.image.NumberingMode != 0 ? texts.SortByFloorRoomBed : texts.SortByNumber;
}

void TransmittersPage::EditPopupPopup() {
    const lang::MenuTexts& texts = lang::Menu(Lang());
    NewPopup->setText(Text(lang::Main(Lang()).ButtonNew).remove('&'));  // the letter belongs to NewTxButton
    EditTXPopup->setText(Text(texts.Edit));
    InsertPopup->setText(Text(texts.Insert));
    DelTXpopup->setText(Text(texts.Delete));
    CompactPopup->setText(Text(texts.Compact));
    SortNoPopup->setText(Text(SortNoCaption()));
    SortIDPopup->setText(Text(texts.SortByCode));
    SortGrpPopup->setText(Text(texts.SortByPagingGroup));
    ColSizePopup->setText(Text(texts.AlignColumns));
    DelTXpopup->setEnabled(AnySelectedUsed());
    InsertPopup->setEnabled(CanInsert(config_.image, TXGrid->Row(), Rows()));
}

// The header is put back at once: rows keep their numbers and the image decides what they show.
void TransmittersPage::SectionMoved(int, int oldVisual, int newVisual) {
    if (revertingMove_) return;
    revertingMove_ = true;
    TXGrid->verticalHeader()->moveSection(newVisual, oldVisual);
    revertingMove_ = false;
    TXGridRowMoved(oldVisual + 1, newVisual + 1);
}

void TransmittersPage::TXGridRowMoved(int from, int to) {
    config_.Change(lang::MoveTransmitterStep(Lang()), [from, to](TIOBuffer& image) { MoveTransmitter(image, from, to); });
    TXGrid->Redraw(Rows());
    TXGrid->SelectRow(to);
}

}  // namespace wex
