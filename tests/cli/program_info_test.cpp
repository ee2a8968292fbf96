// `--help` and `--version` of the two built programs, run as a user runs them: on standard
// output, exit code 0, and for the desktop program without any display.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <regex>
#include <string>
#include <vector>

namespace belvo {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `program` with no display of any kind: no X or Wayland display and no Qt platform chosen,
// so a program that made its application object first would fail to start.
ProgramRun RunWithoutDisplay(const char* program, const std::vector<std::string>& args)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    environment.insert("LC_ALL", "C");
    QStringList arguments;
    for (const std::string& arg : args) arguments << QString::fromStdString(arg);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(program), arguments);
    ProgramRun run;
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = std::string(program) + " did not run to its end";
        return run;
    }
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

std::string Shown(const char* program, const std::vector<std::string>& args)
{
    std::string shown = program;
    for (const std::string& arg : args) shown += " " + arg;
    return shown;
}

TEST(ProgramInfo, BothProgramsPrintTheSameVersionOfTheBuild)
{
    const ProgramRun desktop = RunWithoutDisplay(BELVO_PATH, {"--version"});
    const ProgramRun batch = RunWithoutDisplay(BELVO_CLI_PATH, {"--version"});
    for (const ProgramRun* run : {&desktop, &batch}) {
        EXPECT_EQ(run->exitCode, 0) << run->err;
        EXPECT_EQ(run->err, "");
    }
    // One line: the program's name and the project's version, filled in by the build.
    const std::regex line("(belvo|belvo-cli) ([0-9]+\\.[0-9]+\\.[0-9]+)\n");
    std::smatch desktopMatch, batchMatch;
    ASSERT_TRUE(std::regex_match(desktop.out, desktopMatch, line)) << desktop.out;
    ASSERT_TRUE(std::regex_match(batch.out, batchMatch, line)) << batch.out;
    EXPECT_EQ(desktopMatch[1], "belvo");
    EXPECT_EQ(batchMatch[1], "belvo-cli");
    EXPECT_EQ(desktopMatch[2], batchMatch[2]);
}

TEST(ProgramInfo, HelpGoesToStandardOutputAndEndsTheRun)
{
    const struct {
        const char* program;
        std::vector<std::string> args;
        std::vector<std::string> shows;  // the text starts with the first and holds the others
    } cases[] = {
        {BELVO_PATH, {"--help"}, {"usage: belvo [PROJECT.kar]", "-export CONNECTION", "--version"}},
        {BELVO_PATH, {"dum.kar", "-h"}, {"usage: belvo [PROJECT.kar]"}},
        {BELVO_CLI_PATH, {"--help"},
         {"usage:\n", "belvo-cli catalogue FILE.dat", "belvo-cli check PROJECT.kar", "belvo-cli proposal PROJECT.kar",
          "belvo-cli import-allplan FILE.csv", "belvo-cli --help | --version", "exit codes:"}},
        {BELVO_CLI_PATH, {"-h"}, {"usage:\n"}},
        // After a command: that command's usage, whatever else stands there.
        {BELVO_CLI_PATH, {"proposal", "--help"}, {"usage: belvo-cli proposal PROJECT.kar [--element PATH]", "--pdf FILE"}},
        {BELVO_CLI_PATH, {"catalogue", "neni.dat", "--all", "-h"}, {"usage: belvo-cli catalogue FILE.dat"}},
        {BELVO_CLI_PATH, {"import-allplan", "--help"}, {"usage: belvo-cli import-allplan FILE.csv PROJECT.kar"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Shown(c.program, c.args));
        const ProgramRun run = RunWithoutDisplay(c.program, c.args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_THAT(run.out, StartsWith(c.shows.front()));
        for (const std::string& part : c.shows) EXPECT_THAT(run.out, HasSubstr(part));
    }
}

TEST(ProgramInfo, HelpAsAnOptionsValueOrAfterAnErrorIsNoRequest)
{
    const struct {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"check", "neni.kar", "--catalogue", "--help"}, 3},    // a price list named "--help"
        {{"proposal", "neni.kar", "--format=xml", "--help"}, 2},  // the error stands first
        {{"--HELP"}, 2},
        {{"version"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Shown(BELVO_CLI_PATH, c.args));
        const ProgramRun run = RunWithoutDisplay(BELVO_CLI_PATH, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, Not(HasSubstr("exit codes:")));
    }
}

}  // namespace
}  // namespace belvo
