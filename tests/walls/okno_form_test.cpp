// The opening dialog: its checks against the wall, the area that follows width and height, the
// lintel controls (the choice of a new opening, their enabling, the variants, the overhangs, the
// length of the lintel the choice takes) and what confirming or cancelling does to the opening.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/material_codes.h"
#include "settings/settings_keys.h"
#include "support/recording_form_host.h"
#include "walls/okna.h"
#include "walls/okno_form.h"
#include "walls/wall_fixture.h"

namespace belvo {
namespace {

using test::Material;
using F = OknoForm;

// An opening dialog of a wall 5000 long and 2500 high; the wall's brick is "B".
class OknoFormTest : public ::testing::Test {
protected:
    // Builds the wall that an opening sits in. The thickness sets the variant counts and which
    // lintels apply. The brick code "B" is the one the lintel-choice cases put in the host's price
    // list, so the form can look up that brick's longer bearing.
    static OtvorVeZdi Zed(int thickness) { return OtvorVeZdi{"Zeď 1", CCislo(thickness), "B", CCislo(0)}; }

    // Each call replaces the previous form with a fresh dialog over the same okno and host. The
    // wall's length 5000 and height 2500 are the limits the checks compare against. With
    // std::nullopt the dialog is that of an opening of another element.
    OknoForm& Open(std::optional<OtvorVeZdi> wall = Zed(300))
    {
        form = std::make_unique<OknoForm>(okno, CCislo(5000), CCislo(2500), std::move(wall), host);
        // Open must report Done before any field is read. A failed expectation marks the test but
        // still returns the form, so the caller goes on.
        EXPECT_EQ(form->Open(), FormOutcome::Done);
        return *form;
    }
    // An existing window of the given size with the lintel bits.
    void Window(int sirka, int vyska, std::int32_t preklady)
    {
        okno.Nazev = "Okno";
        okno.Sirka = CCislo(sirka);
        okno.Vyska = CCislo(vyska);
        // Setting the area to width × height makes the opening one given by its sizes. A test that
        // then sets a different Plocha turns it into an opening given by its area, which disables
        // the lintel design.
        okno.Plocha = okno.Sirka * okno.Vyska;
        okno.Preklady = preklady;
    }
    bool Leave(int id, const std::string& text)
    {
        // Simulates typing into a field and leaving it. The text goes in first and Validate then
        // runs that field's check. A false return means a message was shown and the focus is to
        // stay.
        form->Field(id).text = text;
        return form->Validate(id);
    }
    void Click(int id, bool checked = true)
    {
        // The check state is set before Activate, as a real click would leave it, so the handler
        // reads the new state. Radio buttons are driven with Activate alone.
        form->Field(id).checked = checked;
        form->Activate(id);
    }
    void Put(std::unique_ptr<CMaterial> m) { host.materials.Append(std::move(m)); }
    // Lintels are named by their length, so the length the form displays tells which one it chose.
    // Load-bearing ones are all 70 wide; flat ones take the width given.
    void PutLoadBearing(int delka) { Put(Material("N" + std::to_string(delka), kSkupinaPreklady, kTypPrekladNosny, 70, delka, 238)); }
    void PutFlat(int sirka, int delka) { Put(Material("P" + std::to_string(delka), kSkupinaPreklady, kTypPrekladPlochy, sirka, delka, 71)); }
    void PutRoller(const std::string& objCislo, int sirka, int delka)
    {
        // Roller-shutter lintels sit in their own group with type 0. Their width against the
        // wall's thickness gives the overhangs the form offers; for example, 365 in a 300 wall
        // gives 65.
        Put(Material(objCislo, kSkupinaRoletovePreklady, 0, sirka, delka, 250));
    }
    std::vector<bool> Enabled(std::initializer_list<int> ids) const
    {
        // Reads the enabled state of the given fields in the order listed, so one vector
        // comparison checks a whole row of controls.
        std::vector<bool> enabled;
        for (int id : ids) enabled.push_back(form->Field(id).enabled);
        return enabled;
    }

