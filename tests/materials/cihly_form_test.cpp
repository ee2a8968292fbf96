// The form of bricks given by an amount of masonry: its fields and brick list, the checks with
// their messages, the area, volume and pieces derived from one another, saving with the final
// check, a brick the price list lacks, and back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "materials/cihly.h"
#include "materials/cihly_form.h"
#include "materials/element_form_fixture.h"

namespace belvo {
namespace {

using F = CihlyForm;

// The brick "C" (300 thick, 250 long, 249 high: a module of 300 × 250 × 250 = 18 750 000 mm³),
// its rotated row, a corner piece of it and a paving tile that the list leaves out.
class CihlyFormTest : public test::ElementFormTest {
protected:
    CihlyFormTest()
    {
        Put("C", 1, 0, 300, 250, 249);
        auto rotated = test::Material("C", 1, 0, 250, 300, 249);
        rotated->Otoceni = CCislo(1);
        host.materials.Append(std::move(rotated));
        Put("R", 1, 4, 300, 250, 249);
        Put("D", 500, 0, 285, 285, 20);
        cihly.hItem = 7;
    }
    CihlyForm& OpenForm() { return Open<CihlyForm>(cihly); }

    CCihly cihly;
};

TEST_F(CihlyFormTest, OpensWithEveryBrickAndTheLabelsOfTheForm)
{
    OpenForm();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Název", "Materiál", "Délka [mm]", "Výška [mm]", "Šířka [mm]",
                                                  "( Plocha [mm2] )", "( Objem [mm3] )", "( Kusů )", "Délka 1. šáru",
                                                  "Počet šárů s perlitem", "Zakládací malta",
                                                  "Malta nebo lepidlo (vždy pro SB)"}));
    EXPECT_EQ(form->Field(F::kSirka).unit, "( na modul )");
    // Every wall brick of any type, a rotated row with its thickness.
    EXPECT_EQ(Entries(F::kMaterial),
              (std::vector<std::string>{"C Materiál C ()", "C/250 Materiál C ()", "R Materiál R ()"}));
    // A new element starts with the first brick and empty fields.
    EXPECT_EQ(form->Field(F::kMaterial).selected, 0);
    EXPECT_EQ(form->Field(F::kNazev).text, "Cihly");
    EXPECT_EQ(form->Field(F::kKusu).text, "");
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(CihlyFormTest, APriceListWithoutBricksRemovesTheElement)
{
    host.materials.Clear();
    Put("D", 500, 0, 285, 285, 20);
    form = cihly.VytvorDialog(host);
    EXPECT_EQ(form->Open(), FormOutcome::Delete);
    EXPECT_EQ(host.ui.MessageLines(),
              std::vector<std::string>{"Chyba: Nahraný ceník neobsahuje žádný materiál vybraného druhu"});
}

TEST_F(CihlyFormTest, BadValuesAreToldAndTheFocusGoesBack)
{
    struct Case {
        int field;
        const char* text;
        const char* message;  // null: accepted without a word
    };
    const Case cases[] = {
        {F::kDelka, "-1", "Délka by měla být větší."},
        {F::kDelka, "0", nullptr},
        {F::kVyska, "-1", "Výška by měla být větší."},
        {F::kVyska, "100 001", "Zeď nemůže být vyšší 100 metrů, budeš jí muset rozdělit."},
        {F::kVyska, "100 000", nullptr},
        {F::kPlocha, "-1", "Plocha by měla být větší."},
        {F::kPlocha, "100 000 000 001", "Plocha by měla být menší."},
        {F::kPlocha, "100 000 000 000", nullptr},
        {F::kSirka, "-1", "Šířka by měla být větší."},
        {F::kSirka, "10 001", "Od 10 m šířky použij jiný materiál."},
        {F::kSirka, "10 000", nullptr},
        {F::kObjem, "-1", "Objem by měl být větší."},
        {F::kObjem, "1 000 000 000 000 001", "Objem by měl být menší."},
        {F::kObjem, "1 000 000 000 000 000", nullptr},
        {F::kKusu, "-1", "Hodnota musí být větší než NULA."},
        {F::kKusu, "0", nullptr},
        {F::kDelkaPrvnihoSaru, "-1", "Hodnota musí být větší než NULA."},
        {F::kPocetSaruSPerlitem, "-1", "Hodnota musí být větší než NULA."},
        {F::kPocetSaruSPerlitem, "3", nullptr},
    };
    OpenForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.field));
        ClearUi();
        form->TakeFocusRequest();
        EXPECT_EQ(Enter(c.field, c.text), c.message == nullptr);
        if (c.message == nullptr) {
            EXPECT_TRUE(host.ui.messages.empty());
            continue;
        }
        ASSERT_EQ(host.ui.messages.size(), 1u);
        EXPECT_EQ(host.ui.messages[0], (RecordedMessage{c.message, "Validace", MessageIcon::Question}));
        EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(c.field));
    }
}

