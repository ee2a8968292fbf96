// The plinth dialog: its fields, the bottom or top choice and the options it enables (the
// exclusive ones only for the section that holds them or when no other section does), the
// course-count check, the thickness filter of the brick list with its rotated rows, the refusal
// without bricks, and what OK stores.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "support/recording_form_host.h"
#include "walls/wall_fixture.h"
#include "walls/zed_sokl.h"
#include "walls/zed_sokl_form.h"

namespace belvo {
namespace {

using test::Material;
using test::RecordingFormHost;
using F = ZedSoklForm;

// Fixture: the host's price list holds six bricks, and the section is set to match the first B30
// row, with 2 courses, width filter 300 and no rotation, so a fresh dialog opens with that line
// selected.
class ZedSoklFormTest : public ::testing::Test {
protected:
    ZedSoklFormTest()
    {
        // Group-1 bricks of type 0 and 2 are offered; edge bricks and other groups are not.
        Put("B30", 1, 0, 300, 250, 249);           // modules 300 × 250 × 250
        // Type 2 is listed like type 0. Its height of 170 is what VyskaModul receives when this
        // row is saved.
        Put("B30S", 1, 2, 300, 250, 170);          // reduced height
        // The same order number laid turned, with width 250 and Otoceni 1. Under filter 250 it is
        // listed as "B30/250", and saving it stores rotation 1 and modules 250 × 250.
        Put("B30", 1, 0, 250, 300, 249).Otoceni = CCislo(1);  // the same brick laid turned
        // Catalogued 240 wide but with module width 250, so it is listed under filter 240 and
        // under filter 250. Saving it writes 250 as the filter.
        Put("B24", 1, 0, 240, 250, 238);           // module width 250
        Put("B25", 1, 0, 250, 250, 249);
        // Type 8 is never listed. The no-bricks test uses this row as the only material, which
        // leaves the list empty.
        Put("K30", 1, 8, 300, 250, 249);           // edge brick
        // Group 9 is never listed, whatever its width.
        Put("P1", 9, 1, 300, 1250, 238);           // a lintel
        sokl.Nazev = "Sokl";
        sokl.PocetSaru = CCislo(2);
        sokl.SirkaModul = CCislo(300);
        // This text equals the entry line of the unturned B30, so the dialog preselects that line.
        sokl.MaterialText = "B30 Materiál B30 ()";
        sokl.ObjCislo = "B30";
        sokl.Otoceni = CCislo(0);
        // The initial choice checks bottom, doors and door edges, as the field checks in the first
        // test assert.
        sokl.Volby = kSoklVolbyPrvni;
    }

    // Append hands back a const reference to the stored entry. The cast lets a caller set fields
    // such as Otoceni on that stored row after appending.
    CMaterial& Put(const std::string& objCislo, int skupina, int typ, int sirka, int delka, int vyska)
    {
        return const_cast<CMaterial&>(host.materials.Append(Material(objCislo, skupina, typ, sirka, delka, vyska)));
    }

    // The entries of the form's material list.
    static std::vector<std::string> Entries(const ZedSoklForm& form)
    {
        // Reads the list through MaterialEntry, so the result holds the shown lines, rotated
        // suffix included, in list order.
        std::vector<std::string> entries;
        for (std::size_t i = 0; i < form.Field(F::kMaterial).materials.size(); ++i)
            entries.push_back(form.MaterialEntry(F::kMaterial, i));
        return entries;
    }

    // What the dialog may change in a section.
    struct Stav {
        std::string nazev, materialText, objCislo;
        CCislo otoceni, vyskaModul, sirkaModul, pocetSaru;
        std::int32_t volby = 0;
        friend bool operator==(const Stav&, const Stav&) = default;
    };
    static Stav StavOf(const CZedSokl& s)
    {
        return {s.Nazev, s.MaterialText, s.ObjCislo, s.Otoceni, s.VyskaModul, s.SirkaModul, s.PocetSaru, s.Volby};
    }

