// The table pages of the main window: grids drawn from the image, their commands and the counters.
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include "dialogs/Wexedit.h"
#include "dialogs/Wexeditq.h"
#include "model/RadioCode.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/AckPage.h"
#include "ui/pages/RelayPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TransmittersPage.h"

namespace wex::testing {
namespace {

using qttest::WhenModal;

QString CellOf(const TableGrid* grid, int row, int column) {
    return grid->model()->index(row - 1, column - 1).data().toString();
}
QStringList RowOf(const TableGrid* grid, int row) {
    QStringList cells;
    for (int column = 1; column <= grid->model()->columnCount(); ++column) cells << CellOf(grid, row, column);
    return cells;
}
QString HeaderOf(const TableGrid* grid, int column) {
    return grid->model()->headerData(column - 1, Qt::Horizontal).toString();
}
QString RowLabel(const TableGrid* grid, int row) {
    return grid->model()->headerData(row - 1, Qt::Vertical).toString();
}

class TableGridsTest : public MainFormTest {
protected:
    void Start() {
        MainFormTest::Start();
        form->Model().SetListener([this](const ConfigChange& change) { steps << QString::fromStdString(change.caption); });
    }
    TransmittersPage& Tx() { return *form->TransmittersSheet(); }
    AckPage& Ack() { return *form->AckSheet(); }
    TransmitterRecord& Entry(int k) { return Image().Transmitter(k); }
    void Use(int k, std::int16_t idCode) {
        Entry(k).IDCode = idCode;
        Entry(k).Floor = Entry(k).Room = Entry(k).PagerBed = 1;
    }

