// The Hurdis ceiling's form: the planks it offers (not their supports), the planks derived from
// the bay length and the bays, the "Patky" box, saving with the pieces question, "&Zpět", and a
// plank the price list lacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "materials/hurdis_form.h"
#include "materials/strop.h"
#include "support/recording_form_host.h"
#include "walls/wall_fixture.h"

namespace belvo {
namespace {

using test::Material;
using F = HurdisForm;

// Tree item handed to the element, so the form's Item() can be checked against it.
constexpr TreeItem kItem = 9;

// Planks of 600 and 1 000 mm of family 15 with their supports (type 1), and an insert that the
// form does not offer.
class HurdisFormTest : public ::testing::Test {
protected:
    HurdisFormTest()
    {
        // A group-7 record; the plank list never shows it, so the group alone decides what is
        // offered.
        host.materials.Append(Material("V25", 7, 0, 500, 248, 200));
        host.materials.Append(Material("H60", 39, 0, 250, 600, 80, "15"));
        // Same group as the planks but type 1, a support; the material list leaves it out, as the
        // first test checks.
        host.materials.Append(Material("PAT", 39, 1, 50, 250, 80, "12;15"));
        host.materials.Append(Material("H100", 39, 0, 250, 1000, 80, "15"));
        // The form reports the element's tree item, so every form built from this element returns
        // kItem from Item().
        hurdis.hItem = kItem;
    }

    // Planks "H60" over 2 bays of 3 600 mm: 12 pieces, with supports.
    void Laid()
    {
        // The text follows the entry format "<ObjCislo> Materiál <ObjCislo> ()", so the form finds
        // H60 among its entries instead of treating it as missing.
        hurdis.MaterialText = "H60 Materiál H60 ()";
        hurdis.ObjCislo = "H60";
        // 3600 mm with 600 mm planks gives 6 per bay; 2 bays give the 12 pieces set below, so the
        // stored values agree with what the form derives.
        hurdis.Delka = CCislo(3600);
        hurdis.PocetPoli = CCislo(2);
        hurdis.PocetKusu = CCislo(12);
        // 1 is the only stored value the box shows checked.
        hurdis.Patky = 1;
    }

    // Same steps as a user edit: the text goes in first and Validate then decides whether the
    // field is accepted and what it derives.
    static bool Enter(HurdisForm& form, int id, const std::string& text)
    {
        form.Field(id).text = text;
        return form.Validate(id);
    }

    test::RecordingFormHost host;
    CHurdis hurdis;
};

TEST_F(HurdisFormTest, OffersThePlanksAndTheSupportsBox)
{
    HurdisForm form(hurdis, host);
    EXPECT_EQ(form.Title(), "Stropní systém Hurdis");
    EXPECT_EQ(form.Item(), kItem);
    // Fields and entries are only checked once Open has succeeded.
    ASSERT_EQ(form.Open(), FormOutcome::Done);

    std::vector<std::string> labels;
    for (const FormField& field : form.Fields()) labels.push_back(field.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"&Popis", "&Materiál", "&Délka [mm]", "Počet po&lí", "Počet &kusů",
                                                "P&atky"}));
    EXPECT_EQ(form.Field(F::kPatky).kind, FieldKind::CheckBox);
    EXPECT_EQ(WithoutMnemonic(form.Field(F::kPatky).label), "Patky");

    // Only H60 and H100, in price-list order: V25 has another group and PAT is a support.
    ASSERT_EQ(form.Field(F::kMaterial).materials.size(), 2u);
    EXPECT_EQ(form.MaterialEntry(F::kMaterial, 0), "H60 Materiál H60 ()");
    EXPECT_EQ(form.MaterialEntry(F::kMaterial, 1), "H100 Materiál H100 ()");
    // A new element starts on the first plank, with one bay and the box clear.
    EXPECT_EQ(form.Field(F::kMaterial).selected, 0);
    EXPECT_EQ(form.Field(F::kPopis).text, "Stropní systém Hurdis");
    EXPECT_EQ(form.Field(F::kPocetPoli).text, "1");
    EXPECT_FALSE(form.Field(F::kPatky).checked);
}

