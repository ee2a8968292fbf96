// The commands of the summary window without its widgets: edits of the cells, the rounding
// commands, the transport and message dialogs, saving into the project, the question on closing,
// the XML export, the HTML page and the print jobs.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/file_path.h"
#include "platform/canvas.h"
#include "platform/system_info.h"
#include "proposal/doprava_form.h"
#include "proposal/navrh.h"
#include "proposal/output_fixture.h"
#include "proposal/poselstvi_form.h"
#include "proposal/prehled_form.h"
#include "settings/memory_settings_store.h"
#include "settings/settings_keys.h"
#include "support/recording_canvas.h"
#include "support/recording_views.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace belvo {
namespace {

using testing::AddItem;
using testing::D;
using testing::FillProposal;
using Col = SummaryModel::ItemColumn;

// A freshly computed proposal: one item of 950 bricks, 100 to a pallet at 10.00 a piece, 12.00
// loose, not yet split into pallets.
std::unique_ptr<CNavrh> FreshProposal()
{
    auto navrh = std::make_unique<CNavrh>();
    FillProposal(*navrh);
    // Empty CCislo values leave the split to the window. Once the window is open, row 1 shows 9
    // pallets and 50 loose pieces, priced 9 × 100 × 10 + 50 × 12 = 9 600,00.
    AddItem(*navrh, {.palet = CCislo(), .plusKs = CCislo()});
    return navrh;
}

class PrehledFormTest : public ::testing::Test {
protected:
    // ZobrazHtml writes its page into this folder.
    PrehledFormTest() { system.tempDirectory = temp.Path().string(); }

    // Builds a fresh window on each call and replaces the previous one, while settings, `ui` and
    // `copies` carry over. The first callback stores a copy of every proposal the window saves
    // into the project. The second one returns `projectPath`.
    CPrehledForm& Open(std::unique_ptr<CNavrh> navrh = FreshProposal(), bool automaticRounding = false)
    {
        SummaryProject project{[this](const CNavrh& n) { copies.push_back(std::make_unique<CNavrh>(n)); },
                               [this] { return projectPath; }};
        // The two-line project name "Dům\nBrno" becomes the offered HTML name "Dům-Brno - ".
        form = std::make_unique<CPrehledForm>(std::move(navrh), ProjectHeader{"Dům\nBrno", "Novák", "5.3.2016", ""},
                                              PrehledEnvironment{ui, settings, system, shell, startup.Path().string(),
                                                                 project});
        form->Otevri(automaticRounding);
        return *form;
    }
    // Row 0 is the header and row 1 the first item.
    const std::string& Cell(int row, int column) const { return form->Summary().Items().Text(row, column); }
    // Rows of group 1 take part in the rounding of all rows; `balne` is the first money amount of
    // the rounding decision.
    void RoundWallBricks(const char* balne)
    {
        WriteRoundingTable(settings, {{"Cihly", 1, 0, 1}});
        // "0" keeps 9 pallets in RoundingIsAnEditOnlyWhenItChangesARow, while "500" raises the row
        // to 10.
        settings.SetString("CZ-Kč", "ZaokrouhlovaniBalne", balne);
    }

