// The transmitter grid's cells at every edge of the fields they show, in each numbering, and its
// headers in the three languages.
#include "lang/Wexlang.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TransmittersPage.h"

namespace wex::testing {
namespace {

QStringList RowOf(const TableGrid* grid, int row) {
    QStringList cells;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        cells << grid->model()->index(row - 1, column).data().toString();
    return cells;
}

QStringList Headers(const TableGrid* grid) {
    QStringList headers;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        headers << grid->model()->headerData(column, Qt::Horizontal).toString();
    return headers;
}

class TransmitterGridRows : public MainFormTest {};

TEST_F(TransmitterGridRows, EveryCellAtTheEdgesOfItsField) {
    const struct {
        int numbering, extNumbering;
        int idCode, floor, room, pagerBed;
        const char* extNumber;
        QStringList cells;
    } cases[] = {
        {1, 0, 0, 0, 0, 0, "    ", {"0", "K52/K54", "0", "0", "0", "0"}},
        {1, 0, 6560, 254, 254, 249, "    ", {"6560", "K52/K54", "254", "254", "9", "24"}},
        {1, 0, 6561, 255, 3, 12, "    ", {"0", "Fire", "", "", "", ""}},
        {1, 0, 13121, 254, 1, 10, "    ", {"6560", "Fire", "254", "1", "0", "1"}},
        {1, 0, 13122, 1, 2, 3, "    ", {"0", "R27", "1", "2", "3", "0"}},
        {1, 0, 17217, 1, 2, 10, "    ", {"4095", "R27", "1", "2", "0", "1"}},
        {1, 0, 17218, 1, 2, 3, "    ", {"???", "???", "1", "2", "3", "0"}},
        {1, 0, -2, 1, 2, 3, "    ", {"???", "???", "1", "2", "3", "0"}},
        {1, 0, -1, 255, 255, 255, "    ", {"", "", "", "", "", ""}},
        {1, 1, 5, 7, 8, 12, "AB12", {"5", "K52/K54", "7", "8", "2", "1"}},
        {0, 0, 5, 254, 7, 249, "AB12", {"5", "K52/K54", "254", "---", "---", "24"}},
        {0, 0, 5, 255, 7, 249, "AB12", {"5", "K52/K54", "", "---", "---", ""}},
        {0, 0, 5, 0, 7, 0, "AB12", {"5", "K52/K54", "0", "---", "---", "0"}},
        {0, 1, 5, 255, 7, 249, "0042", {"5", "K52/K54", "0042", "---", "---", ""}},
        {0, 1, 5, 3, 7, 249, "    ", {"5", "K52/K54", "    ", "---", "---", "24"}},
        {0, 2, 5, 3, 7, 249, "0042", {"5", "K52/K54", "3", "---", "---", "24"}},
    };
    Start();
    const TableGrid* grid = form->TransmittersSheet()->TXGrid;
    for (const int row : {1, 2, 499, 500})
        for (const auto& c : cases) {
            SCOPED_TRACE("row " + std::to_string(row) + ", numbering " + std::to_string(c.numbering) + ", extended " +
                         std::to_string(c.extNumbering) + ", entry " + std::to_string(c.idCode) + " " +
                         std::to_string(c.floor) + "/" + std::to_string(c.room) + "/" + std::to_string(c.pagerBed));
            Image().ResetImage(lang::English);
            Image().NumberingMode = static_cast<std::uint8_t>(c.numbering);
            Image().ExtNumbering = static_cast<std::uint8_t>(c.extNumbering);
            TransmitterRecord& entry = Image().Transmitter(row);
            entry.IDCode = static_cast<std::int16_t>(c.idCode);
            entry.Floor = c.floor;
            entry.Room = c.room;
            entry.PagerBed = c.pagerBed;
            entry.ExtNumber.Assign(c.extNumber);
            form->DisplayConfiguration();
            EXPECT_EQ(RowOf(grid, row).join(" | ").toStdString(), c.cells.join(" | ").toStdString());
            EXPECT_EQ(grid->model()->headerData(row - 1, Qt::Vertical).toString(), QString::number(row));
        }
}

TEST_F(TransmitterGridRows, HeadersInEachLanguageAndNumbering) {
    const struct {
        int lang, numbering;
        QStringList headers;
    } cases[] = {
        {lang::French, 1, {"ID émetteur:", "Type:", "Etage:", "Chambre:", "Lit:", "Gr.Pager:"}},
        {lang::German, 1, {"Sender ID:", "Typ:", "Stockwerk:", "Zimmer:", "Bett:", "Paging"}},
        {lang::English, 1, {"Radio ID:", "Type:", "Floor:", "Room:", "Bed:", "Paging Gr."}},
        {lang::French, 0, {"ID émetteur:", "Type:", "No:", "---", "---", "Gr.Pager:"}},
        {lang::German, 0, {"Sender ID:", "Typ:", "Nr.:", "---", "---", "Paging"}},
        {lang::English, 0, {"Radio ID:", "Type:", "No:", "---", "---", "Paging Gr."}},
    };
    Start();
    const TableGrid* grid = form->TransmittersSheet()->TXGrid;
    for (const auto& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.lang) + ", numbering " + std::to_string(c.numbering));
        form->Settings().Lang = c.lang;
        form->ApplyLanguage();
        Image().NumberingMode = static_cast<std::uint8_t>(c.numbering);
        form->DisplayConfiguration();
        EXPECT_EQ(Headers(grid).join(" | ").toStdString(), c.headers.join(" | ").toStdString());
    }
}

}  // namespace
}  // namespace wex::testing
