// The ceiling inserts' form: its fields and the inserts it offers, the pieces derived from the bay
// length and the number of bays (only when one of them changed), pieces typed that stand alone,
// the checks with their messages, saving with the pieces question, "&Zpět", a material the price
// list lacks, and the refusal when the price list has no inserts.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "materials/strop.h"
#include "materials/velto_form.h"
#include "support/recording_form_host.h"
#include "walls/wall_fixture.h"

namespace belvo {
namespace {

using test::Material;
using F = VeltoForm;

constexpr TreeItem kItem = 7;
const RecordedMessage kPolaZpet{"Nemělo by těch polí být více ?", "Validace", MessageIcon::Question,
                                MessageButtons::Ok};
const RecordedMessage kKusyZpet{"Nemělo by těch kusů být více ?", "Validace", MessageIcon::Question,
                                MessageButtons::Ok};
const RecordedMessage kDelkaZpet{"Délka by snad měla být větší ?", "Validace", MessageIcon::Question,
                                 MessageButtons::Ok};

// Inserts of modular length 250 ("V25", catalogued 248) and 300 ("V30"); a beam and a Hurdis plank
// that the form does not offer.
class VeltoFormTest : public ::testing::Test {
protected:
    VeltoFormTest()
    {
        host.materials.Append(Material("N1", 6, 0, 160, 3000, 175));
        host.materials.Append(Material("V25", 7, 0, 500, 248, 200));
        host.materials.Append(Material("H1", 39, 0, 250, 600, 80));
        host.materials.Append(Material("V30", 7, 0, 500, 298, 200));
        velto.hItem = kItem;
    }

    // An element of "V25" over 4 bays of 3 600 mm: 60 pieces.
    void Laid()
    {
        velto.MaterialText = "V25 Materiál V25 ()";
        velto.ObjCislo = "V25";
        velto.Delka = CCislo(3600);
        velto.PocetPoli = CCislo(4);
        velto.PocetKusu = CCislo(60);
    }

    // Types `text` into field `id` and leaves it.
    static bool Enter(VeltoForm& form, int id, const std::string& text)
    {
        form.Field(id).text = text;
        return form.Validate(id);
    }

    // What the three number fields show: length, bays, pieces.
    static std::vector<std::string> Numbers(const VeltoForm& form)
    {
        return {form.Field(F::kDelka).text, form.Field(F::kPocetPoli).text, form.Field(F::kPocetKusu).text};
    }

    test::RecordingFormHost host;
    CVelto velto;
};

TEST_F(VeltoFormTest, ShowsANewElementWithTheInsertsOfThePriceList)
{
    VeltoForm form(velto, host);
    EXPECT_EQ(form.Title(), "Stropní vložky");
    EXPECT_EQ(form.Buttons(), FormButtons::SaveBack);
    EXPECT_EQ(form.Item(), kItem);
    ASSERT_EQ(form.Open(), FormOutcome::Done);

    const std::vector<std::string> labels{"&Popis", "&Materiál", "&Délka [mm]", "Počet po&lí", "Počet &kusů"};
    ASSERT_EQ(form.Fields().size(), labels.size());
    std::set<char> letters{'u', 'z'};  // "&Ulož" and "&Zpět"
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const FormField& field = form.Fields()[i];
        EXPECT_EQ(field.label, labels[i]);
        const std::size_t amp = field.label.find('&');
        ASSERT_NE(amp, std::string::npos);
        EXPECT_TRUE(letters.insert(static_cast<char>(std::tolower(static_cast<unsigned char>(field.label[amp + 1])))).second)
            << field.label;
        if (field.kind == FieldKind::Number) {
            EXPECT_EQ(field.decimals, 0) << field.label;
            EXPECT_TRUE(field.grouping) << field.label;
        }
    }

    // Inserts only, in price-list order; a new element starts with the first.
    const FormField& material = form.Field(F::kMaterial);
    ASSERT_EQ(material.materials.size(), 2u);
    EXPECT_EQ(form.MaterialEntry(F::kMaterial, 0), "V25 Materiál V25 ()");
    EXPECT_EQ(form.MaterialEntry(F::kMaterial, 1), "V30 Materiál V30 ()");
    EXPECT_EQ(material.selected, 0);
    EXPECT_TRUE(material.missing.empty());

