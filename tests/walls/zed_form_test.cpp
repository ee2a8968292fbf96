// The wall's form: the thickness check with its list of valid thicknesses, the brick list, the
// thermal-mortar default, the course composition and the heights offered when it cannot be
// built, the growing length and height limits, the lists of openings, slants and plinth
// sections, and saving (the covered wall, the relabel, the lintel pieces that follow the brick).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "materials/kusy.h"
#include "model/drawing.h"
#include "support/recording_form_host.h"
#include "walls/wall_fixture.h"
#include "walls/zed.h"
#include "walls/zed_form.h"

namespace belvo {
namespace {

using test::AddOpening;
using test::AddPlinth;
using test::Material;

// The price list of these tests: the base brick "B" of family 7 (300 thick, module 250), its
// brick of reduced height "R" (module 170, only when asked), a plinth brick "S" (module 250), and
// a 365 brick "T" of family 9.
class ZedFormTest : public ::testing::Test {
protected:
    void PutBricks(bool withReduced)
    {
        host.materials.Append(Material("B", 1, 0, 300, 250, 249, "7"));
        if (withReduced) host.materials.Append(Material("R", 1, 2, 300, 250, 165, "7"));
        host.materials.Append(Material("S", 1, 0, 300, 250, 238, "8"));
        host.materials.Append(Material("T", 1, 0, 365, 250, 249, "9"));
    }

    // A wall of "B", 300 thick, as the fixture builds it, with its brick's entry text.
    CZed& MakeWall(int delka, int vyska)
    {
        // The fixture's wall gets the entry text of brick "B", so the form finds it in the price
        // list on opening; test ABrickMissing... overwrites this text to hit the other path.
        zed = test::Wall(300, delka, vyska);
        zed->MaterialText = "B Materiál B ()";
        return *zed;
    }

    // Builds the form on the current wall and the shared host, and opens it. Each test calls this
    // after setting up the price list and the wall, because opening reads both.
    ZedForm& OpenForm()
    {
        form = std::make_unique<ZedForm>(*zed, host);
        // The runner is set before Open, so every sub form the form starts goes through here. Each
        // sub form's title is recorded, the sub form is opened, and the form sees confirmSubForms
        // as the user's OK or Cancel.
        form->SetFormRunner([this](FormModel& sub) {
            subForms.push_back(sub.Title());
            sub.Open();
            return confirmSubForms;
        });
        // Opening must finish with Done in every test; a failure here is reported but the test
        // still goes on.
        EXPECT_EQ(form->Open(), FormOutcome::Done);
        return *form;
    }

    // A fresh price list, user and settings for the next case of a table.
    void Reset()
    {
        // The old form, which holds the wall and host, is dropped before the host's state is
        // replaced. The wall itself and subForms are not reset here, so each case builds its own
        // wall and clears subForms when it counts them.
        form.reset();
        host.materials.Clear();
        host.ui = ScriptedUi{};
        host.settings = MemorySettingsStore{};
        host.relabels.clear();
        host.modifications = 0;
    }

    // Types the text into one field and runs only that field's check. The result is the check's
    // verdict: false keeps the user in the field.
    bool Enter(int id, const std::string& text)
    {
        form->Field(id).text = text;
        return form->Validate(id);
    }

