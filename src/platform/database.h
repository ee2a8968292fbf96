// What the engine asks of a database: a connection opened by a connection text, queries whose
// result rows arrive as texts, and failures as exceptions carrying the driver's own diagnostic.
// The production adapter is platform/odbc (unixODBC); tests use it with the SQLite ODBC driver.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ascii.h"
#include "foundation/errors.h"
#include "platform/ui.h"

namespace belvo {

// A failure of the database layer. The message is the driver's diagnostic (state and text of
// every record the driver reported), so the user sees what the database said.
class DatabaseError : public BelvoError {
public:
    using BelvoError::BelvoError;
};

// A data source the driver manager knows.
struct DataSource {
    std::string name;
    std::string description;  // usually the driver's name
};

// The rows of one query, read forward only. Every column arrives as text: numbers in the
// database's text form with "." as the decimal point, NULL as the empty text.
class ResultSet {
public:
    virtual ~ResultSet() = default;
    virtual std::size_t ColumnCount() const = 0;
    // Reads the next row into `row` (resized to the column count); false after the last row.
    // A column that cannot be read as text raises DatabaseError.
    virtual bool Fetch(std::vector<std::string>& row) = 0;
};

class Database {
public:
    virtual ~Database() = default;

    // The data sources known to the driver manager (the user's and the system's).
    virtual std::vector<DataSource> DataSources() = 0;
    // Connects with a connection text (for example "DSN=name" or "DRIVER=...;Database=...") and
    // returns the complete connection text that the driver reports for the open connection.
    // Raises DatabaseError when the connection cannot be made. Never prompts.
    virtual std::string Connect(const std::string& connection) = 0;
    virtual bool IsOpen() const = 0;
    // Runs one statement, read-only and forward-only. The result set must be destroyed before
    // the next query or Close.
    virtual std::unique_ptr<ResultSet> Query(const std::string& sql) = 0;
    virtual void Close() = 0;
    // Asks the statement that another thread is running on this connection now (its query or
    // the reading of its rows) to stop; that call then ends with a DatabaseError soon. May be
    // called from any thread; does nothing when no statement runs or the driver cannot stop one.
    virtual void Cancel() {}
    // Where the user defines data sources on this system, for the message that there are none
    // (for example the files a driver manager reads); empty when it is not known.
    virtual std::string DataSourcePlaces() { return {}; }

    // The connection string to open for a connection text: a data source's name ("Karno"), a
    // connection string ("DSN=Karno;UID=cenik", also with the "ODBC;" prefix that older settings
    // hold), or empty: then the user chooses one of the known data sources (through `ui`;
    // without a `ui` there is nobody to ask). None when the user cancelled or there was nothing
    // to choose from; `failure`, when given, then says why when it was not the user's choice.
    std::optional<std::string> ChooseConnection(const std::string& connection, Ui* ui, std::string* failure = nullptr)
    {
        std::string text = ConnectionString(connection);
        if (!text.empty()) return text;
        if (!ui) return std::nullopt;
        std::vector<DataSource> sources;
        try {
            sources = DataSources();
        } catch (const DatabaseError& e) {
            if (failure) *failure = e.what();
            return std::nullopt;
        }
        if (sources.empty()) {
            // Nothing to choose from is no choice of the user's: they are told where to define one.
            if (failure) {
                const std::string places = DataSourcePlaces();
                *failure = "Nejsou nastaveny žádné zdroje dat ODBC, není z čeho načíst ceník.";
                if (!places.empty()) *failure += "\nZdroje dat se nastavují v " + places + ".";
            }
            return std::nullopt;
        }
        std::vector<std::string> lines;
        lines.reserve(sources.size());
        for (const DataSource& s : sources)
            lines.push_back(s.description.empty() ? s.name : s.name + " (" + s.description + ")");
        const std::optional<std::size_t> chosen =
            ui->ChooseFromList("Výběr zdroje dat", "Zdroj dat ODBC:", lines, std::size_t{0});
        if (!chosen || *chosen >= sources.size()) return std::nullopt;
        return "DSN=" + sources[*chosen].name;
    }

    // Opens the connection in one step: the connection string chosen as above, then connected.
    // Returns the completed connection text, or none when the user cancelled, there was nothing
    // to choose from, or the connection failed; `failure`, when given, receives the reason (the
    // driver's diagnostic of a failed connection; empty when the user cancelled).
    std::optional<std::string> Open(const std::string& connection, Ui* ui, std::string* failure = nullptr)
    {
        const std::optional<std::string> text = ChooseConnection(connection, ui, failure);
        if (!text) return std::nullopt;
        try {
            return Connect(*text);
        } catch (const DatabaseError& e) {
            if (failure) *failure = e.what();
            return std::nullopt;
        }
    }

    // The connection string for a connection text: blanks around it and an "ODBC;" prefix
    // dropped, a bare name (no "=") taken as the name of a data source.
    static std::string ConnectionString(std::string_view connection)
    {
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (!connection.empty() && blank(connection.front())) connection.remove_prefix(1);
        while (!connection.empty() && blank(connection.back())) connection.remove_suffix(1);
        constexpr std::string_view prefix = "ODBC;";
        if (SameIgnoringAsciiCase(connection.substr(0, prefix.size()), prefix)) connection.remove_prefix(prefix.size());
        if (connection.empty()) return {};
        if (connection.find('=') == std::string_view::npos) return "DSN=" + std::string(connection);
        return std::string(connection);
    }
};

}  // namespace belvo
