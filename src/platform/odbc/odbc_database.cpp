/*
 * Implements the database interface over the ODBC C API. The environment and connection handles
 * live in one Handles object held by shared pointer, and each result set holds the same pointer,
 * so the connection stays open until its last rows are freed even after Close. Query allocates a
 * statement, executes it and hands it to OdbcResultSet, which fetches rows and reads each column
 * as text in 4096-byte pieces. While a statement executes or fetches, ActiveStatement records it
 * under a mutex so that Cancel on another thread can reach it. Failures become DatabaseError
 * carrying the handle's diagnostic records, or a fixed message when there are none.
 */
#include "platform/odbc/odbc_database.h"

#include <sql.h>
#include <sqlext.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/odbc/odbc_text.h"

namespace belvo {

namespace {

// Set on every statement in Query; the driver ends a statement that runs longer than these 600
// seconds.
constexpr SQLULEN kQueryTimeoutSeconds = 600;

// The diagnostic records of a handle as one text: each record's message and state, one per line.
std::string Diagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    std::string text;
    // At most 20 records are read, and the loop stops at the first record the driver does not
    // return, so an empty text means no diagnostic was available.
    for (SQLSMALLINT record = 1; record <= 20; ++record) {
        // Room for the five characters of an SQLSTATE and its terminating zero; a message longer
        // than 1023 bytes arrives cut.
        std::array<SQLCHAR, 6> state{};
        std::array<SQLCHAR, 1024> message{};
        SQLINTEGER nativeError = 0;
        SQLSMALLINT length = 0;
        const SQLRETURN rc = SQLGetDiagRec(type, handle, record, state.data(), &nativeError, message.data(),
                                           static_cast<SQLSMALLINT>(message.size()), &length);
        if (!SQL_SUCCEEDED(rc)) break;
        if (!text.empty()) text += '\n';
        // The message goes through the same text conversion as column data, while the state is
        // appended as it is, giving lines like "message (SQLSTATE xxxxx)".
        text += OdbcTextToUtf8(reinterpret_cast<const char*>(message.data()));
        text += " (SQLSTATE ";
        text += reinterpret_cast<const char*>(state.data());
        text += ')';
    }
    return text;
}

// Never returns. With a null handle no diagnostics are asked for, and `what` is thrown whenever
// the diagnostic comes out empty.
[[noreturn]] void Fail(SQLSMALLINT type, SQLHANDLE handle, const std::string& what)
{
    std::string diagnostic = handle ? Diagnostics(type, handle) : std::string();
    throw DatabaseError(diagnostic.empty() ? what : diagnostic);
}

// Asks only for the state of each of the first 20 records, passing no message buffer; true as soon
// as one matches `wanted` exactly.
bool HasState(SQLSMALLINT type, SQLHANDLE handle, const char* wanted)
{
    std::array<SQLCHAR, 6> state{};
    SQLINTEGER nativeError = 0;
    SQLSMALLINT length = 0;
    for (SQLSMALLINT record = 1; record <= 20; ++record) {
        // No further record means no match.
        if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, record, state.data(), &nativeError, nullptr, 0, &length)))
            return false;
        if (std::strcmp(reinterpret_cast<const char*>(state.data()), wanted) == 0) return true;
    }
    return false;
}

}  // namespace

// The ODBC environment, with the version the program speaks.
struct OdbcEnvironment {
    // Freed by the destructor, so each environment is freed exactly once.
    SQLHENV env = SQL_NULL_HENV;

    // Asks for ODBC 3 behaviour. When that fails, the handle is freed here before throwing,
    // because a constructor that throws never runs its destructor.
    OdbcEnvironment()
    {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
            throw DatabaseError("Nelze inicializovat správce ovladačů ODBC.");
        if (!SQL_SUCCEEDED(SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0))) {
            const std::string diagnostic = Diagnostics(SQL_HANDLE_ENV, env);
            SQLFreeHandle(SQL_HANDLE_ENV, env);
            throw DatabaseError(diagnostic.empty() ? "Nelze inicializovat správce ovladačů ODBC." : diagnostic);
        }
    }
    ~OdbcEnvironment() { SQLFreeHandle(SQL_HANDLE_ENV, env); }
    // Copying is refused so that no two objects free the same handle.
    OdbcEnvironment(const OdbcEnvironment&) = delete;
    OdbcEnvironment& operator=(const OdbcEnvironment&) = delete;
};