    // Both the host's settings and its price list are read when the form opens. Tests therefore
    // fill them before Open, and the same host counts modifications across every save.
    test::RecordingFormHost host;
    COkna okno;
    std::unique_ptr<OknoForm> form;
};

TEST_F(OknoFormTest, ADialogWithTheTextsOfTheOpening)
{
    OknoForm& f = Open();
    EXPECT_EQ(f.Title(), "Otvory");
    EXPECT_EQ(f.Buttons(), FormButtons::OkCancel);
    EXPECT_EQ(f.Item(), kNoTreeItem);
    EXPECT_EQ(f.Field(F::kDvere).text, "(otvor s výškou > 2000 je považován za dveře)");
    EXPECT_EQ(f.Field(F::kPoznamkaDvere).text, "(u dveří do otvoru)");
    EXPECT_EQ(f.Field(F::kPoznamkaOkna).text, "(u oken pod otvor)");
    EXPECT_EQ(f.Field(F::kTypDole).entries, (std::vector<std::string>{"K", "K 1/2"}));

    struct Label {
        int id;
        const char* text;
    };
    for (const Label& l : {Label{F::kPopis, "Popis"}, Label{F::kSirka, "Šířka [mm]"}, Label{F::kVyska, "Výška [mm]"},
                           Label{F::kPlocha, "( Plocha [mm2] )"}, Label{F::kPocet, "Počet otvorů"},
                           Label{F::kStrany, "po stranách"}, Label{F::kDole, "dole"},
                           Label{F::kTypDole, "typ dolních tvarovek"}, Label{F::kPolystyrenKraj, "... s polystyrenem"},
                           Label{F::kNavrhnout, "Navrhnout "}, Label{F::kPloche, "Ploché"},
                           Label{F::kNosne, "Nosné varianty"}, Label{F::kRoletove, "Roletové"},
                           Label{F::kJinyPocet, "Nosné - jiný počet nebo nic"}, Label{F::kPolystyren, "Polystyren"},
                           Label{F::kDelsiUlozeni, "větší délka uložení"}, Label{F::kVylozeni, "Vyložení [mm]"},
                           Label{F::kPocetPrekladu, "Počet"}})
        EXPECT_EQ(WithoutMnemonic(f.Field(l.id).label), l.text) << l.id;

    // One mnemonic per letter, the dialog's "&Storno" included.
    std::set<std::string> keys{"s"};
    // keys starts with "s" for the dialog's own "&Storno" button, so any field that also uses s
    // fails the check.
    for (const FormField& field : f.Fields()) {
        const auto amp = field.label.find('&');
        if (amp == std::string::npos) continue;
        // The letter after '&' is lowercased, so "&S" and "&s" count as one key. insert's second
        // member is false exactly when that letter was already taken.
        EXPECT_TRUE(keys.insert(std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(field.label[amp + 1]))))).second)
            << field.label;
    }
    // The four kinds exclude one another.
    for (int id : {F::kPloche, F::kNosne, F::kRoletove, F::kJinyPocet}) EXPECT_EQ(f.Field(id).group, 1);

    // The openings of other elements have no edge bricks and no lintels.
    OknoForm& plain = Open(std::nullopt);
    // For an opening without a wall these fields do not exist at all. The lintel-length line
    // exists but is hidden, so it is checked by visibility instead.
    for (int id : {F::kStrany, F::kTypDole, F::kNavrhnout, F::kVarianty, F::kPocetPrekladu}) EXPECT_FALSE(plain.HasField(id));
    EXPECT_FALSE(plain.Field(F::kDelkaPrekladu).visible);
}