    // Scripted user answers, settings, the price list and a record of relabels and modification
    // counts, shared by the form and the assertions.
    test::RecordingFormHost host;
    std::unique_ptr<CZed> zed;
    std::unique_ptr<ZedForm> form;
    std::vector<std::string> subForms;
    // Read by the runner on every sub form, so it can be flipped between two button presses.
    bool confirmSubForms = true;
};

TEST_F(ZedFormTest, OpensWithTheWallsValuesAndBrick)
{
    PutBricks(false);
    MakeWall(5000, 2500);
    ZedForm& f = OpenForm();
    EXPECT_EQ(f.Field(ZedForm::kSirka).text, "300");
    // Lengths are shown with a space between thousands, so 5000 reads "5 000".
    EXPECT_EQ(f.Field(ZedForm::kDelka).text, "5 000");
    ASSERT_NE(f.SelectedMaterial(ZedForm::kMaterial), nullptr);
    EXPECT_EQ(f.SelectedMaterial(ZedForm::kMaterial)->ObjCislo, "B");
    // Only the bricks of type 0 of the wall's thickness are offered.
    EXPECT_EQ(f.Field(ZedForm::kMaterial).materials.size(), 2u);
    EXPECT_TRUE(host.ui.messages.empty());
    // The sketch follows the form from the start.
    ASSERT_NE(f.Field(ZedForm::kNakres).drawing, nullptr);
    // The sketch's right edge is the wall length, 5000.
    EXPECT_EQ(f.Field(ZedForm::kNakres).drawing->right, 5000);
}

TEST_F(ZedFormTest, ABrickMissingFromThePriceListIsToldAndTheFirstOneTaken)
{
    PutBricks(false);
    // "X" is not in the price list, so opening warns once and falls back to the first offered
    // brick.
    MakeWall(5000, 2500).MaterialText = "X Zmizelá cihla ()";
    ZedForm& f = OpenForm();
    EXPECT_EQ(host.ui.MessageLines(), std::vector<std::string>{"Pozor: vybraný materiál neexistuje v aktuálním ceníku"});
    EXPECT_EQ(f.Field(ZedForm::kMaterial).selected, 0);
}

TEST_F(ZedFormTest, CourseCompositionTexts)
{
    struct Case {
        int height;
        bool reduced;
        int bottomCourses;
        int topCourses;
        const char* shown;
    };
    // Heights divide by the 250 module and plinth courses replace base courses one for one. So
    // 2500 gives 10 courses, or D2 plus 8. 2670 is 10×250 + 170, giving "(10+1n)", and 2840 is
    // 2500 + 2×170. With two bottom and one top course, 10 − 3 leaves 7.
    const Case cases[] = {
        {2500, false, 0, 0, "(10)"},       {2500, false, 2, 0, "(D2)+(8)"},
        {2670, true, 0, 0, "(10+1n)"},     {2840, true, 0, 0, "(10+2n)"},
        {2500, false, 2, 1, "(D2)+(7)+(H1)"}, {2670, true, 2, 0, "(D2)+(8+1n)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Each case needs its own price list, because only some cases add the reduced brick R.
        Reset();
        PutBricks(c.reduced);
        // The wall starts at 1000, and the case height is typed in afterwards, so the composition
        // comes from validating that height.
        MakeWall(5000, 1000);
        if (c.bottomCourses > 0) AddPlinth(*zed, "S", c.bottomCourses, kSoklDolni);
        if (c.topCourses > 0) AddPlinth(*zed, "S", c.topCourses, kSoklHorni);
        OpenForm();
        EXPECT_TRUE(Enter(ZedForm::kVyska, std::to_string(c.height)));
        EXPECT_EQ(form->Field(ZedForm::kSkladba).text, c.shown);
        // Every height in the table can be built, so no height offer and no message may appear.
        EXPECT_TRUE(host.ui.heightChoices.empty());
        EXPECT_TRUE(host.ui.messages.empty());
    }
}

TEST_F(ZedFormTest, AHeightThatCannotBeBuiltOffersTheNearestOnes)
{
    PutBricks(false);
    MakeWall(5000, 1000);
    OpenForm();
    host.ui.heights = {2};  // the third line in text order: 2750
    // 2510 is not a multiple of 250. The offer lists 2250 and 2500 below it and 2750 and 3000
    // above it, and the check still passes once a line is picked.
    EXPECT_TRUE(Enter(ZedForm::kVyska, "2510"));
    ASSERT_EQ(host.ui.heightChoices.size(), 1u);
    const RecordedChoice& offer = host.ui.heightChoices[0];
    EXPECT_EQ(offer.prompt, "zadanou výšku nelze z daného materiálu seskládat, vyber výšku");
    EXPECT_EQ(offer.lines, (std::vector<std::string>{
                               "  2250 mm  ( 9 vrstev základní výšky 250 mm )",
                               "  2500 mm  ( 10 vrstev základní výšky 250 mm )",
                               "  2750 mm  ( 11 vrstev základní výšky 250 mm )",
                               "  3000 mm  ( 12 vrstev základní výšky 250 mm )",
                           }));
    // 2500 is preselected because it is the highest height not above 2510.
    EXPECT_EQ(offer.preselected, 1u);  // 2500, the highest not above 2510
    // The picked line replaces the typed height, and the composition follows: 2750 / 250 = 11.
    EXPECT_EQ(form->Field(ZedForm::kVyska).text, "2 750");
    EXPECT_EQ(form->Field(ZedForm::kSkladba).text, "(11)");
}

TEST_F(ZedFormTest, WithAReducedBrickTheOfferHasItsCoursesToo)
{
    PutBricks(true);
    MakeWall(5000, 1000);
    OpenForm();
    EXPECT_TRUE(Enter(ZedForm::kVyska, "2510"));
    ASSERT_EQ(host.ui.heightChoices.size(), 1u);
    const std::vector<std::string>& lines = host.ui.heightChoices[0].lines;
    // With R present, the offer also holds heights that mix base courses with reduced ones, which
    // raises the count of lines to 12.
    EXPECT_EQ(lines.size(), 12u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  2670 mm  ( 10 zákl. výšky 250 mm, 1 snížená výška 170 mm )"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  2840 mm  ( 10 zákl. výšky 250 mm, 2 snížené výšky 170 mm )"),
              lines.end());
}

TEST_F(ZedFormTest, LongWallsAndHighWallsAreConfirmedOnceAndTheLimitGrows)
{
    struct Step {
        int field;
        const char* value;
        Answer answer;
        bool asked;
        bool accepted;
    };
    // The steps run in order on one form, so each step depends on the ones before it. 25000 is
    // confirmed once; after that 24000 is below the accepted length and is not asked. 26000 is
    // asked again: Cancel refuses it and Ok accepts it, and 20000 then passes quietly. Height
    // works the same way from 3250.
    const Step steps[] = {
        {ZedForm::kDelka, "25000", Answer::Ok, true, true},
        {ZedForm::kDelka, "24000", Answer::Ok, false, true},
        {ZedForm::kDelka, "26000", Answer::Cancel, true, false},
        {ZedForm::kDelka, "26000", Answer::Ok, true, true},
        {ZedForm::kDelka, "20000", Answer::Ok, false, true},
        {ZedForm::kVyska, "3250", Answer::Cancel, true, false},
        {ZedForm::kVyska, "3250", Answer::Ok, true, true},
        {ZedForm::kVyska, "3000", Answer::Ok, false, true},
    };
    PutBricks(false);
    MakeWall(5000, 2500);
    OpenForm();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value);
        host.ui.messages.clear();
        // One scripted answer per step, used only if the form asks.
        host.ui.answers = {step.answer};
        EXPECT_EQ(Enter(step.field, step.value), step.accepted);
        ASSERT_EQ(host.ui.messages.size(), step.asked ? 1u : 0u);
        if (step.asked) {
            EXPECT_EQ(host.ui.messages[0].text, step.field == ZedForm::kDelka
                                                    ? "zadaná délka je velmi vysoká, pokračovat ?"
                                                    : "zadaná výška je velmi vysoká, pokračovat ?");
            EXPECT_EQ(host.ui.messages[0].buttons, MessageButtons::OkCancel);
        }
    }
}

