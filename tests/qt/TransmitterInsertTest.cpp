// Insert on the transmitter page of a 500-transmitter site opened with 300 rows shown: offered
// only where no used entry leaves the shown rows or the table, and moving the shown rows alone.
#include <QAction>

#include "tests/qt/MainFormFixture.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TransmittersPage.h"

namespace wex::testing {
namespace {

class TransmitterInsertTest : public MainFormTest {
protected:
    TransmittersPage& Tx() { return *form->TransmittersSheet(); }
    void Use(int k) {
        Image().Transmitter(k).IDCode = static_cast<std::int16_t>(k);
        Image().Transmitter(k).Floor = 1;
    }
    bool Offered(int row) {
        Tx().TXGrid->SelectRow(row);
        Tx().EditPopupPopup();
        return Tx().InsertPopup->isEnabled();
    }
};

TEST_F(TransmitterInsertTest, KeepsEveryUsedEntry) {
    WriteSettings("[Config]\nTXs=300\n");
    Start();
    for (int k = 1; k <= kTransmitterCount; ++k) Use(k);
    Image().Transmitter(300).Clear();
    form->DisplayConfiguration();

    ASSERT_TRUE(Offered(12));
    Tx().InsertPopup->trigger();

    EXPECT_FALSE(Image().Transmitter(12).Used());
    EXPECT_EQ(Image().Transmitter(13).IDCode, 12);
    EXPECT_EQ(Image().Transmitter(300).IDCode, 299);
    for (int k = 301; k <= kTransmitterCount; ++k) ASSERT_EQ(Image().Transmitter(k).IDCode, k) << "entry " << k;
    EXPECT_FALSE(Offered(12));  // row 300 is used now
}

}  // namespace
}  // namespace wex::testing