TEST_F(OknoFormTest, EveryCheckTellsItsMessageAndKeepsTheFocus)
{
    struct Case {
        int field;
        const char* text;
        std::vector<std::pair<int, const char*>> others;  // fields typed first
        const char* message;
    };
    // The "full" cases reach or pass the wall's 5000 × 2500 = 12 500 000: area 12 500 000 alone, 2
    // × 7 000 000, 13 × 1 000 000, and 2 × 2500 × 2500.
    const char* full = "Otvorů je víc než se do zdi vejde.";
    const Case cases[] = {
        {F::kPopis, "", {}, "hodnota musí být vyplněna"},
        {F::kSirka, "-1", {}, "Šířka okna by měla být větší."},
        {F::kSirka, "5 000", {}, "Šířka okna by měla být menší než délka zdi."},
        {F::kSirka, "4 999", {{F::kVyska, "2500"}, {F::kPocet, "2"}}, full},
        {F::kVyska, "-1", {}, "Výška okna by měla být větší."},
        {F::kVyska, "2 501", {}, "Výška okna nemůýe být větší než výška zdi."},
        {F::kVyska, "2500", {{F::kSirka, "2500"}, {F::kPocet, "2"}}, full},
        {F::kPlocha, "-5", {{F::kSirka, "1000"}, {F::kVyska, "1000"}}, "Plocha okna by měla být větší."},
        {F::kPlocha, "7 000 000", {{F::kPocet, "2"}}, full},
        {F::kPlocha, "12 500 000", {}, full},
        {F::kPocet, "0", {}, "Počet oken nemůže být menší než 1"},
        {F::kPocet, "", {}, "Počet oken nemůže být menší než 1"},
        {F::kPocet, "13", {{F::kPlocha, "1 000 000"}}, full},
    };
    for (const Case& c : cases) {
        Window(1000, 1000, 0);
        okno.Pocet = CCislo(1);
        Open();
        // The other fields' texts are set without validation, so only the field under test can
        // raise a message.
        for (const auto& [id, text] : c.others) form->Field(id).text = text;
        // Opening the dialog or typing the others could already have recorded messages. Clearing
        // here leaves exactly the one message this check shows.
        host.ui.messages.clear();
        EXPECT_FALSE(Leave(c.field, c.text)) << c.field << " " << c.text;
        ASSERT_EQ(host.ui.messages.size(), 1u) << c.text;
        EXPECT_EQ(host.ui.messages[0], (RecordedMessage{c.message, "Validace", MessageIcon::Question}));
        // The focus request names the field that refused its value. Taking it consumes it, so a
        // later check starts with none pending.
        EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(c.field));
    }

    // Values just inside the limits pass.
    Window(1000, 1000, 0);
    Open();
    host.ui.messages.clear();
    // Each value is one step inside its limit: 4999 is one less than the wall's length, and 2500
    // equals its height. The area 12 497 500 = 4999 × 2500 is just under 12 500 000.
    for (const auto& [id, text] : {std::pair{F::kSirka, "4 999"}, std::pair{F::kVyska, "2 500"},
                                   std::pair{F::kPlocha, "12 497 500"}, std::pair{F::kPocet, "1"}})
        EXPECT_TRUE(Leave(id, text)) << text;
    EXPECT_TRUE(host.ui.messages.empty());
    EXPECT_EQ(form->TakeFocusRequest(), std::nullopt);
}

TEST_F(OknoFormTest, WidthAndHeightAreCheckedOnlyWhenChangedAndGiveTheArea)
{
    Open();
    EXPECT_TRUE(Leave(F::kSirka, "1500"));
    // An area needs both sizes, so with the height still empty the area stays empty rather than
    // showing 0.
    EXPECT_EQ(form->Field(F::kPlocha).text, "");  // no height yet
    EXPECT_TRUE(Leave(F::kVyska, "1200"));
    // 1500 × 1200 = 1 800 000, shown with a space between thousands as the form formats numbers.
    EXPECT_EQ(form->Field(F::kPlocha).text, "1 800 000");
    EXPECT_TRUE(Leave(F::kSirka, "1 000"));
    EXPECT_EQ(form->Field(F::kPlocha).text, "1 200 000");

    // Eleven of them do not fit: the count says so, the unchanged width does not say it again.
    EXPECT_FALSE(Leave(F::kPocet, "11"));
    // "1 000" is the width already accepted, so leaving the field does not run the check again,
    // even though 11 openings still do not fit.
    EXPECT_TRUE(Leave(F::kSirka, "1 000"));
    EXPECT_TRUE(Leave(F::kVyska, "1200"));
    EXPECT_EQ(host.ui.messages.size(), 1u);
    // A changed width is checked again; a refused one is not taken as accepted.
    EXPECT_FALSE(Leave(F::kSirka, "1100"));
    // A refused width is not remembered as the accepted value. The same text typed again is
    // therefore checked and refused again, giving the second and third messages.
    EXPECT_FALSE(Leave(F::kSirka, "1100"));
    EXPECT_EQ(host.ui.messages.size(), 3u);
    // Neither refused width reached the area, which still shows 1000 × 1200.
    EXPECT_EQ(form->Field(F::kPlocha).text, "1 200 000");
}