    QStringList steps;
};

TEST_F(TableGridsTest, CellsFollowTheCodeAndTheNumberingMode) {
    Start();
    Image().NumberingMode = 1;
    Entry(1).IDCode = 6561;
    Entry(1).Floor = 3;
    Entry(1).Room = 12;
    Entry(1).PagerBed = 127;
    Entry(2).IDCode = 17218;
    Entry(2).Floor = 255;
    Entry(3).IDCode = 13122 + 5;
    Entry(3).Floor = 0;
    Entry(3).Room = 0;
    Entry(3).PagerBed = 0;
    Entry(4).IDCode = 33;  // entry 4 keeps floor 255: no location
    form->DisplayConfiguration();
    const TableGrid* grid = Tx().TXGrid;
    EXPECT_EQ(RowOf(grid, 1), QStringList({"0", "Fire", "3", "12", "7", "12"}));
    EXPECT_EQ(RowOf(grid, 2), QStringList({"???", "???", "", "", "", ""}));
    EXPECT_EQ(RowOf(grid, 3), QStringList({"5", "R27", "0", "0", "0", "0"}));
    EXPECT_EQ(RowOf(grid, 4), QStringList({"33", "K52/K54", "", "", "", ""}));
    EXPECT_EQ(RowOf(grid, 5), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(RowLabel(grid, 5), "5");
    EXPECT_EQ(grid->model()->rowCount(), 500);
    EXPECT_EQ(HeaderOf(grid, 3), "Floor:");
    EXPECT_EQ(HeaderOf(grid, 5), "Bed:");

    Image().NumberingMode = 0;
    Image().ExtNumbering = 1;
    Entry(1).ExtNumber.Assign("A1B2");
    form->Settings().Lang = 0;
    form->DisplayConfiguration();
    EXPECT_EQ(RowOf(grid, 1), QStringList({"0", "Feu", "A1B2", "---", "---", "12"}));
    EXPECT_EQ(RowOf(grid, 4), QStringList({"33", "K52/K54", "    ", "---", "---", ""}));
    EXPECT_EQ(HeaderOf(grid, 1), QString::fromUtf8("ID émetteur:"));
    EXPECT_EQ(HeaderOf(grid, 3), "No:");
    EXPECT_EQ(HeaderOf(grid, 4), "---");

    Image().ExtNumbering = 0;
    form->DisplayConfiguration();
    EXPECT_EQ(RowOf(grid, 1), QStringList({"0", "Feu", "3", "---", "---", "12"}));
}

TEST_F(TableGridsTest, NewOpensTheFirstEmptyEntryAndNothingOnAFullTable) {
    Start();
    bool buttonsGrey = false;
    WhenModal<TEditForm>([&](TEditForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit transmitter No  1");
        buttonsGrey = !Tx().NewTxButton->isEnabled() && !Tx().EditButton->isEnabled() && !Tx().DownButton->isEnabled();
        form->MessPanel->setText("hint");
        dialog.AbanButton->click();
    });
    Tx().NewTxButton->click();
    EXPECT_TRUE(buttonsGrey);
    EXPECT_TRUE(Tx().NewTxButton->isEnabled());
    EXPECT_EQ(form->MessPanel->text(), " ");  // the file name again (none)

    Use(1, 10);
    Use(2, 11);
    form->DisplayConfiguration();
    WhenModal<TEditForm>([](TEditForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit transmitter No  3");
        dialog.AbanButton->click();
    });
    Tx().NewTxButton->click();
    EXPECT_EQ(Tx().TXGrid->Row(), 3);

    for (int k = 1; k <= kTransmitterCount; ++k) Use(k, static_cast<std::int16_t>(k));
    form->DisplayConfiguration();
    {
        QObject guard;  // closes and reports a dialog that should not open
        qttest::CloseUnaskedModal(&guard, nullptr);
        Tx().NewTxButton->click();
    }
    EXPECT_EQ(Tx().TXGrid->Row(), 500);
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(TableGridsTest, DialogOkIsOneStepAndShowsInTheGrid) {
    Start();
    WhenModal<TEditForm>([](TEditForm& dialog) {
        dialog.TypeTXCombo->setCurrentIndex(kTypeFire);
        dialog.TypeTXComboChange(kTypeFire);
        qttest::TypeText(dialog.CodeEdit, "7000");
        dialog.EditOK->click();
    });
    Tx().TXGrid->SelectRow(4);
    Tx().EditButton->click();
    EXPECT_EQ(Entry(4).IDCode, 6561 + 6560);
    EXPECT_EQ(RowOf(Tx().TXGrid, 4).mid(0, 2), QStringList({"6560", "Fire"}));
    EXPECT_EQ(steps, QStringList({"Edit transmitter No  4"}));
    EXPECT_EQ(form->StatisticsSheet()->FeuStats->text(), "1");
    EXPECT_TRUE(Tx().DelButton->isEnabled());
}

TEST_F(TableGridsTest, DeleteAsksThenClearsTheEntryButKeepsItsExtendedNumber) {
    Start();
    Use(12, 6561 + 40);
    Entry(12).ExtNumber.Assign("0012");
    form->Model().TakeSnapshot();
    form->DisplayConfiguration();
    Tx().TXGrid->SelectRow(12);
    ASSERT_TRUE(Tx().DelButton->isEnabled());

    prompter.answers = {false};
    Tx().DelButton->click();
    EXPECT_TRUE(Entry(12).Used());

    prompter.answers = {true};
    Tx().DelButton->click();
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(prompter.asked[1].title, "Transmitter No  12");
    EXPECT_EQ(prompter.asked[1].message, "Delete this entry ?");
    EXPECT_EQ(prompter.buttons[1], "&Yes/&No");
    EXPECT_EQ(prompter.beeps, 2);
    EXPECT_EQ(Entry(12).IDCode, -1);
    EXPECT_EQ(Entry(12).Floor, 255);
    EXPECT_EQ(Entry(12).Room, 255);
    EXPECT_EQ(Entry(12).PagerBed, 255);
    EXPECT_EQ(Entry(12).ExtNumber.Bytes(), "0012");
    EXPECT_TRUE(form->Model().IsModified());
    EXPECT_EQ(RowOf(Tx().TXGrid, 12).mid(0, 2), QStringList({"", ""}));
    EXPECT_FALSE(Tx().DelButton->isEnabled());
    EXPECT_EQ(steps, QStringList({"Delete Transmitter No  12"}));
}

TEST_F(TableGridsTest, PopupIsCaptionedAndEnabledAsItOpens) {
    Start();
    Use(2, 5);
    form->Settings().Lang = 0;
    form->DisplayConfiguration();
    Tx().TXGrid->SelectRow(1);
    Tx().EditPopupPopup();
    QStringList captions;
    for (QAction* action : Tx().EditPopup->actions()) captions << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(captions, QStringList({"Nouveau", "Editer", QString::fromUtf8("Insérer"), "Supprimer", "-",
                                     "Compacter la liste", QString::fromUtf8("Trier la liste par Numéro"),
                                     "Trier la liste par Code/Type", "Trier par Groupe Pager", "-",
                                     "Aligner colonnes"}));
    EXPECT_FALSE(Tx().DelTXpopup->isEnabled());
    EXPECT_TRUE(Tx().InsertPopup->isEnabled());

    Image().NumberingMode = 1;
    Use(500, 9);
    Tx().TXGrid->SelectRow(2);
    Tx().EditPopupPopup();
    EXPECT_EQ(Tx().SortNoPopup->text(), "Trier la liste par Etage/Chambre/Lit");
    EXPECT_TRUE(Tx().DelTXpopup->isEnabled());
    EXPECT_FALSE(Tx().InsertPopup->isEnabled());  // entry 500 would be lost
}

TEST_F(TableGridsTest, TableOperationsAreOneStepEachAndRedraw) {
    WriteSettings("[Config]\nTXs=300\n");
    Start();
    Use(3, 30);
    Use(7, 6561 + 3);
    Use(8, 4);
    form->DisplayConfiguration();
    EXPECT_EQ(Tx().TXGrid->model()->rowCount(), 300);

    Tx().TXGrid->SelectRow(3);
    Tx().EditPopupPopup();
    Tx().InsertPopup->trigger();
    EXPECT_FALSE(Entry(3).Used());
    EXPECT_EQ(Entry(4).IDCode, 30);

    Tx().CompactPopup->trigger();
    EXPECT_EQ(CellOf(Tx().TXGrid, 1, 1), "30");
    EXPECT_EQ(CellOf(Tx().TXGrid, 3, 1), "4");

    Tx().SortIDPopup->trigger();
    EXPECT_EQ(QStringList({CellOf(Tx().TXGrid, 1, 1), CellOf(Tx().TXGrid, 2, 1), CellOf(Tx().TXGrid, 3, 2)}),
              QStringList({"4", "30", "Fire"}));
    EXPECT_EQ(steps, QStringList({"Insert", "Compact list", "Sort list by ID Code/Type"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The settings dialog may change the count; the columns keep their widths.
    Tx().TXGrid->setColumnWidth(1, 111);
    form->Settings().TXs = 500;
    form->DisplayConfiguration();
    EXPECT_EQ(Tx().TXGrid->model()->rowCount(), 500);
    EXPECT_EQ(Tx().TXGrid->columnWidth(1), 111);
    EXPECT_EQ(Tx().TXGrid->Row(), 3);
}

TEST_F(TableGridsTest, DraggedRowMovesTheImageEntry) {
    Start();
    Use(2, 22);
    Use(5, 55);
    form->DisplayConfiguration();
    Tx().TXGrid->verticalHeader()->moveSection(1, 6);  // row 2 dropped on row 7
    EXPECT_EQ(Entry(7).IDCode, 22);
    EXPECT_EQ(Entry(4).IDCode, 55);
    EXPECT_FALSE(Entry(2).Used());
    EXPECT_EQ(CellOf(Tx().TXGrid, 7, 1), "22");
    EXPECT_EQ(CellOf(Tx().TXGrid, 4, 1), "55");
    for (int row = 1; row <= 8; ++row) {
        EXPECT_EQ(Tx().TXGrid->verticalHeader()->logicalIndex(row - 1), row - 1);
        EXPECT_EQ(RowLabel(Tx().TXGrid, row), QString::number(row));
    }
    EXPECT_EQ(Tx().TXGrid->Row(), 7);
    EXPECT_EQ(steps, QStringList({"Move transmitter"}));

    // The user's gesture: the number of row 7 dragged down onto row 9.
    form->MainTabs->setCurrentIndex(3);
    form->show();
    QWidget* numbers = Tx().TXGrid->verticalHeader()->viewport();
    const auto mouse = [numbers](QEvent::Type type, int row, Qt::MouseButtons buttons) {
        const QPointF at(20, (row - 1) * 24 + 16);
        QMouseEvent event(type, at, numbers->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(numbers, &event);
    };
    mouse(QEvent::MouseButtonPress, 7, Qt::LeftButton);
    mouse(QEvent::MouseMove, 8, Qt::LeftButton);
    mouse(QEvent::MouseMove, 9, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 9, Qt::NoButton);
    EXPECT_EQ(Entry(9).IDCode, 22);
    EXPECT_EQ(Entry(7).IDCode, kEmptyCode);
    EXPECT_EQ(steps.size(), 2);
}

TEST_F(TableGridsTest, ColumnWidthsComeFromTheSettingsAndAlignSetsThem) {
    WriteSettings("[Config]\nGridWid1=10\nGridWid2=200\nGridWid3=90\n");
    Start();
    const TableGrid* grid = Tx().TXGrid;
    EXPECT_EQ(grid->verticalHeader()->width(), 45);
    EXPECT_EQ(QList<int>({grid->columnWidth(0), grid->columnWidth(1), grid->columnWidth(2), grid->columnWidth(5)}),
              QList<int>({30, 30, 90, 76}));
    ASSERT_EQ(grid->width(), 555);
    Tx().ColSizePopup->trigger();
    const std::array<int, 6> aligned{97, 97, 54, 78, 78, 78};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(grid->columnWidth(i), aligned[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(form->Settings().GridWid, aligned);
}

TEST_F(TableGridsTest, ColumnWidthsAreStoredAtClosing) {
    Start();
    Tx().TXGrid->horizontalHeader()->resizeSection(4, 120);
    form->close();
    EXPECT_EQ(LoadSettings(SettingsFile().toStdString()).GridWid[4], 120);
}

// The transmitter page is built when first shown: a window closed before keeps the settings' widths.
TEST_F(TableGridsTest, ColumnWidthsOfAPageNeverShownAreKeptAtClosing) {
    WriteSettings("[Config]\nGridWid1=40\nGridWid5=120\n");
    MainFormTest::Start();
    form->close();
    const ProgramSettings stored = LoadSettings(SettingsFile().toStdString());
    EXPECT_EQ(stored.GridWid[0], 40);
    EXPECT_EQ(stored.GridWid[4], 120);
}

TEST_F(TableGridsTest, EndOfListButtonsSelectTheEndsAndGreyThere) {
    Start();
    EXPECT_EQ(Tx().TXGrid->Row(), 1);
    EXPECT_FALSE(Tx().UpButton->isEnabled());
    EXPECT_EQ(Tx().UpButton->toolTip(), "Top of list");
    Tx().DownButton->click();
    EXPECT_EQ(Tx().TXGrid->Row(), 500);
    EXPECT_FALSE(Tx().DownButton->isEnabled());
    EXPECT_TRUE(Tx().UpButton->isEnabled());

    RelayPage& relay = *form->RelaySheet();
    EXPECT_EQ(relay.SlaveDownButton->toolTip(), "End of list");
    relay.SlaveDownButton->click();
    EXPECT_EQ(relay.SlaveGrid->Row(), 32);
    EXPECT_FALSE(relay.SlaveDownButton->isEnabled());

    // Their arrows come with their page.
    form->show();
    form->MainTabs->setCurrentIndex(TabOf(&relay));
    EXPECT_FALSE(relay.SlaveUpButton->icon().isNull());
    EXPECT_FALSE(relay.SlaveDownButton->icon().isNull());
}

TEST_F(TableGridsTest, SlaveRowsAreLetteredAndShowTheirState) {
    Start();
    Image().Slaves[0] = 1;
    Image().Slaves[1] = 3;
    Image().Slaves[2] = 7;
    form->Settings().Lang = 1;
    form->DisplayConfiguration();
    const TableGrid* grid = form->RelaySheet()->SlaveGrid;
    EXPECT_EQ(RowLabel(grid, 1), "1 (A)");
    EXPECT_EQ(RowLabel(grid, 27), "27 (a)");
    EXPECT_EQ(RowLabel(grid, 32), "32 (f)");
    EXPECT_EQ(HeaderOf(grid, 1), "Zustand:");
    EXPECT_EQ(QStringList({CellOf(grid, 1, 1), CellOf(grid, 2, 1), CellOf(grid, 3, 1), CellOf(grid, 4, 1)}),
              QStringList({"Aktiv", "Inaktiv", "error", ""}));
    EXPECT_EQ(form->StatisticsSheet()->ActStats->text(), "1");
    EXPECT_EQ(form->StatisticsSheet()->InaStats->text(), "1");
    EXPECT_EQ(form->StatisticsSheet()->ActLabel->text(), "Aktiv:");
}

TEST_F(TableGridsTest, TeleQComboNoHidesTheCodesAndYesShowsThemAgain) {
    Start();
    Image().TeleQuitEnabled = 1;
    Image().QuitTransmitters[0] = 100;
    Image().QuitTransmitters[4] = 0;
    form->DisplayConfiguration();
    const TableGrid* grid = Ack().QuittanceGrid;
    EXPECT_EQ(Ack().TeleQCombo->currentText(), "Yes");
    EXPECT_EQ(QStringList({CellOf(grid, 1, 1), CellOf(grid, 2, 1), CellOf(grid, 5, 1)}), QStringList({"100", "", "0"}));
    EXPECT_EQ(HeaderOf(grid, 1), "Radio ID:");
    EXPECT_EQ(RowLabel(grid, 5), "5");
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(form->StatisticsSheet()->QuitStats->text(), "2");

    Ack().TeleQCombo->setCurrentIndex(0);
    Ack().TeleQComboChange(0);
    EXPECT_EQ(Image().TeleQuitEnabled, 0);
    EXPECT_EQ(Image().QuitTransmitters[0], 100);
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_FALSE(Ack().QuiEditButton->isEnabled());
    EXPECT_FALSE(Ack().QuiDelButton->isEnabled());
    EXPECT_EQ(QStringList({CellOf(grid, 1, 1), HeaderOf(grid, 1), RowLabel(grid, 1)}), QStringList({"", "", ""}));
    EXPECT_EQ(form->StatisticsSheet()->QuitStats->text(), "0");

    Ack().TeleQCombo->setCurrentIndex(1);
    Ack().TeleQComboChange(1);
    EXPECT_EQ(CellOf(grid, 1, 1), "100");
    EXPECT_TRUE(Ack().QuiEditButton->isEnabled());
    EXPECT_EQ(steps, QStringList({"Acknowledgment Transmitters", "Acknowledgment Transmitters"}));
}

TEST_F(TableGridsTest, AckEntriesAreEditedAndDeleted) {
    Start();
    Image().TeleQuitEnabled = 1;
    Image().QuitTransmitters[2] = 30;
    form->Settings().Lang = 0;
    form->DisplayConfiguration();
    EXPECT_FALSE(Ack().QuiDelButton->isEnabled());  // row 1 is empty
    Ack().QuittanceGrid->SelectRow(3);
    EXPECT_TRUE(Ack().QuiDelButton->isEnabled());

    WhenModal<TQuitForm>([](TQuitForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Emetteur de quittance No  3");
        EXPECT_EQ(dialog.CodeEdit->text(), "30");
        dialog.CodeEdit->clear();
        qttest::TypeText(dialog.CodeEdit, "31");
        dialog.QuitOK->click();
    });
    Ack().QuiEditButton->click();
    EXPECT_EQ(Image().QuitTransmitters[2], 31);
    EXPECT_EQ(CellOf(Ack().QuittanceGrid, 3, 1), "31");

    prompter.answers = {true};
    Ack().QuiDelButton->click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].title, "Emetteur de quittance No  3");
    EXPECT_EQ(Image().QuitTransmitters[2], -1);
    EXPECT_FALSE(Ack().QuiDelButton->isEnabled());
    EXPECT_EQ(steps, QStringList({"Emetteur de quittance No  3", "Supprimer Téléquittance No 3"}));
}

TEST_F(TableGridsTest, StatisticsCountTheTables) {
    Start();
    Use(1, 5);
    Use(2, 6);
    Use(3, 6561);
    Use(4, 13122);
    Use(5, 17218);  // no known type: not counted
    Image().QuitTransmitters[1] = 7;
    form->DisplayConfiguration();
    const StatisticsPage& stats = *form->StatisticsSheet();
    EXPECT_EQ(QStringList({stats.K53Stats->text(), stats.FeuStats->text(), stats.R26Stats->text(),
                           stats.TotalStats->text(), stats.QuitStats->text()}),
              QStringList({"2", "1", "1", "4", "0"}));
    EXPECT_EQ(stats.TXLabel->text(), "Transmitters:");
    EXPECT_EQ(stats.FeuLabel->text(), "Fire");
    EXPECT_EQ(stats.PreLabel->text(), "Number:");
}

}  // namespace
}  // namespace wex::testing
