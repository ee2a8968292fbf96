// belvo-cli: batch use of the engine without a window.
#include <array>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "foundation/errors.h"

namespace {

using belvo::cli::Command;

// Each command with what it does, for --help.
struct Entry {
    Command command;
    std::string_view what;
};

// This order is the order of the usage and help listings. Each usage text is printed after the
// command name.
constexpr std::array kCommands{
    Entry{{"catalogue", "FILE.dat [--all] [--format text|json]", &belvo::cli::RunCatalogue},
          "list a price list as its view does (--all: every row)"},
    Entry{{"check", "PROJECT.kar [--catalogue FILE.dat]", &belvo::cli::RunCheck},
          "list the materials of a project that its price list lacks (exit code 1 when any)"},
    Entry{{"proposal",
           "PROJECT.kar [--element PATH] [--split-groups] [--quick] [--catalogue FILE.dat]\n"
           "                     [--settings FILE.ini] [--round-all] [--format text|json]\n"
           "                     [--html FILE] [--xml FILE [--output OUT.kar]] [--pdf FILE]",
           &belvo::cli::RunProposal},
          "compute the bill of materials of a project or one element, and write its outputs"},
    Entry{{"import-allplan", "FILE.csv PROJECT.kar [--output OUT.kar]", &belvo::cli::RunImportAllplan},
          "add an Allplan part list to a project as a new group"},
};

void PrintUsage(std::ostream& out)
{
    out << "usage:\n";
    for (const Entry& entry : kCommands)
        out << "  belvo-cli " << entry.command.name << ' ' << entry.command.usage << '\n';
    out << "  belvo-cli --help | --version\n";
}

void PrintHelp(std::ostream& out)
{
    PrintUsage(out);
    out << "\nBelvo's batch tool: the desktop program's price lists, checks and proposals without a window.\n\n"
           "commands:\n";
    for (const Entry& entry : kCommands) {
        std::string name(entry.command.name);
        // Pads the name to 16 columns so the descriptions line up. A longer name would be cut to
        // 16 characters.
        name.resize(16, ' ');
        out << "  " << name << entry.what << '\n';
    }
    out << "\n`belvo-cli COMMAND --help` shows the usage of one command; belvo-cli(1) tells the options.\n"
           "exit codes: 0 done, 1 the check found missing materials, 2 bad arguments, 3 a file could\n"
           "not be read or written\n";
}

// Writes what `print` puts out to standard output: 0 when it got there, 3 otherwise.
template <class Print>
int PrintToStandardOutput(Print print)
{
    print(std::cout);
    // The flush makes a failed write show in the stream state before it is tested.
    std::cout.flush();
    if (std::cout) return belvo::cli::kExitDone;
    std::cerr << "belvo-cli: standard output could not be written\n";
    return belvo::cli::kExitFileError;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace belvo::cli;
    // The program name is skipped when argc is positive. With argc 0 the vector is empty and the
    // usage goes to standard error with the bad-arguments code.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (args.empty()) {
        PrintUsage(std::cerr);
        return kExitBadArguments;
    }
    // Help and version are recognised only as the first word. After a command name, those words go
    // to that command's ReadArguments instead.
    if (args[0] == "--help" || args[0] == "-h") return PrintToStandardOutput(PrintHelp);
    if (args[0] == "--version") return PrintToStandardOutput([](std::ostream& out) { out << belvo::VersionText("belvo-cli"); });

    const Command* chosen = nullptr;
    // Every entry is compared and the last one whose name matches is chosen.
    for (const Entry& entry : kCommands)
        if (args[0] == entry.command.name) chosen = &entry.command;
    if (!chosen) {
        std::cerr << "belvo-cli: unknown command \"" << args[0] << "\"\n";
        PrintUsage(std::cerr);
        return kExitBadArguments;
    }

    try {
        // The command gets the words after its name. Its return code passes through unless
        // standard output failed, which turns the result into the file-error code.
        const int code = chosen->run(std::vector<std::string>(args.begin() + 1, args.end()));
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "belvo-cli: standard output could not be written\n";
            return kExitFileError;
        }
        return code;
    } catch (const HelpRequested&) {
        // Help asked for inside a command prints only that command's usage line to standard
        // output. The exit code is 0 unless the write fails.
        return PrintToStandardOutput([chosen](std::ostream& out) {
            out << "usage: belvo-cli " << chosen->name << ' ' << chosen->usage << '\n';
        });
    } catch (const UsageError& error) {
        // Argument errors go to standard error with the command's usage and the bad-arguments
        // code.
        std::cerr << "belvo-cli " << chosen->name << ": " << error.what() << '\n';
        std::cerr << "usage: belvo-cli " << chosen->name << ' ' << chosen->usage << '\n';
        return kExitBadArguments;
    } catch (const belvo::BelvoError& error) {
        std::cerr << "belvo-cli " << chosen->name << ": " << error.what() << '\n';
        return kExitFileError;
    } catch (const std::exception& error) {
        std::cerr << "belvo-cli " << chosen->name << ": " << error.what() << '\n';
        return kExitFileError;
    }
}