TEST_F(OknoFormTest, AnAreaTypedForTheSameWidthAndHeightStays)
{
    // Typed in this dialog, then confirmed.
    Window(1000, 1000, 0);
    Open();
    // An area that differs from width × height is allowed and kept on saving.
    EXPECT_TRUE(Leave(F::kPlocha, "500 000"));
    EXPECT_EQ(form->Save(F::kPlocha), FormOutcome::Done);
    EXPECT_EQ(okno.Plocha, CCislo(500000));

    // Given so before, and confirmed unchanged.
    Open();
    // On reopening, the stored area 500 000 differs from 1000 × 1000. It is still kept, because
    // neither size changed.
    EXPECT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(okno.Plocha, CCislo(500000));

    // A changed height gives the area again.
    Open();
    // Only a changed size recomputes the area: 1000 × 900 = 900 000.
    EXPECT_TRUE(Leave(F::kVyska, "900"));
    EXPECT_EQ(form->Field(F::kPlocha).text, "900 000");
}

TEST_F(OknoFormTest, EmptyNumbersNeitherCrashNorPass)
{
    okno.Nazev = "Okno";
    Open();
    // An empty width, height or area passes and is stored as null. The count alone must be filled.
    for (int id : {F::kSirka, F::kVyska, F::kPlocha}) EXPECT_TRUE(Leave(id, "")) << id;
    EXPECT_FALSE(Leave(F::kPocet, ""));
    EXPECT_TRUE(Leave(F::kPocet, "1"));
    EXPECT_EQ(form->Field(F::kDelkaPrekladu).text, "");
    EXPECT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_TRUE(okno.Sirka.IsNull());
    EXPECT_EQ(okno.Pocet, CCislo(1));

    // A wall without a size leaves no room for any opening.
    form = std::make_unique<OknoForm>(okno, CCislo(), CCislo(), Zed(300), host);
    form->Open();
    host.ui.messages.clear();
    EXPECT_FALSE(Leave(F::kPocet, "1"));
    EXPECT_EQ(host.ui.MessageLines(), std::vector<std::string>{"Validace: Otvorů je víc než se do zdi vejde."});
}

TEST_F(OknoFormTest, ANewOpeningGetsTheLintelChoiceOfTheSettings)
{
    struct Case {
        const char* preklady;  // settings; null: missing
        const char* nosne;
        bool longerBrick;
        int radio;  // 0: none
        std::int32_t stored;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, 0, kPrekladPolystyren},
        {"A", nullptr, false, F::kPloche, kPrekladPloche | kPrekladPolystyren},
        {"A", "A", false, F::kNosne, kPrekladNosne | kPrekladPolystyren},
        {"N", "A", false, 0, kPrekladPolystyren},
        {"A", "A", true, F::kNosne, kPrekladNosne | kPrekladPolystyren | kPrekladDelsiUlozeni},
    };
    for (const Case& c : cases) {
        // Both keys are removed before each case, so a value written by an earlier case cannot
        // leak into one that expects the key missing.
        RemoveKey(host.settings, keys::Preklady);
        RemoveKey(host.settings, keys::Nosne);
        if (c.preklady) WriteText(host.settings, keys::Preklady, c.preklady);
        if (c.nosne) WriteText(host.settings, keys::Nosne, c.nosne);
        host.materials.Clear();
        // The brick code matches the wall's "B" from Zed. Its DelsiUlozeni flag is what pre-checks
        // the longer bearing for a new opening.
        auto brick = Material("B", 1, 0, 300, 250, 249, "7");
        if (c.longerBrick) brick->DelsiUlozeni = CCislo(1);
        Put(std::move(brick));
        okno.Nazev = "Okno";
        // This value marks an opening whose lintel choice was never made. Only such an opening
        // takes its defaults from the settings.
        okno.Preklady = kPrekladyNezvoleno;
        Open();
        EXPECT_EQ(form->Field(F::kNavrhnout).checked, c.radio != 0) << c.stored;
        for (int id : {F::kPloche, F::kNosne, F::kRoletove, F::kJinyPocet}) EXPECT_EQ(form->Field(id).checked, id == c.radio);
        // The polystyrene box is checked for a new opening in every case, even when no kind is
        // chosen. The stored value carries kPrekladPolystyren throughout.
        EXPECT_TRUE(form->Field(F::kPolystyren).checked);
        EXPECT_EQ(form->Field(F::kDelsiUlozeni).checked, c.longerBrick);
        EXPECT_EQ(okno.Preklady, kPrekladyNezvoleno);  // nothing is stored before OK
        ASSERT_EQ(form->Save(), FormOutcome::Done);
        EXPECT_EQ(okno.Preklady, c.stored);
    }
}