    RecordingFormHost host;
    CZedSokl sokl;
};

// Checks title, buttons, that no tree item is attached, each label's text and mnemonic, and the
// values loaded from the section.
TEST_F(ZedSoklFormTest, ShowsTheSectionWithLabelsWhoseMnemonicsDoNotClash)
{
    ZedSoklForm form(sokl, 0, host);
    EXPECT_EQ(form.Title(), "Sokl");
    EXPECT_EQ(form.Buttons(), FormButtons::OkCancel);
    EXPECT_EQ(form.Item(), kNoTreeItem);
    ASSERT_EQ(form.Open(), FormOutcome::Done);

    const std::vector<std::string> texts{"Popis", "Počet řad", "Šířka [mm]", "Materiál",
                                         "Dolní - pod základním materiálem (pod okny a krajovkami)",
                                         "Horní - nad základním materiálem (ignoruje zkosení)",
                                         "Odečíst dveře (výška otvoru větší než 2,0m)", "Odečíst okna",
                                         "Nejspodnější sokl - pro výpočet zakládací malty",
                                         "Vložit případné dolní krajovky dveří", "Vložit případné dolní krajovky okna",
                                         "Odečíst délku překladů", "Sokl s perlitem"};
    ASSERT_EQ(form.Fields().size(), texts.size());
    // "OK" and "&Storno" are the dialog's own buttons.
    std::set<char> letters{'o', 's'};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& label = form.Fields()[i].label;
        EXPECT_EQ(WithoutMnemonic(label), texts[i]);
        // Every label must carry an '&'. The letter after the first one is lowercased, and a
        // failed insert marks a duplicate.
        const std::size_t amp = label.find('&');
        ASSERT_NE(amp, std::string::npos) << label;
        // Cast to unsigned char first, because std::tolower is undefined for negative char values,
        // and bytes of letters such as "Š" are negative when char is signed.
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(label[amp + 1])));
        EXPECT_TRUE(letters.insert(letter).second) << label;
    }
    // The bottom and top choices sit at positions 4 and 5 and own the letters D and H.
    EXPECT_EQ(form.Fields()[4].label.substr(0, 2), "&D");
    EXPECT_EQ(form.Fields()[5].label.substr(0, 2), "&H");

    EXPECT_EQ(form.Field(F::kPopis).text, "Sokl");
    EXPECT_EQ(form.Field(F::kPocetSaru).text, "2");
    EXPECT_EQ(form.Field(F::kSirka).text, "300");
    EXPECT_TRUE(form.Field(F::kDolni).checked);
    EXPECT_FALSE(form.Field(F::kHorni).checked);
    EXPECT_TRUE(form.Field(F::kDvere).checked);
    EXPECT_FALSE(form.Field(F::kOkna).checked);
    EXPECT_FALSE(form.Field(F::kNejspodnejsi).checked);
    EXPECT_TRUE(form.Field(F::kKrajovkyDveri).checked);
    EXPECT_FALSE(form.Field(F::kKrajovkyOkna).checked);
    EXPECT_FALSE(form.Field(F::kPerlit).checked);
    // Opening with a valid section and a matching brick raises no message.
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(ZedSoklFormTest, EnablesTheOptionsByTheChoiceAndTheOtherSections)
{
    // The four options that only one section of a wall may hold. A section whose other sections
    // hold one of them gets that box disabled, unless this section holds it too.
    constexpr std::int32_t kVsechnyVylucne = kSoklNejspodnejsi | kSoklKrajovkyDveri | kSoklPreklady | kSoklKrajovkyOkna;
    struct Case {
        const char* name;
        std::int32_t volby;    // this section
        std::int32_t ostatni;  // the wall's other sections
        // Enabled: doors, windows, lowest, door edges, window edges, lintels.
        std::vector<bool> enabled;
    };
    // Read across: bottom enables doors and windows, and top enables lintels. For example, "dolní,
    // jiný má 32" disables only door edges, while "dolní, tento drží vše" keeps everything enabled
    // because this section holds the bits itself.
    const std::vector<Case> cases{
        {"dolní, nikdo jiný", kSoklDolni, 0, {true, true, true, true, true, false}},
        {"dolní, jiné mají vše", kSoklDolni | kSoklDvere, kVsechnyVylucne, {true, true, false, false, false, false}},
        {"dolní, jiný má 16", kSoklDolni, kSoklNejspodnejsi, {true, true, false, true, true, false}},
        {"dolní, jiný má 32", kSoklDolni, kSoklKrajovkyDveri, {true, true, true, false, true, false}},
        {"dolní, jiný má 128", kSoklDolni, kSoklKrajovkyOkna, {true, true, true, true, false, false}},
        {"dolní, tento drží vše", kSoklDolni | kSoklNejspodnejsi | kSoklKrajovkyDveri | kSoklKrajovkyOkna,
         kVsechnyVylucne, {true, true, true, true, true, false}},
        {"horní, nikdo jiný", kSoklHorni, 0, {false, false, true, true, true, true}},
        {"horní, jiný má 64", kSoklHorni, kSoklPreklady, {false, false, true, true, true, false}},
        {"horní, tento drží 64", kSoklHorni | kSoklPreklady, kSoklPreklady, {false, false, true, true, true, true}},
        {"horní, jiné mají vše", kSoklHorni, kVsechnyVylucne, {false, false, false, false, false, false}},
        {"bez volby je horní", 0, 0, {false, false, true, true, true, true}},
    };
    // The order here must match the order of each case's enabled vector.
    const int fields[] = {F::kDvere, F::kOkna, F::kNejspodnejsi, F::kKrajovkyDveri, F::kKrajovkyOkna, F::kPreklady};
    const auto enabled = [&](const ZedSoklForm& form) {
        std::vector<bool> state;
        for (int id : fields) state.push_back(form.Field(id).enabled);
        return state;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sokl.Volby = c.volby;
        ZedSoklForm form(sokl, c.ostatni, host);
        form.Open();
        EXPECT_EQ(enabled(form), c.enabled);
        // Perlite is offered under either choice and whatever the other sections hold.
        EXPECT_TRUE(form.Field(F::kPerlit).enabled);

        // The other choice enables the other set; the exclusive bottom options keep their
        // state, and switching back restores the first state.
        const bool dolni = form.Field(F::kDolni).checked;
        // Activating the other radio field flips the choice, so both directions are exercised
        // across the cases.
        form.Activate(dolni ? F::kHorni : F::kDolni);
        EXPECT_NE(form.Field(F::kDolni).checked, dolni);
        std::vector<bool> switched = enabled(form);
        EXPECT_EQ(switched[0], !dolni);
        EXPECT_EQ(switched[1], !dolni);
        // The exclusive bottom options do not depend on the choice. "horní, nikdo jiný" enables
        // them under top as well.
        EXPECT_EQ(switched[2], c.enabled[2]);
        EXPECT_EQ(switched[3], c.enabled[3]);
        EXPECT_EQ(switched[4], c.enabled[4]);
        // Lintels become enabled only when switching to top, and then only if this section holds
        // 64 or no other section does.
        EXPECT_EQ(switched[5], dolni && ((c.volby & kSoklPreklady) || !(c.ostatni & kSoklPreklady)));
        // Switching back must reproduce the opening state exactly, so enablement depends only on
        // the choice and the two masks.
        form.Activate(dolni ? F::kDolni : F::kHorni);
        EXPECT_EQ(enabled(form), c.enabled);
    }
}