TEST_F(CihlyFormTest, AVeryLongMasonryIsQuestionedButStands)
{
    OpenForm();
    Enter(F::kVyska, "1 000");
    EXPECT_TRUE(Enter(F::kDelka, "1 000 001"));
    EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{
                                    {"Trochu uber,  kilometr je dost.", "Validace", MessageIcon::Question}}));
    EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(F::kDelka));
    EXPECT_EQ(form->Field(F::kPlocha).text, "1 000 001 000");
    EXPECT_EQ(form->Field(F::kDelkaPrvnihoSaru).text, "1 000 001");
}

TEST_F(CihlyFormTest, PiecesFollowTheDimensionsAreaAndVolume)
{
    OpenForm();
    // 2 000 × 1 000 × 300 mm is 600 000 000 mm³: 32 modules of the brick exactly.
    EXPECT_TRUE(Enter(F::kDelka, "2 000"));
    EXPECT_EQ(form->Field(F::kDelkaPrvnihoSaru).text, "2 000");
    EXPECT_EQ(form->Field(F::kPlocha).text, "");  // no height yet
    EXPECT_TRUE(Enter(F::kVyska, "1 000"));
    EXPECT_EQ(form->Field(F::kPlocha).text, "2 000 000");
    EXPECT_EQ(form->Field(F::kObjem).text, "");  // no thickness yet
    EXPECT_TRUE(Enter(F::kSirka, "300"));
    EXPECT_EQ(form->Field(F::kObjem).text, "600 000 000");
    EXPECT_EQ(form->Field(F::kKusu).text, "32");

    // Another length changes everything after it, but not the first course once it is set.
    EXPECT_TRUE(Enter(F::kDelka, "4 000"));
    EXPECT_EQ(form->Field(F::kObjem).text, "1 200 000 000");
    EXPECT_EQ(form->Field(F::kKusu).text, "64");
    EXPECT_EQ(form->Field(F::kDelkaPrvnihoSaru).text, "2 000");
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(CihlyFormTest, AVolumeOfItsOwnClearsTheDimensionsAndRoundsThePiecesUp)
{
    struct Case {
        const char* objem;
        const char* kusu;
    };
    const Case cases[] = {
        {"600 000 000", "32"}, {"600 000 001", "33"}, {"18 750 000", "1"}, {"1", "1"}, {"0", "27"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objem);
        // The pieces of 2 000 × 1 000 × 250 mm are 27; a volume of 0 leaves them.
        OpenForm();
        Enter(F::kDelka, "2 000");
        Enter(F::kVyska, "1 000");
        Enter(F::kSirka, "250");
        EXPECT_TRUE(Enter(F::kObjem, c.objem));
        EXPECT_EQ(form->Field(F::kKusu).text, c.kusu);
        // A volume that is not thickness × area stands alone.
        for (int field : {F::kDelka, F::kVyska, F::kSirka, F::kPlocha}) EXPECT_EQ(form->Field(field).text, "0");
    }
}

TEST_F(CihlyFormTest, AnAreaOfItsOwnClearsLengthAndHeight)
{
    OpenForm();
    Enter(F::kDelka, "2 000");
    Enter(F::kVyska, "1 000");
    Enter(F::kSirka, "300");
    // The area as it was derived changes nothing.
    EXPECT_TRUE(Enter(F::kPlocha, "2 000 000"));
    EXPECT_EQ(form->Field(F::kDelka).text, "2 000");
    // Another area: length and height go, volume and pieces follow the area.
    EXPECT_TRUE(Enter(F::kPlocha, "1 000 000"));
    EXPECT_EQ(form->Field(F::kDelka).text, "0");
    EXPECT_EQ(form->Field(F::kVyska).text, "0");
    EXPECT_EQ(form->Field(F::kObjem).text, "300 000 000");
    EXPECT_EQ(form->Field(F::kKusu).text, "16");
    // A length with decimals gives an area the field rounds; leaving that area keeps the length.
    Enter(F::kDelka, "2 000,4");
    Enter(F::kVyska, "1 001");
    EXPECT_TRUE(Enter(F::kPlocha, form->Field(F::kPlocha).text));
    EXPECT_EQ(form->Field(F::kDelka).text, "2 000,4");
}

TEST_F(CihlyFormTest, ACountOfItsOwnGivesTheVolumeOfItsBricks)
{
    OpenForm();
    Enter(F::kDelka, "2 000");
    Enter(F::kVyska, "1 000");
    Enter(F::kSirka, "300");
    // The count the volume gives changes nothing.
    EXPECT_TRUE(Enter(F::kKusu, "32"));
    EXPECT_EQ(form->Field(F::kDelka).text, "2 000");
    EXPECT_TRUE(Enter(F::kKusu, "40"));
    EXPECT_EQ(form->Field(F::kObjem).text, "750 000 000");
    for (int field : {F::kDelka, F::kVyska, F::kSirka, F::kPlocha}) EXPECT_EQ(form->Field(field).text, "0");
    // A count without a volume stays as typed.
    EXPECT_TRUE(Enter(F::kObjem, "0"));
    EXPECT_TRUE(Enter(F::kKusu, "12"));
    EXPECT_EQ(form->Field(F::kKusu).text, "12");
}

TEST_F(CihlyFormTest, SavingStoresEveryFieldAndRelabels)
{
    OpenForm();
    form->Field(F::kNazev).text = "Příčky";
    form->Field(F::kMaterial).selected = 1;  // the rotated row
    Enter(F::kDelka, "2 000");
    Enter(F::kVyska, "1 000");
    Enter(F::kSirka, "250");
    Enter(F::kPocetSaruSPerlitem, "2");
    form->Field(F::kZakladaciMalta).checked = true;
    ASSERT_EQ(form->Save(F::kSirka), FormOutcome::Done);
    EXPECT_EQ(cihly.Nazev, "Příčky");
    EXPECT_EQ(cihly.ObjCislo, "C");
    EXPECT_EQ(cihly.MaterialText, "C/250 Materiál C ()");
    EXPECT_EQ(cihly.Delka, CCislo(2000));
    EXPECT_EQ(cihly.Vyska, CCislo(1000));
    EXPECT_EQ(cihly.Sirka, CCislo(250));
    EXPECT_EQ(cihly.Plocha, CCislo(2000000));
    EXPECT_EQ(cihly.Objem, CCislo(500000000));
    // The rotated row's module is 250 × 300 × 250 as well.
    EXPECT_EQ(cihly.Kusu, CCislo(27));
    EXPECT_EQ(cihly.DelkaPrvnihoSaru, CCislo(2000));
    EXPECT_EQ(cihly.PocetSaruSPerlitem, CCislo(2));
    EXPECT_EQ(cihly.ZakladaciMalta, 1);
    EXPECT_EQ(cihly.MaltaNeboLepidlo, 0);
    EXPECT_EQ(host.relabels, (std::vector<std::pair<TreeItem, std::string>>{{7, "Příčky"}}));
    EXPECT_GT(host.modifications, 0);
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(CihlyFormTest, NoBricksAsksWhetherToDeleteTheElement)
{
    struct Case {
        Answer answer;
        FormOutcome outcome;
    };
    for (const Case& c : {Case{Answer::Ok, FormOutcome::Delete}, Case{Answer::Cancel, FormOutcome::Refused}}) {
        OpenForm();
        ClearUi();
        host.ui.answers = {c.answer};
        Enter(F::kKusu, "0");
        Enter(F::kDelkaPrvnihoSaru, "5 000");
        EXPECT_EQ(form->Save(), c.outcome);
        EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{{"Objem zdiva musí být větší.\nZrušit položku ?",
                                                                   "Validace", MessageIcon::Error,
                                                                   MessageButtons::OkCancel}}));
        // What was typed is in the element all the same; the tree keeps its label.
        EXPECT_EQ(cihly.DelkaPrvnihoSaru, CCislo(5000));
        EXPECT_TRUE(host.relabels.empty());
    }
}

