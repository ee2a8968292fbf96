// Rows of a read-only table as text for the clipboard (Ctrl+C in its window), so that they paste
// into a spreadsheet or a mail as they were shown.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace belvo {

// The rows of `table` given by their indexes in `rows`, in that order: one line per row, each
// ended by a line feed, the cells of the shown columns (those wider than 1) separated by tabs.
// Tabs, line feeds and other control characters in a cell become spaces, so that each row stays
// one line. Indexes out of the table are left out.
std::string TableRowsText(const TableDialog& table, const std::vector<std::size_t>& rows);

}  // namespace belvo
