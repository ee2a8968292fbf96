// The form of shaped bricks laid as a wall: its fields and list of shaped bricks, the checks of
// the length, height and area that run only when a value changed, the heights offered when the
// height is not a whole number of courses, the list texts of openings and slants, saving with
// the final check of the area, a shaped brick the price list lacks, and back.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "materials/element_form_fixture.h"
#include "materials/tvarovky.h"
#include "materials/tvarovky_form.h"
#include "walls/okna.h"
#include "walls/zkoseni.h"

namespace belvo {
namespace {

using F = TvarovkyForm;

// The shaped brick "T" (Sirka 185: courses of 200 mm) and "T2" (Sirka 85: courses of 100 mm),
// an accessory of theirs and a wall brick that the list leaves out; a wall of shaped bricks
// 2 000 long and 1 000 high.
class TvarovkyFormTest : public test::ElementFormTest {
protected:
    TvarovkyFormTest()
    {
        Put("T", 501, 0, 185, 385, 120);
        Put("T2", 501, 0, 85, 385, 120);
        Put("TA", 501, 2, 185, 385, 120);
        Put("C", 1, 0, 300, 250, 249);
        tvarovky.hItem = 5;
        tvarovky.ObjCislo = "T";
        tvarovky.MaterialText = "T Materiál T ()";
        tvarovky.Delka = CCislo(2000);
        tvarovky.Vyska = CCislo(1000);
        tvarovky.Plocha = CCislo(2000000);
    }
    TvarovkyForm& OpenForm() { return Open<TvarovkyForm>(tvarovky); }

    CTvarovky tvarovky;
};

TEST_F(TvarovkyFormTest, OpensWithTheShapedBricksAndTheListsOfTheWall)
{
    auto opening = std::make_unique<COkna>();
    opening->Nazev = "Okno 1";
    opening->Sirka = CCislo(1000);
    opening->Vyska = CCislo(900);
    opening->Plocha = CCislo(900000);
    tvarovky.Otvory.push_back(std::move(opening));
    auto byArea = std::make_unique<COkna>();
    byArea->Nazev = "Otvor";
    byArea->Plocha = CCislo(400000);
    byArea->Pocet = CCislo(2);
    tvarovky.Otvory.push_back(std::move(byArea));
    auto slant = std::make_unique<CZkoseni>();
    slant->Nazev = "Zkoseni";
    slant->Delka = CCislo(600);
    slant->Vyska = CCislo(300);
    slant->Plocha = CCislo(90000);
    slant->Pocet = CCislo(2);
    tvarovky.Zkoseni.push_back(std::move(slant));
    auto rectangle = std::make_unique<CZkoseni>();
    rectangle->Nazev = "Roh";
    rectangle->Delka = CCislo(200);
    rectangle->Vyska = CCislo(100);
    rectangle->Plocha = CCislo(20000);
    tvarovky.Zkoseni.push_back(std::move(rectangle));

    OpenForm();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Název", "Materiál", "Délka [mm]", "Výška [mm]", "( Plocha [mm2] )",
                                                  "Otvory", "Zkosení"}));
    EXPECT_EQ(Entries(F::kMaterial), (std::vector<std::string>{"T Materiál T ()", "T2 Materiál T2 ()"}));
    EXPECT_EQ(form->Field(F::kMaterial).selected, 0);
    EXPECT_EQ(form->Field(F::kDelka).text, "2 000");
    EXPECT_EQ(form->Field(F::kPlocha).text, "2 000 000");
    EXPECT_EQ(form->Field(F::kOtvory).entries, (std::vector<std::string>{"Okno 1, 1000x900", "Otvor, 400000mm2; 2x"}));
    EXPECT_EQ(form->Field(F::kZkoseni).entries, (std::vector<std::string>{"Zkoseni, 90000mm2; 2x", "Roh, 200~100"}));
    EXPECT_EQ(form->Field(F::kOtvory).listButtons, (std::vector<std::string>{"přidat", "opravit", "odstranit"}));
    EXPECT_TRUE(form->Field(F::kOtvory).sectionBeside);
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(TvarovkyFormTest, APriceListWithoutShapedBricksRemovesTheElement)
{
    host.materials.Clear();
    Put("TA", 501, 2, 185, 385, 120);
    form = tvarovky.VytvorDialog(host);
    EXPECT_EQ(form->Open(), FormOutcome::Delete);
    EXPECT_EQ(host.ui.MessageLines(),
              std::vector<std::string>{"Chyba: Nahraný ceník neobsahuje žádný materiál vybraného druhu"});
}