TEST_F(ZedFormTest, FieldChecksAndTheirMessages)
{
    struct Case {
        int field;
        const char* value;
        const char* message;  // null: accepted
        const char* shownAfter;
    };
    // The cases share one form and run in order. Only the count field is rewritten after a
    // refusal: both "0" and "" become "1". The other refused fields keep what was typed.
    const Case cases[] = {
        {ZedForm::kNazev, "", "hodnota musí být vyplněna", ""},
        {ZedForm::kPocet, "0", "počet zdí nemůže být menší než 1", "1"},
        {ZedForm::kPocet, "", "počet zdí nemůže být menší než 1", "1"},
        {ZedForm::kPocet, "3", nullptr, "3"},
        {ZedForm::kDelka, "0", "délka zdi by mohla být větší", "0"},
        {ZedForm::kDelka, "", "délka zdi by mohla být větší", ""},
        {ZedForm::kVyska, "-250", "taková být výška nemůže ?!", "-250"},
        {ZedForm::kVnitrniRohy, "-1", "počet vnitřních rohů snad není záporný", "-1"},
        {ZedForm::kRohy135, "-2", "počet vnitřních rohů 135 snad není záporný", "-2"},
        {ZedForm::kRohy135, "2", nullptr, "2"},
    };
    PutBricks(false);
    MakeWall(5000, 2500);
    OpenForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        host.ui.messages.clear();
        EXPECT_EQ(Enter(c.field, c.value), c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(host.ui.messages.size(), 1u);
            EXPECT_EQ(host.ui.messages[0].text, c.message);
            EXPECT_EQ(host.ui.messages[0].caption, "Validace");
        } else {
            EXPECT_TRUE(host.ui.messages.empty());
        }
        EXPECT_EQ(form->Field(c.field).text, c.shownAfter);
    }
}