TEST_F(OknoFormTest, TheLintelControlsFollowTheChosenKind)
{
    Window(1200, 1500, 0);
    Open();
    const std::initializer_list<int> controls{F::kVarianty, F::kPolystyren, F::kDelsiUlozeni, F::kVylozeni, F::kPocetPrekladu};
    // Without "Navrhnout " nothing is chosen and nothing can be.
    EXPECT_FALSE(form->Field(F::kNavrhnout).checked);
    EXPECT_TRUE(form->Field(F::kNavrhnout).enabled);
    EXPECT_EQ(Enabled(controls), std::vector<bool>(5, false));
    EXPECT_EQ(Enabled({F::kPloche, F::kNosne, F::kRoletove, F::kJinyPocet}), std::vector<bool>(4, false));

    // Checked with none chosen: flat, or load-bearing as the settings prefer.
    Click(F::kNavrhnout);
    EXPECT_TRUE(form->Field(F::kPloche).checked);
    Click(F::kNavrhnout, false);
    // Clearing the flat radio by hand leaves no kind chosen. The next check of "Navrhnout "
    // therefore consults the settings again instead of keeping flat.
    form->Field(F::kPloche).checked = false;
    WriteFlag(host.settings, keys::Nosne, true);
    Click(F::kNavrhnout);
    EXPECT_TRUE(form->Field(F::kNosne).checked);
    EXPECT_FALSE(form->Field(F::kPloche).checked);

    struct Case {
        int radio;
        std::vector<bool> enabled;  // variants, polystyrene, longer bearing, overhang, count
    };
    const Case cases[] = {
        {F::kPloche, {false, false, false, false, false}},
        {F::kNosne, {true, true, true, false, false}},
        {F::kRoletove, {false, false, false, true, false}},
        {F::kJinyPocet, {false, false, true, false, true}},
    };
    for (const Case& c : cases) {
        // Radios are activated directly, without changing checked first. The form must set the
        // chosen kind itself for the enabling that follows.
        form->Activate(c.radio);
        EXPECT_EQ(Enabled(controls), c.enabled) << c.radio;
        EXPECT_EQ(Enabled({F::kPloche, F::kNosne, F::kRoletove, F::kJinyPocet}), std::vector<bool>(4, true));
    }
    // Unchecked again: all off, and the kind chosen stays for the next time.
    Click(F::kNavrhnout, false);
    EXPECT_EQ(Enabled(controls), std::vector<bool>(5, false));
    // The kind chosen before "Navrhnout " was unchecked comes back on rechecking. Its control row
    // (longer bearing and count only) comes back with it.
    Click(F::kNavrhnout);
    EXPECT_TRUE(form->Field(F::kJinyPocet).checked);
    EXPECT_EQ(Enabled(controls), (std::vector<bool>{false, false, true, false, true}));
}

TEST_F(OknoFormTest, TheVariantsCountTheLintelsForTheWallsThickness)
{
    struct Case {
        int thickness;
        std::int32_t preklady;
        std::vector<std::string> lines;
        int selected;
    };
    const Case cases[] = {
        {300, kPrekladNosne, {"4 ks - Varianta A (výchozí)", "3 ks - Varianta B"}, 0},
        {300, kPrekladNosne | kPrekladVariantaB, {"4 ks - Varianta A (výchozí)", "3 ks - Varianta B"}, 1},
        {210, kPrekladPloche, {"3 ks - Varianta A (výchozí)", "2 ks - Varianta B"}, 0},
        {175, kPrekladNosne, {"2 ks - Varianta A (výchozí)", "2 ks - Varianta B"}, 0},
        {440, kPrekladNosne | kPrekladBezIzolace,
         {"4 ks - Varianta A (výchozí)", "5 ks - Varianta B", "5 ks - bez izolace"}, 2},
        {250, kPrekladNosne | kPrekladBezIzolace | kPrekladVariantaB,
         {"3 ks - Varianta A (výchozí)", "3 ks - Varianta B", "3 ks - bez izolace"}, 2},
    };
    for (const Case& c : cases) {
        Window(1200, 1500, c.preklady);
        Open(Zed(c.thickness));
        // The counts follow the thickness: 300 gives 4 and 3 pieces, 210 gives 3 and 2, and 175
        // gives 2 and 2. A 440 wall has a B variant of 5, more than A.
        EXPECT_EQ(form->Field(F::kVarianty).entries, c.lines) << c.thickness;
        // The "bez izolace" line is offered only when its bit is already set. It is then selected
        // even when kPrekladVariantaB is set too, as the 250 case shows.
        EXPECT_EQ(form->Field(F::kVarianty).selected, c.selected) << c.thickness;
    }
}