    // Each queued answer, text and file name is consumed in turn by the window's dialogs. Each
    // prompt, message and file dialog is recorded for the checks.
    ScriptedUi ui;
    MemorySettingsStore settings;
    FixedSystemInfo system;
    test::RecordingShell shell;
    test::TempDir temp;
    test::TempDir startup;
    test::TempDir out;
    std::vector<std::unique_ptr<CNavrh>> copies;
    // A path such as "/projekty/dum.kar" is what the XML export name is built from.
    std::string projectPath;
    std::unique_ptr<CPrehledForm> form;
};

// --- Editing ---------------------------------------------------------------------------------------

struct EditCase {
    const char* name;
    int column;
    const char* text;
    const char* celkemKs;
    const char* cena;
    // `edit` is compared with Upraveno() after the single edit.
    bool edit;  // whether it counts as an edit of the proposal
};

// Each EditCase types one text into row 1 of a freshly opened window.
class PrehledEdit : public PrehledFormTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(PrehledEdit, EndedEditRecomputesTheRow)
{
    const EditCase& c = GetParam();
    CPrehledForm& f = Open();
    // UpravBunku returns true only when the cell takes the text.
    ASSERT_TRUE(f.UpravBunku(SummaryTable::Items, 1, c.column, c.text));
    EXPECT_EQ(Cell(1, c.column), c.text);  // the typed text stays in the cell
    EXPECT_EQ(Cell(1, Col::kCelkemKs), c.celkemKs);
    EXPECT_EQ(Cell(1, Col::kCena), c.cena);
    EXPECT_EQ(f.Upraveno(), c.edit);
}

// The values are worked out as follows. "12,5" pallets means 1 250 + 50 = 1 300 pieces and 12 500
// + 600 = 13 100,00. "abc" means 0 extra pieces, giving 900 and 9 000,00. Ten pallets give 1 050
// and 10 600,00. A 10 % discount gives 9 600 less 960 = 8 640,00. Retyping "9" changes nothing and
// is no edit.
INSTANTIATE_TEST_SUITE_P(
    Summary, PrehledEdit,
    ::testing::Values(EditCase{"HalfAPalletInTheCzechLocale", Col::kPalet, "12,5", "1300", "13100,00", true},
                      EditCase{"LettersCountAs0", Col::kPlusKs, "abc", "900", "9000,00", true},
                      EditCase{"WholePallets", Col::kPalet, "10", "1050", "10600,00", true},
                      EditCase{"Discount", Col::kSleva, "10", "950", "8640,00", true},
                      EditCase{"UnchangedText", Col::kPalet, "9", "950", "9600,00", false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PrehledFormTest, NegativeLoosePiecesAndReadOnlyCells)
{
    CPrehledForm& f = Open();
    f.UpravBunku(SummaryTable::Items, 1, Col::kPalet, "10");
    // 10 pallets less 50 pieces gives 950, equal to the proposal, so the correction is 0.
    f.UpravBunku(SummaryTable::Items, 1, Col::kPlusKs, "-50");
    EXPECT_EQ(Cell(1, Col::kCelkemKs), "950");
    EXPECT_EQ(Cell(1, Col::kCena), "9400,00");  // 1000 × 10.00 − 50 × 12.00
    EXPECT_EQ(Cell(1, Col::kOprava), "0");

    // A computed cell, a cell outside the table and the header keep what they show.
    EXPECT_FALSE(f.UpravBunku(SummaryTable::Items, 1, Col::kCena, "1"));
    // Only one item exists, so row 2 lies outside the table.
    EXPECT_FALSE(f.UpravBunku(SummaryTable::Items, 2, Col::kPalet, "1"));
    EXPECT_FALSE(f.UpravBunku(SummaryTable::Items, 0, Col::kPalet, "1"));
    EXPECT_EQ(Cell(1, Col::kCena), "9400,00");

    // The pallet table's correction is its only editable cell.
    using Pal = SummaryModel::PalletColumn;
    EXPECT_FALSE(f.UpravBunku(SummaryTable::Pallets, 1, Pal::kPalNazev, "x"));
    // The pallet count follows the item's 10 pallets, so a correction of −2 leaves 8.
    ASSERT_TRUE(f.UpravBunku(SummaryTable::Pallets, 1, Pal::kPalOprava, "-2"));
    EXPECT_EQ(f.Summary().Pallets().Text(1, Pal::kPalCelkemKs), "8");
    // Refused edits show no message.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrehledFormTest, WithVatTheWindowShowsGrossPricesAndTheFieldTexts)
{
    auto navrh = FreshProposal();
    navrh->SlevaVse = D("5");
    navrh->DopravaCena = D("400.00");
    CPrehledForm& f = Open(std::move(navrh));
    PrehledTexts t = f.Texts();
    EXPECT_EQ(t.titulek, "Návrh materiálu pro Rodinný dům");
    EXPECT_EQ(t.formular, "Návrh materiálu pro Rodinný dům - formulář");
    EXPECT_EQ(t.cenik, "CZ20160515 14:30 (Kč)");
    EXPECT_EQ(t.mena, "Kč");
    EXPECT_EQ(t.dph, "21");
    // The overall discount is shown with one decimal.
    EXPECT_EQ(t.sleva, "5,0");
    EXPECT_EQ(t.zbozi, "9500");         // 950 × 10 kg
    EXPECT_EQ(t.cenaZbozi, "9120,00");  // 9 600.00 less 5 %
    EXPECT_EQ(t.obaly, "225");          // 9 pallets of 25 kg
    EXPECT_EQ(t.cenaObalu, "2700,00");
    EXPECT_EQ(t.ztrata, "450,00");
    EXPECT_EQ(t.cenaDopravy, "400,00");

    // Switching to gross prices multiplies by 1.21. That gives 400 → 484,00 for transport and 2
    // 700 → 3 267,00 for pallets. It sets SDPH on the proposal.
    f.NastavSDPH(true);
    EXPECT_EQ(Cell(1, Col::kCena), "11616,00");  // 9 600.00 × 1.21
    t = f.Texts();
    EXPECT_EQ(t.cenaDopravy, "484,00");
    EXPECT_EQ(t.cenaObalu, "3267,00");
    EXPECT_TRUE(f.Navrh().SDPH);
    EXPECT_FALSE(f.Upraveno());  // a way of showing, not an edit
}

// --- Rounding --------------------------------------------------------------------------------------

TEST_F(PrehledFormTest, RoundingIsAnEditOnlyWhenItChangesARow)
{
    RoundWallBricks("0");  // 9 600 now against 10 000 for a full pallet: the row stays
    CPrehledForm& kept = Open();
    // With "0" the rounding leaves 9 pallets, and nothing is marked as edited.
    kept.ZaokrouhliVse();
    EXPECT_EQ(Cell(1, Col::kPalet), "9");
    EXPECT_FALSE(kept.Upraveno());

    RoundWallBricks("500");
    // Opening again keeps the rounding table but uses the new amount.
    CPrehledForm& raised = Open();
    raised.ZaokrouhliVse();
    EXPECT_EQ(Cell(1, Col::kPalet), "10");
    // The correction is 1 000 − 950 = 50.
    EXPECT_EQ(Cell(1, Col::kOprava), "50");
    EXPECT_TRUE(raised.Upraveno());

    // Undoing the rounding of row 1 returns the row to 9 pallets and 50 loose pieces.
    raised.OdzaokrouhliPolozku(1);
    EXPECT_EQ(Cell(1, Col::kPalet), "9");
    EXPECT_EQ(Cell(1, Col::kPlusKs), "50");
}

TEST_F(PrehledFormTest, FreshProposalRoundsByItselfWhenTheSettingsAskAndASavedCopyNever)
{
    RoundWallBricks("500");
    settings.SetString("Setup", "AutomatickeZaokroulovani", "A");
    // Automatic rounding happens only with both the "A" setting and a true flag. The second window
    // has the setting but the flag false, so it keeps 9 pallets.
    Open(FreshProposal(), true);
    EXPECT_EQ(Cell(1, Col::kPalet), "10");
    EXPECT_FALSE(form->Upraveno());  // the window opened so; nothing to save yet
    Open(FreshProposal(), false);
    EXPECT_EQ(Cell(1, Col::kPalet), "9");
}

TEST(PrehledEnabling, RoundingCommandsOnlyOnTheItemTab)
{
    EXPECT_TRUE(CPrehledForm::ZaokrouhleniVseMozne(CPrehledForm::kItemTab));
    EXPECT_FALSE(CPrehledForm::ZaokrouhleniVseMozne(CPrehledForm::kPalletTab));
    EXPECT_TRUE(CPrehledForm::ZaokrouhleniPolozkyMozne(CPrehledForm::kItemTab, 1));
    // Row 0 is the header, so rounding a single item needs row 1 or higher.
    EXPECT_FALSE(CPrehledForm::ZaokrouhleniPolozkyMozne(CPrehledForm::kItemTab, 0));
    EXPECT_FALSE(CPrehledForm::ZaokrouhleniPolozkyMozne(CPrehledForm::kPalletTab, 1));
}

// --- Transport and message -------------------------------------------------------------------------

TEST_F(PrehledFormTest, TransportDialogChangesTheProposalOnlyOnOk)
{
    CPrehledForm& f = Open();
    // Each typed field is validated before the next one is typed, as the dialog would do on
    // leaving a field.
    const auto typeDistanceAndRate = [](FormModel& dialog) {
        dialog.Open();
        dialog.Field(DopravaForm::kVzdalenost).text = "12";
        dialog.Validate(DopravaForm::kVzdalenost);
        dialog.Field(DopravaForm::kSazba).text = "30,50";
        dialog.Validate(DopravaForm::kSazba);
    };
    // A callback returning false stands for the cancelled dialog, so the typed values must not
    // reach the proposal.
    f.ZmenaDopravy([&](FormModel& dialog) {
        typeDistanceAndRate(dialog);
        return false;  // "&Storno"
    });
    EXPECT_EQ(f.Navrh().DopravaCena, CCislo(0));
    EXPECT_FALSE(f.Upraveno());

    f.ZmenaDopravy([&](FormModel& dialog) {
        typeDistanceAndRate(dialog);
        return dialog.Save(DopravaForm::kSazba) == FormOutcome::Done;
    });
    // 12 km × 30,50 = 366.
    EXPECT_EQ(f.Navrh().DopravaCena, D("366"));
    EXPECT_EQ(f.Texts().cenaDopravy, "366,00");
    EXPECT_EQ(f.Summary().Totals().CelkemBezDPH, D("12666.0"));  // goods 9 600, pallets 2 700, transport
    EXPECT_TRUE(f.Upraveno());
}

TEST_F(PrehledFormTest, CancelledMessageKeepsTheOldOne)
{
    auto navrh = FreshProposal();
    navrh->Poselstvi = "Dodání v květnu";
    CPrehledForm& f = Open(std::move(navrh));
    // Returns a dialog script that types `text`. It saves only when `ok` is true and the save
    // reports Done.
    const auto typed = [](const char* text, bool ok) {
        return [=](FormModel& dialog) {
            dialog.Open();
            dialog.Field(PoselstviForm::kPoselstvi).text = text;
            return ok && dialog.Save() == FormOutcome::Done;
        };
    };
    f.Poselstvi(typed("jiné", false));
    EXPECT_EQ(f.Navrh().Poselstvi, "Dodání v květnu");
    EXPECT_FALSE(f.Upraveno());
    // Confirming the same text does not count as an edit.
    f.Poselstvi(typed("Dodání v květnu", true));  // confirmed as it was
    EXPECT_FALSE(f.Upraveno());
    f.Poselstvi(typed("Dodání v červnu", true));
    EXPECT_EQ(f.Navrh().Poselstvi, "Dodání v červnu");
    EXPECT_TRUE(f.Upraveno());
}

// --- Saving into the project and closing -----------------------------------------------------------

TEST_F(PrehledFormTest, EverySaveIntoTheProjectAddsACopyUnderTheChosenName)
{
    CPrehledForm& f = Open();
    f.UpravBunku(SummaryTable::Items, 1, Col::kPalet, "10");
    // The first name dialog is cancelled, and the next two return names.
    ui.texts = {std::nullopt, "Varianta A", "Varianta B"};

    EXPECT_FALSE(f.UlozDoProjektu());  // the name dialog cancelled
    EXPECT_TRUE(copies.empty());
    EXPECT_TRUE(f.Upraveno());

    EXPECT_TRUE(f.UlozDoProjektu());
    // A successful save clears the edit mark. The later edit sets it again.
    EXPECT_FALSE(f.Upraveno());
    f.UpravBunku(SummaryTable::Items, 1, Col::kPlusKs, "0");
    EXPECT_TRUE(f.UlozDoProjektu());

    // The cancelled dialog is prompted too, so there are three prompts.
    EXPECT_EQ(ui.prompts, (std::vector<std::string>(3, "Návrh uložit pod jménem")));
    EXPECT_EQ(ui.promptInitials.at(0), "Rodinný dům");  // filled with Jmeno
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->Nazev, "Varianta A");
    // copies[0] keeps the 10 pallets and 50 pieces it had when saved, even after the later edit to
    // 0 pieces.
    EXPECT_EQ(copies[0]->Polozky[0]->Palet, CCislo(10));
    EXPECT_EQ(copies[0]->Polozky[0]->PlusKs, CCislo(50));
    EXPECT_EQ(copies[1]->Nazev, "Varianta B");
    EXPECT_EQ(copies[1]->Polozky[0]->PlusKs, CCislo(0));
    EXPECT_EQ(f.Navrh().Nazev, "Varianta B");  // the window's proposal bears the last name
}

struct CloseCase {
    const char* name;
    bool edited;
    std::optional<Answer> answer;         // none: no question
    std::optional<std::string> nameGiven;  // the name dialog after "Ano"
    bool closes;
    // `copies` is how many proposals the callback must have received.
    std::size_t copies;
};

class PrehledClose : public PrehledFormTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PrehledClose, AsksOnlyAfterEdits)
{
    const CloseCase& c = GetParam();
    CPrehledForm& f = Open();
    // The discount edit is what makes the window ask before closing.
    if (c.edited) f.UpravBunku(SummaryTable::Items, 1, Col::kSleva, "3");
    if (c.answer) ui.answers = {*c.answer};
    ui.texts = {c.nameGiven};

    EXPECT_EQ(f.MuzeZavrit(), c.closes);
    if (c.answer) {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], (RecordedMessage{"Uložit návrh do projektu?", "Karno", MessageIcon::Question,
                                                   MessageButtons::YesNoCancel}));
    } else {
        EXPECT_TRUE(ui.messages.empty());
    }
    EXPECT_EQ(copies.size(), c.copies);
}