TEST_F(CihlyFormTest, ABrickThePriceListLacksIsShownAndKept)
{
    cihly.ObjCislo = "X";
    cihly.MaterialText = "X Zmizelá cihla ()";
    cihly.Kusu = CCislo(10);
    OpenForm();
    EXPECT_EQ(form->Field(F::kMaterial).selected, -1);
    EXPECT_EQ(form->Field(F::kMaterial).missing, "X Zmizelá cihla ()");
    EXPECT_TRUE(Enter(F::kKusu, "12"));  // without a brick the count stands as typed
    EXPECT_EQ(form->Field(F::kObjem).text, "");
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(cihly.ObjCislo, "X");
    EXPECT_EQ(cihly.MaterialText, "X Zmizelá cihla ()");
    EXPECT_EQ(cihly.Kusu, CCislo(12));

    // Picking another brick replaces it.
    form->Field(F::kMaterial).selected = 2;
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(cihly.ObjCislo, "R");
}

TEST_F(CihlyFormTest, WithoutAChosenBrickNothingIsSaved)
{
    cihly.Kusu = CCislo(10);
    OpenForm();
    form->Field(F::kMaterial).selected = -1;
    EXPECT_EQ(form->Save(), FormOutcome::Refused);
    EXPECT_EQ(host.ui.MessageLines(), std::vector<std::string>{"Validace: Nebyl vybrán žádný materiál"});
    EXPECT_TRUE(host.relabels.empty());
}

TEST_F(CihlyFormTest, BackShowsTheElementAgain)
{
    cihly.Delka = CCislo(3000);
    cihly.MaltaNeboLepidlo = 1;
    cihly.MaterialText = "R Materiál R ()";
    OpenForm();
    EXPECT_EQ(form->Field(F::kMaterial).selected, 2);
    EXPECT_TRUE(form->Field(F::kMaltaNeboLepidlo).checked);
    Enter(F::kDelka, "5 000");
    form->Field(F::kMaltaNeboLepidlo).checked = false;
    form->Field(F::kMaterial).selected = 0;
    form->Back();
    EXPECT_EQ(form->Field(F::kDelka).text, "3 000");
    EXPECT_TRUE(form->Field(F::kMaltaNeboLepidlo).checked);
    EXPECT_EQ(form->Field(F::kMaterial).selected, 2);
    EXPECT_EQ(cihly.Delka, CCislo(3000));
}

}  // namespace
}  // namespace belvo
