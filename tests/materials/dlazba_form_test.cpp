// The form of paving and of formwork boards: the pieces of the element's own group, the checks of
// the length, width and area that run only when a value changed, an area that stands alone (and
// what the paving then computes), saving with the final check of the area, a piece the price
// list lacks, and back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "materials/dlazba.h"
#include "materials/dlazba_form.h"
#include "materials/element_form_fixture.h"
#include "proposal/navrh.h"

namespace belvo {
namespace {

using F = DlazbaForm;

// Tiles "D" (285 × 285: a module face of 300 × 300) and "D2", an accessory of theirs, and the
// formwork board "S"; a paving 5 000 long and 3 000 wide.
class DlazbaFormTest : public test::ElementFormTest {
protected:
    DlazbaFormTest()
    {
        Put("D", 500, 0, 285, 285, 20);
        Put("D2", 500, 0, 185, 185, 20);
        Put("DA", 500, 1, 285, 285, 20);
        Put("S", 600, 0, 485, 985, 25);
        dlazba.hItem = 9;
        dlazba.ObjCislo = "D";
        dlazba.MaterialText = "D Materiál D ()";
        dlazba.Delka = CCislo(5000);
        dlazba.Sirka = CCislo(3000);
        dlazba.Plocha = CCislo(15000000);
    }
    DlazbaForm& OpenForm() { return Open<DlazbaForm>(dlazba); }

    CDlazba dlazba{500, kObrazekDlazba};
};

TEST_F(DlazbaFormTest, PavingAndFormworkBoardsOfferTheirOwnGroup)
{
    OpenForm();
    EXPECT_EQ(form->Title(), "Dlažba");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Název", "Materiál", "Délka [mm]", "Šířka [mm]", "( Plocha [mm2] )",
                                                  "Otvory", "Zkosení"}));
    EXPECT_EQ(Entries(F::kMaterial), (std::vector<std::string>{"D Materiál D ()", "D2 Materiál D2 ()"}));
    EXPECT_EQ(form->Field(F::kSirka).text, "3 000");
    EXPECT_EQ(form->Field(F::kPlocha).text, "15 000 000");

    CDlazba desky(600, kObrazekSalovaciDesky);
    Open<DlazbaForm>(desky);
    EXPECT_EQ(form->Title(), "Šalovací desky");
    EXPECT_EQ(Entries(F::kMaterial), std::vector<std::string>{"S Materiál S ()"});
    EXPECT_EQ(form->Field(F::kMaterial).selected, 0);
    EXPECT_TRUE(host.ui.messages.empty());

    // Without boards in the price list the element is removed again.
    host.materials.Clear();
    Put("D", 500, 0, 285, 285, 20);
    form = desky.VytvorDialog(host);
    EXPECT_EQ(form->Open(), FormOutcome::Delete);
    EXPECT_EQ(host.ui.MessageLines(),
              std::vector<std::string>{"Chyba: Nahraný ceník neobsahuje žádný materiál vybraného druhu"});
}

TEST_F(DlazbaFormTest, ChangedValuesAreCheckedAndGiveTheArea)
{
    struct Case {
        int field;
        const char* text;
        const char* message;  // null: accepted
        const char* plocha;   // the area afterwards
    };
    const Case cases[] = {
        {F::kDelka, "0", "Délka dlažby by měla být větší.", "15 000 000"},
        {F::kDelka, "", "Délka dlažby by měla být větší.", "15 000 000"},
        {F::kDelka, "4 000", nullptr, "12 000 000"},
        {F::kSirka, "0", "Šířka dlažby by měla být větší.", "15 000 000"},
        {F::kSirka, "1 000", nullptr, "5 000 000"},
        // A wrong area is put back to length × width before the user is sent back.
        {F::kPlocha, "0", "Plocha dlažby by měla být větší.", "15 000 000"},
        {F::kPlocha, "15 000 000", nullptr, "15 000 000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.field));
        ClearUi();
        OpenForm();
        EXPECT_EQ(Enter(c.field, c.text), c.message == nullptr);
        EXPECT_EQ(form->Field(F::kPlocha).text, c.plocha);
        if (c.message == nullptr) {
            EXPECT_TRUE(host.ui.messages.empty());
            EXPECT_NE(form->Field(F::kDelka).text, "0");  // the length stands
            continue;
        }
        EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{{c.message, "Validace", MessageIcon::Question}}));
        EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(c.field));
    }

    // A stored value is not checked until it is changed.
    dlazba.Sirka = CCislo(0);
    ClearUi();
    OpenForm();
    EXPECT_TRUE(Enter(F::kSirka, "0"));
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(DlazbaFormTest, ATypedAreaStandsAloneAndIsComputed)
{
    OpenForm();
    EXPECT_TRUE(Enter(F::kPlocha, "10 000 000"));
    EXPECT_EQ(form->Field(F::kDelka).text, "0");
    EXPECT_EQ(form->Field(F::kSirka).text, "0");
    EXPECT_TRUE(Enter(F::kDelka, "0"));  // the cleared length is the accepted one
    ASSERT_EQ(form->Save(F::kDelka), FormOutcome::Done);
    EXPECT_EQ(dlazba.Delka, CCislo(0));
    EXPECT_EQ(dlazba.Plocha, CCislo(10000000));
    EXPECT_TRUE(host.ui.messages.empty());

    // 10 000 000 mm² of tiles of 300 × 300 with their joints: 111.1 rounded up to 112.
    CNavrh navrh;
    CalcContext context{host.ui, host.settings, Separators{}};
    dlazba.VypocetPolozek(navrh, host.materials, "", context);
    ASSERT_EQ(navrh.Polozky.size(), 1u);
    EXPECT_EQ(navrh.Polozky[0]->ObjCislo, "D");
    EXPECT_EQ(navrh.Polozky[0]->NavrhKs, CCislo(112));
}