TEST_F(ZedFormTest, AThicknessWithoutBricksOffersTheValidOnes)
{
    PutBricks(false);
    MakeWall(5000, 2500);
    OpenForm();
    // The answer index 1 picks the second line, 365.
    host.ui.choices = {1};
    // No brick is 310 thick. The offer lists each thickness of the price list once, 300 (from B
    // and S) and 365 (from T), and the check passes with the chosen value.
    EXPECT_TRUE(Enter(ZedForm::kSirka, "310"));
    ASSERT_EQ(host.ui.listChoices.size(), 1u);
    EXPECT_EQ(host.ui.listChoices[0].title, "Validace");
    EXPECT_EQ(host.ui.listChoices[0].prompt, "špatně zadná šířka zdi, vyber platnou hodnotu");
    EXPECT_EQ(host.ui.listChoices[0].lines, (std::vector<std::string>{"  300", "  365"}));
    EXPECT_EQ(form->Field(ZedForm::kSirka).text, "365");
    // The brick list now holds the bricks of the new thickness, the first one selected, and the
    // user is sent to it.
    ASSERT_EQ(form->Field(ZedForm::kMaterial).materials.size(), 1u);
    EXPECT_EQ(form->SelectedMaterial(ZedForm::kMaterial)->ObjCislo, "T");
    EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(ZedForm::kMaterial));
    // The same thickness again changes nothing and sends nobody anywhere.
    EXPECT_TRUE(form->Validate(ZedForm::kSirka));
    EXPECT_EQ(form->TakeFocusRequest(), std::nullopt);
    // Refusing the choice keeps the user in the field.
    host.ui.choices = {std::nullopt};
    EXPECT_FALSE(Enter(ZedForm::kSirka, "999"));
}

TEST_F(ZedFormTest, AnEmptyPriceListAcceptsAnyThickness)
{
    MakeWall(5000, 2500);
    OpenForm();
    // With no bricks there are no valid thicknesses to offer, so any value passes without a
    // question.
    EXPECT_TRUE(Enter(ZedForm::kSirka, "310"));
    EXPECT_TRUE(host.ui.listChoices.empty());
}

TEST_F(ZedFormTest, AHeightBeforeABrickSendsTheUserBack)
{
    PutBricks(false);
    // A default wall has no thickness and no brick text, which is the state this test needs.
    zed = std::make_unique<CZed>();
    zed->Nazev = "Zeď";
    OpenForm();
    // No thickness accepted yet: back to the thickness.
    EXPECT_TRUE(Enter(ZedForm::kVyska, "2500"));
    EXPECT_EQ(form->Field(ZedForm::kVyska).text, "0");
    EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(ZedForm::kSirka));
    // A thickness without choosing a brick: to the brick list.
    EXPECT_TRUE(Enter(ZedForm::kSirka, "300"));
    // Discards the focus request that the thickness change made, so the next assertion sees only
    // the height's request.
    form->TakeFocusRequest();
    EXPECT_TRUE(Enter(ZedForm::kVyska, "2500"));
    EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(ZedForm::kMaterial));
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(ZedFormTest, ThermalMortarDefaultForThickNewWalls)
{
    struct Case {
        const char* setting;
        const char* thickness;
        bool lengthGiven;
        bool checked;
    };
    // The box ends up checked only in the first case: setting "A", thickness 365 and a new wall
    // with no length or height. A setting of "N", no setting, a 300 thickness or a wall that
    // already has sizes all leave it unchecked.
    const Case cases[] = {
        {"A", "365", false, true},
        {"N", "365", false, false},
        {nullptr, "365", false, false},
        {"A", "300", false, false},
        {"A", "365", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting ? c.setting : "-") + " " + c.thickness);
        Reset();
        PutBricks(false);
        if (c.setting) host.settings.SetString("Setup", "DefTeplaMalta340", c.setting);
        zed = std::make_unique<CZed>();
        zed->Nazev = "Zeď";
        if (c.lengthGiven) {
            zed->Delka = CCislo(5000);
            zed->Vyska = CCislo(2500);
        }
        OpenForm();
        EXPECT_TRUE(Enter(ZedForm::kSirka, c.thickness));
        // The default is asserted after the brick check has run on the new thickness.
        EXPECT_TRUE(form->Validate(ZedForm::kMaterial));
        EXPECT_EQ(form->Field(ZedForm::kTeplaMalta).checked, c.checked);
    }
}

