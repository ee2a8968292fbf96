/*
 * Computes a project's proposal bill as text from engine code alone. ProposalBill fills an
 * in-memory settings store and reads the project file. It then computes the proposal of the first
 * project with a fixed system clock and separators and a UI that records every message. Next it
 * opens a SummaryModel over that proposal. WriteBill turns the summary into lines: header fields,
 * the item and pallet tables through WriteTable and Cell, the totals with two decimals, and the
 * recorded messages.
 */
#include "support/proposal_bill.h"

#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/persistent_classes.h"
#include "document/project_file.h"
#include "model/element.h"
#include "model/projekt.h"
#include "platform/system_info.h"
#include "platform/unattended_ui.h"
#include "proposal/navrh.h"
#include "proposal/summary_model.h"
#include "proposal/summary_settings.h"
#include "proposal/vytvor_navrh.h"
#include "settings/memory_settings_store.h"

namespace belvo::test {

namespace {

// The batch tool's answers, with every message kept for the bill.
class RecordingUi : public UnattendedUi {
public:
    // Keeps "caption: text" and then returns whatever UnattendedUi answers, so the calculation
    // takes the same branches as the batch tool.
    Answer Message(const std::string& text, const std::string& caption, MessageIcon icon,
                   MessageButtons buttons) override
    {
        messages.push_back(caption + ": " + text);
        return UnattendedUi::Message(text, caption, icon, buttons);
    }
    std::vector<std::string> messages;
};

// A cell as one field of a tab-separated line.
std::string Cell(const std::string& text)
{
    // Tabs, carriage returns and line feeds become spaces, so a cell can never add a column or a
    // row: "a\tb" is written as "a b".
    std::string out = text;
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out;
}

// Writes a header line from Columns(), then rows 1 through LastRow() inclusive, each with
// ColumnCount() tab-separated cells.
void WriteTable(std::ostream& out, const TableModel& table)
{
    for (int column = 0; column < table.ColumnCount(); ++column)
        out << (column > 0 ? "\t" : "") << Cell(table.Columns()[static_cast<std::size_t>(column)].header);
    out << '\n';
    for (int row = 1; row <= table.LastRow(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column)
            out << (column > 0 ? "\t" : "") << Cell(table.Text(row, column));
        out << '\n';
    }
}

void WriteBill(std::ostream& out, const SummaryModel& summary, const std::vector<std::string>& messages)
{
    const CNavrh& navrh = summary.Navrh();
    // Formats with the summary's own separators, so totals follow the fixed separators rather than
    // the system's.
    const auto number = [&](const CCislo& value) {
        return value.Format(summary.NumberSeparators(), CCislo::kGroupThousands | CCislo::kEmptyNull, 2);
    };
    out << Cell(navrh.Titulek) << '\n' << "Ceník: " << Cell(navrh.Cenik) << '\n';
    out << "Datum: " << Cell(navrh.Datum) << '\n' << "Autor: " << Cell(navrh.Autor) << '\n';
    out << "\nmateriál\n";
    WriteTable(out, summary.Items());
    out << "\nobaly\n";
    WriteTable(out, summary.Pallets());
    const SummaryTotals& t = summary.Totals();
    // Each entry references a field of the summary's totals, which outlive the loop below; the
    // bill lists them in this order as "label: value".
    const struct {
        const char* label;
        const CCislo& value;
    } totals[] = {
        {"Zboží (kg)", t.Zbozi},
        {"Cena zboží", t.CenaZbozi},
        {"Obaly (kg)", t.Obaly},
        {"Cena obalů", t.CenaObalu},
        {"Ztráta", t.Ztrata},
        {"Cena dopravy", t.CenaDopravy},
        {"Materiál celkem bez DPH", t.MaterialCelkemBezDPH},
        {"Materiál celkem s DPH", t.MaterialCelkemSDPH},
        {"Celkem bez DPH", t.CelkemBezDPH},
        {"Celkem s DPH", t.CelkemSDPH},
        {"Hmotnost brutto (kg)", t.HmotnostBrutto},
    };
    out << '\n';
    for (const auto& total : totals) out << total.label << ": " << number(total.value) << '\n';
    // The count comes before the messages, and Cell keeps each message on one line, so a reader
    // knows exactly how many lines follow.
    out << "\nzprávy: " << messages.size() << '\n';
    for (const std::string& message : messages) out << Cell(message) << '\n';
}

}  // namespace

std::string ProposalBill(const std::string& projectPath)
{
    // Settings live in memory only, so nothing from the host's stored settings reaches the
    // calculation.
    MemorySettingsStore settings;
    settings.SetString("Setup", "Autor", "demo");
    settings.SetString("Setup", "Preklady", "A");
    settings.SetString("Setup", "Nosne", "A");

    ProjectFile file;
    ReadProjectFile(projectPath, PersistentClasses(), &settings, file);
    // Only the first project is billed; an empty file throws instead of dereferencing front().
    if (file.projekty.empty()) throw std::runtime_error(projectPath + " holds no project");
    CProjekt& projekt = *file.projekty.front();

    const FixedSystemInfo system;
    RecordingUi ui;
    CalcContext context{ui, settings, system.NumberSeparators()};
    // Messages raised while the proposal is computed go through ui and end up in ui.messages.
    std::unique_ptr<CNavrh> navrh = VytvorNavrh(projekt, projekt, file.materials, false, false, system.Now(), context);
    SummaryModel summary(*navrh, ReadSummarySettings(settings, navrh->Cenik), system.NumberSeparators(), ui);
    // The summary is opened before WriteBill reads its tables and totals.
    summary.Otevri(true);

    std::ostringstream out;
    WriteBill(out, summary, ui.messages);
    return out.str();
}

}  // namespace belvo::test
