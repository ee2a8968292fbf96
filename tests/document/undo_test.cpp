// Undo and redo of the document: every kind of change that marks the project modified is one
// step that brings back the project file's bytes of before and after it, the tree, its selection
// and the open editor follow, and the modified mark follows the state last saved.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "document/document_fixture.h"
#include "document/document_forms.h"
#include "document/element_commands.h"
#include "document/tree_drag.h"
#include "foundation/cp1250.h"
#include "model/form_model.h"
#include "model/projekt_form.h"
#include "model/skupina_form.h"
#include "support/memory_archive.h"
#include "walls/zed.h"
#include "walls/zed_form.h"

namespace belvo {
namespace {

using test::SampleProject;
using test::SavedProposal;

class UndoTest : public test::DocumentTest {
protected:
    void SetUp() override
    {
        // A second known price list from its own file, for the change of the price list.
        AddSlovakPriceList("SK20160601 08:00 (EUR)");

        auto projekt = SampleProject();
        auto zed = std::make_unique<CZed>();
        zed->Nazev = "Obvodová";
        zed->Okna.push_back(std::make_unique<COkna>());
        projekt->Prvky[0]->Prvky.push_back(std::move(zed));
        std::vector<std::unique_ptr<CNavrh>> navrhy;
        navrhy.push_back(SavedProposal("Celý dům"));
        OpenProject(std::move(projekt), std::move(navrhy));
        doc.SetModifiedFlag(false);
    }

    // The bytes the project file would hold now.
    std::string FileBytes()
    {
        auto& projekty = const_cast<std::vector<std::unique_ptr<CProjekt>>&>(doc.Projekty());
        return test::StoreBytes(test::TestClasses(), [&](CArchive& ar) {
            SerializeProjectFile(ar, ProjectFileParts{doc.Cenik().CenikId, doc.Cenik().materials, projekty, doc.Navrhy()});
        });
    }

    void Select(TreeItem item) { doc.Tree().Select(item); }
    TreeItem Group() const { return ItemOf({0}); }
    TreeItem Wall() const { return ItemOf({0, 1}); }
    TreeItem Komin() const { return ItemOf({1}); }
    TreeItem Saved() const { return doc.Tree().Children(doc.ProposalsItem()).at(0); }

    // Every element and saved proposal has its item carrying it, and the tree has no other item;
    // the open editor shows the selected item's object.
    void ExpectTreeFollowsContents()
    {
        const ProjectTree& tree = doc.Tree();
        std::set<const CObject*> objects;
        std::function<void(const CPrvek&)> walk = [&](const CPrvek& element) {
            objects.insert(&element);
            EXPECT_EQ(tree.Data(element.hItem), &element) << element.Nazev;
            for (const auto& child : element.Prvky) walk(*child);
        };
        for (const auto& projekt : doc.Projekty()) walk(*projekt);
        for (const auto& navrh : doc.Navrhy()) {
            objects.insert(navrh.get());
            EXPECT_NE(tree.Find(navrh.get()), kNoTreeItem);
        }
        std::size_t items = 0;
        std::function<void(TreeItem)> count = [&](TreeItem parent) {
            for (TreeItem child : tree.Children(parent)) {
                ++items;
                if (tree.Data(child) != nullptr) {
                    EXPECT_TRUE(objects.count(tree.Data(child))) << tree.Text(child);
                }
                count(child);
            }
        };
        count(kNoTreeItem);
        EXPECT_EQ(items, objects.size() + (doc.Navrhy().empty() ? 0 : 1));
        EXPECT_TRUE(tree.Exists(tree.Selected()));
        if (views.mainForm.editor != nullptr) {
            EXPECT_EQ(views.mainForm.editor, tree.Data(tree.Selected()));
        }
    }