// "Ano" saves and closes only if a name is given. "Ne" closes without saving, and "Storno" keeps
// the window open.
INSTANTIATE_TEST_SUITE_P(
    Summary, PrehledClose,
    ::testing::Values(CloseCase{"NeverEdited", false, std::nullopt, std::nullopt, true, 0},
                      CloseCase{"AnoSaves", true, Answer::Yes, "Varianta", true, 1},
                      CloseCase{"AnoButTheNameDialogCancelled", true, Answer::Yes, std::nullopt, false, 0},
                      CloseCase{"NeDrops", true, Answer::No, std::nullopt, true, 0},
                      CloseCase{"StornoStays", true, Answer::Cancel, std::nullopt, false, 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PrehledFormTest, SavedWindowClosesWithoutAQuestion)
{
    CPrehledForm& f = Open();
    f.UpravBunku(SummaryTable::Items, 1, Col::kSleva, "3");
    ui.texts = {"Varianta"};
    ASSERT_TRUE(f.UlozDoProjektu());
    // Saving cleared the edit mark, so closing asks nothing.
    EXPECT_TRUE(f.MuzeZavrit());
    EXPECT_TRUE(ui.messages.empty());
}

// --- XML, HTML, print ------------------------------------------------------------------------------

TEST_F(PrehledFormTest, XmlExportSavesACopyAndTheOutputsShowItsName)
{
    // The counter is 6, and the offered name carries the header's author, 7 and the project file's
    // name with ".xml".
    settings.SetInt("Setup", "IdNavrhu", 6);
    projectPath = "/projekty/dum.kar";
    CPrehledForm& f = Open();
    const std::string file = out.File("export.xml");
    ui.fileNames = {file};

    f.ExportDoXml();

    EXPECT_TRUE(std::filesystem::exists(file));
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].initialPath, "Novák-7-dum.kar.xml");
    EXPECT_EQ(f.Project().lastXmlName, "Novák-7-dum.kar.xml");
    ASSERT_EQ(copies.size(), 1u);
    // The copy stored in the project is named "XML export: " followed by Jmeno. The window's own
    // proposal keeps its empty Nazev.
    EXPECT_EQ(copies[0]->Nazev, "XML export: Rodinný dům");
    EXPECT_EQ(f.Navrh().Nazev, "");

    RecordingCanvas canvas;
    // The printed report shows the XML name recorded by the export.
    canvas.PrintAll(*f.Zprava(nullptr));
    EXPECT_NE(canvas.FindText("Novák-7-dum.kar.xml"), nullptr);
}

