// The relay units one by one: each unit's state shows in its own row of the grid and counts on the
// Statistics page, whichever of the 32 it is.
#include <QLabel>

#include "tests/qt/MainFormFixture.h"
#include "ui/pages/RelayPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TableGrid.h"

namespace wex::testing {
namespace {

constexpr std::uint8_t kActive = 1, kInactive = 3, kEmpty = 255;

struct UnitCase {
    int unit;  // 1..32
    std::uint8_t state;
};
void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << "unit " << c.unit << (c.state == kActive ? " active" : " inactive");
}

std::vector<UnitCase> EveryUnit() {
    std::vector<UnitCase> cases;
    for (int unit = 1; unit <= kSlaveCount; ++unit)
        for (const std::uint8_t state : {kActive, kInactive}) cases.push_back({unit, state});
    return cases;
}

class EveryRelayUnit : public MainFormTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(EveryRelayUnit, CountsAndShowsInItsOwnRow) {
    const UnitCase& c = GetParam();
    Start();
    TIOBuffer& image = form->Model().image;
    image.Slaves.fill(kEmpty);
    image.Slaves.at(static_cast<std::size_t>(c.unit - 1)) = c.state;
    form->DisplayConfiguration();
    EXPECT_EQ(form->StatisticsSheet()->ActStats->text(), c.state == kActive ? "1" : "0");
    EXPECT_EQ(form->StatisticsSheet()->InaStats->text(), c.state == kInactive ? "1" : "0");
    const QAbstractItemModel* grid = form->RelaySheet()->SlaveGrid->model();
    for (int row = 1; row <= kSlaveCount; ++row) {
        const QString shown = grid->data(grid->index(row - 1, 0)).toString();
        EXPECT_EQ(shown, row != c.unit ? "" : c.state == kActive ? "Active" : "Non active") << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(RelayUnits, EveryRelayUnit, ::testing::ValuesIn(EveryUnit()));

// Units 1..n active and the rest inactive, for every n.
TEST_F(MainFormTest, RelayCountersAddUpOverEveryUnit) {
    Start();
    TIOBuffer& image = form->Model().image;
    for (int active = 0; active <= kSlaveCount; ++active) {
        for (int unit = 1; unit <= kSlaveCount; ++unit)
            image.Slaves.at(static_cast<std::size_t>(unit - 1)) = unit <= active ? kActive : kInactive;
        form->DisplayConfiguration();
        EXPECT_EQ(form->StatisticsSheet()->ActStats->text(), QString::number(active));
        EXPECT_EQ(form->StatisticsSheet()->InaStats->text(), QString::number(kSlaveCount - active));
    }
}

}  // namespace
}  // namespace wex::testing
