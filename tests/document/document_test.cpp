/*
 * Exercises CBelvoDoc through the DocumentTest fixture, which supplies scripted user input
 * (ui.answers, ui.fileNames and ui.choices, each taken in order by the commands that ask),
 * recording views that log editor, tree, summary and settings-dialog calls, in-memory settings,
 * and a temporary directory for project files. The tests cover new, open and save; the close
 * question driven by the AutoSave setting; the start-up settings check; tree selection against an
 * editor that may refuse to close; and proposals built from the tree. Most tests first call
 * OpenProject so the document holds the sample project, then script the next answers before
 * invoking a command.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/file_path.h"
#include "settings/settings_keys.h"
#include "catalogue/price_list_file.h"
#include "document/document_fixture.h"
#include "document/document_forms.h"
#include "proposal/navrh_form.h"
#include "support/memory_archive.h"
#include "walls/okna.h"

namespace belvo {
namespace {

using test::DocumentTest;
using test::SampleProject;
using test::SavedProposal;
using test::TempDir;

// --- New, open, save -------------------------------------------------------------------------------

TEST_F(DocumentTest, NewDocumentLoadsTheDefaultPriceListAndMakesAProjectWithItsDefaults)
{
    // The section "CZ-Kč" belongs to the default price list, so its DPH becomes the new project's
    // VAT; the author is taken from the Setup section.
    settings.SetString("CZ-Kč", "DPH", "21");
    settings.SetString("Setup", "Autor", "Novák");

    doc.OnNewDocument();

    EXPECT_EQ(doc.Cenik().CenikId, test::kTestCenikId);
    EXPECT_EQ(doc.Cenik().materials.size(), 3u);
    EXPECT_EQ(doc.PriceListSection(), "CZ-Kč");
    // A new document loads the default price list directly, so no price-list chooser is shown.
    EXPECT_TRUE(ui.listChoices.empty());
    ASSERT_EQ(doc.Projekty().size(), 1u);
    const CProjekt& projekt = *doc.Projekt();
    EXPECT_EQ(projekt.Nazev, "Projekt");
    EXPECT_EQ(projekt.CenikId, test::kTestCenikId);
    EXPECT_EQ(projekt.Autor, "Novák");
    // The creation date is the fixture clock's day, the same clock that stamps proposals as
    // "15.5.2016 14:30".
    EXPECT_EQ(projekt.Vznik, "15.5.2016");
    EXPECT_EQ(projekt.DPH, CCislo(21));
    EXPECT_EQ(doc.Tree().Children(kNoTreeItem), std::vector<TreeItem>{doc.ProjectItem()});
    EXPECT_EQ(doc.Tree().Selected(), doc.ProjectItem());
    EXPECT_EQ(doc.Tree().Text(doc.ProjectItem()), "Projekt");
    // A fresh project has no saved proposals, so the tree has only the project root and no
    // "Návrhy" item.
    EXPECT_EQ(doc.ProposalsItem(), kNoTreeItem);
    EXPECT_EQ(views.treeView.setups, 1);
    EXPECT_FALSE(doc.IsModified());
    // "Bez jména" is the title of a document without a path; the close question later quotes it in
    // place of a file name.
    EXPECT_EQ(doc.Title(), "Bez jména");
    EXPECT_TRUE(doc.PathName().empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentTest, NewDocumentWithoutAPriceListStillMakesTheProject)
{
    // Karno.dat is the default price list in the start-up directory; without it the load fails but
    // the project must still be created.
    std::filesystem::remove(startup.File("Karno.dat"));
    doc.OnNewDocument();
    EXPECT_TRUE(doc.Cenik().materials.empty());
    // The price-list error is the last message shown, and the project is still created and
    // selected afterwards.
    EXPECT_EQ(ui.MessageLines().back(), "Chyba ceníku: Nelze načíst ceník materiálu.\nZkontrolujte v Nastavení.");
    ASSERT_NE(doc.Projekt(), nullptr);
    EXPECT_EQ(doc.Tree().Selected(), doc.ProjectItem());
}

TEST_F(DocumentTest, NewDocumentEmptiesTheProjectTheSummariesAndTheBeamText)
{
    OpenProject(SampleProject(), {});
    doc.SetPametNosniku("600200 Nosník");
    // A recorded open summary window, so the new command has something to close.
    views.summaries.open.push_back({});
    const CObject* oldProject = doc.Projekt();
    // Pretends the editor is showing the old project; a new document must drop that editor rather
    // than leave it pointing at a discarded object.
    views.mainForm.editor = doc.Projekt();

    doc.OnNewDocument();

    EXPECT_NE(doc.Projekt(), oldProject);
    EXPECT_TRUE(doc.Projekt()->Prvky.empty());
    EXPECT_EQ(views.mainForm.editor, nullptr);
    EXPECT_EQ(views.summaries.closeAlls, 2);  // at the open and now
    EXPECT_TRUE(doc.PametNosniku().empty());
}

TEST_F(DocumentTest, SavedProjectOpensWithItsTreeItsProposalsAndItsPriceList)
{
    auto projekt = SampleProject();
    std::vector<std::unique_ptr<CNavrh>> navrhy;
    navrhy.push_back(SavedProposal("Celý dům"));
    navrhy.push_back(SavedProposal("Přízemí"));
    // CelyProjekt 0 marks a proposal made for part of the project; the tree gives it a different
    // picture (25) from a whole-project one (24).
    navrhy.back()->CelyProjekt = 0;
    OpenProject(std::move(projekt), std::move(navrhy));

    const std::string path = dir.File("kopie.kar");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Title(), "kopie.kar");

    test::RecordingViews otherViews;
    ScriptedUi otherUi;
    CBelvoDoc other(Environment(otherUi), otherViews.Views());
    ASSERT_TRUE(other.OnOpenDocument(path));

    // Opening a saved file leaves the document flagged as modified, while the save before it
    // cleared the flag.
    EXPECT_TRUE(other.IsModified());
    EXPECT_EQ(other.PathName(), path);
    EXPECT_EQ(other.Cenik().CenikId, test::kTestCenikId);
    EXPECT_EQ(other.Cenik().materials.size(), 3u);
    const ProjectTree& tree = other.Tree();
    // The roots come in a fixed order: the project first, then the proposals item.
    ASSERT_EQ(tree.Children(kNoTreeItem), (std::vector<TreeItem>{other.ProjectItem(), other.ProposalsItem()}));
    EXPECT_EQ(tree.Text(other.ProjectItem()), "Dům");
    EXPECT_EQ(tree.Text(other.ProposalsItem()), "Návrhy");
    EXPECT_EQ(tree.Picture(other.ProposalsItem()), 2);
    const std::vector<TreeItem>& saved = tree.Children(other.ProposalsItem());
    ASSERT_EQ(saved.size(), 2u);
    // A saved proposal is labelled with its name followed by its date in parentheses.
    EXPECT_EQ(tree.Text(saved[0]), "Celý dům (5.3.2016 09:07)");
    EXPECT_EQ(tree.Picture(saved[0]), 24);
    EXPECT_EQ(tree.Picture(saved[1]), 25);
    const std::vector<TreeItem>& top = tree.Children(other.ProjectItem());
    ASSERT_EQ(top.size(), 2u);
    // The project's top level holds two elements; the first is the group "Přízemí", whose first
    // child is the wall "Zeď 1".
    EXPECT_EQ(tree.Text(top[0]), "Přízemí");
    EXPECT_EQ(tree.Text(tree.Children(top[0]).at(0)), "Zeď 1");
    EXPECT_EQ(tree.Selected(), other.ProjectItem());
}

TEST_F(DocumentTest, FileOfAnOlderVersionWithoutProposalsHasNoProposalsItem)
{
    ProjectFile file;
    file.CenikId = test::kTestCenikId;
    test::FillPriceList(file.materials);
    file.projekty.push_back(SampleProject());
    // Writes the older layout by hand: the price list followed by the project list, with no
    // proposal list after it, so the loader must accept the archive ending there.
    const std::string bytes = test::StoreBytes(test::TestClasses(), [&](CArchive& ar) {
        StorePriceList(ar, file.CenikId, file.materials);
        ar.SerializeList(file.projekty);
    });
    const std::string path = dir.File("stary.kar");
    TempDir::WriteBytes(path, bytes);

    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_TRUE(doc.Navrhy().empty());
    EXPECT_EQ(doc.ProposalsItem(), kNoTreeItem);
    EXPECT_EQ(doc.Tree().Children(kNoTreeItem), std::vector<TreeItem>{doc.ProjectItem()});
    // Both top-level elements of the sample project survive the older layout.
    EXPECT_EQ(doc.Projekt()->Prvky.size(), 2u);
}

TEST_F(DocumentTest, ProjectThatCannotShowItselfIsReportedAndTheOthersStillShow)
{
    // A project file may hold what no tree shows: here an opening straight in a group.
    ProjectFile file;
    file.CenikId = test::kTestCenikId;
    auto broken = SampleProject();
    // An opening placed directly inside a group is what the tree cannot show, so only this first
    // project fails to display fully.
    broken->Prvky[0]->Prvky.push_back(std::make_unique<COkna>());
    file.projekty.push_back(std::move(broken));
    file.projekty.push_back(SampleProject());
    file.projekty.back()->Nazev = "Chata";
    const std::string path = dir.File("dva.kar");
    WriteProjectFile(path, file, test::TestClasses());

    ASSERT_TRUE(doc.OnOpenDocument(path));
    // One error message for the broken project; the load still succeeds and the second project is
    // added.
    EXPECT_EQ(ui.MessageLines(), std::vector<std::string>{"Chyba: Chyba načítání dokumentu"});
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    const std::vector<TreeItem>& roots = doc.Tree().Children(kNoTreeItem);
    ASSERT_EQ(roots.size(), 2u);
    // The project item stays the first root even though that project's tree stayed incomplete.
    EXPECT_EQ(roots[0], doc.ProjectItem());
    EXPECT_EQ(doc.Tree().Text(roots[1]), "Chata");
    EXPECT_EQ(doc.Tree().Selected(), doc.ProjectItem());
}

TEST_F(DocumentTest, FailedOpenKeepsTheOpenProjectAndItsPriceList)
{
    OpenProject(SampleProject());
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("dům.kar")));
    const CProjekt* projekt = doc.Projekt();
    const TreeItem projectItem = doc.ProjectItem();
    // The flag is set on purpose, so the loop can check that a failed open leaves it set.
    doc.SetModifiedFlag();

    const std::string damaged = dir.File("poškozený.kar");
    const std::string whole = TempDir::ReadBytes(dir.File("dům.kar"));
    // Half of the bytes gives a truncated archive; the second case in the loop is a path that does
    // not exist.
    TempDir::WriteBytes(damaged, whole.substr(0, whole.size() / 2));
    // A failed open must not close the summary windows, so their close count is recorded before
    // trying.
    const int summariesClosed = views.summaries.closeAlls;

    for (const std::string& path : {damaged, dir.File("chybí.kar")}) {
        SCOPED_TRACE(path);
        ui.messages.clear();
        EXPECT_FALSE(doc.OnOpenDocument(path));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
        // The error message names the file that could not be opened.
        EXPECT_NE(ui.messages[0].text.find(path), std::string::npos) << ui.messages[0].text;
        EXPECT_EQ(doc.Projekt(), projekt);
        EXPECT_EQ(doc.ProjectItem(), projectItem);
        // The tree item still carries the same project object, not a partly loaded replacement.
        EXPECT_EQ(doc.Tree().Data(projectItem), projekt);
        EXPECT_EQ(doc.Cenik().CenikId, test::kTestCenikId);
        EXPECT_EQ(doc.Cenik().materials.size(), 3u);
        EXPECT_EQ(doc.PathName(), dir.File("dům.kar"));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(views.summaries.closeAlls, summariesClosed);
    }
}

TEST_F(DocumentTest, FailedSaveLeavesTheOldFileAsItWas)
{
    OpenProject(SampleProject());
    // The sample project's last top-level element is a test element whose storing can be made to
    // fail.
    auto* failing = static_cast<test::CTestPrvek*>(doc.Projekt()->Prvky.back().get());
    const std::string path = dir.File("dům.kar");
    const std::string before = TempDir::ReadBytes(path);

    failing->failWhileStoring = true;
    EXPECT_FALSE(doc.OnSaveDocument(path));

    // The file on disk keeps its old bytes after the failed save.
    EXPECT_EQ(TempDir::ReadBytes(path), before);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ui.MessageLines(), std::vector<std::string>{"Karno: Uložení selhalo"});
    // The directory holds exactly one entry, dům.kar, so the failed save leaves no other file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(DocumentTest, SaveWritesNothingWhenTheEditorRefusesToClose)
{
    OpenProject(SampleProject());
    const std::string path = dir.File("nový.kar");
    // One scripted refusal: the editor says it may not close, and the save stops before anything
    // is written or asked.
    views.mainForm.mayClose = {false};
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(path)));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentTest, SaveAsAddsTheExtensionAndCancelWritesNothing)
{
    OpenProject(SampleProject());
    // The first Save As dialog is cancelled and returns false; the second gives a name without an
    // extension, to which ".kar" is added.
    ui.fileNames = {std::nullopt, dir.File("jiný")};
    EXPECT_FALSE(doc.OnFileSaveAs());
    EXPECT_TRUE(doc.OnFileSaveAs());
    EXPECT_EQ(doc.PathName(), dir.File("jiný.kar"));
    EXPECT_TRUE(std::filesystem::exists(PathFromUtf8(dir.File("jiný.kar"))));
}

// --- Closing ---------------------------------------------------------------------------------------

struct CloseCase {
    const char* name;
    const char* autoSave;  // null: not set
    // The answer scripted for the save question; empty when no question is expected.
    std::optional<Answer> answer;
    bool expectQuestion;
    // The value SaveModified must return: whether the close or replace may go on.
    bool expectGoOn;
    bool expectSaved;
};

class CloseTest : public DocumentTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, OpeningAndClosingAtOnceAsksOrSaves)
{
    const CloseCase& c = GetParam();
    if (c.autoSave != nullptr) settings.SetString("Setup", "AutoSave", c.autoSave);
    OpenProject(SampleProject());
    const std::string path = doc.PathName();
    // The file's write time is moved an hour back, so any save during SaveModified changes it and
    // the comparison below detects the save.
    const auto writtenBefore = std::filesystem::last_write_time(PathFromUtf8(path));
    std::filesystem::last_write_time(PathFromUtf8(path), writtenBefore - std::chrono::hours(1));
    if (c.answer) ui.answers = {*c.answer};

    EXPECT_EQ(doc.SaveModified(), c.expectGoOn);

    if (c.expectQuestion) {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Uložit změny do \"" + path + "\" ?");
        EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNoCancel);
    } else {
        EXPECT_TRUE(ui.messages.empty());
    }
    const bool saved = std::filesystem::last_write_time(PathFromUtf8(path)) != writtenBefore - std::chrono::hours(1);
    EXPECT_EQ(saved, c.expectSaved);
    // A save clears the modified flag; declining or cancelling leaves it set from the open.
    EXPECT_EQ(doc.IsModified(), !c.expectSaved);
}

// With AutoSave unset or "N" the user is asked; "A" and also "0" save without asking, so any value
// other than "N" turns auto-save on.
INSTANTIATE_TEST_SUITE_P(
    Document, CloseTest,
    ::testing::Values(CloseCase{"AskYes", nullptr, Answer::Yes, true, true, true},
                      CloseCase{"AskNo", nullptr, Answer::No, true, true, false},
                      CloseCase{"AskCancel", nullptr, Answer::Cancel, true, false, false},
                      CloseCase{"AskWhenOff", "N", Answer::No, true, true, false},
                      CloseCase{"AutoSaveOn", "A", std::nullopt, false, true, true},
                      CloseCase{"AutoSaveAnyButN", "0", std::nullopt, false, true, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(DocumentTest, FailedAutoSaveStopsTheClose)
{
    settings.SetString("Setup", "AutoSave", "A");
    OpenProject(SampleProject());
    auto* failing = static_cast<test::CTestPrvek*>(doc.Projekt()->Prvky.back().get());
    failing->failWhileStoring = true;

    // The auto-save fails, so SaveModified returns false and the close stops.
    EXPECT_FALSE(doc.SaveModified());
    // Two messages follow: the element's own failure, then the line naming the file that was not
    // saved.
    EXPECT_EQ(ui.MessageLines(), (std::vector<std::string>{"Karno: Uložení selhalo",
                                                           "chyba: Soubor " + doc.PathName() +
                                                               " se nepovedlo uložit"}));
}

TEST_F(DocumentTest, UnsavedNewProjectIsNamedByItsTitleAndSavedThroughTheDialog)
{
    doc.OnNewDocument();
    doc.SetModifiedFlag();
    ui.answers = {Answer::Yes};
    // Yes on a document without a path leads to the Save As dialog, which receives this name.
    ui.fileNames = {dir.File("projekt.kar")};
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(ui.messages.at(0).text, "Uložit změny do \"Bez jména\" ?");
    EXPECT_TRUE(std::filesystem::exists(dir.File("projekt.kar")));

    EXPECT_EQ(doc.PathName(), dir.File("projekt.kar"));
}

TEST_F(DocumentTest, CancellingTheSaveDialogStopsTheClose)
{
    doc.OnNewDocument();
    doc.SetModifiedFlag();
    ui.answers = {Answer::Yes};
    ui.fileNames = {std::nullopt};
    EXPECT_FALSE(doc.SaveModified());
    // With the dialog cancelled, SaveModified returns false and so does the new command that
    // relies on it.
    EXPECT_FALSE(doc.OnFileNew());  // asks again, and the user cancels
    EXPECT_TRUE(doc.IsModified());
}

// Another project replaces this one only after the summary windows agreed: their edits are
// saved into this project (which the save-modified step then offers to save) or dropped by the
// user's choice; "Storno" in a window stops the command before anything is asked or replaced.
TEST_F(DocumentTest, NewAndOpenAskTheSummaryWindowsBeforeTheProject)
{
    auto garage = SampleProject();
    garage->Nazev = "Garáž";
    const std::string other = WriteProject(std::move(garage), {}, "jiný.kar");
    struct Case {
        const char* command;
        bool windowsAgree;
    };
    for (const Case c : {Case{"new", false}, Case{"new", true}, Case{"open", false}, Case{"open", true}}) {
        SCOPED_TRACE(std::string(c.command) + (c.windowsAgree ? " agreed" : " refused"));
        OpenProject(SampleProject());
        ui.messages.clear();
        views.summaries.queries = 0;
        // One scripted answer for the single query of the summary windows; false stands for
        // "Storno".
        views.summaries.queryAnswers = {c.windowsAgree};
        ui.answers = {Answer::No};  // the save-modified question: do not save
        ui.fileNames = {other};

        const bool done = std::string(c.command) == "new" ? doc.OnFileNew() : doc.OnFileOpen();

        EXPECT_EQ(views.summaries.queries, 1);
        EXPECT_EQ(done, c.windowsAgree);
        // The save-modified question comes only after the windows agreed.
        EXPECT_EQ(ui.messages.size(), c.windowsAgree ? 1u : 0u);
        // The sample project's name is "Dům\nBrno"; both the new project and the garage are named
        // otherwise, so the comparison shows whether the project was replaced.
        EXPECT_EQ(doc.Projekt()->Nazev != "Dům\nBrno", c.windowsAgree);
    }
}

TEST_F(DocumentTest, UnmodifiedDocumentClosesWithoutAQuestion)
{
    doc.OnNewDocument();
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(ui.messages.empty());
}

// --- Start-up --------------------------------------------------------------------------------------

TEST_F(DocumentTest, NewVersionAsksForTheSettingsAndCancellingEndsTheProgram)
{
    // The settings dialog is cancelled, so start-up reports false and the program is to end.
    views.dialogs.settingsAnswers = {false};
    EXPECT_FALSE(doc.PriSpusteni());
    EXPECT_EQ(ui.MessageLines(),
              std::vector<std::string>{
                  "Nová verze aplikace: Aplikace může obsahovat nové možnosti. \n\rProsím o jejich nastavení a "
                  "potvrzení OK."});
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
    ASSERT_EQ(views.dialogs.settingsCalls.size(), 1u);
    // The dialog opens on no preset section at start-up.
    EXPECT_EQ(views.dialogs.settingsCalls[0].presetSection, "");

    views.dialogs.settingsAnswers = {true};
    EXPECT_TRUE(doc.PriSpusteni());
}

TEST_F(DocumentTest, ConfirmedSettingsOfThisVersionStartWithoutAQuestion)
{
    settings.SetString("Setup", "CenikRadio", "file");
    // With a price-list source chosen and the stored Version equal to this program's date,
    // start-up asks nothing and opens no dialog.
    settings.SetString("Setup", "Version", "2016-05-15");
    EXPECT_TRUE(doc.PriSpusteni());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(views.dialogs.settingsCalls.empty());
}

// --- Selection -------------------------------------------------------------------------------------

TEST_F(DocumentTest, SelectionOpensTheEditorOfTheClickedItem)
{
    OpenProject(SampleProject(), [] {
        std::vector<std::unique_ptr<CNavrh>> navrhy;
        navrhy.push_back(SavedProposal("Celý dům"));
        return navrhy;
    }());
    ProjectTree& tree = doc.Tree();
    // ItemOf takes a path of child indices: {0, 0} is the first child of the first top-level
    // element, the wall "Zeď 1".
    const TreeItem wall = ItemOf({0, 0});

    tree.Select(wall);
    // ZmenaVyberu gets the newly selected item first and the previously selected one second.
    doc.ZmenaVyberu(wall, doc.ProjectItem());
    EXPECT_EQ(views.mainForm.editor, tree.Data(wall));

    // "Návrhy" carries nothing: the editor just closes.
    tree.Select(doc.ProposalsItem());
    doc.ZmenaVyberu(doc.ProposalsItem(), wall);
    EXPECT_EQ(views.mainForm.editor, nullptr);

    // A saved proposal opens its page.
    const TreeItem saved = tree.Children(doc.ProposalsItem()).at(0);
    tree.Select(saved);
    doc.ZmenaVyberu(saved, doc.ProposalsItem());
    EXPECT_EQ(views.mainForm.editor, doc.Navrhy().at(0).get());
}

TEST_F(DocumentTest, EditorThatRefusesToCloseKeepsTheOldSelection)
{
    OpenProject(SampleProject());
    ProjectTree& tree = doc.Tree();
    const TreeItem wall = ItemOf({0, 0});
    views.mainForm.editor = doc.Projekt();
    // A single refusal: the editor on the project will not close, so the selection change must be
    // undone.
    views.mainForm.mayClose = {false};

    tree.Select(wall);
    doc.ZmenaVyberu(wall, doc.ProjectItem());

    // The tree returns to the old item, the view beeps once, and the old editor remains with no
    // new one opened.
    EXPECT_EQ(tree.Selected(), doc.ProjectItem());
    EXPECT_EQ(views.treeView.beeps, 1);
    EXPECT_EQ(views.mainForm.editor, doc.Projekt());
    EXPECT_TRUE(views.mainForm.opened.empty());
}

TEST_F(DocumentTest, RelabelShowsTheNewName)
{
    OpenProject(SampleProject());
    doc.PrejmenujPolozku(doc.ProjectItem(), "Chata");
    EXPECT_EQ(doc.Tree().Text(doc.ProjectItem()), "Chata");
    EXPECT_GT(views.treeView.redraws, 0);
}

// --- Proposals -------------------------------------------------------------------------------------

TEST_F(DocumentTest, ProposalOfTheSelectionAndOfTheWholeProject)
{
    OpenProject(SampleProject());
    // {0} is the group "Přízemí", so the first two proposals cover only that group.
    doc.Tree().Select(ItemOf({0}));

    doc.OnPrehledVyber(false);
    // The true argument asks for the quick proposal, marked by Zrychleny and a title beginning
    // with "Zrychlený".
    doc.OnPrehledVyber(true);
    doc.OnPrehledCelkem();

    ASSERT_EQ(views.summaries.open.size(), 3u);
    const SummaryRequest& group = views.summaries.open[0];
    // The name joins the project name's first line and the group name with " - "; the second line
    // "Brno" goes to JmenoRadek2.
    EXPECT_EQ(group.navrh->Jmeno, "Dům - Přízemí");
    EXPECT_EQ(group.navrh->JmenoRadek2, "Brno");
    EXPECT_EQ(group.navrh->Titulek, "Návrh materiálu pro Dům - Přízemí");
    EXPECT_EQ(group.navrh->Datum, "15.5.2016 14:30");
    EXPECT_EQ(group.navrh->CelyProjekt, 0);
    ASSERT_EQ(group.navrh->Polozky.size(), 1u);
    EXPECT_EQ(group.navrh->Polozky[0]->NavrhKs, CCislo(950));
    // A freshly computed proposal is rounded automatically and is not marked as saved.
    EXPECT_TRUE(group.autoRound);
    EXPECT_FALSE(group.saved);
    EXPECT_EQ(group.project.name, "Dům\nBrno");
    EXPECT_EQ(group.project.author, "Novák");
    EXPECT_EQ(group.project.created, "5.3.2016");

    EXPECT_EQ(views.summaries.open[1].navrh->Zrychleny, 1);
    EXPECT_EQ(views.summaries.open[1].navrh->Titulek, "Zrychlený návrh materiálu pro Dům - Přízemí");

    const CNavrh& whole = *views.summaries.open[2].navrh;
    EXPECT_EQ(whole.CelyProjekt, 1);
    EXPECT_EQ(whole.Jmeno, "Dům");
    ASSERT_EQ(whole.Polozky.size(), 1u);
    // The whole project needs 990 pieces: the group's 950 plus 40 from the element outside any
    // group, as the split by groups below shows.
    EXPECT_EQ(whole.Polozky[0]->NavrhKs, CCislo(990));
    EXPECT_GE(ui.waitCount, 3);
    // Each command shows the wait cursor at least once and leaves it balanced back at depth zero.
    EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(DocumentTest, SplitByGroupsLabelsTheItemsWithTheirGroups)
{
    OpenProject(SampleProject());
    EXPECT_FALSE(doc.ClenitPoSkupinach());
    doc.OnClenitPoSkupinach();
    EXPECT_TRUE(doc.ClenitPoSkupinach());

    doc.OnPrehledCelkem();
    const CNavrh& navrh = *views.summaries.open.at(0).navrh;
    ASSERT_EQ(navrh.Polozky.size(), 2u);
    // An element outside any group is filed under the group name " ".
    EXPECT_EQ(navrh.Polozky[0]->NazevSkupiny, " ");
    EXPECT_EQ(navrh.Polozky[0]->NavrhKs, CCislo(40));
    EXPECT_EQ(navrh.Polozky[1]->NazevSkupiny, "Přízemí");

    doc.OnClenitPoSkupinach();
    EXPECT_FALSE(doc.ClenitPoSkupinach());
}

TEST_F(DocumentTest, SelectedSavedProposalOpensAsACopyWithoutRounding)
{
    std::vector<std::unique_ptr<CNavrh>> navrhy;
    navrhy.push_back(SavedProposal("Celý dům"));
    OpenProject(SampleProject(), std::move(navrhy));
    const TreeItem saved = doc.Tree().Children(doc.ProposalsItem()).at(0);

    // Selecting the "Návrhy" item itself opens nothing; only the saved proposal under it opens a
    // summary.
    for (const TreeItem selected : {doc.ProposalsItem(), saved}) {
        doc.Tree().Select(selected);
        doc.OnPrehledVyber(false);
    }

    ASSERT_EQ(views.summaries.open.size(), 1u);
    const SummaryRequest& shown = views.summaries.open[0];
    // The summary receives a copy, so edits in the window cannot alter the stored proposal.
    EXPECT_NE(shown.navrh.get(), doc.Navrhy()[0].get());
    EXPECT_EQ(shown.navrh->Nazev, "Celý dům");
    EXPECT_TRUE(shown.saved);
    EXPECT_FALSE(shown.autoRound);
}

TEST_F(DocumentTest, SavedProposalPageOpensACopyWithoutRounding)
{
    std::vector<std::unique_ptr<CNavrh>> navrhy;
    navrhy.push_back(SavedProposal("Celý dům"));
    OpenProject(SampleProject(), std::move(navrhy));
    const CNavrh& saved = *doc.Navrhy()[0];

    // VytvorFormular picks the page type from the object, here a proposal page; activating
    // kZobrazit shows the proposal.
    std::unique_ptr<FormModel> page = VytvorFormular(doc, *doc.Navrhy()[0]);
    ASSERT_NE(dynamic_cast<NavrhForm*>(page.get()), nullptr);
    page->Open();
    EXPECT_EQ(page->Field(NavrhForm::kNazev).text, "Celý dům");
    page->Activate(NavrhForm::kZobrazit);
    page->Activate(NavrhForm::kZobrazit);

    // Each press shows a copy of its own; the saved proposal stays as it is.
    ASSERT_EQ(views.summaries.open.size(), 2u);
    for (const SummaryRequest& shown : views.summaries.open) {
        EXPECT_NE(shown.navrh.get(), &saved);
        EXPECT_EQ(shown.navrh->Nazev, "Celý dům");
        EXPECT_TRUE(shown.saved);
        EXPECT_FALSE(shown.autoRound);
        EXPECT_EQ(shown.project.name, "Dům\nBrno");
    }
    EXPECT_NE(views.summaries.open[0].navrh.get(), views.summaries.open[1].navrh.get());
}

TEST_F(DocumentTest, ProposalCommandsDoNothingWhenTheEditorRefusesToClose)
{
    OpenProject(SampleProject());
    // Two refusals, one for each command, so neither command opens a summary.
    views.mainForm.mayClose = {false, false};
    doc.OnPrehledVyber(false);
    doc.OnPrehledCelkem();
    EXPECT_TRUE(views.summaries.open.empty());
}

TEST_F(DocumentTest, FailureOfTheSelectedElementIsReportedAndOpensNoSummary)
{
    OpenProject(SampleProject());
    auto* komin = static_cast<test::CTestPrvek*>(doc.Projekt()->Prvky.at(1).get());
    // The second top-level element fails after it has added its items, and it is selected so the
    // proposal of the selection reaches it.
    komin->failAfterAdding = true;
    doc.Tree().Select(komin->hItem);

    doc.OnPrehledVyber(false);

    EXPECT_TRUE(views.summaries.open.empty());
    // The element's failure comes first, then the command's own error line; no summary opens and
    // the wait cursor is released.
    EXPECT_EQ(ui.MessageLines(), (std::vector<std::string>{"Karno: Prvek selhal", "Chyba: CBelvoDoc::OnPrehled"}));
    EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(DocumentTest, ProposalSavedIntoTheProjectIsACopyUnderNavrhy)
{
    OpenProject(SampleProject());
    doc.SetModifiedFlag(false);
    doc.OnPrehledCelkem();
    CNavrh& shown = *views.summaries.open.at(0).navrh;
    shown.Nazev = "První";

    // Each save stores a separate copy, so renaming the shown proposal afterwards does not change
    // the first copy.
    doc.UlozNavrhDoProjektu(shown);
    shown.Nazev = "Druhý";
    doc.UlozNavrhDoProjektu(shown);

    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(doc.Navrhy().size(), 2u);
    EXPECT_NE(doc.Navrhy()[0].get(), &shown);
    EXPECT_EQ(doc.Navrhy()[0]->Nazev, "První");
    EXPECT_EQ(doc.Navrhy()[0]->Polozky.size(), shown.Polozky.size());
    const ProjectTree& tree = doc.Tree();
    ASSERT_EQ(tree.Children(kNoTreeItem), (std::vector<TreeItem>{doc.ProjectItem(), doc.ProposalsItem()}));
    const std::vector<TreeItem>& saved = tree.Children(doc.ProposalsItem());
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(tree.Data(saved[0]), doc.Navrhy()[0].get());
    // The second saved proposal is labelled with its new name and the fixture's date and time.
    EXPECT_EQ(tree.Text(saved[1]), "Druhý (15.5.2016 14:30)");

    // And it is stored with the project.
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("s návrhy.kar")));
    ProjectFile file;
    ReadProjectFile(dir.File("s návrhy.kar"), test::TestClasses(), nullptr, file);
    // Both proposals are written with the project and read back in the same order.
    ASSERT_EQ(file.navrhy.size(), 2u);
    EXPECT_EQ(file.navrhy[1]->Nazev, "Druhý");
}

// --- Other commands --------------------------------------------------------------------------------

TEST_F(DocumentTest, SettingsAndCalculatorCommands)
{
    // Settings opened from the menu start on no preset section; the calculator command only asks
    // the shell to open it.
    doc.OnSetup();
    ASSERT_EQ(views.dialogs.settingsCalls.size(), 1u);
    EXPECT_EQ(views.dialogs.settingsCalls[0].presetSection, "");
    doc.OnKalkulacka();
    EXPECT_EQ(shell.calculators, 1);
}

}  // namespace
}  // namespace belvo