TEST_F(PrehledFormTest, XmlExportRefusedForAnOldPriceList)
{
    settings.SetInt("Setup", "IdNavrhu", 6);
    auto navrh = FreshProposal();
    // Clearing PaletaSkupZbo makes the export refuse with a "Stop" message. In that case no dialog
    // opens, no copy is stored and the counter stays 6.
    navrh->Polozky[0]->PaletaSkupZbo.clear();
    CPrehledForm& f = Open(std::move(navrh));

    f.ExportDoXml();

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "Stop");
    EXPECT_TRUE(ui.fileDialogs.empty());
    EXPECT_TRUE(copies.empty());
    EXPECT_EQ(ReadInt(settings, keys::IdNavrhu), 6);
    EXPECT_EQ(f.Project().lastXmlName, "");
}

TEST_F(PrehledFormTest, HtmlPageIsWrittenBesideItsPicturesAndShownWhenAsked)
{
    struct Case {
        const char* zobrazitHtml;
        bool shown;
    };
    for (const Case c : {Case{"0", false}, Case{"A", true}}) {
        SCOPED_TRACE(c.zobrazitHtml);
        settings.SetString("Setup", "ZobrazitHtml", c.zobrazitHtml);
        shell.viewed.clear();
        CPrehledForm& f = Open();
        // A name given without an extension gets ".html", and both pictures are written beside the
        // page.
        ui.fileNames = {out.File("nabídka")};
        f.UlozHtml();
        EXPECT_EQ(ui.fileDialogs.back().initialPath, "Dům-Brno - ");
        const std::string page = out.File("nabídka.html");
        EXPECT_TRUE(std::filesystem::exists(PathFromUtf8(page)));
        EXPECT_TRUE(std::filesystem::exists(out.File("Belvo.GIF")));
        EXPECT_TRUE(std::filesystem::exists(out.File("Belvo.bmp")));
        // The page is opened in the shell only when ZobrazitHtml is "A".
        EXPECT_EQ(shell.viewed, c.shown ? std::vector<std::string>{page} : std::vector<std::string>{});
    }
}