    // The form of the element at `item`, opened as the main form opens it.
    std::unique_ptr<FormModel> OpenForm(TreeItem item)
    {
        Select(item);
        std::unique_ptr<FormModel> form = VytvorFormular(doc, *doc.Tree().Data(item));
        EXPECT_NE(form, nullptr);
        if (form) form->Open();
        return form;
    }
};

// --- Every kind of change ------------------------------------------------------------------------

class EveryChange;

struct ChangeCase {
    const char* name;  // what undo names it
    std::function<void(EveryChange&)> change;
};

class EveryChange : public UndoTest, public ::testing::WithParamInterface<ChangeCase> {
public:
    // What the cases reach of the fixture.
    CBelvoDoc& Doc() { return doc; }
    ScriptedUi& User() { return ui; }
    TreeItem GroupItem() const { return Group(); }
    TreeItem WallItem() const { return Wall(); }
    TreeItem KominItem() const { return Komin(); }
    TreeItem SavedItem() const { return Saved(); }
    std::string Csv(const std::string& name, const std::string& text)
    {
        const std::string path = dir.File(name);
        test::TempDir::WriteBytes(path, Utf8ToCp1250(text));
        return path;
    }
    std::unique_ptr<FormModel> Form(TreeItem item) { return OpenForm(item); }
};

TEST_P(EveryChange, UndoAndRedoGiveTheFileOfBeforeAndAfter)
{
    const ChangeCase& change = GetParam();
    const std::string before = FileBytes();
    change.change(*this);
    const std::string after = FileBytes();
    ASSERT_NE(after, before);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.CanUndo());
    EXPECT_EQ(doc.UndoName(), change.name);
    EXPECT_EQ(doc.UndoSteps().UndoCount(), 1u);