TEST_F(ZedFormTest, SlantsAreRefusedWhenNoEndIsFree)
{
    struct Case {
        std::vector<int> counts;
        bool refused;
    };
    // In these cases the slant counts add up to 2 in both refused cases and to 1 or 0 in the
    // accepted ones.
    const Case cases[] = {{{1, 1}, true}, {{2}, true}, {{1}, false}, {{}, false}};
    for (const Case& c : cases) {
        Reset();
        PutBricks(false);
        MakeWall(5000, 2500);
        for (int count : c.counts) {
            auto slant = std::make_unique<CZkoseni>();
            slant->Nazev = "Zkoseni";
            slant->Pocet = CCislo(count);
            zed->Zkoseni.push_back(std::move(slant));
        }
        // Reset does not clear subForms, so each case clears it before counting.
        subForms.clear();
        OpenForm().PressListButton(ZedForm::kZkoseni, ZedForm::kPridat);
        if (c.refused) {
            EXPECT_EQ(host.ui.MessageLines(), std::vector<std::string>{"Validace: víc konců mít zeď už nemůže"});
            EXPECT_EQ(host.ui.messages[0].icon, MessageIcon::Warning);
            EXPECT_TRUE(subForms.empty());
            // A refused add opens no sub form and leaves the wall's slants unchanged.
            EXPECT_EQ(zed->Zkoseni.size(), c.counts.size());
        } else {
            EXPECT_EQ(subForms, std::vector<std::string>{"Zkosení"});
            EXPECT_EQ(zed->Zkoseni.size(), c.counts.size() + 1);
            EXPECT_EQ(form->Field(ZedForm::kZkoseni).entries.size(), c.counts.size() + 1);
        }
    }
}

TEST_F(ZedFormTest, OpeningsNeedAWallToBeCutFrom)
{
    PutBricks(false);
    MakeWall(5000, 2500);
    OpenForm();
    // A length of 5 is too short for an opening. The result of this check is ignored; only the add
    // button's reaction is tested.
    Enter(ZedForm::kDelka, "5");
    // Clears whatever the length check posted, so only the add button's message is compared.
    host.ui.messages.clear();
    form->PressListButton(ZedForm::kOtvory, ZedForm::kPridat);
    EXPECT_EQ(host.ui.MessageLines(), std::vector<std::string>{"Validace: Délka zdi by měla být větší"});
    EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(ZedForm::kDelka));
    EXPECT_TRUE(subForms.empty());
}

