/*
 * Tests the two command-line parsers with tables of argument lists. ParseCommandLine is checked
 * for its export switch, connection text and help or version request. ParseDesktopCommandLine is
 * checked for its project file, print flag, printer arguments and switches. Each row is parsed in
 * a loop, with its arguments printed or traced so that a failing row names itself.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace belvo {
namespace {

struct LineCase {
    std::vector<std::string> arguments;
    bool exportMode;
    std::string connection;
};

TEST(CommandLine, TheExportSwitchIsExactlyMinusExportAndOneSpace)
{
    // The switch is matched case-sensitively and must be followed by a space, either as an
    // argument boundary or inside one argument. What follows is joined with single spaces, so
    // "DSN=Ceník" and "CZ" become "DSN=Ceník CZ".
    const LineCase cases[] = {
        {{"-export", "DSN=Karno"}, true, "DSN=Karno"},
        {{"-export DSN=Karno"}, true, "DSN=Karno"},                 // one argument, as on Windows
        {{"-export", "DSN=Karno;UID=cenik"}, true, "DSN=Karno;UID=cenik"},
        {{"-export", "DSN=Ceník", "CZ"}, true, "DSN=Ceník CZ"},     // a name with a space, unquoted
        {{"-export", ""}, true, ""},                                // the switch and nothing after it
        {{"-export"}, false, ""},                                   // no space after the switch
        {{"-EXPORT", "DSN=Karno"}, false, ""},
        {{"-exportDSN=Karno"}, false, ""},
        {{"projekt.kar"}, false, ""},
        {{}, false, ""},
    };
    for (const LineCase& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.exportMode, c.exportMode) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(line.connection, c.connection) << ::testing::PrintToString(c.arguments);
        // Outside the export mode, the argument list passes through untouched.
        if (!c.exportMode) {
            EXPECT_EQ(line.arguments, c.arguments);
        }
    }
}

TEST(CommandLine, HelpAndVersionAreAskedOutsideTheExportModeOnly)
{
    using Info = CommandLine::Info;
    // Help or version is found at any position and the first of them wins. Only the exact
    // spellings count, and after the export switch they belong to the connection text.
    const struct {
        std::vector<std::string> arguments;
        Info info;
        bool exportMode;
    } cases[] = {
        {{"--help"}, Info::Help, false},
        {{"-h"}, Info::Help, false},
        {{"--version"}, Info::Version, false},
        {{"dům.kar", "--version"}, Info::Version, false},       // wherever it stands
        {{"--version", "--help"}, Info::Version, false},        // the first one counts
        {{"-h", "--version"}, Info::Help, false},
        {{"-export", "--help"}, Info::None, true},              // a connection text, not a request
        {{"-export --version"}, Info::None, true},
        {{"--HELP"}, Info::None, false},                        // exactly so, like the export switch
        {{"-help"}, Info::None, false},
        {{"--version=1"}, Info::None, false},
        {{"/h"}, Info::None, false},
        {{"-platform", "offscreen", "dům.kar"}, Info::None, false},
        {{}, Info::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.info, c.info);
        EXPECT_EQ(line.exportMode, c.exportMode);
    }
}

struct DesktopCase {
    std::vector<std::string> arguments;
    std::optional<std::string> projectFile;
    bool print;
    std::vector<std::string> printTo;
};

TEST(CommandLine, TheDesktopProgramOpensTheFirstArgumentThatIsNoSwitch)
{
    // The project file is the first non-empty argument that is no switch. A "/" makes a switch
    // only before a known name. "/P" and "/p" both set printing, and "/pt" also takes the next
    // three arguments as the printer arguments and leaves any further one.
    const DesktopCase cases[] = {
        {{}, std::nullopt, false, {}},
        {{"dům.kar"}, "dům.kar", false, {}},
        {{"/home/novák/Projekty/dům 2.kar"}, "/home/novák/Projekty/dům 2.kar", false, {}},
        {{"dům.kar", "chata.kar"}, "dům.kar", false, {}},
        {{"/Embedding", "-Automation", "dům.kar"}, "dům.kar", false, {}},
        {{"/P", "dům.kar"}, "dům.kar", true, {}},
        {{"/pt", "dům.kar", "Tiskárna", "ovladač", "LPT1:", "navíc"}, "dům.kar", true,
         {"Tiskárna", "ovladač", "LPT1:"}},
        {{"-export"}, std::nullopt, false, {}},
        {{"", "dům.kar"}, "dům.kar", false, {}},
        {{"-", "dům.kar"}, "-", false, {}},  // a lone dash names a file, as it does for other programs
        {{"/Embedding", "/p"}, std::nullopt, true, {}},
        {{"/pojistka/dům.kar"}, "/pojistka/dům.kar", false, {}},  // "/" before no known switch: a path
        {{"-x", "/tmp/dům.kar"}, "/tmp/dům.kar", false, {}},
    };
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const DesktopCommandLine line = ParseDesktopCommandLine(c.arguments);
        EXPECT_EQ(line.projectFile, c.projectFile);
        EXPECT_EQ(line.print, c.print);
        EXPECT_EQ(line.printTo, c.printTo);
    }
    // Switches are recorded without their leading "/" or "-", in their order, and the file
    // argument is not among them.
    EXPECT_EQ(ParseDesktopCommandLine({"/dde", "x.kar", "-Embedding"}).switches,
              (std::vector<std::string>{"dde", "Embedding"}));
}

}  // namespace
}  // namespace belvo
