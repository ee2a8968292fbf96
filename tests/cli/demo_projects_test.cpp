// The demo projects that the build writes beside the demo price list: they hold what a family
// house and a garage are made of, and their proposals come out complete, with every material
// found in the demo price list and nothing to report.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/persistent_classes.h"
#include "cli/cli_runner.h"
#include "document/project_file.h"
#include "model/projekt.h"
#include "support/proposal_bill.h"
#include "support/temp_dir.h"
#include "walls/zed.h"

namespace belvo {
namespace {

using test::RunCli;
using test::TempDir;

std::string DemoProject(const char* name) { return std::string(BELVO_BUILD_DIR) + "/data/" + name; }

// The order numbers of the items in the JSON output.
std::set<std::string> ItemNumbers(const std::string& json)
{
    std::set<std::string> numbers;
    const std::regex item(R"re("ObjCislo": "([^"]*)")re");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), item); it != std::sregex_iterator(); ++it)
        numbers.insert((*it)[1]);
    return numbers;
}

// A number as both outputs can be compared: '.' as separator, no thousands spaces, no trailing
// zero decimals ("409 136,00" and "409136.0" are "409136").
std::string Normalized(std::string number)
{
    std::string out;
    for (const char c : number)
        if (c != ' ') out += c == ',' ? '.' : c;
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return out;
}

// The value of `"key": "value"` on a line of the JSON output, or none.
std::optional<std::string> JsonValue(const std::string& line, const std::string& key)
{
    const std::string start = "\"" + key + "\": \"";
    const std::size_t at = line.find(start);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t from = at + start.size();
    return line.substr(from, line.find('"', from) - from);
}

class DemoProjectsTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string settings = dir.File("belvo.ini");

    void SetUp() override
    {
        // The lintels over the openings are designed, as the settings dialog proposes.
        TempDir::WriteBytes(settings, "[Setup]\nAutor=demo\nPreklady=A\nNosne=A\n");
    }
};

TEST_F(DemoProjectsTest, HouseHasItsFloorsWallsOpeningsAndCeiling)
{
    ProjectFile file;
    ReadProjectFile(DemoProject("demo-dum.kar"), PersistentClasses(), nullptr, file);
    EXPECT_EQ(file.CenikId, "CZ-demo");
    EXPECT_GT(file.materials.size(), 250u);
    ASSERT_EQ(file.projekty.size(), 1u);
    const CProjekt& dum = *file.projekty[0];
    EXPECT_EQ(dum.PrvniRadek(), "Rodinný dům Zahradní");
    EXPECT_EQ(dum.CenikId, file.CenikId);
    std::vector<std::string> groups;
    int walls = 0;
    int openings = 0;
    for (const auto& group : dum.Prvky) {
        groups.push_back(group->Nazev);
        for (const auto& element : group->Prvky)
            if (const auto* zed = dynamic_cast<const CZed*>(element.get())) {
                ++walls;
                openings += static_cast<int>(zed->Okna.size());
            }
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"Přízemí", "Strop nad přízemím", "Podkroví", "Terasa a okolí"}));
    EXPECT_GE(walls, 7);
    EXPECT_GE(openings, 8);
    EXPECT_TRUE(file.navrhy.empty());
}

TEST_F(DemoProjectsTest, ProposalsAreCompleteAndReportNothing)
{
    struct Case {
        const char* project;
        std::vector<std::string> expected;  // some items the project must produce
    };
    const Case cases[] = {
        {"demo-dum.kar",
         {"101440", "101444", "103115", "106475", "107190", "108080", "138001", "150002", "154001", "154002",
          "153100", "151001"}},
        {"demo-garaz.kar", {"101300", "109300", "139100", "139900", "141260", "160250", "104290"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        const test::CliResult check = RunCli({"check", DemoProject(c.project)});
        EXPECT_EQ(check.exitCode, 0) << check.out << check.err;

        const test::CliResult result =
            RunCli({"proposal", DemoProject(c.project), "--settings", settings, "--format", "json"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // Nothing missing, nothing failed: the interactive program would show no message.
        EXPECT_EQ(result.err, "");
        EXPECT_NE(result.out.find("\"messages\": []"), std::string::npos) << result.out.substr(0, 2000);
        const std::set<std::string> items = ItemNumbers(result.out);
        for (const std::string& objCislo : c.expected) EXPECT_TRUE(items.count(objCislo)) << objCislo;
        // Lintels were designed over the openings.
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const std::string& n) { return n.starts_with("109"); }));
        EXPECT_EQ(result.out.find("\"CelkemSDPH\": null"), std::string::npos);
    }
}

// The bill the engine alone computes (support/proposal_bill.h, which the Windows build's bill is
// compared with) is the batch tool's: the same items in the same order with the same quantities
// and prices, the same total and no message.
TEST_F(DemoProjectsTest, TheEngineAloneComputesTheBatchToolsBillOfTheHouse)
{
    const test::CliResult result =
        RunCli({"proposal", DemoProject("demo-dum.kar"), "--settings", settings, "--format", "json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> cliItems;  // "order number|pieces|price" of each item row
    std::optional<std::string> cliTotal;
    {
        std::istringstream json(result.out);
        std::string objCislo;
        std::string pieces;
        bool inItems = false;
        for (std::string line; std::getline(json, line);) {
            if (line.find("\"Polozky\": [") != std::string::npos) inItems = true;
            if (line.find("\"Palety\": [") != std::string::npos) inItems = false;
            if (const auto value = JsonValue(line, "CelkemSDPH")) cliTotal = Normalized(*value);
            if (!inItems) continue;
            if (const auto value = JsonValue(line, "ObjCislo")) objCislo = *value;
            if (const auto value = JsonValue(line, "celkemKs")) pieces = Normalized(*value);
            if (const auto value = JsonValue(line, "cena")) cliItems.push_back(objCislo + "|" + pieces + "|" + Normalized(*value));
        }
    }

    const std::string bill = test::ProposalBill(DemoProject("demo-dum.kar"));
    std::vector<std::string> billItems;
    std::optional<std::string> billTotal;
    {
        std::istringstream text(bill);
        bool inItems = false;
        for (std::string line; std::getline(text, line);) {
            if (line.starts_with("Celkem s DPH: ")) billTotal = Normalized(line.substr(14));
            if (line.starts_with("obj.č.\t")) {
                inItems = true;
                continue;
            }
            if (line.empty()) inItems = false;
            if (!inItems) continue;
            std::vector<std::string> cells;
            std::istringstream row(line);
            for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
            ASSERT_EQ(cells.size(), 12u) << line;
            billItems.push_back(cells[0] + "|" + Normalized(cells[9]) + "|" + Normalized(cells[11]));
        }
    }

    EXPECT_GT(billItems.size(), 20u);
    EXPECT_EQ(billItems, cliItems);
    ASSERT_TRUE(billTotal && cliTotal);
    EXPECT_EQ(*billTotal, *cliTotal);
    EXPECT_NE(bill.find("\nzprávy: 0\n"), std::string::npos) << bill;
}

}  // namespace
}  // namespace belvo