TEST_F(ZedFormTest, OpeningListAddsEditsAndRemoves)
{
    PutBricks(false);
    MakeWall(5000, 2500);
    AddOpening(*zed, 1000, 1500);
    OpenForm();
    // Cancel adds nothing.
    confirmSubForms = false;
    // A cancelled sub form adds no opening and does not mark the document modified.
    form->PressListButton(ZedForm::kOtvory, ZedForm::kPridat);
    EXPECT_EQ(zed->Okna.size(), 1u);
    EXPECT_EQ(host.modifications, 0);
    // OK appends a new opening named "Okno" and selects it.
    confirmSubForms = true;
    form->PressListButton(ZedForm::kOtvory, ZedForm::kPridat);
    ASSERT_EQ(zed->Okna.size(), 2u);
    EXPECT_EQ(zed->Okna[1]->Nazev, "Okno");
    EXPECT_EQ(form->Field(ZedForm::kOtvory).entries.size(), 2u);
    EXPECT_EQ(form->Field(ZedForm::kOtvory).selected, 1);
    EXPECT_GT(host.modifications, 0);
    // Editing opens the selected one; removing takes it out without a question.
    form->PressListButton(ZedForm::kOtvory, ZedForm::kOpravit);
    // The form opens three sub forms: the cancelled add, the confirmed add and this edit, all
    // titled "Otvory".
    EXPECT_EQ(subForms, (std::vector<std::string>{"Otvory", "Otvory", "Otvory"}));
    form->Field(ZedForm::kOtvory).selected = 0;
    // Index 0 is the opening from AddOpening, so the new "Okno" is the one left.
    form->PressListButton(ZedForm::kOtvory, ZedForm::kOdstranit);
    ASSERT_EQ(zed->Okna.size(), 1u);
    EXPECT_EQ(zed->Okna[0]->Nazev, "Okno");
    EXPECT_EQ(form->Field(ZedForm::kOtvory).entries.size(), 1u);
    // Nothing selected: nothing removed.
    form->Field(ZedForm::kOtvory).selected = -1;
    form->PressListButton(ZedForm::kOtvory, ZedForm::kOdstranit);
    EXPECT_EQ(zed->Okna.size(), 1u);
}

TEST_F(ZedFormTest, NewPlinthSectionsTakeTheDoorEdgeBricksOnlyOnce)
{
    PutBricks(false);
    MakeWall(5000, 2500);
    OpenForm();
    form->Field(ZedForm::kSokl).checked = true;
    // Activate applies the checkbox: the section list is shown and the picture hidden.
    form->Activate(ZedForm::kSokl);
    EXPECT_TRUE(form->Field(ZedForm::kSokly).visible);
    EXPECT_FALSE(form->Field(ZedForm::kObrazek).visible);
    form->PressListButton(ZedForm::kSokly, ZedForm::kPridat);
    form->PressListButton(ZedForm::kSokly, ZedForm::kPridat);
    ASSERT_EQ(zed->Sokly.size(), 2u);
    // The two new sections get different Volby, which is how the test checks that only the first
    // takes the door edge bricks.
    EXPECT_EQ(zed->Sokly[0]->Volby, 37);
    EXPECT_EQ(zed->Sokly[1]->Volby, 5);
    EXPECT_EQ(zed->Sokly[0]->Nazev, "Sokl");
    // Hiding the list keeps the sections.
    form->Field(ZedForm::kSokl).checked = false;
    form->Activate(ZedForm::kSokl);
    EXPECT_FALSE(form->Field(ZedForm::kSokly).visible);
    EXPECT_TRUE(form->Field(ZedForm::kObrazek).visible);
    EXPECT_EQ(zed->Sokly.size(), 2u);
}

TEST_F(ZedFormTest, TheCompositionCountsThePlinthSectionsOnlyWhileSoklIsChecked)
{
    PutBricks(false);
    MakeWall(5000, 2500);
    AddPlinth(*zed, "S", 2, kSoklDolni);
    OpenForm();
    EXPECT_TRUE(Enter(ZedForm::kVyska, "2500"));
    EXPECT_EQ(form->Field(ZedForm::kSkladba).text, "(D2)+(8)");
    // Unchecking Sokl leaves the section on the wall but drops it from the composition, so 2500 is
    // shown as plain "(10)".
    for (const auto& [checked, shown] : {std::pair{false, "(10)"}, std::pair{true, "(D2)+(8)"}}) {
        form->Field(ZedForm::kSokl).checked = checked;
        form->Activate(ZedForm::kSokl);
        EXPECT_EQ(form->Field(ZedForm::kSkladba).text, shown);
    }
    EXPECT_TRUE(host.ui.heightChoices.empty());
}

