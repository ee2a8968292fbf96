// The form of brick facing strips: its fields with the corner boxes kept out of sight, the checks
// of the length, height and area that run only when a value changed, the heights offered in whole
// courses of the strip, the corners that an area of its own clears, saving with the final check of
// the area, a strip the price list lacks, and back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "materials/element_form_fixture.h"
#include "materials/pasky.h"
#include "materials/pasky_form.h"

namespace belvo {
namespace {

using F = PaskyForm;

// The strip "P" (71 × 240: courses of 75 mm, modular length 250) and "P2" (Sirka 112: courses of
// 125 mm), a corner piece of theirs; a facing 2 000 long and 1 050 high with both corners.
class PaskyFormTest : public test::ElementFormTest {
protected:
    PaskyFormTest()
    {
        Put("P", 504, 0, 71, 240, 14);
        Put("P2", 504, 0, 112, 240, 14);
        Put("PR", 504, 1, 71, 240, 14);
        pasky.hItem = 14;
        pasky.ObjCislo = "P";
        pasky.MaterialText = "P Materiál P ()";
        pasky.Delka = CCislo(2000);
        pasky.Vyska = CCislo(1050);
        pasky.Plocha = CCislo(2100000);
        pasky.Rohy = CPasky::kPrvniRoh | CPasky::kDruhyRoh;
    }
    PaskyForm& OpenForm() { return Open<PaskyForm>(pasky); }

    CPasky pasky;
};

TEST_F(PaskyFormTest, OpensWithTheStripsAndTheCornersOutOfSight)
{
    OpenForm();
    EXPECT_EQ(form->Title(), "Cihelný obklad");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Název", "Materiál", "Délka [mm]", "Výška [mm]", "( Plocha [mm2] )",
                                                  "první roh", "druhý roh", "Otvory", "Zkosení na koncích zdi"}));
    EXPECT_EQ(form->Field(F::kPrvniRoh).section, std::optional<std::string>("Rohy - výpočet doplňků"));
    EXPECT_EQ(Entries(F::kMaterial), (std::vector<std::string>{"P Materiál P ()", "P2 Materiál P2 ()"}));
    for (int corner : {F::kPrvniRoh, F::kDruhyRoh}) {
        EXPECT_FALSE(form->Field(corner).visible);
        EXPECT_TRUE(form->Field(corner).enabled);
        EXPECT_TRUE(form->Field(corner).checked);
    }
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(PaskyFormTest, ChangedValuesAreCheckedAndGiveTheArea)
{
    struct Case {
        int field;
        const char* text;
        const char* message;  // null: accepted
        const char* plocha;   // the area afterwards
    };
    const Case cases[] = {
        {F::kDelka, "-1", "Délka obkladu by měla být větší", "2 100 000"},
        {F::kDelka, "0", nullptr, "0"},
        {F::kDelka, "3 000", nullptr, "3 150 000"},
        {F::kVyska, "-75", "Výška obkladu by měla být větší.", "2 100 000"},
        {F::kVyska, "0", nullptr, "0"},
        {F::kVyska, "750", nullptr, "1 500 000"},
        // A wrong area is put back to length × height before the user is sent back.
        {F::kPlocha, "-1", "Plocha obkladu by měla být větší.", "2 100 000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.field));
        ClearUi();
        OpenForm();
        EXPECT_EQ(Enter(c.field, c.text), c.message == nullptr);
        EXPECT_EQ(form->Field(F::kPlocha).text, c.plocha);
        EXPECT_TRUE(host.ui.heightChoices.empty());
        if (c.message == nullptr) {
            EXPECT_TRUE(host.ui.messages.empty());
            continue;
        }
        EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{{c.message, "Validace", MessageIcon::Question}}));
        EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(c.field));
    }
}

