// The messages of a calculation: shown one box each until the user chooses "Ostatní do seznamu",
// then kept with the path of the element that raised them, while questions are still asked; and
// the table that lists the kept ones.
#include "model/calc_messages.h"

#include <gtest/gtest.h>

#include "catalogue/material_list.h"
#include "model/projekt.h"
#include "proposal/navrh.h"
#include "settings/memory_settings_store.h"
#include "support/fixture_element.h"
#include "support/scripted_ui.h"
#include "support/tree_builder.h"

namespace belvo {
namespace {

using test::AddChild;
using test::CTestPrvek;
using test::Group;

// An element that lacks its material, so that its calculation raises one message.
std::unique_ptr<CTestPrvek> Lacking(std::string name, const std::string& objCislo, TreeItem item)
{
    // The element contributes quantity 1 of `objCislo`, and the fixture's `materials` list is
    // never filled, so its calculation cannot find that number and raises exactly one message.
    auto element = std::make_unique<CTestPrvek>(std::move(name), std::vector<CTestPrvek::Contribution>{{objCislo, CCislo(1)}});
    element->hItem = item;
    return element;
}

// The calculation's text keeps a line break before "nenalezen"; the table test below expects such
// breaks flattened to spaces.
std::string Missing(const std::string& objCislo) { return "Material s obj.číslem " + objCislo + "\nnenalezen v číselníku"; }

// "Dům\nBrno" (item 1) holding "Přízemí" (item 2) with "Zeď 1" (item 3) and "Zeď 2" (item 4),
// then "Komín" (item 5) holding "Okno", which has no item of its own. Each of the four lacks its
// own material.
class CalcMessages : public ::testing::Test {
protected:
    CalcMessages()
    {
        projekt.Nazev = "Dům\nBrno";
        projekt.hItem = 1;
        CPrvek& prizemi = AddChild(projekt, Group("Přízemí"));
        prizemi.hItem = 2;
        AddChild(prizemi, Lacking("Zeď 1", "100001", 3));
        AddChild(prizemi, Lacking("Zeď 2", "100002", 4));
        CPrvek& komin = AddChild(projekt, Lacking("Komín", "100003", 5));
        // "Okno" has no tree item, so its message carries item 5, the item of "Komín", the nearest
        // enclosing element that has one.
        AddChild(komin, Lacking("Okno", "100004", kNoTreeItem));
    }

    // The whole project's calculation through the gathering Ui, as the document runs it.
    void Compute()
    {
        // Passing `&walk` lets the calculation push and pop elements, so the gathering Ui can
        // stamp each kept message with the current path.
        CalcContext context{gathering, settings, Separators{}, &walk};
        CNavrh navrh;
        projekt.VypocetPolozek(navrh, materials, "", context);
        // Every element the calculation entered must have been left again, or later paths would
        // start from a stale position.
        EXPECT_EQ(walk, CalcWalk{&projekt}) << "the walk is back at its start";
    }