TEST_F(TvarovkyFormTest, ChangedValuesAreCheckedAndGiveTheArea)
{
    struct Case {
        int field;
        const char* text;
        const char* message;  // null: accepted
        const char* plocha;   // the area afterwards
    };
    const Case cases[] = {
        {F::kDelka, "0", "Délka by měla být větší.", "2 000 000"},
        {F::kDelka, "", "Délka by měla být větší.", "2 000 000"},
        {F::kDelka, "3 000", nullptr, "3 000 000"},
        {F::kVyska, "0", "Výška by měla být větší.", "2 000 000"},
        {F::kVyska, "800", nullptr, "1 600 000"},
        // A wrong area is put back to length × height before the user is sent back.
        {F::kPlocha, "0", "Plocha by měla být větší.", "2 000 000"},
        {F::kPlocha, "-5", "Plocha by měla být větší.", "2 000 000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.field));
        ClearUi();
        OpenForm();
        EXPECT_EQ(Enter(c.field, c.text), c.message == nullptr);
        EXPECT_EQ(form->Field(F::kPlocha).text, c.plocha);
        if (c.message == nullptr) {
            EXPECT_TRUE(host.ui.messages.empty());
            continue;
        }
        EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{{c.message, "Validace", MessageIcon::Question}}));
        EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(c.field));
    }
}

TEST_F(TvarovkyFormTest, AValueThatDidNotChangeIsNotCheckedAgain)
{
    tvarovky.Delka = CCislo(0);
    tvarovky.Vyska = CCislo(1010);
    OpenForm();
    EXPECT_TRUE(Enter(F::kDelka, "0"));
    EXPECT_TRUE(Enter(F::kVyska, "1 010"));
    EXPECT_TRUE(host.ui.messages.empty());
    EXPECT_TRUE(host.ui.heightChoices.empty());
    // Once accepted, a length is not told again.
    EXPECT_TRUE(Enter(F::kDelka, "2 000"));
    EXPECT_TRUE(Enter(F::kDelka, "2 000"));
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(TvarovkyFormTest, AHeightOfNoWholeCoursesOffersTheNearestOnes)
{
    OpenForm();
    host.ui.heights = {3};  // 1 200
    EXPECT_TRUE(Enter(F::kVyska, "1 010"));
    ASSERT_EQ(host.ui.heightChoices.size(), 1u);
    const RecordedChoice& offer = host.ui.heightChoices[0];
    EXPECT_EQ(offer.title, "Validace");
    EXPECT_EQ(offer.prompt, "zadanou výšku nelze z daného materiálu seskládat, vyber výšku");
    EXPECT_EQ(offer.lines, (std::vector<std::string>{"   600 mm ", "   800 mm ", "  1000 mm ", "  1200 mm ",
                                                     "  1400 mm "}));
    EXPECT_EQ(offer.preselected, std::optional<std::size_t>(2));
    EXPECT_EQ(form->Field(F::kVyska).text, "1 200");
    EXPECT_EQ(form->Field(F::kPlocha).text, "2 400 000");
    // The chosen height is the accepted one: leaving it again asks nothing.
    EXPECT_TRUE(Enter(F::kVyska, "1 200"));
    EXPECT_EQ(host.ui.heightChoices.size(), 1u);

    // The courses are those of the shaped brick chosen now; whole courses are taken as they are.
    form->Field(F::kMaterial).selected = 1;
    EXPECT_TRUE(Enter(F::kVyska, "1 010"));
    ASSERT_EQ(host.ui.heightChoices.size(), 2u);
    EXPECT_EQ(host.ui.heightChoices[1].lines,
              (std::vector<std::string>{"   800 mm ", "   900 mm ", "  1000 mm ", "  1100 mm ", "  1200 mm "}));
    EXPECT_EQ(form->Field(F::kVyska).text, "1 000");  // the preselected line
    EXPECT_TRUE(Enter(F::kVyska, "700"));
    EXPECT_EQ(host.ui.heightChoices.size(), 2u);
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(TvarovkyFormTest, AnAreaOfItsOwnClearsLengthAndHeight)
{
    OpenForm();
    // The area as the field shows length × height is not one of its own.
    Enter(F::kDelka, "2 000,4");
    EXPECT_TRUE(Enter(F::kPlocha, form->Field(F::kPlocha).text));
    EXPECT_EQ(form->Field(F::kDelka).text, "2 000,4");

    EXPECT_TRUE(Enter(F::kPlocha, "500 000"));
    EXPECT_EQ(form->Field(F::kDelka).text, "0");
    EXPECT_EQ(form->Field(F::kVyska).text, "0");
    // The cleared values are the accepted ones now.
    EXPECT_TRUE(Enter(F::kDelka, "0"));
    EXPECT_TRUE(host.ui.messages.empty());
    ASSERT_EQ(form->Save(F::kDelka), FormOutcome::Done);
    EXPECT_EQ(tvarovky.Delka, CCislo(0));
    EXPECT_EQ(tvarovky.Vyska, CCislo(0));
    EXPECT_EQ(tvarovky.Plocha, CCislo(500000));
}

TEST_F(TvarovkyFormTest, TooSmallAnAreaAsksWhetherToDeleteTheElement)
{
    struct Case {
        const char* plocha;
        Answer answer;
        FormOutcome outcome;
        const char* question;  // null: saved without a question
    };
    const Case cases[] = {
        {"15 999", Answer::Ok, FormOutcome::Delete, "15999mm2 plochy být nemůže.\nZrušit položku ?"},
        {"15 999", Answer::Cancel, FormOutcome::Refused, "15999mm2 plochy být nemůže.\nZrušit položku ?"},
        {"16 000", Answer::Ok, FormOutcome::Done, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plocha);
        ClearUi();
        host.relabels.clear();
        tvarovky.Nazev = "Plot";
        OpenForm();
        Enter(F::kPlocha, c.plocha);
        host.ui.answers = {c.answer};
        EXPECT_EQ(form->Save(), c.outcome);
        EXPECT_EQ(tvarovky.Plocha, CCislo::Parse(c.plocha, host.separators));
        if (c.question == nullptr) {
            EXPECT_TRUE(host.ui.messages.empty());
            EXPECT_EQ(host.relabels, (std::vector<std::pair<TreeItem, std::string>>{{5, "Plot"}}));
        } else {
            EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{{c.question, "Validace", MessageIcon::Error,
                                                                       MessageButtons::OkCancel}}));
            EXPECT_TRUE(host.relabels.empty());
        }
    }

    // A new element without an area.
    CTvarovky nova;
    ClearUi();
    Open<TvarovkyForm>(nova);
    EXPECT_EQ(form->Save(), FormOutcome::Delete);
    EXPECT_EQ(host.ui.MessageLines(), std::vector<std::string>{"Validace: 0mm2 plochy být nemůže.\nZrušit položku ?"});
}