TEST_F(OknoFormTest, TheLineShowsTheLengthOfTheLintelTheChoiceTakes)
{
    PutLoadBearing(1750);
    PutLoadBearing(1810);
    PutLoadBearing(2000);
    PutFlat(145, 1500);
    PutFlat(145, 1750);
    PutRoller("R1", 365, 1900);
    PutRoller("R2", 365, 2100);
    struct Case {
        int sirka;
        std::int32_t preklady;
        const char* line;
    };
    // In each case the line shows the shortest listed length of the chosen kind that is enough for
    // the width. For example, load-bearing 1500 gives 1750, while with the longer bearing 1750 no
    // longer serves and 1810 is chosen.
    const Case cases[] = {
        {1500, kPrekladNosne, "délka překladu 1750"},
        {1500, kPrekladNosne | kPrekladDelsiUlozeni, "délka překladu 1810"},
        {1500, kPrekladJinyPocet | kPrekladDelsiUlozeni, "délka překladu 1810"},
        {1600, kPrekladNosne | kPrekladDelsiUlozeni, "délka překladu 2000"},
        {1200, kPrekladPloche, "délka překladu 1500"},
        {1300, kPrekladPloche, "délka překladu 1750"},
        {1500, kPrekladRoletove, "délka překladu 1900"},
        {2000, kPrekladNosne, "délka překladu "},  // none long enough
        {1500, 0, ""},                             // nothing to design
    };
    for (const Case& c : cases) {
        Window(c.sirka, 1400, c.preklady);
        // The roller-shutter lintels are 365 wide, which a 300 wall takes with an overhang of 65.
        okno.Vylozeni = CCislo(65);
        Open();
        EXPECT_EQ(form->Field(F::kDelkaPrekladu).text, c.line) << c.sirka << " " << c.preklady;
    }

    // It follows the longer bearing, the kind, the width and "Navrhnout ".
    Window(1500, 1400, kPrekladNosne);
    Open();
    // The line is recomputed on each control change, not only when the dialog opens: the longer
    // bearing, the kind, a width change, an emptied width and unchecking "Navrhnout ".
    Click(F::kDelsiUlozeni);
    EXPECT_EQ(form->Field(F::kDelkaPrekladu).text, "délka překladu 1810");
    form->Activate(F::kPloche);
    EXPECT_EQ(form->Field(F::kDelkaPrekladu).text, "délka překladu 1750");
    EXPECT_TRUE(Leave(F::kSirka, "1200"));
    EXPECT_EQ(form->Field(F::kDelkaPrekladu).text, "délka překladu 1500");
    EXPECT_TRUE(Leave(F::kSirka, ""));
    EXPECT_EQ(form->Field(F::kDelkaPrekladu).text, "");
    EXPECT_TRUE(Leave(F::kSirka, "1200"));
    Click(F::kNavrhnout, false);
    EXPECT_EQ(form->Field(F::kDelkaPrekladu).text, "");
}

