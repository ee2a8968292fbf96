/*
 * Builds clipboard text from the chosen rows, one line per row. Columns of width 1 or less are
 * skipped and take no tab, so the text matches the visible layout.
 */
#include "catalogue/table_rows_text.h"

namespace belvo {

std::string TableRowsText(const TableDialog& table, const std::vector<std::size_t>& rows)
{
    std::string text;
    for (std::size_t row : rows) {
        if (row >= table.rows.size()) continue;
        const std::vector<std::string>& cells = table.rows[row];
        bool first = true;
        for (std::size_t column = 0; column < table.columns.size(); ++column) {
            if (table.columns[column].width <= 1) continue;
            // The tab goes in before the cell is checked, so a row with fewer cells still gets
            // every separator: three shown columns and one cell give "a\t\t".
            if (!first) text += '\t';
            first = false;
            if (column >= cells.size()) continue;
            for (char c : cells[column]) text += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
        text += '\n';
    }
    return text;
}

}  // namespace belvo
