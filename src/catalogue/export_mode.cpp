/*
 * Exports the maker's database to a price-list file in the start-up directory, naming the file
 * after the data source of the connection. RunExport imports the materials through
 * ImportZDatabaze, turns the connection string it ends with into a file name through
 * ExportDataSourceName and DefaultPriceListFileName, and writes the file. It reports through the
 * outcome rather than by throwing: the status says how far the export got, and the failure holds
 * the first message met.
 */
#include "catalogue/export_mode.h"

#include <filesystem>

#include "catalogue/database_import.h"
#include "catalogue/price_list_file.h"
#include "catalogue/price_list_label.h"
#include "foundation/file_path.h"

namespace belvo {

std::string ExportDataSourceName(std::string_view connection)
{
    std::string upper(connection);
    // Only ASCII letters are raised, one byte for one, so positions found in the copy also index
    // the original. For example, "Driver=x;dsn=Sklad;UID=a" finds "DSN=" at 9, starts at 13 and
    // ends at the ';' at 18, giving "Sklad".
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::size_t found = upper.find("DSN=");
    // Without "DSN=" the name starts where it would after a "DSN=" at position -1.
    const std::size_t start = found == std::string::npos ? 3 : found + 4;
    if (start >= connection.size()) return {};
    const std::size_t end = connection.find(';', start);
    return std::string(connection.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

ExportOutcome RunExport(const std::string& connection, Database& database, const std::string& startupDirectory,
                        const SystemInfo& system, const ClassRegistry& classes)
{
    ExportOutcome outcome;
    outcome.status = kExportRunning;
    try {
        CMaterialList materials;
        std::string label;
        std::string completed = connection;
        // The copy is handed over so that the connection the import ends with names the file,
        // while the caller's string stays as given.
        const DatabaseImportResult imported = ImportZDatabaze(database, completed, materials, label, system, nullptr);
        // A failed import does not stop the export: materials read before the failure are still
        // written. The status then stays kExportDatabaseFailed, because only kExportRunning is
        // turned into kExportDone.
        if (imported.status == DatabaseImportStatus::Failed) outcome.status = kExportDatabaseFailed;
        if (materials.empty()) {
            outcome.failure = !imported.failure.empty() ? imported.failure
                              : imported.status == DatabaseImportStatus::NotOpened
                                  ? "Spojení s databází se nepodařilo otevřít."
                                  : "Databáze neobsahuje žádný materiál.";
            return outcome;
        }
        const std::string name = ExportDataSourceName(completed);
        outcome.file = PathToUtf8(PathFromUtf8(startupDirectory) / PathFromUtf8(DefaultPriceListFileName(name)));
        try {
            WritePriceListFile(outcome.file, name, materials, classes);
        } catch (const std::exception& failure) {
            outcome.status = kExportWriteFailed;
            outcome.failure = failure.what();
        }
        if (outcome.status == kExportRunning) outcome.status = kExportDone;
    } catch (const std::exception& failure) {
        // Dropped, as every failure of the export is: the status tells what was reached.
        if (outcome.failure.empty()) outcome.failure = failure.what();
    } catch (...) {
        if (outcome.failure.empty()) outcome.failure = "Unknown exception.";
    }
    return outcome;
}

}  // namespace belvo
