// Every grid's columns as a fresh start shows them: the number column and each column's width.
#include <QHeaderView>

#include "tests/qt/MainFormFixture.h"
#include "ui/pages/TableGrid.h"

namespace wex::testing {
namespace {

struct GridCase {
    const char* grid;
    int numberWidth;
    std::vector<int> widths;  // columns 1 on
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.grid; }

class EveryGrid : public MainFormTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(EveryGrid, StartsWithItsColumnWidths) {
    const GridCase& c = GetParam();
    const ProgramFont font;
    Start();
    const auto* grid = Control<TableGrid>(c.grid);
    EXPECT_EQ(grid->verticalHeader()->width(), c.numberWidth);
    ASSERT_EQ(grid->model()->columnCount(), static_cast<int>(c.widths.size()));
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        EXPECT_EQ(grid->columnWidth(column), c.widths[static_cast<std::size_t>(column)]) << "column " << column + 1;
}

INSTANTIATE_TEST_SUITE_P(Grids, EveryGrid,
                         ::testing::Values(GridCase{"TXGrid", 45, {89, 89, 84, 72, 78, 76}},
                                           GridCase{"QuittanceGrid", 45, {389}}, GridCase{"SlaveGrid", 40, {530}}));

}  // namespace
}  // namespace wex::testing