    doc.OnEditUndo();
    EXPECT_EQ(FileBytes(), before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(doc.RedoName(), change.name);
    ExpectTreeFollowsContents();

    doc.OnEditRedo();
    EXPECT_EQ(FileBytes(), after);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(doc.UndoName(), change.name);
    ExpectTreeFollowsContents();

    // And back once more: the redo kept the state it replaced.
    doc.OnEditUndo();
    EXPECT_EQ(FileBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Document, EveryChange,
    ::testing::Values(
        ChangeCase{"vložit zeď",
                   [](EveryChange& c) {
                       c.Doc().Tree().Select(c.GroupItem());
                       Insert(c.Doc(), InsertCommand::Zed);
                   }},
        ChangeCase{"vložit skupinu",
                   [](EveryChange& c) {
                       c.Doc().Tree().Select(c.Doc().ProjectItem());
                       Insert(c.Doc(), InsertCommand::Skupina);
                   }},
        ChangeCase{"vložit stropní nosníky Dorvik",
                   [](EveryChange& c) {
                       c.Doc().Tree().Select(c.KominItem());
                       Insert(c.Doc(), InsertCommand::StropniNosniky);
                   }},
        ChangeCase{"kopie zdi",
                   [](EveryChange& c) {
                       c.Doc().Tree().Select(c.WallItem());
                       KopieZdi(c.Doc());
                   }},
        ChangeCase{"zrušit prvek",
                   [](EveryChange& c) {
                       c.Doc().Tree().Select(c.GroupItem());
                       c.User().answers = {Answer::Yes};
                       ZrusitPrvek(c.Doc());
                   }},
        ChangeCase{"zrušit návrh",
                   [](EveryChange& c) {
                       c.Doc().Tree().Select(c.SavedItem());
                       c.User().answers = {Answer::Yes};
                       ZrusitPrvek(c.Doc());
                   }},
        ChangeCase{"přesunout", [](EveryChange& c) { Pretahni(c.Doc(), c.KominItem(), c.GroupItem()); }},
        ChangeCase{"import Allplan",
                   [](EveryChange& c) {
                       c.Doc().Tree().Select(c.GroupItem());
                       c.User().fileNames = {c.Csv("strop.csv", "Pozice;Název;Typ;Délka;Šířka;Výška;Počet\r\n"
                                                                "1;SN KARNO;;2000;120;250;5\r\n")};
                       ImportAllplan(c.Doc());
                   }},
        ChangeCase{"uložit návrh", [](EveryChange& c) { c.Doc().UlozNavrhDoProjektu(*SavedProposal("Varianta B")); }},
        ChangeCase{"změna ceníku",
                   [](EveryChange& c) {
                       c.User().choices = {1};  // SK-EUR
                       c.Doc().OnZmenaCeniku();
                   }},
        ChangeCase{"změnit skupinu",
                   [](EveryChange& c) {
                       std::unique_ptr<FormModel> form = c.Form(c.GroupItem());
                       form->Field(SkupinaForm::kSkupina).text = "První patro";
                       EXPECT_EQ(form->Save(), FormOutcome::Done);
                   }},
        ChangeCase{"změnit projekt",
                   [](EveryChange& c) {
                       std::unique_ptr<FormModel> form = c.Form(c.Doc().ProjectItem());
                       form->Field(ProjektForm::kProjekt).text = "Vila";
                       EXPECT_EQ(form->Save(), FormOutcome::Done);
                   }},
        // A wall's list changes at once, through its form's buttons, before the form is saved.
        ChangeCase{"změnit zeď",
                   [](EveryChange& c) {
                       std::unique_ptr<FormModel> form = c.Form(c.WallItem());
                       form->Field(ZedForm::kOtvory).selected = 0;
                       form->PressListButton(ZedForm::kOtvory, ZedForm::kOdstranit);
                   }}),
    [](const ::testing::TestParamInfo<ChangeCase>& param) { return "Case" + std::to_string(param.index); });

// --- Names, selection and the editor ---------------------------------------------------------------

TEST_F(UndoTest, NothingToUndoAtFirstAndAChangeOfNothingIsNoStep)
{
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(doc.UndoName(), "");
    doc.OnEditUndo();  // nothing happens
    EXPECT_FALSE(doc.IsModified());

    // A form saved as it was marks the project modified, as before, but is no step.
    std::unique_ptr<FormModel> form = OpenForm(Group());
    EXPECT_EQ(form->Save(), FormOutcome::Done);
    std::unique_ptr<FormModel> wall = OpenForm(Wall());
    wall->Save();
    EXPECT_FALSE(doc.CanUndo());

    // Deleting declined changes nothing either.
    Select(Komin());
    ui.answers = {Answer::No};
    ZrusitPrvek(doc);
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(UndoTest, UndoSelectsWhatTheChangeWasAboutAndOpensItsEditor)
{
    // An insert: undone, the item selected before it; redone, the new element.
    Select(Wall());
    Insert(doc, InsertCommand::Cihly);
    const TreeItem inserted = doc.Tree().Selected();
    ASSERT_EQ(doc.Tree().Parent(inserted), Group());
    doc.OnEditUndo();
    EXPECT_EQ(doc.Tree().Selected(), Wall());
    EXPECT_EQ(views.mainForm.editor, doc.Tree().Data(Wall()));
    doc.OnEditRedo();
    EXPECT_EQ(doc.Tree().Text(doc.Tree().Selected()), "Cihly");
    EXPECT_EQ(views.mainForm.editor, doc.Tree().Data(doc.Tree().Selected()));

    // A move: undone, the element at its old place.
    ASSERT_TRUE(Pretahni(doc, Komin(), Group()));
    doc.OnEditUndo();
    EXPECT_EQ(doc.Tree().Selected(), Komin());
    EXPECT_EQ(doc.Tree().Text(Komin()), "Komín");

    // A delete: undone, the deleted element again; redone, its parent.
    Select(Wall());
    ui.answers = {Answer::Yes};
    ZrusitPrvek(doc);
    doc.OnEditUndo();
    EXPECT_EQ(doc.Tree().Text(doc.Tree().Selected()), "Obvodová");
    doc.OnEditRedo();
    EXPECT_EQ(doc.Tree().Selected(), Group());
    ExpectTreeFollowsContents();
}

TEST_F(UndoTest, AFormsChangeSelectsItsElementEvenWhenTheSelectionMovedOn)
{
    std::unique_ptr<FormModel> form = OpenForm(Group());
    // The keyboard moves the selection without closing the editor.
    Select(Komin());
    form->Field(SkupinaForm::kSkupina).text = "Sklep";
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    form.reset();
    EXPECT_EQ(doc.UndoName(), "změnit skupinu");
    doc.OnEditUndo();
    EXPECT_EQ(doc.Tree().Selected(), Group());
    EXPECT_EQ(doc.Tree().Text(Group()), "Přízemí");
}

TEST_F(UndoTest, AFormClosedAsItWasShownIsNoStepAndKeepsTheRedoSide)
{
    Select(Group());
    Insert(doc, InsertCommand::Zed);
    const std::string inserted = FileBytes();
    doc.OnEditUndo();
    ASSERT_TRUE(doc.CanRedo());

    // The project's form rewrites its values in its own format as it closes untouched.
    std::unique_ptr<FormModel> form = OpenForm(doc.ProjectItem());
    views.mainForm.closingUnchanged = true;
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    views.mainForm.closingUnchanged = false;
    form.reset();
    EXPECT_TRUE(doc.CanRedo());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_TRUE(doc.IsModified());  // as by every form saved
    EXPECT_EQ(*doc.State().obsah, test::StoreBytes(test::TestClasses(), [&](CArchive& ar) {
                  auto& projekty = const_cast<std::vector<std::unique_ptr<CProjekt>>&>(doc.Projekty());
                  SerializeProjectContents(ar, projekty, doc.Navrhy());
              }));

    doc.OnEditRedo();
    EXPECT_EQ(FileBytes(), inserted);
}

TEST_F(UndoTest, TheOpenEditorClosesFirstAndMayRefuse)
{
    Select(Group());
    Insert(doc, InsertCommand::Zed);
    views.mainForm.mayClose = {false};
    doc.OnEditUndo();
    EXPECT_TRUE(doc.CanUndo());
    EXPECT_EQ(doc.Projekt()->Prvky[0]->Prvky.size(), 3u);
    views.mainForm.mayClose = {true};
    doc.OnEditUndo();
    EXPECT_EQ(doc.Projekt()->Prvky[0]->Prvky.size(), 2u);
    // The editor of the element that went is never left open.
    EXPECT_EQ(views.mainForm.editor, doc.Tree().Data(doc.Tree().Selected()));
}

TEST_F(UndoTest, AChangeAfterUndoDropsTheRedoSide)
{
    Select(Group());
    Insert(doc, InsertCommand::Zed);
    Insert(doc, InsertCommand::Cihly);
    doc.OnEditUndo();
    EXPECT_TRUE(doc.CanRedo());
    Select(Group());
    Insert(doc, InsertCommand::Skupina);
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(doc.UndoName(), "vložit skupinu");
    EXPECT_EQ(doc.UndoSteps().UndoCount(), 2u);
}

TEST_F(UndoTest, TheSummaryWindowsStayAndThePriceListComesBackWithItsSection)
{
    doc.OnPrehledCelkem();
    ASSERT_EQ(views.summaries.open.size(), 1u);
    const int closed = views.summaries.closeAlls;
    const std::string section = doc.PriceListSection();
    ui.choices = {1};
    doc.OnZmenaCeniku();
    ASSERT_EQ(doc.PriceListSection(), "SK-EUR");
    doc.OnEditUndo();
    EXPECT_EQ(doc.PriceListSection(), section);
    EXPECT_EQ(doc.Cenik().CenikId, test::kTestCenikId);
    EXPECT_EQ(doc.Projekt()->CenikId, test::kTestCenikId);
    EXPECT_EQ(views.summaries.open.size(), 1u);
    EXPECT_EQ(views.summaries.closeAlls, closed);
}

// --- The modified mark -----------------------------------------------------------------------------

TEST_F(UndoTest, UndoingPastTheSaveMarksModifiedAndRedoingToItClearsTheMark)
{
    Select(Group());
    Insert(doc, InsertCommand::Zed);
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("uložený.kar")));
    EXPECT_FALSE(doc.IsModified());
    Insert(doc, InsertCommand::Cihly);
    EXPECT_TRUE(doc.IsModified());

    doc.OnEditUndo();  // back to the saved state
    EXPECT_FALSE(doc.IsModified());
    doc.OnEditUndo();  // past it
    EXPECT_TRUE(doc.IsModified());
    doc.OnEditRedo();  // to it again
    EXPECT_FALSE(doc.IsModified());
    doc.OnEditRedo();
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(UndoTest, AProjectJustOpenedStaysModifiedWhenUndoneBackToIt)
{
    OpenProject(SampleProject());
    ASSERT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());  // opening starts a new history
    Select(ItemOf({0}));
    Insert(doc, InsertCommand::Zed);
    doc.OnEditUndo();
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(UndoTest, NewAndOpenStartANewHistory)
{
    Select(Group());
    Insert(doc, InsertCommand::Zed);
    ASSERT_TRUE(doc.CanUndo());
    doc.OnNewDocument();
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
    Select(doc.ProjectItem());
    Insert(doc, InsertCommand::Skupina);
    doc.OnEditUndo();
    EXPECT_FALSE(doc.IsModified());  // a new project's own state counts as saved
    EXPECT_TRUE(doc.Projekt()->Prvky.empty());
}

// --- Limits ----------------------------------------------------------------------------------------

TEST_F(UndoTest, AHundredChangesAreUndoneToTheFirstState)
{
    const std::string first = FileBytes();
    Select(doc.ProjectItem());
    for (int i = 0; i < 100; ++i) {
        doc.UlozNavrhDoProjektu(*SavedProposal("Varianta " + std::to_string(i)));
    }
    EXPECT_EQ(doc.UndoSteps().UndoCount(), 100u);
    while (doc.CanUndo()) doc.OnEditUndo();
    EXPECT_EQ(FileBytes(), first);
    EXPECT_EQ(doc.UndoSteps().RedoCount(), 100u);
}

TEST_F(UndoTest, OverTheBudgetTheOldestStepsGo)
{
    // Five changes; the states before them grow by a proposal each.
    Select(doc.ProjectItem());
    std::vector<std::size_t> sizes{doc.State().obsah->size()};
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        doc.UlozNavrhDoProjektu(*SavedProposal(name));
        sizes.push_back(doc.State().obsah->size());
    }
    sizes.pop_back();  // the present state is no step
    ASSERT_EQ(doc.UndoSteps().UndoCount(), 5u);

    // Room for the price list (shared by every step, counted once) and the newest three states.
    const std::size_t cenik = doc.State().cenik->size();
    doc.SetUndoLimits(UndoLimits{100, cenik + sizes[2] + sizes[3] + sizes[4] + sizes[0] / 2});
    EXPECT_EQ(doc.UndoSteps().UndoCount(), 3u);
    EXPECT_EQ(doc.UndoSteps().Bytes(), cenik + sizes[2] + sizes[3] + sizes[4]);
    while (doc.CanUndo()) doc.OnEditUndo();
    // The oldest state left is the one after "A" and "B".
    ASSERT_EQ(doc.Navrhy().size(), 3u);
    EXPECT_EQ(doc.Navrhy().back()->Nazev, "B");

    // A budget below a single step keeps the newest change undoable.
    doc.OnEditRedo();
    doc.SetUndoLimits(UndoLimits{100, 1});
    EXPECT_EQ(doc.UndoSteps().UndoCount() + doc.UndoSteps().RedoCount(), 1u);
    EXPECT_TRUE(doc.CanUndo());

    // And a limit of steps: the oldest go.
    doc.SetUndoLimits(UndoLimits{2, UndoLimits{}.maxBytes});
    for (const char* name : {"F", "G", "H"}) doc.UlozNavrhDoProjektu(*SavedProposal(name));
    EXPECT_EQ(doc.UndoSteps().UndoCount(), 2u);
    EXPECT_EQ(doc.UndoName(), "uložit návrh");
}

}  // namespace
}  // namespace belvo
