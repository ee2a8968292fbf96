// The proposal commands and the messages of their calculation: "OK" at every box as ever,
// "Ostatní do seznamu" ending the boxes and one list afterwards, a row of the list selecting its
// element as a click in the tree does, and nothing gathered outside a calculation.
#include <gtest/gtest.h>

#include "document_fixture.h"

namespace belvo::test {
namespace {

std::string Missing(const std::string& objCislo) { return "Chyba: Material s obj.číslem " + objCislo + "\nnenalezen v číselníku"; }

std::unique_ptr<CTestPrvek> Wall(std::string name, std::vector<std::string> missing)
{
    std::vector<CTestPrvek::Contribution> contributions{{"110300", CCislo(100)}};
    for (std::string& objCislo : missing) contributions.push_back({std::move(objCislo), CCislo(1)});
    return std::make_unique<CTestPrvek>(std::move(name), std::move(contributions));
}

// "Dům" holding "Přízemí" with three walls that lack a material each, then "Komín" that lacks two.
std::unique_ptr<CProjekt> LackingProject()
{
    auto projekt = std::make_unique<CProjekt>();
    projekt->Nazev = "Dům\nBrno";
    auto group = std::make_unique<CSkupina>();
    group->Nazev = "Přízemí";
    group->Prvky.push_back(Wall("Zeď 1", {"900001"}));
    group->Prvky.push_back(Wall("Zeď 2", {"900002"}));
    group->Prvky.push_back(Wall("Zeď 3", {"900003"}));
    projekt->Prvky.push_back(std::move(group));
    projekt->Prvky.push_back(Wall("Komín", {"900004", "900005"}));
    return projekt;
}

class ProposalMessages : public DocumentTest {
protected:
    ProposalMessages() { OpenProject(LackingProject()); }

    std::vector<std::string> ListedPaths(std::size_t table = 0) const
    {
        std::vector<std::string> paths;
        for (const auto& row : ui.tables.at(table).rows) paths.push_back(row.at(1));
        return paths;
    }
    const std::vector<std::string> allFive = {Missing("900001"), Missing("900002"), Missing("900003"),
                                              Missing("900004"), Missing("900005")};
};

TEST_F(ProposalMessages, OkAtEveryBoxShowsEveryMessageAndNoList)
{
    doc.OnPrehledCelkem();

    EXPECT_EQ(ui.MessageLines(), allFive);
    for (const RecordedMessage& m : ui.messages) EXPECT_EQ(m.buttons, MessageButtons::OkOthersToList);
    EXPECT_TRUE(ui.tables.empty());
    ASSERT_EQ(views.summaries.open.size(), 1u);
    EXPECT_EQ(views.summaries.open[0].navrh->Polozky.at(0)->NavrhKs, CCislo(400));
}

TEST_F(ProposalMessages, TheListHoldsTheRestInOrderAndTheProposalOpensAsEver)
{
    ui.answers = {Answer::Ok, Answer::OthersToList};
    doc.OnPrehledCelkem();

    EXPECT_EQ(ui.MessageLines(), std::vector<std::string>(allFive.begin(), allFive.begin() + 2));
    ASSERT_EQ(ui.tables.size(), 1u);
    EXPECT_EQ(ui.tables[0].title, "Ostatní zprávy výpočtu");
    EXPECT_EQ(ListedPaths(), (std::vector<std::string>{"Dům::Přízemí::Zeď 3", "Dům::Komín", "Dům::Komín"}));
    EXPECT_EQ(ui.tables[0].rows[2].at(3), "Material s obj.číslem 900005 nenalezen v číselníku");
    ASSERT_EQ(views.summaries.open.size(), 1u);
    EXPECT_EQ(views.summaries.open[0].navrh->Polozky.at(0)->NavrhKs, CCislo(400));
    EXPECT_EQ(ui.waitDepth, 0);

    // The choice holds for that calculation only: the next one shows its boxes again.
    ui.messages.clear();
    doc.OnPrehledCelkem();
    EXPECT_EQ(ui.MessageLines(), allFive);
    EXPECT_EQ(ui.tables.size(), 1u);
}

TEST_F(ProposalMessages, TheProposalOfAGroupNamesItsElementsFromTheProject)
{
    doc.Tree().Select(ItemOf({0}));
    ui.answers = {Answer::OthersToList};
    doc.OnPrehledVyber(false);

    EXPECT_EQ(ui.MessageLines(), std::vector<std::string>{Missing("900001")});
    EXPECT_EQ(ListedPaths(), (std::vector<std::string>{"Dům::Přízemí::Zeď 2", "Dům::Přízemí::Zeď 3"}));
}

TEST_F(ProposalMessages, ARowOfTheListSelectsItsElementAsAClickDoes)
{
    ui.answers = {Answer::OthersToList};
    doc.OnPrehledCelkem();
    ASSERT_EQ(ui.tables.size(), 1u);
    const TableDialog& list = ui.tables[0];
    ASSERT_TRUE(list.activated);
    ASSERT_EQ(ListedPaths()[1], "Dům::Přízemí::Zeď 3");

    list.activated(1);
    EXPECT_EQ(doc.Tree().Selected(), ItemOf({0, 2}));
    EXPECT_EQ(views.mainForm.editor, doc.Projekt()->Prvky[0]->Prvky[2].get());

    // An editor that refuses to close keeps its element selected.
    views.mainForm.mayClose = {false};
    list.activated(3);
    EXPECT_EQ(doc.Tree().Selected(), ItemOf({0, 2}));
    EXPECT_EQ(views.treeView.beeps, 1);

    list.activated(3);
    EXPECT_EQ(doc.Tree().Selected(), ItemOf({1}));
    EXPECT_EQ(views.mainForm.editor, doc.Projekt()->Prvky[1].get());

    // An element deleted since is not selected.
    doc.Tree().Delete(ItemOf({0}));
    list.activated(0);
    EXPECT_EQ(doc.Tree().Selected(), ItemOf({1}));
}

TEST_F(ProposalMessages, AFailedCalculationStillListsWhatItKeptAndReportsTheFailureInABox)
{
    auto& komin = static_cast<CTestPrvek&>(*doc.Projekt()->Prvky.at(1));
    komin.failAfterAdding = true;
    doc.Tree().Select(komin.hItem);
    ui.answers = {Answer::OthersToList};

    doc.OnPrehledVyber(false);

    EXPECT_EQ(ui.MessageLines(),
              (std::vector<std::string>{Missing("900004"), "Karno: Prvek selhal", "Chyba: CBelvoDoc::OnPrehled"}));
    EXPECT_EQ(ui.messages[1].buttons, MessageButtons::Ok) << "the failure is reported outside the calculation";
    EXPECT_EQ(ui.messages[2].buttons, MessageButtons::Ok);
    ASSERT_EQ(ui.tables.size(), 1u);
    EXPECT_EQ(ListedPaths(), std::vector<std::string>{"Dům::Komín"});
    EXPECT_TRUE(views.summaries.open.empty());
    EXPECT_EQ(ui.waitDepth, 0);
}

}  // namespace
}  // namespace belvo::test