// Shared by OdbcDatabase and every OdbcResultSet it created. The environment is its own shared
// object so that DataSources can reuse the one of an open connection.
struct OdbcDatabase::Handles {
    std::shared_ptr<OdbcEnvironment> environment;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    // The statement that is executing or fetching now, for Cancel from another thread.
    std::mutex activeMutex;
    // Guarded by activeMutex; SQL_NULL_HSTMT whenever nothing is executing or fetching.
    SQLHSTMT active = SQL_NULL_HSTMT;

    ~Handles()
    {
        // Disconnects only after a successful SQLDriverConnect. The environment member is
        // destroyed after this body runs, so it outlives the connection handle freed here.
        if (connected) SQLDisconnect(dbc);
        if (dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    }
};

namespace {

// Marks a statement as the one running on its connection for as long as the object lives.
class ActiveStatement {
public:
    // Clears the mark in its destructor, so a statement stays marked for exactly as long as the
    // scope lasts, even when the call inside throws.
    ActiveStatement(OdbcDatabase::Handles& handles, SQLHSTMT stmt) : m_handles(handles)
    {
        // The same lock that Cancel takes, so Cancel sees either this statement or none.
        const std::lock_guard lock(m_handles.activeMutex);
        m_handles.active = stmt;
    }
    ~ActiveStatement()
    {
        const std::lock_guard lock(m_handles.activeMutex);
        m_handles.active = SQL_NULL_HSTMT;
    }
    ActiveStatement(const ActiveStatement&) = delete;
    ActiveStatement& operator=(const ActiveStatement&) = delete;

private:
    OdbcDatabase::Handles& m_handles;
};

// Owns its statement handle and frees it when destroyed; the shared Handles keep the connection
// alive until then.
class OdbcResultSet : public ResultSet {
public:
    OdbcResultSet(std::shared_ptr<OdbcDatabase::Handles> handles, SQLHSTMT stmt, std::size_t columns)
        : m_handles(std::move(handles)), m_stmt(stmt), m_columns(columns)
    {
    }
    ~OdbcResultSet() override
    {
        // The cursor is closed before the handle is freed.
        SQLCloseCursor(m_stmt);
        SQLFreeHandle(SQL_HANDLE_STMT, m_stmt);
    }
    OdbcResultSet(const OdbcResultSet&) = delete;
    OdbcResultSet& operator=(const OdbcResultSet&) = delete;

    std::size_t ColumnCount() const override { return m_columns; }

    // Once SQL_NO_DATA has been seen, further calls return false without going back to the driver.
    bool Fetch(std::vector<std::string>& row) override
    {
        if (m_done) return false;
        // Covers both the fetch and the reading of the columns, so Cancel can interrupt either.
        const ActiveStatement active(*m_handles, m_stmt);
        const SQLRETURN rc = SQLFetch(m_stmt);
        if (rc == SQL_NO_DATA) {
            m_done = true;
            return false;
        }
        if (!SQL_SUCCEEDED(rc)) Fail(SQL_HANDLE_STMT, m_stmt, "Nelze načíst řádek výsledku dotazu.");
        row.resize(m_columns);
        // ODBC numbers columns from 1, so index 0 reads column 1.
        for (std::size_t i = 0; i < m_columns; ++i) row[i] = ReadColumn(static_cast<SQLUSMALLINT>(i + 1));
        return true;
    }

private:
    // One column as text, read in pieces so that a long text needs no guess of its length.
    std::string ReadColumn(SQLUSMALLINT column)
    {
        std::string raw;
        std::array<char, 4096> buffer;
        for (;;) {
            SQLLEN indicator = 0;
            // Each repeated call on the same column returns the next piece of its text.
            const SQLRETURN rc = SQLGetData(m_stmt, column, SQL_C_CHAR, buffer.data(),
                                            static_cast<SQLLEN>(buffer.size()), &indicator);
            if (rc == SQL_NO_DATA) break;  // every piece has been read
            if (!SQL_SUCCEEDED(rc))
                Fail(SQL_HANDLE_STMT, m_stmt, "Sloupec " + std::to_string(column) + " nelze číst jako text.");
            // NULL becomes the empty text, as ResultSet promises.
            if (indicator == SQL_NULL_DATA) return {};
            // A piece counts as cut only when the driver reported the state the code checks for;
            // any other info return counts as a complete piece.
            const bool truncated = rc == SQL_SUCCESS_WITH_INFO && HasState(SQL_HANDLE_STMT, m_stmt, "01004");
            // A piece that did not fit fills the buffer but for its terminating zero.
            std::size_t length = buffer.size() - 1;
            // For a 10000-byte text: two cut pieces append 4095 bytes each, then the third call
            // reports 1810, is not cut, and appends min(1810, 4095) = 1810, giving 10000. An
            // unknown total falls back to strlen.
            if (!truncated && indicator != SQL_NO_TOTAL && indicator >= 0)
                length = std::min(static_cast<std::size_t>(indicator), buffer.size() - 1);
            else if (!truncated)
                length = std::strlen(buffer.data());
            raw.append(buffer.data(), length);
            // Checked after every piece, so at most one piece beyond kMaxColumnText is held before
            // the column is refused.
            if (raw.size() > OdbcDatabase::kMaxColumnText)
                throw DatabaseError("Sloupec " + std::to_string(column) + " obsahuje text delší než " +
                                    std::to_string(OdbcDatabase::kMaxColumnText) + " bajtů.");
            if (!truncated) break;
        }
        // The whole text is converted at once, so a multibyte character split between two pieces
        // is joined before conversion.
        return OdbcTextToUtf8(raw);
    }