TEST_F(PrehledFormTest, HtmlPageShownFromTheTemporaryFolder)
{
    CPrehledForm& f = Open();
    f.ZobrazHtml();
    // ZobrazHtml asks for no file name. It writes Belvo.html and its pictures into the temporary
    // folder and opens that page.
    const std::string page = (temp.Path() / "Belvo.html").string();
    EXPECT_TRUE(std::filesystem::exists(page));
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "Belvo.GIF"));
    EXPECT_EQ(shell.viewed, std::vector<std::string>{page});
}

TEST_F(PrehledFormTest, HtmlPageThatCannotBeWrittenIsReportedAndNotShown)
{
    settings.SetString("Setup", "ZobrazitHtml", "A");
    CPrehledForm& f = Open();
    // The missing folder gives one message, and the page is not shown even with ZobrazitHtml set.
    ui.fileNames = {out.File("chybí/nabídka.html")};
    f.UlozHtml();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(shell.viewed.empty());

    // Nor is a cancelled dialog anything but cancelled.
    ui.messages.clear();
    // A cancelled file dialog ends the command without a message.
    ui.fileNames = {std::nullopt};
    f.UlozHtml();
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrehledFormTest, PrintJobsShowWhatTheTablesHold)
{
    CPrehledForm& f = Open();
    f.UpravBunku(SummaryTable::Items, 1, Col::kPalet, "10");
    // 10 pallets and no loose pieces give one pallet line of 1 000 pieces and no loose line.
    f.UpravBunku(SummaryTable::Items, 1, Col::kPlusKs, "0");

    RecordingCanvas report;
    EXPECT_EQ(report.PrintAll(*f.Zprava(nullptr)), 1);
    EXPECT_NE(report.FindText("1 000"), nullptr);        // one pallet line of 1 000 pieces
    EXPECT_EQ(report.FindText("Belvo 30 P+D(volně)"), nullptr);  // and no loose line

    RecordingCanvas copy;
    EXPECT_EQ(copy.PrintAll(*f.OpisTabulky()), 1);
    // The table copy prints the cell's text as the table shows it, "10000,00", without the
    // report's thousands space.
    EXPECT_NE(copy.FindText("10000,00"), nullptr);  // the "cena" cell as the table shows it
    EXPECT_NE(copy.FindText("15.5.2016 14:30"), nullptr);
}

