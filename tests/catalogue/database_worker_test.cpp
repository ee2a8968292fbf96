// The database on a thread of its own: every call of the wrapped database runs on one worker
// thread while the asking thread polls the progress window; "Storno" cancels the statement that
// runs, even one that never answers, and the import leaves everything as it was.
#include "catalogue/database_worker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "catalogue/database_import.h"
#include "catalogue/database_queries.h"
#include "support/rows_result_set.h"
#include "support/scripted_ui.h"
#include "support/price_list_bed.h"

namespace belvo {
namespace {

using ::testing::HasSubstr;
using test::Rows;
using test::RowsResultSet;

// A database whose statements stall where the test says (executing one, or fetching after a
// number of rows) until they are cancelled, as a server that does not answer. It records the
// threads it was called on.
class StallingDatabase : public Database {
public:
    Rows rows;                    // what every material query answers
    std::string stallAt;          // the statement that stalls while executing; empty: none
    std::optional<std::size_t> stallAfterRows;  // fetching stalls after this many rows
    int cancels = 0;
    int closes = 0;

    std::vector<DataSource> DataSources() override { return {{"Karno", "SQLite3"}}; }
    std::string Connect(const std::string& connection) override
    {
        Called();
        m_open = true;
        return connection + ";Database=karno.db";
    }
    bool IsOpen() const override { return m_open; }
    std::unique_ptr<ResultSet> Query(const std::string& sql) override
    {
        Called();
        if (sql == stallAt) Stall();
        if (sql == kPanelQuery) return std::make_unique<Rows_>(*this, Rows{}, kPanelColumnCount);
        if (sql == kPriceListQuery) return std::make_unique<Rows_>(*this, Rows{{"CZ", "Kč", ""}}, kPriceListColumnCount);
        return std::make_unique<Rows_>(*this, rows, kMaterialColumnCount);
    }
    void Close() override
    {
        Called();
        ++closes;
        m_open = false;
    }
    void Cancel() override
    {
        const std::lock_guard lock(m_mutex);
        ++cancels;
        m_cancelled = true;
        m_wake.notify_all();
    }

    std::set<std::thread::id> Threads() const
    {
        const std::lock_guard lock(m_mutex);
        return m_threads;
    }

private:
    class Rows_ : public RowsResultSet {
    public:
        Rows_(StallingDatabase& db, Rows rows, std::size_t columns) : RowsResultSet(std::move(rows), columns), m_db(db) {}
        bool Fetch(std::vector<std::string>& row) override
        {
            m_db.Called();
            if (m_db.stallAfterRows && m_fetched == *m_db.stallAfterRows) m_db.Stall();
            ++m_fetched;
            return RowsResultSet::Fetch(row);
        }

    private:
        StallingDatabase& m_db;
        std::size_t m_fetched = 0;
    };

    void Called()
    {
        const std::lock_guard lock(m_mutex);
        m_threads.insert(std::this_thread::get_id());
    }
    // Waits, as for a server that never answers, until the statement is cancelled.
    void Stall()
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_cancelled; });
        m_cancelled = false;
        throw DatabaseError("Operation canceled (SQLSTATE HY008)");
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_cancelled = false;
    std::set<std::thread::id> m_threads;
    bool m_open = false;
};

// A material row of the import's queries with the order number given.
std::vector<std::string> MaterialRowNumbered(std::size_t n)
{
    std::vector<std::string> row(kMaterialColumnCount, "1");
    row[0] = "M" + std::to_string(100000 + n);
    row[1] = "Cihla " + std::to_string(n);
    for (std::size_t column : {10u, 19u, 20u, 21u, 22u, 23u, 24u}) row[column] = "";
    return row;
}

class DatabaseWorkerTest : public ::testing::Test {
protected:
    DatabaseImportResult Import() { return ImportZDatabaze(db, connection, materials, label, system, &ui); }

    StallingDatabase db;
    ScriptedUi ui;
    FixedSystemInfo system;
    std::string connection = "DSN=Karno";
    CMaterialList materials = test::SampleMaterials(3, 1);
    std::string label = "CZ20170101 08:00 (Kč)";
};