TEST_F(OknoFormTest, TheOverhangsAreThoseOfTheRollerShutterLintels)
{
    PutRoller("R365", 365, 1900);
    PutRoller("R365b", 365, 2100);  // the same overhang once
    PutRoller("R300", 300, 1900);   // 0 is there already
    PutRoller("R450", 450, 1900);   // 150: the largest offered
    PutRoller("R451", 451, 1900);   // too far out
    PutRoller("R250", 250, 1900);   // narrower than the wall
    Put(Material("N380", kSkupinaPreklady, kTypPrekladNosny, 380, 1900, 238));  // not a roller shutter

    Window(1500, 1400, kPrekladRoletove);
    okno.Vylozeni = CCislo(65);
    Open();
    // Each overhang is a roller lintel's width less the wall's 300. R365b repeats 65, R300 repeats
    // 0, and R451 gives 151, above the largest offered. R250 would be negative, and N380 is in
    // another group.
    EXPECT_EQ(form->Field(F::kVylozeni).entries, (std::vector<std::string>{"0", "65", "150"}));
    EXPECT_EQ(form->Field(F::kVylozeni).selected, 1);

    // A new opening starts at 0.
    okno.Vylozeni = CCislo();
    Open();
    // A null overhang selects the first entry, 0.
    EXPECT_EQ(form->Field(F::kVylozeni).selected, 0);

    // An overhang that the price list no longer offers stays the opening's.
    okno.Vylozeni = CCislo(80);
    Open();
    // An overhang that no listed lintel gives, here 80, is appended after the offered ones and
    // selected. Saving then keeps it instead of snapping to a listed value.
    EXPECT_EQ(form->Field(F::kVylozeni).entries, (std::vector<std::string>{"0", "65", "150", "80"}));
    EXPECT_EQ(form->Field(F::kVylozeni).selected, 3);
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(okno.Vylozeni, CCislo(80));
}

TEST_F(OknoFormTest, SavingWritesTheBitsOfTheChoices)
{
    PutRoller("R365", 365, 1900);
    struct Case {
        bool navrhnout;
        int radio;
        int variant;
        bool polystyren;
        bool delsi;
        std::int32_t stored;
    };
    const Case cases[] = {
        {true, F::kPloche, 0, false, false, kPrekladPloche},
        {true, F::kNosne, 0, true, false, kPrekladNosne | kPrekladPolystyren},
        {true, F::kNosne, 1, true, true, kPrekladNosne | kPrekladVariantaB | kPrekladPolystyren | kPrekladDelsiUlozeni},
        {true, F::kNosne, 2, false, false, kPrekladNosne | kPrekladBezIzolace},
        {true, F::kRoletove, 0, false, false, kPrekladRoletove},
        {true, F::kJinyPocet, 0, false, true, kPrekladJinyPocet | kPrekladDelsiUlozeni},
        {false, F::kNosne, 1, true, false, kPrekladVariantaB | kPrekladPolystyren},  // no kind without "Navrhnout "
    };
    for (const Case& c : cases) {
        // Setting kPrekladBezIzolace first makes the form offer a third variant line. Index 2 in
        // the cases then has something to select.
        Window(1200, 1500, kPrekladNosne | kPrekladBezIzolace);  // so that the third line is offered
        Open();
        form->Activate(c.radio);
        // The radio is chosen before "Navrhnout " is set. The last case shows that with the box
        // unchecked no kind bit is stored, while the variant and polystyrene bits still are.
        Click(F::kNavrhnout, c.navrhnout);
        form->Field(F::kVarianty).selected = c.variant;
        form->Field(F::kPolystyren).checked = c.polystyren;
        form->Field(F::kDelsiUlozeni).checked = c.delsi;
        ASSERT_EQ(form->Save(), FormOutcome::Done);
        EXPECT_EQ(okno.Preklady, c.stored) << c.radio << " " << c.variant;
    }

    // The overhang, the count and the edge bricks.
    Window(1200, 1500, kPrekladRoletove);
    okno.Strany = 1;
    okno.Dole = 1;
    okno.TypDole = 1;
    okno.Polystyren = 1;
    Open();
    // Index 1 of the overhang list is 65, from R365 in a 300 wall. Index 0 is always the 0 entry.
    form->Field(F::kVylozeni).selected = 1;
    form->Field(F::kPocetPrekladu).text = "3";
    form->Field(F::kStrany).checked = false;
    // The combo index is stored one higher: selected 1 becomes TypDole 2.
    form->Field(F::kTypDole).selected = 1;
    form->Field(F::kPolystyrenKraj).checked = false;
    Leave(F::kPopis, "Dveře");
    ASSERT_EQ(form->Save(F::kPopis), FormOutcome::Done);
    EXPECT_EQ(okno.Nazev, "Dveře");
    EXPECT_EQ(okno.Vylozeni, CCislo(65));
    EXPECT_EQ(okno.PocetPrekladu, CCislo(3));
    EXPECT_EQ(okno.Strany, 0);
    // Dole was not touched in the dialog and keeps the value set before opening.
    EXPECT_EQ(okno.Dole, 1);
    EXPECT_EQ(okno.TypDole, 2);
    EXPECT_EQ(okno.Polystyren, 0);
    // Each successful Save counts one modification: the seven cases plus this save.
    EXPECT_EQ(host.modifications, static_cast<int>(std::size(cases)) + 1);
}

