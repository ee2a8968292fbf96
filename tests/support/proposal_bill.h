// The bill of a project's proposal as plain text, computed with the engine alone: the
// proposal of the whole first project as `belvo-cli proposal PROJECT.kar --settings FILE`
// computes it with the settings of the demo-project test (lintels designed over the openings),
// written as the summary's title, its item and pallet tables cell by cell (tab-separated), its
// totals and every message the calculation showed. The clock and the number separators are
// fixed (',' and ' '), so the same project gives the same text on every system: the bill of the
// demo house that the engine cross-built for Windows computes under Wine is compared with this
// system's (tools/engine_windows.sh), and this system's with the batch tool's.
#pragma once

#include <string>

namespace belvo::test {

// The bill of the project file at `projectPath` (a UTF-8 path). File errors propagate.
std::string ProposalBill(const std::string& projectPath);

}  // namespace belvo::test