TEST_F(HurdisFormTest, DerivesThePlanksOfTheBays)
{
    struct Case {
        const char* name;
        int material;
        std::string delka, pocetPoli;
        std::string kusy;
    };
    // Pieces = bays × planks per bay, the per-bay count rounded up: 3600/600 = 6 → 12; 3700/600 ≈
    // 6.17 → 7 → 21; 3600/1000 = 3.6 → 4 → 8; 400/1000 = 0.4 → 1 → 5.
    const std::vector<Case> cases{
        {"6,0 na pole", 0, "3600", "2", "12"},
        {"6,16 je 6,1 → 7 na pole", 0, "3700", "3", "21"},
        {"metrová prkna", 1, "3600", "2", "8"},
        {"kratší než prkno", 1, "400", "5", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh element per case, so no earlier length, bays or count carries over.
        CHurdis fresh;
        HurdisForm form(fresh, host);
        form.Open();
        form.Field(F::kMaterial).selected = c.material;
        // Activate makes the form react to the new selection, whose plank length the derivation
        // uses.
        form.Activate(F::kMaterial);
        EXPECT_TRUE(Enter(form, F::kDelka, c.delka));
        EXPECT_TRUE(Enter(form, F::kPocetPoli, c.pocetPoli));
        // The count is derived as soon as both length and bays are entered; the user never types
        // it.
        EXPECT_EQ(form.Field(F::kPocetKusu).text, c.kusy);
        EXPECT_TRUE(form.Validate(F::kPocetKusu));
        EXPECT_EQ(form.Field(F::kDelka).text, c.delka);
        EXPECT_EQ(form.Field(F::kPocetPoli).text, c.pocetPoli);
    }
    // None of the derivations asks or warns the user.
    EXPECT_TRUE(host.ui.messages.empty());

    // Planks typed that the bays do not give stand alone; too few are refused.
    Laid();
    HurdisForm form(hurdis, host);
    form.Open();
    // A count of 0 is refused with a question, and the field goes back to the 12 the element
    // holds.
    EXPECT_FALSE(Enter(form, F::kPocetKusu, "0"));
    EXPECT_EQ(form.Field(F::kPocetKusu).text, "12");
    EXPECT_EQ(host.ui.MessageLines(), (std::vector<std::string>{"Validace: Nemělo by těch kusů být více ?"}));
    // An accepted count that the bays do not give clears length and bays to 0, so the count stands
    // alone.
    EXPECT_TRUE(Enter(form, F::kPocetKusu, "20"));
    EXPECT_EQ(form.Field(F::kDelka).text, "0");
    EXPECT_EQ(form.Field(F::kPocetPoli).text, "0");
}

TEST_F(HurdisFormTest, TheSupportsBoxShowsAndSavesPatky)
{
    struct Case {
        const char* name;
        std::int32_t stored;
        bool shown;
        bool click;  // the box is clicked before saving
        std::int32_t saved;
    };
    const std::vector<Case> cases{
        {"bez patek", 0, false, false, 0},
        {"s patkami", 1, true, false, 1},
        {"zaškrtnuté", 0, false, true, 1},
        {"odškrtnuté", 1, true, true, 0},
        // The calculation adds supports for 1 only; the box shows what it will do.
        {"neznámá hodnota", 2, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Laid resets the element for each case before the stored Patky is overridden.
        Laid();
        hurdis.Patky = c.stored;
        HurdisForm form(hurdis, host);
        form.Open();
        EXPECT_EQ(form.Field(F::kPatky).checked, c.shown);
        if (c.click) {
            // Toggling the box and activating it is how a click is simulated.
            form.Field(F::kPatky).checked = !form.Field(F::kPatky).checked;
            form.Activate(F::kPatky);
        }
        // "&Zpět" restores the stored state; clicking again gives the same result.
        form.Back();
        EXPECT_EQ(form.Field(F::kPatky).checked, c.shown);
        // After Back restored the stored state, the click is repeated so the save sees the same
        // box as before.
        if (c.click) form.Field(F::kPatky).checked = !form.Field(F::kPatky).checked;
        ASSERT_EQ(form.Save(F::kPatky), FormOutcome::Done);
        EXPECT_EQ(hurdis.Patky, c.saved);
        // Saving the box leaves the piece count that Laid set untouched.
        EXPECT_EQ(hurdis.PocetKusu, CCislo(12));
    }
    // No case of the box shows a message.
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(HurdisFormTest, SavingFewerThanOnePlankAsksWhetherToDeleteTheElement)
{
    struct Case {
        const char* name;
        Answer answer;
        FormOutcome outcome;
    };
    for (const Case& c : {Case{"OK ruší prvek", Answer::Ok, FormOutcome::Delete},
                          Case{"Storno nechává formulář", Answer::Cancel, FormOutcome::Refused}}) {
        SCOPED_TRACE(c.name);
        host.ui.messages.clear();
        CHurdis fresh;
        // Item is set so the question concerns an element that sits in the tree.
        fresh.hItem = kItem;
        HurdisForm form(fresh, host);
        form.Open();
        // The box is checked before the failing save, to show that fields taken earlier are kept.
        form.Field(F::kPatky).checked = true;
        // A length of 0 passes its own check, and the derived count becomes 0, which the save then
        // questions.
        EXPECT_TRUE(Enter(form, F::kDelka, "0"));
        // The scripted answer the user gives to the delete question.
        host.ui.answers = {c.answer};
        // OK turns the save into deleting the element; Cancel refuses the save and keeps the form
        // open.
        EXPECT_EQ(form.Save(F::kDelka), c.outcome);
        EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{{"0 kusů být nemůže.\nZrušit položku ?", "Validace",
                                                                    MessageIcon::Error, MessageButtons::OkCancel}}));
        // What was taken before the question stays in the element.
        EXPECT_EQ(fresh.Patky, 1);
        // H60 is taken although never chosen, because a new form selects the first plank.
        EXPECT_EQ(fresh.ObjCislo, "H60");
    }
}

TEST_F(HurdisFormTest, APlankThePriceListLacksIsShownAndKept)
{
    Laid();
    hurdis.MaterialText = "H99 Staré prkno (Závod)";
    hurdis.ObjCislo = "H99";
    HurdisForm form(hurdis, host);
    ASSERT_EQ(form.Open(), FormOutcome::Done);
    // The element's own text is shown as missing and no entry is selected (-1).
    EXPECT_EQ(form.Field(F::kMaterial).missing, "H99 Staré prkno (Závod)");
    EXPECT_EQ(form.Field(F::kMaterial).selected, -1);
    // Unchecking shows that other fields are still saved while the unknown plank is kept.
    form.Field(F::kPatky).checked = false;
    ASSERT_EQ(form.Save(), FormOutcome::Done);
    EXPECT_EQ(hurdis.ObjCislo, "H99");
    EXPECT_EQ(hurdis.MaterialText, "H99 Staré prkno (Závod)");
    // Count and length are saved as they were, even though no plank length is known.
    EXPECT_EQ(hurdis.PocetKusu, CCislo(12));
    EXPECT_EQ(hurdis.Delka, CCislo(3600));
    EXPECT_EQ(hurdis.Patky, 0);
    EXPECT_TRUE(host.ui.messages.empty());

    // A price list without planks removes a new element again.
    test::RecordingFormHost bare;
    // A price list whose only group-39 record is a support offers no plank.
    bare.materials.Append(Material("PAT", 39, 1, 50, 250, 80, "15"));
    CHurdis fresh;
    HurdisForm refused(fresh, bare);
    // Opening a new element with nothing to offer ends in Delete after an error message.
    EXPECT_EQ(refused.Open(), FormOutcome::Delete);
    EXPECT_EQ(bare.ui.MessageLines(),
              (std::vector<std::string>{"Chyba: Nahraný ceník neobsahuje žádný materiál vybraného druhu"}));
}

TEST_F(HurdisFormTest, TheElementOpensItsForm)
{
    Laid();
    // The element picks its own form class; the test only checks that it is a HurdisForm.
    const std::unique_ptr<FormModel> form = hurdis.VytvorDialog(host);
    ASSERT_NE(dynamic_cast<HurdisForm*>(form.get()), nullptr);
    ASSERT_EQ(form->Open(), FormOutcome::Done);
    // The stored Patky of 1 from Laid shows as a checked box.
    EXPECT_TRUE(form->Field(F::kPatky).checked);
}

}  // namespace
}  // namespace belvo