TEST_F(TvarovkyFormTest, SavingStoresTheFieldsAndTheChosenBrick)
{
    OpenForm();
    form->Field(F::kNazev).text = "Zídka";
    form->Field(F::kMaterial).selected = 1;
    Enter(F::kDelka, "4 000");
    Enter(F::kVyska, "600");
    ASSERT_EQ(form->Save(F::kVyska), FormOutcome::Done);
    EXPECT_EQ(tvarovky.Nazev, "Zídka");
    EXPECT_EQ(tvarovky.ObjCislo, "T2");
    EXPECT_EQ(tvarovky.MaterialText, "T2 Materiál T2 ()");
    EXPECT_EQ(tvarovky.Delka, CCislo(4000));
    EXPECT_EQ(tvarovky.Vyska, CCislo(600));
    EXPECT_EQ(tvarovky.Plocha, CCislo(2400000));
    EXPECT_EQ(host.relabels, (std::vector<std::pair<TreeItem, std::string>>{{5, "Zídka"}}));
    EXPECT_GT(host.modifications, 0);
}

TEST_F(TvarovkyFormTest, AShapedBrickThePriceListLacksIsShownAndKept)
{
    tvarovky.ObjCislo = "X";
    tvarovky.MaterialText = "X Stará tvarovka ()";
    OpenForm();
    EXPECT_EQ(form->Field(F::kMaterial).selected, -1);
    EXPECT_EQ(form->Field(F::kMaterial).missing, "X Stará tvarovka ()");
    // Without a brick there are no courses to offer.
    EXPECT_TRUE(Enter(F::kVyska, "1 010"));
    EXPECT_TRUE(host.ui.heightChoices.empty());
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(tvarovky.ObjCislo, "X");
    EXPECT_EQ(tvarovky.MaterialText, "X Stará tvarovka ()");
    EXPECT_EQ(tvarovky.Vyska, CCislo(1010));
}

TEST_F(TvarovkyFormTest, BackShowsTheElementAgain)
{
    OpenForm();
    Enter(F::kDelka, "3 000");
    form->Field(F::kMaterial).selected = 1;
    form->Back();
    EXPECT_EQ(form->Field(F::kDelka).text, "2 000");
    EXPECT_EQ(form->Field(F::kPlocha).text, "2 000 000");
    EXPECT_EQ(form->Field(F::kMaterial).selected, 0);
    // The length is the element's again: typing it is no change.
    EXPECT_TRUE(Enter(F::kDelka, "2 000"));
    EXPECT_EQ(tvarovky.Delka, CCislo(2000));
}

}  // namespace
}  // namespace belvo
