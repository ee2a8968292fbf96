// Feeds arbitrary column texts to the conversions of the price-list import from the database.
//
// The input is the answer of a database: the rows of each query, one a line, the columns
// separated by '|'; a line holding only '#' ends a query's rows and starts those of the next one
// (the material queries in their order, the panel query, the price list's row). Each column
// arrives as the adapter delivers it: UTF-8 (bytes that are none read as Windows-1250). The seeds
// (fuzz/corpus/database_columns) are the first rows of each query on the demo database
// (build/test/data/demo.sqlite) as the sqlite3 tool prints them, and variations of them.
//
// Every column text goes to ParseDatabaseNumber: a number it gives formats (point, its own
// decimals) to a text that parses back to the same value and decimals. Then the whole answer
// goes to ImportZDatabaze, without and with a user: it may import or fail with a message; any
// exception, a crash, a leak or a sanitizer report is a fault, as is a message that is no valid
// UTF-8 or an imported list out of order.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/database_import.h"
#include "catalogue/database_number.h"
#include "catalogue/database_queries.h"
#include "catalogue/material.h"
#include "foundation/cp1250.h"
#include "fuzz_support.h"
#include "support/rows_result_set.h"

using namespace belvo;
using belvo::fuzz::Fault;
using belvo::fuzz::FuzzUi;

namespace {

constexpr const char* kTarget = "fuzz_database_columns";
constexpr std::size_t kMaxRecords = 200;

using test::Rows;

std::vector<Rows> SplitAnswer(std::string_view input)
{
    std::vector<Rows> queries(1);
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (line == "#") {
            queries.emplace_back();
            continue;
        }
        std::vector<std::string>& row = queries.back().emplace_back();
        for (;;) {
            const std::size_t bar = line.find('|');
            row.push_back(ForeignBytesToUtf8(line.substr(0, bar)));
            if (bar == std::string_view::npos) break;
            line.remove_prefix(bar + 1);
        }
    }
    return queries;
}

// The queries are answered in the order they come: the material queries, the panels, the
// price list's row.
class FuzzDatabase : public Database {
public:
    explicit FuzzDatabase(const std::vector<Rows>& answers) : m_answers(answers) {}
    std::vector<DataSource> DataSources() override { return {{"Karno", "fuzz"}}; }
    std::string Connect(const std::string& connection) override
    {
        m_open = true;
        return connection;
    }
    bool IsOpen() const override { return m_open; }
    std::unique_ptr<ResultSet> Query(const std::string&) override
    {
        const std::size_t query = m_query++;
        const std::size_t columns = query < kMaterialQueryCount       ? kMaterialColumnCount
                                    : query == kMaterialQueryCount ? kPanelColumnCount
                                                                   : kPriceListColumnCount;
        return std::make_unique<test::RowsResultSet>(query < m_answers.size() ? m_answers[query] : Rows{}, columns);
    }
    void Close() override { m_open = false; }

private:
    const std::vector<Rows>& m_answers;
    std::size_t m_query = 0;
    bool m_open = false;
};

class FuzzSystem : public SystemInfo {
public:
    Separators NumberSeparators() const override { return {}; }
    std::string ComputerName() const override { return "fuzz"; }
    std::string UserName() const override { return "fuzz"; }
    std::string TempDirectory() const override { return "/tmp"; }
    LocalTime Now() const override { return {2026, 12, 13, 12, 0, 0}; }
};

void CheckNumber(const std::string& text)
{
    const std::optional<CCislo> value = ParseDatabaseNumber(text);
    if (!value || value->IsNull()) return;
    const std::string formatted = value->Format(Separators{".", ""}, CCislo::kPoint);
    const std::optional<CCislo> again = ParseDatabaseNumber(formatted);
    if (!again || *again != *value || again->Scale() != value->Scale())
        Fault(kTarget, "\"" + text + "\" reads as " + formatted + ", which reads otherwise");
}

void Import(const std::vector<Rows>& answers, Ui* ui)
{
    FuzzDatabase database(answers);
    const FuzzSystem system;
    std::string connection = "DSN=Karno";
    CMaterialList materials;
    std::string label;
    const DatabaseImportResult result =
        ImportZDatabaze(database, connection, materials, label, system, ui, kMaxRecords);
    if (database.IsOpen()) Fault(kTarget, "the connection stays open");
    if (!IsValidUtf8(result.failure)) Fault(kTarget, "the failure is no valid UTF-8");
    if (result.status != DatabaseImportStatus::Imported) {
        if (result.failure.empty()) Fault(kTarget, "a failure without a message");
        return;
    }
    if (!IsValidUtf8(label)) Fault(kTarget, "the label is no valid UTF-8");
    if (materials.size() > kMaxRecords) Fault(kTarget, "more records than the limit");
    const CMaterial* previous = nullptr;
    for (const CMaterial& record : materials) {
        if (previous && CompareCp1250(previous->ObjCislo, record.ObjCislo) > 0) Fault(kTarget, "records out of order");
        previous = &record;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<Rows> answers = SplitAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const Rows& rows : answers)
        for (const auto& row : rows)
            for (const std::string& column : row) CheckNumber(column);
    Import(answers, nullptr);
    FuzzUi ui;
    Import(answers, &ui);
    return 0;
}