    // Also the way Fetch reaches the mutex and the active slot.
    std::shared_ptr<OdbcDatabase::Handles> m_handles;  // keeps the connection open while rows are read
    SQLHSTMT m_stmt;
    std::size_t m_columns;
    // Set by the first SQL_NO_DATA from SQLFetch.
    bool m_done = false;
};

}  // namespace

OdbcDatabase::OdbcDatabase() = default;

OdbcDatabase::~OdbcDatabase() = default;

std::vector<DataSource> OdbcDatabase::DataSources()
{
    // Reuses the open connection's environment; without one, a temporary environment is made and
    // freed when the function returns.
    const auto environment = m_handles ? m_handles->environment : std::make_shared<OdbcEnvironment>();
    std::vector<DataSource> sources;
    // The first call starts the list and each later call continues it, until SQL_NO_DATA ends the
    // loop.
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    for (;;) {
        // Names and descriptions longer than these buffers arrive cut, as success with info.
        std::array<SQLCHAR, SQL_MAX_DSN_LENGTH + 1> name{};
        std::array<SQLCHAR, 512> description{};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT descriptionLength = 0;
        const SQLRETURN rc =
            SQLDataSources(environment->env, direction, name.data(), static_cast<SQLSMALLINT>(name.size()),
                           &nameLength, description.data(), static_cast<SQLSMALLINT>(description.size()),
                           &descriptionLength);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) Fail(SQL_HANDLE_ENV, environment->env, "Nelze zjistit zdroje dat ODBC.");
        sources.push_back({OdbcTextToUtf8(reinterpret_cast<const char*>(name.data())),
                           OdbcTextToUtf8(reinterpret_cast<const char*>(description.data()))});
        direction = SQL_FETCH_NEXT;
    }
    return sources;
}

std::string OdbcDatabase::Connect(const std::string& connection)
{
    // The previous connection is dropped first, so a failed connect leaves the object closed.
    Close();
    // The new handles stay local until everything succeeds. On a throw they are destroyed, and
    // since `connected` is still false, no disconnect is attempted.
    auto handles = std::make_shared<Handles>();
    handles->environment = std::make_shared<OdbcEnvironment>();
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, handles->environment->env, &handles->dbc)))
        Fail(SQL_HANDLE_ENV, handles->environment->env, "Nelze vytvořit spojení ODBC.");
    // Limits the wait for the login to 30 seconds.
    SQLSetConnectAttr(handles->dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(30), 0);

    // A mutable, zero-terminated copy, passed with SQL_NTS.
    std::vector<SQLCHAR> in(connection.begin(), connection.end());
    in.push_back(0);
    std::vector<SQLCHAR> out(8192, 0);
    SQLSMALLINT outLength = 0;
    // No window handle and SQL_DRIVER_NOPROMPT, so the driver never asks the user for missing
    // values.
    const SQLRETURN rc = SQLDriverConnect(handles->dbc, nullptr, in.data(), SQL_NTS, out.data(),
                                          static_cast<SQLSMALLINT>(out.size()), &outLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) Fail(SQL_HANDLE_DBC, handles->dbc, "Nelze se připojit k databázi.");
    handles->connected = true;

    // A completed text too long for the buffer would arrive cut; the given text then serves.
    std::string completed = outLength >= 0 && static_cast<std::size_t>(outLength) < out.size()
                                ? std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(outLength))
                                : connection;
    m_handles = std::move(handles);
    // Only now does Query accept statements.
    m_open = true;
    return OdbcTextToUtf8(completed);
}

