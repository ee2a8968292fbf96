// The rows of a read-only table as Ctrl+C puts them on the clipboard.
#include "catalogue/table_rows_text.h"

#include <gtest/gtest.h>

namespace belvo {
namespace {

TEST(TableRowsText, TheGivenRowsInTheirOrderWithTheShownColumnsOnOneLineEach)
{
    TableDialog table;
    table.columns = {{"obj.č.", 60, false}, {"název", 200, false}, {"skrytý", 1, false}, {"ks", 40, true}};
    table.rows = {
        {"110300", "Cihla 30", "x", "12"},
        {"380001", "Malta\ttepelně\nizolační", "y", "3"},
        {"501020", "Tvárnice"},  // a short row: the missing cells are empty
    };

    EXPECT_EQ(TableRowsText(table, {1, 0}), "380001\tMalta tepelně izolační\t3\n110300\tCihla 30\t12\n");
    EXPECT_EQ(TableRowsText(table, {2}), "501020\tTvárnice\t\n");
    EXPECT_EQ(TableRowsText(table, {7}), "") << "a row that is not there";
    EXPECT_EQ(TableRowsText(table, {}), "");
}

}  // namespace
}  // namespace belvo