TEST_F(PaskyFormTest, AHeightOfNoWholeCoursesOffersTheNearestOnes)
{
    OpenForm();
    EXPECT_TRUE(Enter(F::kVyska, "1 000"));
    ASSERT_EQ(host.ui.heightChoices.size(), 1u);
    EXPECT_EQ(host.ui.heightChoices[0].prompt, "zadanou výšku nelze z daného materiálu seskládat, vyber výšku");
    EXPECT_EQ(host.ui.heightChoices[0].lines,
              (std::vector<std::string>{"   825 mm ", "   900 mm ", "   975 mm ", "  1050 mm ", "  1125 mm "}));
    EXPECT_EQ(host.ui.heightChoices[0].preselected, std::optional<std::size_t>(2));
    EXPECT_EQ(form->Field(F::kVyska).text, "975");
    EXPECT_EQ(form->Field(F::kPlocha).text, "1 950 000");

    // The courses of the strip chosen now: 125 mm.
    form->Field(F::kMaterial).selected = 1;
    host.ui.heights = {4};
    EXPECT_TRUE(Enter(F::kVyska, "1 100"));
    ASSERT_EQ(host.ui.heightChoices.size(), 2u);
    EXPECT_EQ(host.ui.heightChoices[1].lines,
              (std::vector<std::string>{"   750 mm ", "   875 mm ", "  1000 mm ", "  1125 mm ", "  1250 mm "}));
    EXPECT_EQ(form->Field(F::kVyska).text, "1 250");
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(PaskyFormTest, AnAreaOfItsOwnTakesTheCornersAway)
{
    OpenForm();
    EXPECT_TRUE(Enter(F::kPlocha, "1 000 000"));
    EXPECT_EQ(form->Field(F::kDelka).text, "0");
    EXPECT_EQ(form->Field(F::kVyska).text, "0");
    for (int corner : {F::kPrvniRoh, F::kDruhyRoh}) {
        EXPECT_FALSE(form->Field(corner).checked);
        EXPECT_FALSE(form->Field(corner).enabled);
    }
    ASSERT_EQ(form->Save(F::kPlocha), FormOutcome::Done);
    EXPECT_EQ(pasky.Rohy, 0);
    EXPECT_EQ(pasky.Delka, CCislo(0));
    EXPECT_EQ(pasky.Plocha, CCislo(1000000));

    // Opened again the corners stay disabled; a length makes them available again.
    OpenForm();
    EXPECT_FALSE(form->Field(F::kPrvniRoh).enabled);
    EXPECT_TRUE(Enter(F::kDelka, "2 000"));
    EXPECT_TRUE(form->Field(F::kPrvniRoh).enabled);
    EXPECT_TRUE(form->Field(F::kDruhyRoh).enabled);
}

TEST_F(PaskyFormTest, TheCornersAreSavedAsTheirBits)
{
    struct Case {
        bool prvni;
        bool druhy;
        std::int32_t rohy;
    };
    const Case cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
    for (const Case& c : cases) {
        OpenForm();
        form->Field(F::kPrvniRoh).checked = c.prvni;
        form->Field(F::kDruhyRoh).checked = c.druhy;
        ASSERT_EQ(form->Save(), FormOutcome::Done);
        EXPECT_EQ(pasky.Rohy, c.rohy);
        // And come back from the element.
        form->Back();
        EXPECT_EQ(form->Field(F::kPrvniRoh).checked, c.prvni);
        EXPECT_EQ(form->Field(F::kDruhyRoh).checked, c.druhy);
    }
}

TEST_F(PaskyFormTest, TooSmallAnAreaAsksWhetherToDeleteTheElement)
{
    for (const auto& [answer, outcome] : {std::pair{Answer::Ok, FormOutcome::Delete},
                                          std::pair{Answer::Cancel, FormOutcome::Refused}}) {
        ClearUi();
        OpenForm();
        Enter(F::kDelka, "0");
        host.ui.answers = {answer};
        EXPECT_EQ(form->Save(), outcome);
        EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{{"0mm2 plochy být nemůže.\nZrušit položku ?",
                                                                   "Validace", MessageIcon::Error,
                                                                   MessageButtons::OkCancel}}));
        EXPECT_EQ(pasky.Delka, CCislo(0));
        EXPECT_TRUE(host.relabels.empty());
    }
    // With an area it saves and the tree shows the new name.
    pasky.Delka = CCislo(2000);
    pasky.Plocha = CCislo(2100000);
    ClearUi();
    OpenForm();
    form->Field(F::kNazev).text = "Obklad štítu";
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(host.relabels, (std::vector<std::pair<TreeItem, std::string>>{{14, "Obklad štítu"}}));
}

TEST_F(PaskyFormTest, AStripThePriceListLacksIsShownAndKept)
{
    pasky.ObjCislo = "X";
    pasky.MaterialText = "X Starý pásek ()";
    OpenForm();
    EXPECT_EQ(form->Field(F::kMaterial).missing, "X Starý pásek ()");
    EXPECT_TRUE(Enter(F::kVyska, "1 000"));  // no strip, no courses to offer
    EXPECT_TRUE(host.ui.heightChoices.empty());
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(pasky.ObjCislo, "X");
    EXPECT_EQ(pasky.MaterialText, "X Starý pásek ()");
    EXPECT_EQ(pasky.Plocha, CCislo(2000000));
}

TEST_F(PaskyFormTest, BackShowsTheElementAgain)
{
    OpenForm();
    Enter(F::kPlocha, "500 000");
    form->Back();
    EXPECT_EQ(form->Field(F::kDelka).text, "2 000");
    EXPECT_EQ(form->Field(F::kVyska).text, "1 050");
    EXPECT_TRUE(form->Field(F::kPrvniRoh).checked);
    EXPECT_TRUE(form->Field(F::kPrvniRoh).enabled);
    EXPECT_TRUE(Enter(F::kVyska, "1 050"));
    EXPECT_TRUE(host.ui.heightChoices.empty());
}

}  // namespace
}  // namespace belvo
