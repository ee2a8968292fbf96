// The database login against a database double that wants one user name and password, with a
// scripted user and a store of remembered logins in memory. The same login against a real
// PostgreSQL server is tested in tests/platform.
#include "catalogue/database_login.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "support/scripted_ui.h"

namespace belvo {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kNoPassword =
    "connection to server at \"db\" (10.0.0.5), port 5432 failed: fe_sendauth: no password supplied\n (SQLSTATE 08001)";
constexpr const char* kWrongPassword =
    "connection to server at \"db\" (10.0.0.5), port 5432 failed: FATAL:  password authentication failed for user "
    "\"jan\"\n (SQLSTATE 08001)";
constexpr const char* kServerDown =
    "connection to server at \"db\" (10.0.0.5), port 5432 failed: Connection refused (SQLSTATE 08001)";

// A server that lets in the user "jan" with the password "tajné" and reports the connection
// text completed as PostgreSQL's driver does: with the password in it.
class LoginDatabase : public Database {
public:
    std::vector<std::string> connections;
    std::function<void(const std::string&)> refuse;  // throws for a connection it refuses

    std::vector<DataSource> DataSources() override { return {}; }
    std::string Connect(const std::string& connection) override
    {
        connections.push_back(connection);
        if (refuse) refuse(connection);
        const std::optional<std::string> user = ConnectionAttribute(connection, "UID");
        const std::optional<std::string> password = ConnectionAttribute(connection, "PWD");
        if (!password) throw DatabaseError(kNoPassword);
        if (user != "jan" || password != "tajné") throw DatabaseError(kWrongPassword);
        m_open = true;
        return "DSN=Karno;DATABASE=karno;SERVER=db;PORT=5432;UID=jan;PWD=" + ConnectionStringValue(*password) +
               ";SSLmode=disable";
    }
    bool IsOpen() const override { return m_open; }
    std::unique_ptr<ResultSet> Query(const std::string&) override { throw DatabaseError("no queries here"); }
    void Close() override { m_open = false; }

private:
    bool m_open = false;
};

class DatabaseLoginTest : public ::testing::Test {
protected:
    LoginDatabase database;
    ScriptedUi ui;
    SessionSecretStore remembered;