    ScriptedUi user;
    MemorySettingsStore settings;
    CMaterialList materials;
    CProjekt projekt;
    // Declared before `gathering`, which is built from it, so the walk already exists when the
    // gathering Ui is constructed.
    CalcWalk walk{&projekt};
    GatheringUi gathering{user, walk};
};

TEST_F(CalcMessages, TheBoxesOfferTheListUntilTheUserChoosesIt)
{
    // All four messages in walk order; paths begin with "Dům", the first line of the project name
    // "Dům\nBrno", and each box offers the list button.
    const std::vector<CalcMessage> all = {
        {"Dům::Přízemí::Zeď 1", "Chyba", Missing("100001"), MessageIcon::Warning, 3},
        {"Dům::Přízemí::Zeď 2", "Chyba", Missing("100002"), MessageIcon::Warning, 4},
        {"Dům::Komín", "Chyba", Missing("100003"), MessageIcon::Warning, 5},
        {"Dům::Komín::Okno", "Chyba", Missing("100004"), MessageIcon::Warning, 5},
    };
    struct Case {
        const char* name;
        std::deque<Answer> answers;
        std::size_t boxes;  // the first ones shown; the rest are kept
    };
    // An empty answer queue leaves every box at OK, so all four are shown and nothing is kept.
    const Case cases[] = {
        {"OK at every box", {}, 4},
        {"the list at the first box", {Answer::OthersToList}, 1},
        {"the list at a later box", {Answer::Ok, Answer::Ok, Answer::OthersToList}, 3},
        {"the list at the last box", {Answer::Ok, Answer::Ok, Answer::Ok, Answer::OthersToList}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new ScriptedUi and a new GatheringUi per case keep the previous case's recorded
        // messages, answers and gathering state from leaking in.
        user = ScriptedUi();
        user.answers = c.answers;
        GatheringUi fresh(user, walk);
        CalcContext context{fresh, settings, Separators{}, &walk};
        CNavrh navrh;
        projekt.VypocetPolozek(navrh, materials, "", context);

        ASSERT_EQ(user.messages.size(), c.boxes);
        for (std::size_t i = 0; i < c.boxes; ++i) {
            EXPECT_EQ(user.messages[i],
                      (RecordedMessage{all[i].text, "Chyba", MessageIcon::Warning, MessageButtons::OkOthersToList}));
        }
        // The kept messages are exactly those after the boxes shown; for example, choosing the
        // list at the third box keeps only "Dům::Komín::Okno".
        EXPECT_EQ(fresh.Kept(), std::vector<CalcMessage>(all.begin() + static_cast<std::ptrdiff_t>(c.boxes), all.end()));
        // Gathering is on only when the final box shown received OthersToList; at the last box
        // that leaves the list empty, while OK everywhere leaves gathering off.
        EXPECT_EQ(fresh.Gathering(), c.answers.size() == c.boxes && c.answers.back() == Answer::OthersToList);
    }
}

TEST_F(CalcMessages, QuestionsAreAskedAndTheRestGoesToTheUserAsItIs)
{
    // The first answer turns gathering on; No, Cancel and Retry are then consumed by the three
    // questions, which still reach the user.
    user.answers = {Answer::OthersToList, Answer::No, Answer::Cancel, Answer::Retry};
    user.choices = {std::size_t{1}};
    // The box that switches to the list still reports OK to the calculation.
    EXPECT_EQ(gathering.Message("první", "Zeď 1", MessageIcon::Warning), Answer::Ok);
    ASSERT_TRUE(gathering.Gathering());

    EXPECT_EQ(gathering.Message("Pokračovat?", "Otázka", MessageIcon::Question, MessageButtons::YesNo), Answer::No);
    EXPECT_EQ(gathering.Message("Přepsat?", "Otázka", MessageIcon::Question, MessageButtons::OkCancel), Answer::Cancel);
    EXPECT_EQ(gathering.Message("Znovu?", "Síť", MessageIcon::Error, MessageButtons::RetryCancel), Answer::Retry);
    // A plain message after gathering began is kept rather than shown, with the path "Dům" because
    // the walk stands at the project.
    EXPECT_EQ(gathering.Message("druhá", "Zeď 2", MessageIcon::Information), Answer::Ok);
    // List choices, tables and waits are not gathered; they pass through to the user, who returns
    // the scripted choice 1.
    EXPECT_EQ(gathering.ChooseFromList("Výběr alternativního materiálu", "", {"a", "b"}, 0), std::optional<std::size_t>(1));
    gathering.ShowTable(TableDialog{.title = "Tabulka"});
    gathering.BeginWait();

    EXPECT_EQ(user.MessageLines(),
              (std::vector<std::string>{"Zeď 1: první", "Otázka: Pokračovat?", "Otázka: Přepsat?", "Síť: Znovu?"}));
    EXPECT_EQ(user.messages[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(user.messages[2].buttons, MessageButtons::OkCancel);
    ASSERT_EQ(gathering.Kept().size(), 1u);
    EXPECT_EQ(gathering.Kept()[0].text, "druhá");
    EXPECT_EQ(gathering.Kept()[0].path, "Dům");
    EXPECT_EQ(gathering.Kept()[0].icon, MessageIcon::Information);
    EXPECT_EQ(user.listChoices.size(), 1u);
    ASSERT_EQ(user.tables.size(), 1u);
    EXPECT_EQ(user.tables[0].title, "Tabulka");
    EXPECT_EQ(user.waitDepth, 1);
    // Balances the BeginWait above after its depth was checked.
    gathering.EndWait();
}

TEST_F(CalcMessages, AFailureIsNamedByTheElementThatReportsItAndTheWalkGoesOn)
{
    // "Zeď 2" fails after its message; its group reports the failure, and "Komín" after the group
    // is named from the project again.
    static_cast<CTestPrvek&>(*projekt.Prvky[0]->Prvky[1]).failAfterAdding = true;
    // Choosing the list at the first box shows only "Zeď 1" and keeps every later message.
    user.answers = {Answer::OthersToList};
    Compute();

    std::vector<std::string> kept;
    for (const CalcMessage& m : gathering.Kept()) kept.push_back(m.path + " | " + m.caption + ": " + m.text);
    // The failure appears as two messages under the group's path, and the walk carries on to
    // "Komín" and "Okno".
    EXPECT_EQ(kept, (std::vector<std::string>{
                        "Dům::Přízemí::Zeď 2 | Chyba: " + Missing("100002"),
                        "Dům::Přízemí | Karno: Prvek selhal",
                        "Dům::Přízemí | Přízemí: CSkupina::VypocetPolozek",
                        "Dům::Komín | Chyba: " + Missing("100003"),
                        "Dům::Komín::Okno | Chyba: " + Missing("100004"),
                    }));
}

TEST_F(CalcMessages, AWalkThatStartsInsideTheTreeNamesTheWholePath)
{
    ProjectTree tree;
    projekt.VlozDoStromu(tree, kNoTreeItem);
    CPrvek& prizemi = *projekt.Prvky[0];
    CPrvek& zed = *prizemi.Prvky[1];
    // CestaKPolozce rebuilds the walk from the project down to the element owning the item.
    EXPECT_EQ(CestaKPolozce(tree, zed.hItem), (CalcWalk{&projekt, &prizemi, &zed}));
    EXPECT_EQ(CestaVypoctu(CestaKPolozce(tree, zed.hItem)), "Dům::Přízemí::Zeď 2");
    EXPECT_EQ(CestaKPolozce(tree, projekt.hItem), CalcWalk{&projekt});
    // No item, or an item the tree does not hold, yields an empty walk.
    EXPECT_TRUE(CestaKPolozce(tree, kNoTreeItem).empty());
    EXPECT_TRUE(CestaKPolozce(tree, 999).empty());
    // An empty walk gives an empty path.
    EXPECT_EQ(CestaVypoctu({}), "");
}

TEST_F(CalcMessages, TheListShowsOneLinePerMessageAndARowLeadsToItsElement)
{
    const std::vector<CalcMessage> messages = {
        {"Dům::Komín", "Chyba", "Material s obj.číslem 1\nnenalezen\tv číselníku", MessageIcon::Warning, 5},
        {"Dům", "Karno", "Prvek selhal", MessageIcon::Error, kNoTreeItem},
        {"Dům::Přízemí", "Přízemí", "CSkupina::VypocetPolozek", MessageIcon::None, 2},
    };
    std::vector<TreeItem> selected;
    // The handler records which tree item each activated row leads to.
    const TableDialog table = CalcMessagesTable(messages, [&](TreeItem item) { selected.push_back(item); });

    EXPECT_EQ(table.title, "Ostatní zprávy výpočtu");
    ASSERT_EQ(table.columns.size(), 4u);
    std::vector<std::string> headers;
    for (const TableDialog::Column& column : table.columns) {
        headers.push_back(column.header);
        EXPECT_GT(column.width, 1);
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"Druh", "Prvek", "Titulek", "Zpráva"}));
    // Icons become a kind word (Warning → "Varování", Error → "Chyba", None → empty), and the
    // newline and tab in the text become spaces.
    EXPECT_EQ(table.rows, (std::vector<std::vector<std::string>>{
                              {"Varování", "Dům::Komín", "Chyba", "Material s obj.číslem 1 nenalezen v číselníku"},
                              {"Chyba", "Dům", "Karno", "Prvek selhal"},
                              {"", "Dům::Přízemí", "Přízemí", "CSkupina::VypocetPolozek"},
                          }));
    EXPECT_EQ(table.rowIcons, (std::vector<MessageIcon>{MessageIcon::Warning, MessageIcon::Error, MessageIcon::None}));
    // Filtering covers element, caption and message but not the kind column.
    EXPECT_EQ(table.filterColumns, (std::vector<std::size_t>{1, 2, 3}));

    ASSERT_TRUE(table.activated);
    table.activated(2);
    table.activated(1);  // no element: nothing to select
    table.activated(0);
    table.activated(3);  // past the rows
    // Row 2 gives item 2, row 1 has no item and calls nothing, row 0 gives 5, and row 3 is past
    // the rows and ignored, leaving {2, 5}.
    EXPECT_EQ(selected, (std::vector<TreeItem>{2, 5}));

    // A null handler leaves `activated` empty, so rows cannot be activated.
    EXPECT_FALSE(CalcMessagesTable(messages, nullptr).activated) << "without a handler rows lead nowhere";
}

}  // namespace
}  // namespace belvo