TEST_F(DlazbaFormTest, TooSmallAnAreaAsksWhetherToDeleteTheElement)
{
    struct Case {
        const char* delka;
        const char* sirka;
        Answer answer;
        FormOutcome outcome;
        const char* question;  // null: saved without a question
    };
    const Case cases[] = {
        {"159", "100", Answer::Ok, FormOutcome::Delete, "15900mm2 plochy být nemůže.\nZrušit položku ?"},
        {"159", "100", Answer::Cancel, FormOutcome::Refused, "15900mm2 plochy být nemůže.\nZrušit položku ?"},
        {"160", "100", Answer::Cancel, FormOutcome::Done, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delka);
        ClearUi();
        host.relabels.clear();
        OpenForm();
        Enter(F::kDelka, c.delka);
        Enter(F::kSirka, c.sirka);
        host.ui.answers = {c.answer};
        EXPECT_EQ(form->Save(), c.outcome);
        EXPECT_EQ(dlazba.Delka, CCislo::Parse(c.delka, host.separators));
        if (c.question == nullptr) {
            EXPECT_TRUE(host.ui.messages.empty());
            EXPECT_EQ(host.relabels, (std::vector<std::pair<TreeItem, std::string>>{{9, "Dlažba"}}));
        } else {
            EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{{c.question, "Validace", MessageIcon::Error,
                                                                       MessageButtons::OkCancel}}));
            EXPECT_TRUE(host.relabels.empty());
        }
    }
}

TEST_F(DlazbaFormTest, SavingStoresTheFieldsAndTheChosenPiece)
{
    OpenForm();
    form->Field(F::kNazev).text = "Terasa";
    form->Field(F::kMaterial).selected = 1;
    Enter(F::kDelka, "6 000");
    ASSERT_EQ(form->Save(F::kDelka), FormOutcome::Done);
    EXPECT_EQ(dlazba.Nazev, "Terasa");
    EXPECT_EQ(dlazba.ObjCislo, "D2");
    EXPECT_EQ(dlazba.MaterialText, "D2 Materiál D2 ()");
    EXPECT_EQ(dlazba.Delka, CCislo(6000));
    EXPECT_EQ(dlazba.Sirka, CCislo(3000));
    EXPECT_EQ(dlazba.Plocha, CCislo(18000000));
    // The group and picture of the element stay.
    EXPECT_EQ(dlazba.Skupina, 500);
    EXPECT_EQ(dlazba.Obrazek, kObrazekDlazba);
    EXPECT_EQ(host.relabels, (std::vector<std::pair<TreeItem, std::string>>{{9, "Terasa"}}));
    EXPECT_GT(host.modifications, 0);
}

TEST_F(DlazbaFormTest, APieceThePriceListLacksIsShownAndKept)
{
    dlazba.ObjCislo = "X";
    dlazba.MaterialText = "X Stará dlaždice ()";
    OpenForm();
    EXPECT_EQ(form->Field(F::kMaterial).selected, -1);
    EXPECT_EQ(form->Field(F::kMaterial).missing, "X Stará dlaždice ()");
    Enter(F::kSirka, "2 000");
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(dlazba.ObjCislo, "X");
    EXPECT_EQ(dlazba.MaterialText, "X Stará dlaždice ()");
    EXPECT_EQ(dlazba.Plocha, CCislo(10000000));
}

TEST_F(DlazbaFormTest, BackShowsTheElementAgain)
{
    OpenForm();
    Enter(F::kPlocha, "1 000 000");
    form->Back();
    EXPECT_EQ(form->Field(F::kDelka).text, "5 000");
    EXPECT_EQ(form->Field(F::kSirka).text, "3 000");
    EXPECT_EQ(form->Field(F::kPlocha).text, "15 000 000");
    EXPECT_TRUE(Enter(F::kDelka, "5 000"));
    EXPECT_TRUE(host.ui.messages.empty());
    EXPECT_EQ(dlazba.Plocha, CCislo(15000000));
}

}  // namespace
}  // namespace belvo