    std::string Connect(const std::string& connection = "DSN=Karno")
    {
        return ConnectWithLogin(database, connection, &ui, &remembered);
    }
};

TEST_F(DatabaseLoginTest, AConnectionThatNeedsNoLoginAsksNothing)
{
    // The connection text the user wrote keeps the password the user wrote there.
    EXPECT_EQ(Connect("DSN=Karno;UID=jan;PWD=tajné"),
              "DSN=Karno;DATABASE=karno;SERVER=db;PORT=5432;UID=jan;PWD=tajné;SSLmode=disable");
    EXPECT_TRUE(ui.logins.empty());
    EXPECT_EQ(database.connections.size(), 1u);
}

TEST_F(DatabaseLoginTest, OnlyARefusedLoginIsAskedAbout)
{
    database.refuse = [](const std::string&) { throw DatabaseError(kServerDown); };
    try {
        Connect();
        FAIL() << "connected to a server that is down";
    } catch (const DatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Connection refused"));
    }
    EXPECT_TRUE(ui.logins.empty());
    EXPECT_EQ(database.connections.size(), 1u);
}

TEST_F(DatabaseLoginTest, RecognisesTheDriversWordsForARefusedLogin)
{
    struct Case {
        const char* diagnostic;
        bool login;
    };
    const Case cases[] = {
        {kNoPassword, true},
        {kWrongPassword, true},
        {"[Microsoft][ODBC Driver 18 for SQL Server][SQL Server]Login failed for user 'jan'. (SQLSTATE 28000)", true},
        {"password authentication failed (SQLSTATE 28P01)", true},
        {"first record (SQLSTATE 01000)\nLogin failed (SQLSTATE 28000)", true},
        {kServerDown, false},
        {"[unixODBC][Driver Manager]Data source name not found (SQLSTATE IM002)", false},
        {"FATAL:  database \"karno\" does not exist (SQLSTATE 08001)", false},
        {"no such table: panely (SQLSTATE 42S02)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsLoginFailure(c.diagnostic), c.login) << c.diagnostic;
}

TEST_F(DatabaseLoginTest, AMissingPasswordIsAskedForAndTheAnswerAddedToTheConnection)
{
    ui.credentials = {Credentials{"jan", "tajné"}};
    const std::string completed = Connect("DSN=Karno;UID=jan");
    ASSERT_EQ(ui.logins.size(), 1u);
    EXPECT_EQ(ui.logins[0].where, "zdroj dat Karno");
    EXPECT_EQ(ui.logins[0].user, "jan");  // from the connection text
    EXPECT_THAT(ui.logins[0].failure, HasSubstr("no password supplied"));
    EXPECT_EQ(ui.logins[0].remember, RememberOffer::ThisSession);
    EXPECT_EQ(database.connections, (std::vector<std::string>{"DSN=Karno;UID=jan", "DSN=Karno;UID=jan;PWD=tajné"}));
    // The completed text goes to the settings: the password that was asked for is not in it.
    EXPECT_EQ(completed, "DSN=Karno;DATABASE=karno;SERVER=db;PORT=5432;UID=jan;SSLmode=disable");
    EXPECT_EQ(remembered.Find(LoginKey("DSN=Karno")), std::nullopt);  // not asked to remember
}

TEST_F(DatabaseLoginTest, AWrongAnswerIsAskedAgainAFewTimesThenTheDriversMessageStands)
{
    ui.credentials = {Credentials{"jan", "spatne"}, Credentials{"jan", "tajné"}};
    Connect();
    ASSERT_EQ(ui.logins.size(), 2u);
    EXPECT_EQ(ui.logins[0].user, "");
    EXPECT_EQ(ui.logins[1].user, "jan");  // the name typed before
    EXPECT_THAT(ui.logins[1].failure, HasSubstr("password authentication failed"));

    ui.logins.clear();
    ui.credentials.assign(kLoginPrompts + 1, Credentials{"jan", "spatne"});
    try {
        Connect();
        FAIL() << "logged in with a wrong password";
    } catch (const DatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr("password authentication failed"));
    }
    EXPECT_EQ(ui.logins.size(), static_cast<std::size_t>(kLoginPrompts));
}

TEST_F(DatabaseLoginTest, CancellingThePromptEndsWithoutAFailure)
{
    ui.credentials = {std::nullopt};
    EXPECT_THROW(Connect(), OperationCancelled);
    EXPECT_EQ(database.connections.size(), 1u);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DatabaseLoginTest, WithoutAUserOrAStoreNothingIsAskedOrOffered)
{
    EXPECT_THROW(ConnectWithLogin(database, "DSN=Karno", nullptr, &remembered), DatabaseError);

    // Without a store the prompt offers no remembering, and a ticked box keeps nothing.
    ui.credentials = {Credentials{"jan", "tajné", true}};
    ConnectWithLogin(database, "DSN=Karno", &ui, nullptr);
    ASSERT_EQ(ui.logins.size(), 1u);
    EXPECT_EQ(ui.logins[0].remember, RememberOffer::None);
}

TEST_F(DatabaseLoginTest, ARememberedLoginIsUsedWithoutAsking)
{
    ui.credentials = {Credentials{"jan", "spatne", true}, Credentials{"jan", "tajné", true}};
    const std::string completed = Connect();
    // Only the answer that logged in is kept.
    EXPECT_EQ(remembered.Find(LoginKey("DSN=Karno")), (Credentials{"jan", "tajné", true}));

    // The next time, with the data source's name or with the completed text the settings keep.
    for (const std::string& connection : {std::string("DSN=Karno"), completed}) {
        ui.logins.clear();
        database.connections.clear();
        EXPECT_EQ(Connect(connection), completed);
        EXPECT_TRUE(ui.logins.empty()) << connection;
        ASSERT_EQ(database.connections.size(), 1u);
        EXPECT_EQ(ConnectionAttribute(database.connections[0], "PWD"), "tajné");
    }
    // Another data source is not logged in with it.
    EXPECT_THROW(ConnectWithLogin(database, "DSN=Jiny", nullptr, &remembered), DatabaseError);
}

TEST_F(DatabaseLoginTest, ARefusedRememberedPasswordIsForgottenAndAskedFor)
{
    remembered.Store(LoginKey("DSN=Karno"), Credentials{"jan", "stare", true});
    ui.credentials = {Credentials{"jan", "tajné", false}};
    Connect();
    ASSERT_EQ(ui.logins.size(), 1u);
    EXPECT_EQ(ui.logins[0].user, "jan");
    EXPECT_THAT(ui.logins[0].failure, HasSubstr("password authentication failed"));
    EXPECT_EQ(remembered.Find(LoginKey("DSN=Karno")), std::nullopt);
}

TEST_F(DatabaseLoginTest, ALoginForAnotherUserThanTheConnectionNamesIsNotUsed)
{
    remembered.Store(LoginKey("DSN=Karno"), Credentials{"eva", "jeji", true});
    ui.credentials = {Credentials{"jan", "tajné"}};
    Connect("DSN=Karno;UID=jan");
    EXPECT_EQ(database.connections.front(), "DSN=Karno;UID=jan");
    EXPECT_EQ(ui.logins.size(), 1u);
}

TEST(ConnectionStringTest, ValuesThatWouldSplitTheStringAreBraced)
{
    struct Case {
        const char* value;
        const char* written;
    };
    const Case cases[] = {
        {"tajné", "tajné"},
        {"", ""},
        {"a;b", "{a;b}"},
        {"a;b}c", "{a;b}}c}"},
        {"{a}", "{{a}}}"},
        {" a ", "{ a }"},
        // Braces only where the string needs them: some drivers take them literally.
        {"a}b", "a}b"},
        {"a=b{", "a=b{"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConnectionStringValue(c.value), c.written);
        // Read back from a connection string, each is the value it was.
        const std::string connection = "DSN=Karno;PWD=" + ConnectionStringValue(c.value) + ";UID=jan";
        EXPECT_EQ(ConnectionAttribute(connection, "pwd"), c.value) << connection;
        EXPECT_EQ(ConnectionAttribute(connection, "UID"), "jan") << connection;
    }
}

TEST(ConnectionStringTest, TheLoginReplacesEverySpellingOfUserAndPassword)
{
    const Credentials login{"jan}x", "a;b}"};
    EXPECT_EQ(WithLogin("DRIVER={PostgreSQL Unicode};Username=eva;SERVER=db;Password={x;y};uid=eva;pwd=z;", login),
              "DRIVER={PostgreSQL Unicode};SERVER=db;UID=jan}x;PWD={a;b}}}");
    EXPECT_EQ(WithLogin("DSN=Karno", Credentials{"", "p"}), "DSN=Karno;PWD=p");
    EXPECT_EQ(WithoutPassword("DSN=Karno;PWD={a;PWD=b};UID=jan;Password=c"), "DSN=Karno;UID=jan");
    // A brace never closed takes the rest.
    EXPECT_EQ(ConnectionAttribute("DSN=Karno;PWD={a;b", "PWD"), "a;b");
}

TEST(ConnectionStringTest, ADataSourceHasOneKeyAndAPlaceTheUserKnows)
{
    EXPECT_EQ(LoginKey("DSN=Karno"), "DSN=Karno");
    EXPECT_EQ(LoginKey("dsn=Karno;UID=jan;DATABASE=x"), "DSN=Karno");
    const std::string given = "DRIVER=/usr/lib/psqlodbcw.so;SERVER=db;PORT=5432;DATABASE=karno;UID=jan";
    const std::string completed = "DRIVER={PostgreSQL Unicode};DATABASE=karno;SERVER=db;PORT=5432;UID=jan;SSLmode=disable";
    EXPECT_EQ(LoginKey(given), "SERVER=db;PORT=5432;DATABASE=karno");
    EXPECT_EQ(LoginKey(completed), LoginKey(given));
    EXPECT_NE(LoginKey("DRIVER=x;SERVER=db;PORT=5433;DATABASE=karno"), LoginKey(given));
    EXPECT_EQ(LoginKey("DRIVER=x;OPTION=3;PWD=a"), "DRIVER=x;OPTION=3");

    EXPECT_EQ(LoginPlace("DSN=Karno"), "zdroj dat Karno");
    EXPECT_EQ(LoginPlace(given), "databázi karno na serveru db:5432");
    EXPECT_EQ(LoginPlace("DRIVER=x"), "databázi");
    EXPECT_THAT(LoginPlace("DSN=Karno;PWD=tajné"), Not(HasSubstr("tajné")));
}

}  // namespace
}  // namespace belvo