TEST_F(DatabaseWorkerTest, EveryCallRunsOnOneWorkerThreadAndTheRowsArriveInBatches)
{
    // More rows than one batch, and a last batch that is full, so the end is found by a batch
    // that comes back empty.
    for (std::size_t n = 0; n < 2 * WorkerDatabase::kBatchRows; ++n) db.rows.push_back(MaterialRowNumbered(n));
    StallingDatabase direct;
    direct.rows = db.rows;

    WorkerDatabase worker(db, [] { return false; });
    worker.Connect("DSN=Karno");
    const auto viaWorker = worker.Query("SELECT 1");
    const auto plain = direct.Query("SELECT 1");
    std::vector<std::string> a;
    std::vector<std::string> b;
    std::size_t count = 0;
    for (;;) {
        const bool more = viaWorker->Fetch(a);
        ASSERT_EQ(more, plain->Fetch(b));
        if (!more) break;
        ASSERT_EQ(a, b);
        ++count;
    }
    EXPECT_EQ(count, db.rows.size());
    EXPECT_FALSE(viaWorker->Fetch(a)) << "the end stays the end";

    const std::set<std::thread::id> threads = db.Threads();
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
}

TEST_F(DatabaseWorkerTest, AFailureOnTheWorkerArrivesWithItsMessage)
{
    class Failing : public StallingDatabase {
        std::unique_ptr<ResultSet> Query(const std::string&) override
        {
            throw DatabaseError("no such table: material (SQLSTATE HY000)");
        }
    } failing;
    WorkerDatabase worker(failing, [] { return false; });
    try {
        worker.Query("SELECT 1");
        FAIL() << "no failure";
    } catch (const DatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr("no such table: material"));
    }
}

// "Storno" while the server has not answered a statement, or stops sending its rows: the
// statement is cancelled, the import ends quietly, and the price list, its label and the
// connection text are as they were.
TEST_F(DatabaseWorkerTest, StornoCancelsAStatementThatNeverAnswers)
{
    for (std::size_t n = 0; n < 600; ++n) db.rows.push_back(MaterialRowNumbered(n));
    struct Case {
        const char* what;
        std::string stallAt;
        std::optional<std::size_t> stallAfterRows;
    };
    const Case cases[] = {
        {"the first query", std::string(MaterialQueries()[0]), std::nullopt},
        {"the panel query", std::string(kPanelQuery), std::nullopt},
        {"rows of the first query", "", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.stallAt = c.stallAt;
        db.stallAfterRows = c.stallAfterRows;
        db.cancels = 0;
        ui.progressPolls = 0;
        ui.stopAtPoll = 5;
        EXPECT_THROW(Import(), OperationCancelled);
        EXPECT_EQ(db.cancels, 1);
        EXPECT_EQ(ui.progressPolls, 5u) << "polled until the user stopped it, then no more";
        EXPECT_EQ(materials.size(), 3u);
        EXPECT_EQ(label, "CZ20170101 08:00 (Kč)");
        EXPECT_EQ(connection, "DSN=Karno");
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(ui.progressDepth, 0);
        EXPECT_EQ(ui.waitDepth, 0);
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST_F(DatabaseWorkerTest, AnImportThatIsNotStoppedBringsEveryRow)
{
    for (std::size_t n = 0; n < 700; ++n) db.rows.push_back(MaterialRowNumbered(n));
    const DatabaseImportResult result = Import();
    ASSERT_EQ(result.status, DatabaseImportStatus::Imported) << result.failure;
    EXPECT_EQ(materials.size(), MaterialQueries().size() * 700);
    EXPECT_EQ(connection, "DSN=Karno;Database=karno.db");
    EXPECT_EQ(db.cancels, 0);
    EXPECT_FALSE(db.IsOpen());
}

TEST_F(DatabaseWorkerTest, NoDataSourceToChooseFromSaysWhereToDefineOne)
{
    class NoSources : public StallingDatabase {
        std::vector<DataSource> DataSources() override { return {}; }
        std::string DataSourcePlaces() override { return "souboru ~/.odbc.ini"; }
    } none;
    connection.clear();
    const DatabaseImportResult result = ImportZDatabaze(none, connection, materials, label, system, &ui);
    EXPECT_EQ(result.status, DatabaseImportStatus::NotOpened);
    EXPECT_THAT(result.failure, HasSubstr("Nejsou nastaveny žádné zdroje dat ODBC"));
    EXPECT_THAT(result.failure, HasSubstr("souboru ~/.odbc.ini"));
    EXPECT_TRUE(ui.listChoices.empty()) << "nothing to choose from is not offered";
}

}  // namespace
}  // namespace belvo