TEST_F(ZedFormTest, ACoveredWallCannotBeSavedWithoutDeletingIt)
{
    PutBricks(false);
    // The opening is as large as the whole 1000 × 1000 wall, so saving finds the wall covered.
    MakeWall(1000, 1000);
    AddOpening(*zed, 1000, 1000);
    OpenForm();
    host.ui.answers = {Answer::Cancel};
    // Cancel on the question refuses the save and leaves the form open.
    EXPECT_EQ(form->Save(), FormOutcome::Refused);
    EXPECT_EQ(host.ui.MessageLines(),
              std::vector<std::string>{"Validace: Otvorů a zkosení je víc než se do zdi vejde.\nZrušit zeď ?"});
    EXPECT_EQ(host.ui.messages[0].icon, MessageIcon::Error);
    host.ui.answers = {Answer::Ok};
    // Ok turns the save into a request to delete the wall, and no tree label is changed.
    EXPECT_EQ(form->Save(), FormOutcome::Delete);
    EXPECT_TRUE(host.relabels.empty());
}

TEST_F(ZedFormTest, SavingStoresTheFieldsRelabelsAndMovesTheLintelPieces)
{
    PutBricks(false);
    host.materials.Append(Material("B2", 1, 0, 300, 250, 249, "11"));
    MakeWall(5000, 2500);
    // Saving relabels the tree item with this handle.
    zed->hItem = 42;
    // This lintel piece is tied to the wall's old brick by both its number and its text; "other"
    // is tied to a different brick.
    auto tied = std::make_unique<CKusyPreklady>();
    tied->ZaklObjCislo = "B";
    tied->ZaklMaterial = "B Materiál B ()";
    auto other = std::make_unique<CKusyPreklady>();
    other->ZaklObjCislo = "Q";
    zed->Prvky.push_back(std::move(tied));
    zed->Prvky.push_back(std::move(other));
    OpenForm();
    Enter(ZedForm::kPocet, "3");
    // The 300 bricks of type 0 are listed in price-list order, B, S, B2, so index 2 is B2.
    form->Field(ZedForm::kMaterial).selected = 2;  // B2
    form->Validate(ZedForm::kMaterial);
    form->Field(ZedForm::kRohDruhy).checked = true;
    form->Field(ZedForm::kOmitkaVnejsi).checked = true;
    form->Field(ZedForm::kSokl).checked = true;
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(zed->Pocet, CCislo(3));
    EXPECT_EQ(zed->ObjCislo, "B2");
    EXPECT_EQ(zed->MaterialText, "B2 Materiál B2 ()");
    // The height is 2500 / 250 = 10 courses, and no plinth section exists, so none is counted.
    EXPECT_EQ(zed->Skladba, "(10)");
    EXPECT_EQ(zed->Rohy, kRohDruhy);
    EXPECT_EQ(zed->Omitka, kOmitkaVnejsi);
    // The checked box is saved as 1 even though the wall has no plinth sections.
    EXPECT_EQ(zed->Sokl, CCislo(1));
    ASSERT_EQ(host.relabels.size(), 1u);
    // The new label ends with the count, "3x".
    EXPECT_EQ(host.relabels[0], (std::pair<TreeItem, std::string>{42, "Zeď 1, 3x"}));
    const auto& moved = static_cast<const CKusyPreklady&>(*zed->Prvky[0]);
    // The tied lintel piece follows the new brick in both its number and its text, while "Q" is
    // left untouched.
    EXPECT_EQ(moved.ZaklObjCislo, "B2");
    EXPECT_EQ(moved.ZaklMaterial, "B2 Materiál B2 ()");
    EXPECT_EQ(static_cast<const CKusyPreklady&>(*zed->Prvky[1]).ZaklObjCislo, "Q");
}

TEST_F(ZedFormTest, BackDiscardsTheTypedValuesButNotTheLists)
{
    PutBricks(false);
    MakeWall(5000, 2500);
    OpenForm();
    Enter(ZedForm::kDelka, "7000");
    form->PressListButton(ZedForm::kOtvory, ZedForm::kPridat);
    // Back restores the length as it was on opening, but keeps the opening already added through
    // the list.
    form->Back();
    EXPECT_EQ(form->Field(ZedForm::kDelka).text, "5 000");
    EXPECT_EQ(form->Field(ZedForm::kOtvory).entries.size(), 1u);
}

}  // namespace
}  // namespace belvo