TEST_F(OknoFormTest, CancelAndRefusedSavesLeaveTheOpeningAsItWas)
{
    Window(1200, 1500, kPrekladNosne | kPrekladPolystyren);
    Open();
    form->Field(F::kSirka).text = "1400";
    form->Field(F::kPopis).text = "Jiné";
    Click(F::kNavrhnout, false);
    // Destroying the form stands for "Storno". Nothing typed or clicked reaches okno, since values
    // are written only on a successful Save.
    form.reset();  // "Storno": the dialog goes without saving
    EXPECT_EQ(okno.Sirka, CCislo(1200));
    EXPECT_EQ(okno.Nazev, "Okno");
    EXPECT_EQ(okno.Preklady, kPrekladNosne | kPrekladPolystyren);

    Open();
    form->Field(F::kPopis).text = "Jiné";
    form->Field(F::kPocet).text = "0";
    // The count 0 refuses the save as a whole. The description typed alongside is not stored
    // either, and no modification is counted.
    EXPECT_EQ(form->Save(), FormOutcome::Refused);  // a dialog is not deleted, it stays open
    EXPECT_EQ(okno.Nazev, "Okno");
    EXPECT_EQ(okno.Pocet, CCislo(1));
    EXPECT_EQ(host.modifications, 0);
}

TEST_F(OknoFormTest, AnOpeningGivenByItsAreaDesignsNoLintels)
{
    Window(1000, 1000, kPrekladNosne | kPrekladVariantaB | kPrekladPolystyren);
    // An area unequal to 1000 × 1000 makes this an opening given by its area. The form then leaves
    // every lintel control unchecked and disabled.
    okno.Plocha = CCislo(500000);
    okno.Vylozeni = CCislo(65);
    okno.PocetPrekladu = CCislo(2);
    Open();
    EXPECT_FALSE(form->Field(F::kNavrhnout).checked);
    EXPECT_FALSE(form->Field(F::kNavrhnout).enabled);
    for (int id : {F::kPloche, F::kNosne, F::kRoletove, F::kJinyPocet}) {
        EXPECT_FALSE(form->Field(id).checked);
        EXPECT_FALSE(form->Field(id).enabled);
    }
    EXPECT_TRUE(form->Field(F::kVarianty).entries.empty());
    EXPECT_TRUE(form->Field(F::kVylozeni).entries.empty());
    EXPECT_EQ(form->Field(F::kDelkaPrekladu).text, "");
    // A click that reaches the disabled box anyway chooses nothing.
    Click(F::kNavrhnout);
    for (int id : {F::kPloche, F::kNosne, F::kRoletove, F::kJinyPocet}) EXPECT_FALSE(form->Field(id).checked);
    EXPECT_EQ(form->Field(F::kDelkaPrekladu).text, "");

    // Confirmed: no kind of lintels, the other choices stay as they were.
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    // Only the kind bit is removed on saving. The variant, polystyrene, overhang and lintel count
    // stay as they were.
    EXPECT_EQ(okno.Preklady, kPrekladVariantaB | kPrekladPolystyren);
    EXPECT_EQ(okno.Vylozeni, CCislo(65));
    EXPECT_EQ(okno.PocetPrekladu, CCislo(2));
    EXPECT_EQ(okno.Plocha, CCislo(500000));
}

TEST_F(OknoFormTest, AnOpeningOfAnotherElementKeepsItsLintelBits)
{
    okno.Nazev = "Otvor";
    Open(std::nullopt);
    EXPECT_TRUE(Leave(F::kSirka, "600"));
    EXPECT_TRUE(Leave(F::kVyska, "400"));
    // The area still follows width × height for an opening without a wall: 600 × 400 = 240 000.
    EXPECT_EQ(form->Field(F::kPlocha).text, "240 000");
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(okno.Plocha, CCislo(240000));
    // With no lintel fields the dialog stores no choice. The opening keeps the never-chosen
    // marker, and Strany is 1 after saving.
    EXPECT_EQ(okno.Preklady, kPrekladyNezvoleno);
    EXPECT_EQ(okno.Strany, 1);
}

}  // namespace
}  // namespace belvo
