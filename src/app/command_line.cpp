/*
 * Turns the program's argument list into parsed forms. ParseCommandLine chooses between export
 * mode, a help or version request and the desktop arguments. ParseDesktopCommandLine then splits
 * the desktop arguments into switches, a project file and print-to values. Both rest on IsSwitch
 * and on SameSwitch, an ASCII comparison that ignores case. VersionText and DesktopHelpText only
 * build the texts printed for --version and --help.
 */
#include "app/command_line.h"

#include "app/program_version.h"

namespace belvo {

namespace {
// The trailing space belongs to the prefix, so a lone "-export" or "-exportX" does not match it.
constexpr std::string_view kExportSwitch = "-export ";

// Only A-Z are folded to lower case; every other byte, UTF-8 included, must match exactly, and
// texts of different lengths never match.
bool SameSwitch(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The switches of the document framework. With "/" only these are switches: any other argument
// that begins with "/" is an absolute path.
constexpr std::string_view kFrameworkSwitches[] = {"p",        "pt",         "dde",       "automation", "embedding",
                                                   "register", "unregister", "regserver", "unregserver"};

bool IsSwitch(const std::string& argument)
{
    // A lone "-" or "/" is no switch, so it can become the project file.
    if (argument.size() < 2) return false;
    // Every dash argument of two or more characters counts as a switch, whether the program knows
    // it or not.
    if (argument[0] == '-') return true;
    if (argument[0] != '/') return false;
    // The name after "/" is compared whole: "/PT" matches "pt" and not "p", while "/ptx" matches
    // nothing and stays a path.
    const std::string_view name = std::string_view(argument).substr(1);
    for (std::string_view known : kFrameworkSwitches)
        if (SameSwitch(name, known)) return true;
    return false;
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    std::string line;
    // Joining makes ["-export", "DSN=x"] and ["-export DSN=x"] both give "-export DSN=x"; an empty
    // list gives an empty line.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) line += ' ';
        line += arguments[i];
    }
    CommandLine result;
    // A line shorter than the prefix compares unequal and falls to desktop mode; "-export " alone
    // gives an empty connection.
    if (line.compare(0, kExportSwitch.size(), kExportSwitch) == 0) {
        result.exportMode = true;
        result.connection = line.substr(kExportSwitch.size());
        return result;
    }
    result.arguments = arguments;
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") result.info = CommandLine::Info::Help;
        if (argument == "--version") result.info = CommandLine::Info::Version;
        // The loop stops at the first help or version argument, so "--version --help" gives
        // Version.
        if (result.info != CommandLine::Info::None) break;
    }
    return result;
}

std::string VersionText(std::string_view program)
{
    return std::string(program) + " " + std::string(kProgramVersion) + "\n";
}

std::string DesktopHelpText()
{
    return "usage: belvo [PROJECT.kar]\n"
           "       belvo -export CONNECTION\n"
           "       belvo --help | --version\n"
           "\n"
           "Belvo estimates masonry buildings: a project of walls, openings and other elements becomes\n"
           "a priced bill of materials from the maker's price list.\n"
           "\n"
           "  PROJECT.kar         open this project in the main window; without it a new project\n"
           "                      starts with the default price list\n"
           "  -export CONNECTION  read the price list from the maker's database through ODBC\n"
           "                      (for example -export \"DSN=Karno\"), write it as a price-list file\n"
           "                      named after the data source into the current directory and end\n"
           "                      without a window; exit code 0 done, 1 the database gave no\n"
           "                      materials or could not be opened, 2 the file could not be\n"
           "                      written, 3 the database reported an error\n"
           "  -h, --help          print this text and end\n"
           "  --version           print the version and end\n"
           "\n"
           "Qt's own options (-platform NAME, -style NAME, ...) work as in every Qt program. The\n"
           "batch tool belvo-cli does the same work without a window; see belvo(1), belvo-cli(1).\n";
}

DesktopCommandLine ParseDesktopCommandLine(const std::vector<std::string>& arguments)
{
    DesktopCommandLine line;
    // Set once "/pt" has been seen; only after that do non-switch arguments after the project file
    // become printer values.
    bool printTo = false;
    for (const std::string& argument : arguments) {
        if (IsSwitch(argument)) {
            // Only the first character is dropped, so "-pt" is kept as "pt" and "/PT" as "PT";
            // both set printing because SameSwitch ignores case.
            const std::string name = argument.substr(1);
            line.switches.push_back(name);
            if (SameSwitch(name, "p")) line.print = true;
            if (SameSwitch(name, "pt")) line.print = printTo = true;
        } else if (!line.projectFile) {
            // An empty argument is skipped without taking the project-file slot, so a later
            // argument can still be the file.
            if (!argument.empty()) line.projectFile = argument;
        } else if (printTo && line.printTo.size() < 3) {
            line.printTo.push_back(argument);
        }
    }
    return line;
}

}  // namespace belvo