// The expected values are raw bits: bottom 1, top 2, doors 4, windows 8, lowest 16, door edges 32,
// lintels 64, window edges 128, perlite 1024.
TEST_F(ZedSoklFormTest, SavesTheOptionsOfTheChoice)
{
    struct Case {
        const char* name;
        int choice;
        std::vector<int> boxes;  // checked boxes
        std::int32_t ostatni;
        std::int32_t volby;
    };
    // Save keeps only the bits of the active choice. Under top only 2, 64 and 1024 survive, even
    // for boxes enabled under top. Under bottom, lintels are dropped.
    const std::vector<Case> cases{
        {"dolní bez voleb", F::kDolni, {}, 0, 1},
        {"dolní, dveře a okna", F::kDolni, {F::kDvere, F::kOkna}, 0, 1 | 4 | 8},
        {"dolní se vším", F::kDolni,
         {F::kDvere, F::kOkna, F::kNejspodnejsi, F::kKrajovkyDveri, F::kKrajovkyOkna, F::kPreklady, F::kPerlit}, 0,
         1 | 4 | 8 | 16 | 32 | 128 | 1024},
        {"horní ignoruje dolní volby", F::kHorni,
         {F::kDvere, F::kOkna, F::kNejspodnejsi, F::kKrajovkyDveri, F::kKrajovkyOkna, F::kPreklady}, 0, 2 | 64},
        {"horní s perlitem", F::kHorni, {F::kPerlit}, 0, 2 | 1024},
        // A box that is not offered is not saved, even when something checked it.
        {"dolní, 16 má jiný", F::kDolni, {F::kNejspodnejsi, F::kDvere}, kSoklNejspodnejsi, 1 | 4},
        {"horní, 64 má jiný", F::kHorni, {F::kPreklady}, kSoklPreklady, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a bottom section, so the top cases also prove the choice switch
        // is stored.
        sokl.Volby = kSoklDolni;
        ZedSoklForm form(sokl, c.ostatni, host);
        form.Open();
        form.Activate(c.choice);
        // Sets checked directly, bypassing enablement. The "jiný" cases show that Save still drops
        // bits another section holds.
        for (int id : c.boxes) form.Field(id).checked = true;
        ASSERT_EQ(form.Save(), FormOutcome::Done);
        EXPECT_EQ(sokl.Volby, c.volby);
    }
    // Saving options never raises a message.
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(ZedSoklFormTest, TheCourseCountIsOneToNine)
{
    struct Case {
        std::string typed;
        const char* message;  // null: accepted
        std::string shown;
    };
    // Both messages are shown with caption "Validace" and a question icon.
    const char* const kMalo = "Počet šárů soklu nemůže být menší než 1";
    const char* const kMoc = "Počet šárů soklu nemůže být větší než 9";
    // The range is checked on the typed value before rounding, so "0,5" and "9,2" are refused
    // while "2,6" is accepted and shown rounded to 3. Empty input counts as below 1. Every refusal
    // rewrites the field to "1".
    const std::vector<Case> cases{
        {"1", nullptr, "1"},  {"9", nullptr, "9"},  {"2,6", nullptr, "3"}, {"0", kMalo, "1"},
        {"-3", kMalo, "1"},   {"", kMalo, "1"},     {"0,5", kMalo, "1"},  {"10", kMoc, "1"},
        {"9,2", kMoc, "1"},   {"100000000000", kMoc, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.ui.messages.clear();
        ZedSoklForm form(sokl, 0, host);
        form.Open();
        form.Field(F::kPocetSaru).text = c.typed;
        // Validate returns true exactly when no message was raised.
        EXPECT_EQ(form.Validate(F::kPocetSaru), c.message == nullptr);
        EXPECT_EQ(form.Field(F::kPocetSaru).text, c.shown);
        EXPECT_EQ(form.TakeFocusRequest(), std::nullopt);  // back into the field itself
        if (c.message) {
            ASSERT_EQ(host.ui.messages.size(), 1u);
            EXPECT_EQ(host.ui.messages[0], (RecordedMessage{c.message, "Validace", MessageIcon::Question}));
        } else {
            EXPECT_TRUE(host.ui.messages.empty());
        }
    }

    // A bad count stops OK without touching the section; the corrected field saves.
    host.ui.messages.clear();
    // A rejected count makes OK refuse before any field is written, so the changed name is not
    // saved either.
    ZedSoklForm form(sokl, 0, host);
    form.Open();
    form.Field(F::kPocetSaru).text = "12";
    form.Field(F::kPopis).text = "Jiný";
    EXPECT_EQ(form.Save(), FormOutcome::Refused);
    EXPECT_EQ(sokl.Nazev, "Sokl");
    EXPECT_EQ(sokl.PocetSaru, CCislo(2));
    EXPECT_EQ(host.ui.MessageLines(), (std::vector<std::string>{std::string("Validace: ") + kMoc}));
    // The refusal already left "1" in the field, so the same Save now passes and writes the count
    // with the new name.
    EXPECT_EQ(form.Save(), FormOutcome::Done);  // the field now holds 1
    EXPECT_EQ(sokl.PocetSaru, CCislo(1));
    EXPECT_EQ(sokl.Nazev, "Jiný");
}

// The filter compares against the catalogued width and also the module width. A turned row is
// listed with its width after a slash. An empty or zero filter lists all five offered rows in
// price list order.
TEST_F(ZedSoklFormTest, TheThicknessFilterChoosesTheBricksAndShowsRotatedRows)
{
    struct Case {
        CCislo filtr;
        std::vector<std::string> entries;
    };
    const std::vector<Case> cases{
        {CCislo(300), {"B30 Materiál B30 ()", "B30S Materiál B30S ()"}},
        // Catalogued 250 and module 250 (B24 is 240 wide); the turned row shows its width.
        {CCislo(250), {"B30/250 Materiál B30 ()", "B24 Materiál B24 ()", "B25 Materiál B25 ()"}},
        {CCislo(240), {"B24 Materiál B24 ()"}},
        {CCislo(), {"B30 Materiál B30 ()", "B30S Materiál B30S ()", "B30/250 Materiál B30 ()", "B24 Materiál B24 ()",
                    "B25 Materiál B25 ()"}},
        {CCislo(0), {"B30 Materiál B30 ()", "B30S Materiál B30S ()", "B30/250 Materiál B30 ()", "B24 Materiál B24 ()",
                     "B25 Materiál B25 ()"}},
    };
    for (const Case& c : cases) {
        // Traces the filter as formatted text, so a failing case shows which width it used.
        SCOPED_TRACE(c.filtr.Format(Separators{}));
        sokl.SirkaModul = c.filtr;
        ZedSoklForm form(sokl, 0, host);
        ASSERT_EQ(form.Open(), FormOutcome::Done);
        EXPECT_EQ(Entries(form), c.entries);
    }
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(ZedSoklFormTest, ChangingTheFilterRefillsTheListAndShowsANewSelection)
{
    // The fixture's text matches the first line of the width 300 list.
    ZedSoklForm form(sokl, 0, host);
    form.Open();
    ASSERT_EQ(form.Field(F::kMaterial).selected, 0);

    // No filter: the selected brick stays selected, the user goes on.
    form.Field(F::kSirka).text = "";
    // Clearing the filter lists all five rows, and since B30 is still among them the field passes
    // without moving the focus.
    EXPECT_TRUE(form.Validate(F::kSirka));
    EXPECT_EQ(Entries(form).size(), 5u);
    EXPECT_EQ(form.MaterialEntry(F::kMaterial, static_cast<std::size_t>(form.Field(F::kMaterial).selected)),
              "B30 Materiál B30 ()");
    EXPECT_EQ(form.TakeFocusRequest(), std::nullopt);

    // A filter without the selected brick selects the first line and sends the user to the list
    // before anything is saved.
    form.Field(F::kSirka).text = "250";
    // Under 250 the unturned B30 is missing, so the first line is selected and Validate returns
    // false with a focus request to the list. This prevents OK from silently saving a brick the
    // user never saw.
    EXPECT_FALSE(form.Validate(F::kSirka));
    EXPECT_EQ(form.TakeFocusRequest(), std::optional<int>(F::kMaterial));
    EXPECT_EQ(Entries(form).front(), "B30/250 Materiál B30 ()");
    EXPECT_EQ(form.Field(F::kMaterial).selected, 0);
    // Validating again passes because the list already holds the filter 250 rows.
    EXPECT_TRUE(form.Validate(F::kSirka));  // the list already follows the filter

    // A filter that no brick has is refused; the list stays as it was.
    form.Field(F::kSirka).text = "999";
    // No row is 999 wide, so the filter is refused with a message and the list keeps the three
    // rows of filter 250.
    EXPECT_FALSE(form.Validate(F::kSirka));
    EXPECT_EQ(host.ui.MessageLines(),
              (std::vector<std::string>{"Validace: Nahraný ceník neobsahuje žádný materiál vybraného druhu"}));
    EXPECT_EQ(Entries(form).size(), 3u);
    // The refused filter also blocks OK, and the section keeps its brick.
    EXPECT_EQ(form.Save(), FormOutcome::Refused);
    EXPECT_EQ(sokl.ObjCislo, "B30");

    // The turned row saved: its order number and rotation, its line, its modules.
    form.Field(F::kSirka).text = "250";
    EXPECT_TRUE(form.Validate(F::kSirka));
    ASSERT_EQ(form.Save(), FormOutcome::Done);
    EXPECT_EQ(sokl.ObjCislo, "B30");
    EXPECT_EQ(sokl.Otoceni, CCislo(1));
    EXPECT_EQ(sokl.MaterialText, "B30/250 Materiál B30 ()");
    EXPECT_EQ(sokl.VyskaModul, CCislo(250));
    EXPECT_EQ(sokl.SirkaModul, CCislo(250));
}

// The section's MaterialText is matched against the shown lines. A text absent from the filtered
// list, an empty text or an unknown one falls back to the first line.
TEST_F(ZedSoklFormTest, SelectsTheLineOfTheSectionsBrickElseTheFirst)
{
    struct Case {
        CCislo filtr;
        std::string text;
        std::string selected;
    };
    const std::vector<Case> cases{
        {CCislo(250), "B25 Materiál B25 ()", "B25 Materiál B25 ()"},
        {CCislo(250), "B30/250 Materiál B30 ()", "B30/250 Materiál B30 ()"},
        {CCislo(300), "B30S Materiál B30S ()", "B30S Materiál B30S ()"},
        {CCislo(300), "B30/250 Materiál B30 ()", "B30 Materiál B30 ()"},
        {CCislo(300), "", "B30 Materiál B30 ()"},
        {CCislo(300), "zrušený materiál", "B30 Materiál B30 ()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sokl.SirkaModul = c.filtr;
        sokl.MaterialText = c.text;
        ZedSoklForm form(sokl, 0, host);
        form.Open();
        const int selected = form.Field(F::kMaterial).selected;
        ASSERT_GE(selected, 0);
        EXPECT_EQ(form.MaterialEntry(F::kMaterial, static_cast<std::size_t>(selected)), c.selected);
    }
}

// The filter 240 lists B24 by its catalogued width, but saving stores its module width 250.
TEST_F(ZedSoklFormTest, ReopeningASavedSectionFindsItsBrickAgain)
{
    // A brick catalogued 240 wide is saved with its module 250 as the filter.
    sokl.SirkaModul = CCislo(240);
    sokl.MaterialText = "B24 Materiál B24 ()";
    {
        ZedSoklForm form(sokl, 0, host);
        form.Open();
        ASSERT_EQ(form.Save(), FormOutcome::Done);
    }
    EXPECT_EQ(sokl.SirkaModul, CCislo(250));
    EXPECT_EQ(sokl.ObjCislo, "B24");
    // The reopened dialog filters by 250, still lists B24 through its module and reselects it by
    // its text, returning the same price list entry as Find.
    ZedSoklForm again(sokl, 0, host);
    again.Open();
    EXPECT_EQ(again.SelectedMaterial(F::kMaterial), host.materials.Find("B24"));
}

TEST_F(ZedSoklFormTest, SavesTheFieldsAndTheChosenBrick)
{
    ZedSoklForm form(sokl, 0, host);
    form.Open();
    form.Field(F::kPopis).text = "Spodní sokl";
    form.Field(F::kPocetSaru).text = "3";
    ASSERT_TRUE(form.SelectMaterialText(F::kMaterial, "B30S Materiál B30S ()"));
    form.Field(F::kPerlit).checked = true;
    // Save takes a field id as well. With a valid count it writes every field and the chosen row's
    // order number, rotation, line and modules.
    ASSERT_EQ(form.Save(F::kPocetSaru), FormOutcome::Done);
    EXPECT_EQ(sokl.Nazev, "Spodní sokl");
    EXPECT_EQ(sokl.PocetSaru, CCislo(3));
    EXPECT_EQ(sokl.ObjCislo, "B30S");
    EXPECT_EQ(sokl.Otoceni, CCislo(0));
    EXPECT_EQ(sokl.MaterialText, "B30S Materiál B30S ()");
    // The stored height module comes from the chosen brick, 170 for B30S, and the width module
    // stays 300.
    EXPECT_EQ(sokl.VyskaModul, CCislo(170));
    EXPECT_EQ(sokl.SirkaModul, CCislo(300));
    // The options saved are the loaded bottom set plus the perlite bit.
    EXPECT_EQ(sokl.Volby, kSoklVolbyPrvni | kSoklPerlit);
    // A successful save counts one modification and records no relabel.
    EXPECT_EQ(host.modifications, 1);
    EXPECT_TRUE(host.relabels.empty());

    // Without a chosen line nothing is saved.
    const Stav before = StavOf(sokl);
    ZedSoklForm none(sokl, 0, host);
    none.Open();
    none.Field(F::kPopis).text = "Nový";
    // -1 means no line is selected. Save then refuses with an error-icon message, and the section
    // and the modification count stay as they were.
    none.Field(F::kMaterial).selected = -1;
    EXPECT_EQ(none.Save(), FormOutcome::Refused);
    EXPECT_EQ(host.ui.MessageLines(), (std::vector<std::string>{"Validace: Nebyl vybrán žádný materiál"}));
    EXPECT_EQ(host.ui.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(StavOf(sokl) == before);
    EXPECT_EQ(host.modifications, 1);
}

// Two ways to end up with an empty list: a price list with only an edge brick, or a width no brick
// has. Open then returns Delete with one "Chyba" error.
TEST_F(ZedSoklFormTest, WithoutBricksTheDialogDoesNotOpen)
{
    struct Case {
        const char* name;
        bool emptyList;
        CCislo filtr;
    };
    for (const Case& c : {Case{"ceník bez cihel", true, CCislo()}, Case{"šířka, kterou nic nemá", false, CCislo(999)}}) {
        SCOPED_TRACE(c.name);
        // A separate host keeps the messages and the list of each case apart from the fixture.
        RecordingFormHost local;
        if (!c.emptyList) local.materials = host.materials;
        else local.materials.Append(Material("K30", 1, 8, 300, 250, 249));
        CZedSokl section;
        section.Nazev = "Sokl";
        section.SirkaModul = c.filtr;
        ZedSoklForm form(section, 0, local);
        EXPECT_EQ(form.Open(), FormOutcome::Delete);
        ASSERT_EQ(local.ui.messages.size(), 1u);
        EXPECT_EQ(local.ui.messages[0],
                  (RecordedMessage{"Nahraný ceník neobsahuje žádný materiál vybraného druhu", "Chyba", MessageIcon::Error}));

        // Were it shown all the same, OK could not save an empty brick into the section.
        form.Field(F::kPocetSaru).text = "1";
        EXPECT_EQ(form.Save(), FormOutcome::Refused);
        EXPECT_TRUE(section.ObjCislo.empty());
        // The refused save leaves the section with its default options and no order number.
        EXPECT_EQ(section.Volby, kSoklVolbyVychozi);
    }
}

// Changes every field, validates each one and switches the choice and the list selection without
// calling Save. Nothing may reach the section or the modification count.
TEST_F(ZedSoklFormTest, EditingWithoutOkLeavesTheSectionUnchanged)
{
    sokl.VyskaModul = CCislo(250);
    const Stav before = StavOf(sokl);
    ZedSoklForm form(sokl, 0, host);
    form.Open();
    form.Field(F::kPopis).text = "Jiný";
    form.Field(F::kPocetSaru).text = "5";
    form.Field(F::kSirka).text = "250";
    form.Activate(F::kHorni);
    form.Field(F::kPreklady).checked = true;
    form.Field(F::kPerlit).checked = true;
    for (const FormField& field : form.Fields()) form.Validate(field.id);
    form.Field(F::kMaterial).selected = 1;
    form.Activate(F::kMaterial);
    // "&Storno" closes the dialog without saving.
    EXPECT_TRUE(StavOf(sokl) == before);
    EXPECT_EQ(host.modifications, 0);

    // Reloading shows the section again.
    form.Back();
    EXPECT_EQ(form.Field(F::kPopis).text, "Sokl");
    EXPECT_TRUE(form.Field(F::kDolni).checked);
    EXPECT_FALSE(form.Field(F::kPreklady).checked);
    EXPECT_EQ(Entries(form).size(), 2u);
}

}  // namespace
}  // namespace belvo