bool OdbcDatabase::IsOpen() const { return m_open; }

std::unique_ptr<ResultSet> OdbcDatabase::Query(const std::string& sql)
{
    // Also refuses after Close, which resets m_open.
    if (!m_open) throw DatabaseError("Spojení s databází není otevřeno.");
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_handles->dbc, &stmt)))
        Fail(SQL_HANDLE_DBC, m_handles->dbc, "Nelze vytvořit dotaz.");
    // Forward-only and read-only: the program only reads. A driver that knows no better keeps
    // its own defaults, which are the same for ODBC.
    SQLSetStmtAttr(stmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_FORWARD_ONLY), 0);
    SQLSetStmtAttr(stmt, SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);
    // A server that does not answer ends the statement instead of holding the program forever.
    SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(kQueryTimeoutSeconds), 0);

    std::vector<SQLCHAR> text(sql.begin(), sql.end());
    text.push_back(0);
    SQLRETURN rc = SQL_ERROR;
    {
        // Marks the statement only while it executes; the result set marks it again for each
        // Fetch.
        const ActiveStatement active(*m_handles, stmt);
        rc = SQLExecDirect(stmt, text.data(), SQL_NTS);
    }
    // SQL_NO_DATA is taken as a successful statement, not as a failure.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        std::string diagnostic = Diagnostics(SQL_HANDLE_STMT, stmt);
        // No result set owns the statement yet, so it is freed here before throwing.
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        throw DatabaseError(diagnostic.empty() ? "Dotaz do databáze selhal." : diagnostic);
    }
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(stmt, &columns))) {
        std::string diagnostic = Diagnostics(SQL_HANDLE_STMT, stmt);
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        throw DatabaseError(diagnostic.empty() ? "Dotaz do databáze selhal." : diagnostic);
    }
    // A negative column count becomes 0. The result set takes over the statement and a share of
    // the handles.
    return std::make_unique<OdbcResultSet>(m_handles, stmt, static_cast<std::size_t>(columns < 0 ? 0 : columns));
}

void OdbcDatabase::Cancel()
{
    // The handles stay as they are while another thread runs a statement on them.
    const std::shared_ptr<Handles> handles = m_handles;
    // Without a connection there is nothing to cancel.
    if (!handles) return;
    // Held across SQLCancel, so the statement cannot be unmarked while it is being cancelled;
    // ActiveStatement's destructor waits for this lock.
    const std::lock_guard lock(handles->activeMutex);
    if (handles->active != SQL_NULL_HSTMT) SQLCancel(handles->active);
}

// The text completes the sentence that ChooseConnection builds: "Zdroje dat se nastavují v "
// followed by these places.
std::string OdbcDatabase::DataSourcePlaces()
{
    // unixODBC reads the user's data sources from ~/.odbc.ini (or $ODBCINI) and the system's
    // from odbc.ini in its configuration folder (/etc, or $ODBCSYSINI); the tool odbcinst
    // lists and changes both.
    const char* user = std::getenv("ODBCINI");
    const char* home = std::getenv("HOME");
    // ODBCINI wins when it is set and non-empty. Otherwise HOME is used, so HOME=/home/a gives
    // "/home/a/.odbc.ini". Without either, the literal "~/.odbc.ini" is shown.
    const std::string userFile = user && *user ? user : home && *home ? std::string(home) + "/.odbc.ini" : "~/.odbc.ini";
    const char* system = std::getenv("ODBCSYSINI");
    // With ODBCSYSINI unset this is "/etc/odbc.ini".
    const std::string systemFile = (system && *system ? std::string(system) : std::string("/etc")) + "/odbc.ini";
    return "souborech " + userFile + " (pro vás) a " + systemFile + " (pro všechny uživatele), například nástrojem odbcinst";
}

// Drops only this object's share of the handles; result sets still alive keep the connection open
// until they are destroyed.
void OdbcDatabase::Close()
{
    m_handles.reset();
    m_open = false;
}

}  // namespace belvo