TEST_F(PrehledFormTest, PdfFileNameGetsItsExtension)
{
    CPrehledForm& f = Open();
    // A name without an extension gets ".pdf", a name that has one is kept, and a cancelled dialog
    // gives nullopt.
    ui.fileNames = {out.File("nabídka"), out.File("nabídka.pdf"), std::nullopt};
    EXPECT_EQ(f.SouborPdf(), out.File("nabídka.pdf"));
    EXPECT_EQ(f.SouborPdf(), out.File("nabídka.pdf"));
    EXPECT_EQ(f.SouborPdf(), std::nullopt);
    EXPECT_EQ(ui.fileDialogs.at(0).initialPath, "Rodinný dům.pdf");
}

TEST_F(PrehledFormTest, PdfFileNameOfferedIsAPlainName)
{
    auto navrh = FreshProposal();
    navrh->Jmeno = "../Dům 3/4\nCON";
    CPrehledForm& f = Open(std::move(navrh));
    ui.fileNames = {std::nullopt};
    EXPECT_EQ(f.SouborPdf(), std::nullopt);
    // Slashes become underscores and the line feed a dash, so the offered name stays a plain name
    // in the dialog's folder.
    EXPECT_EQ(ui.fileDialogs.at(0).initialPath, ".._Dům 3_4-CON.pdf");
}

}  // namespace
}  // namespace belvo