    EXPECT_EQ(form.Field(F::kPopis).text, "Stropní vložky");
    EXPECT_EQ(Numbers(form), (std::vector<std::string>{"", "1", ""}));
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(VeltoFormTest, DerivesThePiecesFromTheBayLengthAndTheBays)
{
    struct Case {
        const char* name;
        int material;  // entry of the list
        std::string delka, pocetPoli;
        std::string kusy;
    };
    // Pieces per bay: the length over the modular length cut to one decimal, then rounded up.
    const std::vector<Case> cases{
        {"14,4 → 15 na pole, 4 pole", 0, "3600", "4", "60"},
        {"14,0 → 14", 0, "3500", "4", "56"},
        {"14,04 je 14,0 → 14", 0, "3510", "1", "14"},
        {"modul 300", 1, "3600", "2", "24"},
        {"nulová délka", 0, "0", "1", "0"},
        {"tisíce se oddělují", 0, "36 000", "10", "1 440"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Length first, then bays; and the other way round.
        for (const bool delkaPrvni : {true, false}) {
            CVelto fresh;
            VeltoForm form(fresh, host);
            form.Open();
            form.Field(F::kMaterial).selected = c.material;
            form.Activate(F::kMaterial);
            if (delkaPrvni) {
                EXPECT_TRUE(Enter(form, F::kDelka, c.delka));
                EXPECT_TRUE(Enter(form, F::kPocetPoli, c.pocetPoli));
            } else {
                EXPECT_TRUE(Enter(form, F::kPocetPoli, c.pocetPoli));
                EXPECT_TRUE(Enter(form, F::kDelka, c.delka));
            }
            EXPECT_EQ(form.Field(F::kPocetKusu).text, c.kusy);
            // Leaving the pieces as derived keeps the length and the bays.
            EXPECT_TRUE(form.Validate(F::kPocetKusu));
            EXPECT_EQ(form.Field(F::kPocetKusu).text, c.kusy);
            EXPECT_EQ(form.Field(F::kPocetPoli).text, c.pocetPoli);
            EXPECT_FALSE(form.TakeFocusRequest());
        }
    }
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(VeltoFormTest, ChecksTheFieldsAsTheyAreLeft)
{
    struct Case {
        const char* name;
        int field;
        std::string text;
        bool good;
        std::vector<RecordedMessage> messages;
        std::vector<std::string> numbers;  // length, bays, pieces afterwards
    };
    // From 4 bays of 3 600 mm with their 60 pieces.
    const std::vector<Case> cases{
        {"záporná délka", F::kDelka, "-1", false, {kDelkaZpet}, {"-1", "4", "60"}},
        {"delší pole", F::kDelka, "4 000", true, {}, {"4 000", "4", "64"}},
        {"vymazaná délka: 0 kusů", F::kDelka, "", true, {}, {"", "4", "0"}},
        {"nula polí", F::kPocetPoli, "0", false, {kPolaZpet}, {"3 600", "0", "60"}},
        {"záporná pole", F::kPocetPoli, "-2", false, {kPolaZpet}, {"3 600", "-2", "60"}},
        {"vymazaná pole", F::kPocetPoli, "", false, {kPolaZpet}, {"3 600", "", "60"}},
        {"jedno pole", F::kPocetPoli, "1", true, {}, {"3 600", "1", "15"}},
        {"kusy beze změny", F::kPocetKusu, "60", true, {}, {"3 600", "4", "60"}},
        {"nula kusů vrací 60", F::kPocetKusu, "0", false, {kKusyZpet}, {"3 600", "4", "60"}},
        {"vymazané kusy vrací 60", F::kPocetKusu, "", false, {kKusyZpet}, {"3 600", "4", "60"}},
        {"půl kusu vrací 60", F::kPocetKusu, "0,5", false, {kKusyZpet}, {"3 600", "4", "60"}},
        {"záporné kusy vrací 60", F::kPocetKusu, "-70", false, {kKusyZpet}, {"3 600", "4", "60"}},
        {"vlastní kusy ruší pole", F::kPocetKusu, "70", true, {}, {"0", "0", "70"}},
        {"jeden kus ruší pole", F::kPocetKusu, "1", true, {}, {"0", "0", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.ui.messages.clear();
        Laid();
        VeltoForm form(velto, host);
        form.Open();
        EXPECT_EQ(Enter(form, c.field, c.text), c.good);
        EXPECT_EQ(host.ui.messages, c.messages);
        EXPECT_EQ(Numbers(form), c.numbers);
        // A bad value keeps the user in the field the view left: no other field is asked for.
        EXPECT_FALSE(form.TakeFocusRequest());
        // Nothing reaches the element before it is saved.
        EXPECT_EQ(velto.PocetKusu, CCislo(60));
        EXPECT_EQ(velto.Delka, CCislo(3600));
    }
}

TEST_F(VeltoFormTest, ChecksOnlyAChangedLengthOrNumberOfBays)
{
    // A stored element that the form would not accept: its values are not checked again while
    // they stay, and the pieces stay as stored.
    Laid();
    velto.Delka = CCislo(-5);
    velto.PocetPoli = CCislo(0);
    velto.PocetKusu = CCislo(70);
    VeltoForm form(velto, host);
    form.Open();
    EXPECT_TRUE(form.Validate(F::kDelka));
    EXPECT_TRUE(form.Validate(F::kPocetPoli));
    EXPECT_EQ(Numbers(form), (std::vector<std::string>{"-5", "0", "70"}));

    // A value accepted once is not derived from again when it is left unchanged.
    EXPECT_TRUE(Enter(form, F::kDelka, "3600"));
    EXPECT_EQ(form.Field(F::kPocetKusu).text, "70");  // no bays yet
    EXPECT_TRUE(Enter(form, F::kPocetPoli, "4"));
    EXPECT_EQ(form.Field(F::kPocetKusu).text, "60");
    form.Field(F::kPocetKusu).text = "61";
    EXPECT_TRUE(form.Validate(F::kPocetPoli));  // unchanged: the typed pieces stay for now
    EXPECT_EQ(form.Field(F::kPocetKusu).text, "61");
    EXPECT_TRUE(host.ui.messages.empty());

    // An emptied length differs from a 0: it is checked and derives the pieces again.
    CVelto fresh;
    VeltoForm other(fresh, host);
    other.Open();
    EXPECT_TRUE(Enter(other, F::kDelka, "0"));
    EXPECT_EQ(other.Field(F::kPocetKusu).text, "0");
}

TEST_F(VeltoFormTest, PiecesOfTheirOwnClearTheBaysUntilBaysAreGivenAgain)
{
    Laid();
    VeltoForm form(velto, host);
    form.Open();
    EXPECT_TRUE(Enter(form, F::kPocetKusu, "70"));
    EXPECT_EQ(Numbers(form), (std::vector<std::string>{"0", "0", "70"}));

    // Leaving the cleared fields as they are does not touch the pieces, nor does a length alone.
    EXPECT_TRUE(form.Validate(F::kDelka));
    EXPECT_TRUE(form.Validate(F::kPocetPoli));
    EXPECT_TRUE(form.Validate(F::kPocetKusu));
    EXPECT_TRUE(Enter(form, F::kDelka, "3600"));
    EXPECT_EQ(form.Field(F::kPocetKusu).text, "70");
    // Another insert does not derive them either: there are no bays.
    form.Field(F::kMaterial).selected = 1;
    form.Activate(F::kMaterial);
    EXPECT_EQ(form.Field(F::kPocetKusu).text, "70");
    // Bays derive them again.
    EXPECT_TRUE(Enter(form, F::kPocetPoli, "2"));
    EXPECT_EQ(Numbers(form), (std::vector<std::string>{"3600", "2", "24"}));
    EXPECT_TRUE(host.ui.messages.empty());

    ASSERT_EQ(form.Save(F::kPocetPoli), FormOutcome::Done);
    EXPECT_EQ(velto.Delka, CCislo(3600));
    EXPECT_EQ(velto.PocetPoli, CCislo(2));
    EXPECT_EQ(velto.PocetKusu, CCislo(24));
    EXPECT_EQ(velto.ObjCislo, "V30");
}

TEST_F(VeltoFormTest, AnotherInsertDerivesThePiecesOfTheBaysAgain)
{
    // Otherwise the pieces of the former insert would be saved, and the pieces check on saving
    // would take them for pieces of their own and clear the bays.
    Laid();
    VeltoForm form(velto, host);
    form.Open();
    form.Field(F::kMaterial).selected = 1;
    form.Activate(F::kMaterial);
    EXPECT_EQ(Numbers(form), (std::vector<std::string>{"3 600", "4", "48"}));
    ASSERT_EQ(form.Save(F::kMaterial), FormOutcome::Done);
    EXPECT_EQ(velto.PocetKusu, CCislo(48));
    EXPECT_EQ(velto.PocetPoli, CCislo(4));
    EXPECT_EQ(velto.MaterialText, "V30 Materiál V30 ()");
}

TEST_F(VeltoFormTest, SavesTheFieldsAndRelabelsTheElement)
{
    Laid();
    VeltoForm form(velto, host);
    form.Open();
    form.Field(F::kPopis).text = "Strop nad 1.NP";
    form.Field(F::kDelka).text = "4000";
    ASSERT_EQ(form.Save(F::kDelka), FormOutcome::Done);
    EXPECT_EQ(velto.Nazev, "Strop nad 1.NP");
    EXPECT_EQ(velto.Delka, CCislo(4000));
    EXPECT_EQ(velto.PocetPoli, CCislo(4));
    EXPECT_EQ(velto.PocetKusu, CCislo(64));
    EXPECT_EQ(velto.ObjCislo, "V25");
    EXPECT_EQ(velto.MaterialText, "V25 Materiál V25 ()");
    ASSERT_EQ(host.relabels.size(), 1u);
    EXPECT_EQ(host.relabels[0], (std::pair<TreeItem, std::string>{kItem, "Strop nad 1.NP"}));
    EXPECT_GE(host.modifications, 1);
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(VeltoFormTest, SavingFewerThanOnePieceAsksWhetherToDeleteTheElement)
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
        host.relabels.clear();
        // A new element has one bay; a bay length of 0 gives 0 pieces.
        CVelto fresh;
        fresh.hItem = kItem;
        VeltoForm form(fresh, host);
        form.Open();
        EXPECT_TRUE(Enter(form, F::kDelka, "0"));
        EXPECT_EQ(form.Field(F::kPocetKusu).text, "0");
        host.ui.answers = {c.answer};
        EXPECT_EQ(form.Save(F::kDelka), c.outcome);
        ASSERT_EQ(host.ui.messages.size(), 1u);
        EXPECT_EQ(host.ui.messages[0], (RecordedMessage{"0 kusů být nemůže.\nZrušit položku ?", "Validace",
                                                        MessageIcon::Error, MessageButtons::OkCancel}));
        // The values stay in the element; the tree keeps its label.
        EXPECT_EQ(fresh.Delka, CCislo(0));
        EXPECT_EQ(fresh.PocetKusu, CCislo(0));
        EXPECT_EQ(fresh.ObjCislo, "V25");
        EXPECT_TRUE(host.relabels.empty());
    }

    // Saving a new element straight away asks the same question.
    host.ui.messages.clear();
    CVelto untouched;
    untouched.hItem = kItem;
    VeltoForm form(untouched, host);
    form.Open();
    host.ui.answers = {Answer::Cancel};
    EXPECT_EQ(form.Save(), FormOutcome::Refused);
    EXPECT_EQ(host.ui.MessageLines(), (std::vector<std::string>{"Validace: 0 kusů být nemůže.\nZrušit položku ?"}));
}

TEST_F(VeltoFormTest, ABadFieldStopsTheSaveWithTheDeleteQuestion)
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
        Laid();
        VeltoForm form(velto, host);
        form.Open();
        form.Field(F::kPopis).text = "jiný";
        form.Field(F::kPocetPoli).text = "0";
        host.ui.answers = {Answer::Ok, c.answer};
        EXPECT_EQ(form.Save(F::kPocetPoli), c.outcome);
        EXPECT_EQ(host.ui.MessageLines(),
                  (std::vector<std::string>{"Validace: Nemělo by těch polí být více ?",
                                            "Validace: Položky zatím nejsou správně vyplněny.\nZrušit ?"}));
        EXPECT_EQ(velto.Nazev, "Stropní vložky");
        EXPECT_EQ(velto.PocetPoli, CCislo(4));
    }
}

TEST_F(VeltoFormTest, BackRestoresTheElementAndWhatTheFormRemembers)
{
    Laid();
    VeltoForm form(velto, host);
    form.Open();
    form.Field(F::kPopis).text = "jiný";
    form.Field(F::kMaterial).selected = 1;
    EXPECT_TRUE(Enter(form, F::kPocetKusu, "70"));
    EXPECT_EQ(Numbers(form), (std::vector<std::string>{"0", "0", "70"}));

    form.Back();
    EXPECT_EQ(form.Field(F::kPopis).text, "Stropní vložky");
    EXPECT_EQ(form.Field(F::kMaterial).selected, 0);
    EXPECT_EQ(Numbers(form), (std::vector<std::string>{"3 600", "4", "60"}));
    // The stored length and bays are the remembered ones again: leaving them derives nothing and
    // the stored pieces fit them.
    EXPECT_TRUE(form.Validate(F::kDelka));
    EXPECT_TRUE(form.Validate(F::kPocetPoli));
    EXPECT_TRUE(form.Validate(F::kPocetKusu));
    EXPECT_EQ(Numbers(form), (std::vector<std::string>{"3 600", "4", "60"}));
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(VeltoFormTest, AMaterialThePriceListLacksIsShownAndKept)
{
    Laid();
    velto.MaterialText = "V99 Stará vložka (Závod)";
    velto.ObjCislo = "V99";
    VeltoForm form(velto, host);
    ASSERT_EQ(form.Open(), FormOutcome::Done);
    EXPECT_EQ(form.Field(F::kMaterial).selected, -1);
    EXPECT_EQ(form.Field(F::kMaterial).missing, "V99 Stará vložka (Závod)");
    EXPECT_TRUE(host.ui.messages.empty());

    // Without its piece the form cannot derive pieces: they are kept as they are, with the bays.
    EXPECT_TRUE(Enter(form, F::kPocetKusu, "60"));
    EXPECT_TRUE(Enter(form, F::kDelka, "4000"));
    EXPECT_EQ(Numbers(form), (std::vector<std::string>{"4000", "4", "60"}));
    EXPECT_TRUE(Enter(form, F::kPocetKusu, "65"));
    EXPECT_EQ(Numbers(form), (std::vector<std::string>{"4000", "4", "65"}));
    // Fewer than one piece is still refused, and left as typed.
    EXPECT_FALSE(Enter(form, F::kPocetKusu, "0"));
    EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{kKusyZpet}));
    form.Field(F::kPocetKusu).text = "65";

    ASSERT_EQ(form.Save(F::kPocetKusu), FormOutcome::Done);
    EXPECT_EQ(velto.ObjCislo, "V99");
    EXPECT_EQ(velto.MaterialText, "V99 Stará vložka (Závod)");
    EXPECT_EQ(velto.Delka, CCislo(4000));
    EXPECT_EQ(velto.PocetKusu, CCislo(65));

    // Choosing an insert of the price list derives the pieces of the bays and saves it.
    form.Field(F::kMaterial).selected = 0;
    form.Activate(F::kMaterial);
    EXPECT_EQ(form.Field(F::kPocetKusu).text, "64");
    ASSERT_EQ(form.Save(F::kMaterial), FormOutcome::Done);
    EXPECT_EQ(velto.ObjCislo, "V25");
}

TEST_F(VeltoFormTest, APriceListWithoutInsertsRemovesTheElement)
{
    // Beams are no inserts. The document's delete command that follows asks the user first.
    test::RecordingFormHost bare;
    bare.materials.Append(Material("N1", 6, 0, 160, 3000, 175));
    for (const bool laid : {false, true}) {
        SCOPED_TRACE(laid ? "s vložkou" : "nový");
        bare.ui.messages.clear();
        CVelto element;
        if (laid) element.MaterialText = "V25 Materiál V25 ()";
        VeltoForm form(element, bare);
        EXPECT_EQ(form.Open(), FormOutcome::Delete);
        EXPECT_EQ(bare.ui.messages,
                  (std::vector<RecordedMessage>{{"Nahraný ceník neobsahuje žádný materiál vybraného druhu", "Chyba",
                                                 MessageIcon::Error, MessageButtons::Ok}}));
    }
}

TEST_F(VeltoFormTest, AbsurdNumbersDeriveNothingAndDoNotFail)
{
    Laid();
    VeltoForm form(velto, host);
    form.Open();
    EXPECT_TRUE(Enter(form, F::kPocetPoli, "99 999 999 999 999 999"));
    EXPECT_TRUE(Enter(form, F::kDelka, "99 999 999 999 999 999"));
    EXPECT_TRUE(form.Validate(F::kPocetKusu));
    EXPECT_EQ(form.Field(F::kPocetKusu).text, "60");
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(VeltoFormTest, TheElementOpensItsForm)
{
    Laid();
    const std::unique_ptr<FormModel> form = velto.VytvorDialog(host);
    ASSERT_NE(dynamic_cast<VeltoForm*>(form.get()), nullptr);
    EXPECT_EQ(form->Item(), kItem);
    ASSERT_EQ(form->Open(), FormOutcome::Done);
    EXPECT_EQ(form->Field(F::kPocetKusu).text, "60");
}

}  // namespace
}  // namespace belvo
