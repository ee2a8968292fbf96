// The form of pieces and lintel pieces: the presets of the insert commands with their material
// lists and filter lists, the filters narrowing the list, the count check, saving with the
// material the price list lacks kept, the remembered ceiling beam, "&Zpět", the refusal without
// material, and the list of every price-list item over a large price list.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/material.h"
#include "document/element_commands.h"
#include "materials/kusy.h"
#include "materials/kusy_form.h"
#include "support/recording_form_host.h"

namespace belvo {
namespace {

using test::RecordingFormHost;
using F = KusyForm;

// The count check's message; it has only an OK button, so it takes one scripted answer.
const RecordedMessage kMoreQuestion{"Nemělo by těch kusů být více ?", "Validace", MessageIcon::Question,
                                    MessageButtons::Ok};

// Builds one price-list record; every record gets the same plant "Závod", height 238 and no turn,
// so Text below matches the form's entries.
std::unique_ptr<CMaterial> Rec(const std::string& objCislo, int skupina, int typ, const CCislo& sirka,
                               const CCislo& delka, const std::string& nazev)
{
    auto m = std::make_unique<CMaterial>();
    m->ObjCislo = objCislo;
    m->Nazev = nazev;
    m->Zavod = "Závod";
    m->Skupina = CCislo(skupina);
    m->Typ = CCislo(typ);
    m->Sirka = sirka;
    m->Delka = delka;
    m->Vyska = CCislo(238);
    m->Otoceni = CCislo(0);
    return m;
}

class KusyFormTest : public ::testing::Test {
protected:
    KusyFormTest()
    {
        // Sorted by order number, as every price list is; the type captions first.
        Put(".", -9, 2, 0, 0, "Plochý");
        // A duplicate caption; the type filter must list "Nosný" once.
        Put(".", -9, 1, 0, 0, "Nosný");
        Put(".", -9, 1, 0, 0, "Nosný");
        // Captions of group -499 name the types of group 499; "Panel B" (type 1) is appended
        // before "Panel A" (type 0) to check the text sort.
        Put(".", -499, 1, 0, 0, "Panel B");
        Put(".", -499, 0, 0, 0, "Panel A");
        Put("B30", 1, 0, 300, 250, "Cihla 30");
        // The same brick turned, with width and length swapped; the list of every item shows B30
        // once.
        auto turned = Rec("B30", 1, 0, CCislo(250), CCislo(300), "Cihla 30");
        turned->Otoceni = CCislo(1);
        host.materials.Append(std::move(turned));
        Put("K1", 91, 0, 10, 200, "Kotva");
        Put("M38", 38, 0, 0, 0, "Tepelná malta");
        // A negative group with a real order number; the list of every item leaves it out.
        Put("M38V", -38, 4, 0, 0, "Malta varianty");
        Put("N300", 6, 0, 160, 3000, "Nosník 3,00");
        Put("N350", 6, 0, 160, 3500, "Nosník 3,50");
        Put("N400", 6, 0, 160, 4000, "Nosník 4,00");
        Put("P1", 9, 1, 175, 1000, "Překlad 1");
        Put("P2", 9, 1, 175, 1250, "Překlad 2");
        Put("P3", 9, 2, 115, 1250, "Překlad 3");
        // Width 249,5 mm given with one decimal, shown as "249,5" in the width filter.
        host.materials.Append(Rec("P4", 9, 2, CCislo(2495, 1), CCislo(1500), "Překlad 4"));
        Put("R1", 10, 0, 300, 1500, "Roleta 1");
        Put("R2", 10, 0, 365, 1750, "Roleta 2");
        Put("S1", 499, 0, 250, 3000, "Panel 3,00");
        Put("S2", 499, 1, 250, 4500, "Panel 4,50");
        Put("V1", 90, 0, 6, 3000, "Výztuž");
    }

    void Put(const std::string& objCislo, int skupina, int typ, int sirka, int delka, const std::string& nazev)
    {
        host.materials.Append(Rec(objCislo, skupina, typ, CCislo(sirka), CCislo(delka), nazev));
    }

    // Material text in the form's format, e.g. Text("P2", "Překlad 2") is "P2 Překlad 2 (Závod)".
    static std::string Text(const std::string& objCislo, const std::string& nazev)
    {
        return objCislo + " " + nazev + " (Závod)";
    }

    // The order numbers the material list offers.
    static std::vector<std::string> Listed(const KusyForm& form)
    {
        std::vector<std::string> numbers;
        for (const CMaterial* m : form.Field(F::kMaterial).materials) numbers.push_back(m->ObjCislo);
        return numbers;
    }
    static std::string Selected(const KusyForm& form)
    {
        // Empty when the list has no selection, so tests can compare against "".
        const CMaterial* m = form.SelectedMaterial(F::kMaterial);
        return m == nullptr ? std::string() : m->ObjCislo;
    }
    // Selects the entry whose order number matches, leaving the selection unchanged if none does,
    // then activates the list so the form reacts as to a user's choice.
    static void Select(KusyForm& form, const std::string& objCislo)
    {
        const auto& records = form.Field(F::kMaterial).materials;
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i]->ObjCislo == objCislo) form.Field(F::kMaterial).selected = static_cast<int>(i);
        form.Activate(F::kMaterial);
    }
    // Checks the entries of filter list `id` that show the given texts.
    static void Check(KusyForm& form, int id, const std::set<std::string>& texts)
    {
        // Every check of the list is set, unnamed entries cleared, so each call replaces the whole
        // filter rather than adding to it.
        FormField& field = form.Field(id);
        for (std::size_t i = 0; i < field.entries.size(); ++i) field.checks[i] = texts.count(field.entries[i]) != 0;
        form.Activate(id);
    }

    // The element an insert command makes, as a CKusy.
    static std::unique_ptr<CKusy> Inserted(InsertCommand command, const std::string& beamText = "")
    {
        // Insert commands that make another element kind give nullptr here; the element is
        // destroyed with its pointer.
        std::unique_ptr<CPrvek> element = NovyPrvek(command, beamText);
        auto* kusy = dynamic_cast<CKusy*>(element.get());
        if (kusy == nullptr) return nullptr;
        // Released before rewrapping, so the object is owned by exactly one unique_ptr.
        element.release();
        return std::unique_ptr<CKusy>(kusy);
    }

    // A failed Open is reported but the form is still returned, so the test carries on.
    std::unique_ptr<KusyForm> Opened(CKusy& kusy)
    {
        auto form = std::make_unique<KusyForm>(kusy, host);
        EXPECT_EQ(form->Open(), FormOutcome::Done);
        return form;
    }

    RecordingFormHost host;
};

TEST_F(KusyFormTest, EveryPresetOfTheInsertCommandsOffersItsGroupWithItsFilters)
{
    struct Case {
        InsertCommand command;
        std::string nazev;
        std::vector<std::string> listed;
        bool typ, sirka, delka, atyp, poznamka;
    };
    // Every real item: captions (".") and M38V are left out, and B30 appears once despite its
    // turned record.
    const std::vector<std::string> all{"B30", "K1", "M38", "N300", "N350", "N400", "P1", "P2",
                                       "P3",  "P4", "R1",  "R2",   "S1",   "S2",   "V1"};
    // The flags give which of the type, width, length, atyp and note fields each preset shows.
    const Case cases[] = {
        {InsertCommand::Preklady, "Překlady", {"P1", "P2", "P3", "P4"}, true, true, true, false, false},
        {InsertCommand::RoletovePreklady, "Roletové překlady", {"R1", "R2"}, false, true, true, false, false},
        {InsertCommand::StropniNosniky, "Keramické stropní nosníky", {"N300", "N350", "N400"}, false, false, true,
         false, false},
        {InsertCommand::MaltyAOmitky, "Tepelně izolační směs", {"M38"}, false, false, false, false, true},
        // Every item: no type captions, no variant mortars, the turned brick once.
        {InsertCommand::VsechnyPolozky, "Položka", all, false, false, false, false, false},
        {InsertCommand::StropniPanely, "Keramické stropní panely", {"S1", "S2"}, true, true, true, true, false},
        {InsertCommand::Vyztuze, "Výztuže", {"V1"}, false, false, false, false, false},
        {InsertCommand::Kotvy, "Kotvy", {"K1"}, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        std::unique_ptr<CKusy> kusy = Inserted(c.command);
        ASSERT_NE(kusy, nullptr);
        auto form = Opened(*kusy);
        EXPECT_EQ(form->Title(), c.nazev);
        EXPECT_EQ(form->Field(F::kPopis).text, c.nazev);
        EXPECT_EQ(Listed(*form), c.listed);
        // A new element starts on the first entry, with no count.
        EXPECT_EQ(Selected(*form), c.listed.front());
        EXPECT_EQ(form->Field(F::kPocet).text, "");
        EXPECT_EQ(form->Field(F::kTyp).visible, c.typ);
        EXPECT_EQ(form->Field(F::kSirka).visible, c.sirka);
        EXPECT_EQ(form->Field(F::kDelka).visible, c.delka);
        EXPECT_EQ(form->Field(F::kAtyp).visible, c.atyp);
        EXPECT_EQ(form->Field(F::kPoznamka).visible, c.poznamka);
        // Only the mortar preset fills the note; others leave it empty.
        EXPECT_EQ(form->Field(F::kPoznamka).text, c.poznamka ? "(mimo množství spočítaného u zdiva)" : "");
        // No preset made by an insert command shows the wall's base material.
        EXPECT_FALSE(form->Field(F::kZakladniMaterial).visible);
        // The filter lists of a group stand beside the element's fields.
        EXPECT_EQ(form->Field(F::kTyp).sectionBeside, c.delka);
        EXPECT_TRUE(host.ui.messages.empty());
    }
    // The insert commands of run lengths make no CKusy.
    for (InsertCommand command : {InsertCommand::Vencovky, InsertCommand::Trativodky, InsertCommand::Polystyreny,
                                  InsertCommand::PlotovaStriska})
        EXPECT_EQ(Inserted(command), nullptr);
}

TEST_F(KusyFormTest, FieldsHaveTheirLabelsWithMnemonicsThatDoNotClash)
{
    std::unique_ptr<CKusy> kusy = Inserted(InsertCommand::StropniPanely);
    auto form = Opened(*kusy);
    // Save and back buttons, whose mnemonics u and z start the set of used letters.
    EXPECT_EQ(form->Buttons(), FormButtons::SaveBack);
    // Two fields have no label; they are skipped when letters are compared.
    const std::vector<std::string> labels{"&Popis", "&Materiál", "Počet &kusů", "&atyp", "", "", "&Typ", "&Šířka",
                                          "&Délka"};
    ASSERT_EQ(form->Fields().size(), labels.size());
    std::set<std::string> letters{"u", "z"};  // "&Ulož" and "&Zpět"
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string& label = form->Fields()[i].label;
        EXPECT_EQ(label, labels[i]);
        // Labels without '&' have no mnemonic to compare.
        const std::size_t amp = label.find('&');
        if (amp == std::string::npos) continue;
        // The letter after '&' (one UTF-8 character), lower case.
        std::size_t end = amp + 2;
        while (end < label.size() && (static_cast<unsigned char>(label[end]) & 0xC0) == 0x80) ++end;
        // UTF-8 continuation bytes (10xxxxxx) are taken with the lead byte, so "&Šířka" gives the
        // two-byte letter "Š".
        std::string letter = label.substr(amp + 1, end - amp - 1);
        // Only one-byte letters are lowered; "Š" is compared as is.
        if (letter.size() == 1) letter[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0])));
        // Insertion fails on a letter already used, and the failure names the label.
        EXPECT_TRUE(letters.insert(letter).second) << label;
    }
    // The count is a whole number with thousands grouping: 1200 shows as "1 200" below.
    EXPECT_EQ(form->Field(F::kPocet).kind, FieldKind::Number);
    EXPECT_EQ(form->Field(F::kPocet).decimals, 0);
    EXPECT_TRUE(form->Field(F::kPocet).grouping);
    EXPECT_EQ(form->Field(F::kAtyp).kind, FieldKind::CheckBox);
    for (int id : {F::kTyp, F::kSirka, F::kDelka}) EXPECT_EQ(form->Field(id).kind, FieldKind::CheckList);

    // The element is changed behind the form; Back reads it again.
    kusy->Pocet = CCislo(1200);
    form->Back();
    EXPECT_EQ(form->Field(F::kPocet).text, "1 200");
}

TEST_F(KusyFormTest, FilterListsHoldTheDistinctValuesOfTheGroupAndTheTypeCaptions)
{
    std::unique_ptr<CKusy> preklady = Inserted(InsertCommand::Preklady);
    auto form = Opened(*preklady);
    // Type names once each, sorted as text; widths and lengths ascending in their own decimals.
    EXPECT_EQ(form->Field(F::kTyp).entries, (std::vector<std::string>{"Nosný", "Plochý"}));
    // 249,5 sorts after 175 by value, not as text.
    EXPECT_EQ(form->Field(F::kSirka).entries, (std::vector<std::string>{"115", "175", "249,5"}));
    EXPECT_EQ(form->Field(F::kDelka).entries, (std::vector<std::string>{"1000", "1250", "1500"}));
    // Every filter starts with nothing checked, i.e. no narrowing.
    for (int id : {F::kTyp, F::kSirka, F::kDelka})
        EXPECT_EQ(form->Field(id).checks, std::vector<bool>(form->Field(id).entries.size(), false));

    std::unique_ptr<CKusy> panely = Inserted(InsertCommand::StropniPanely);
    auto panelForm = Opened(*panely);
    EXPECT_EQ(panelForm->Field(F::kTyp).entries, (std::vector<std::string>{"Panel A", "Panel B"}));
    // Checking type 1's caption leaves only S2, the single panel of type 1.
    Check(*panelForm, F::kTyp, {"Panel B"});
    EXPECT_EQ(Listed(*panelForm), (std::vector<std::string>{"S2"}));

    std::unique_ptr<CKusy> nosniky = Inserted(InsertCommand::StropniNosniky);
    auto beamForm = Opened(*nosniky);
    // Beams have no captions of their group, so the type filter is empty.
    EXPECT_TRUE(beamForm->Field(F::kTyp).entries.empty());
    EXPECT_EQ(beamForm->Field(F::kDelka).entries, (std::vector<std::string>{"3000", "3500", "4000"}));
}

TEST_F(KusyFormTest, CheckedEntriesNarrowTheMaterialList)
{
    struct Case {
        std::set<std::string> typ, sirka, delka;
        std::vector<std::string> listed;
    };
    // No check in a list means no narrowing; checks within a list combine with or, lists with and:
    // Plochý (P3, P4) and width 115 (P3) give P3, Nosný (P1, P2) and length 1500 (P4) give
    // nothing.
    const Case cases[] = {
        {{}, {}, {}, {"P1", "P2", "P3", "P4"}},
        {{"Nosný"}, {}, {}, {"P1", "P2"}},
        {{"Nosný", "Plochý"}, {}, {}, {"P1", "P2", "P3", "P4"}},
        {{"Plochý"}, {"115"}, {}, {"P3"}},
        {{}, {"175", "249,5"}, {}, {"P1", "P2", "P4"}},
        {{}, {}, {"1250"}, {"P2", "P3"}},
        {{"Nosný"}, {}, {"1500"}, {}},
    };
    std::unique_ptr<CKusy> kusy = Inserted(InsertCommand::Preklady);
    auto form = Opened(*kusy);
    // One form for all cases; Check replaces every list's checks, so no case inherits an earlier
    // filter.
    for (const Case& c : cases) {
        Check(*form, F::kTyp, c.typ);
        Check(*form, F::kSirka, c.sirka);
        Check(*form, F::kDelka, c.delka);
        EXPECT_EQ(Listed(*form), c.listed);
    }
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(KusyFormTest, AFilterKeepsTheChosenMaterialWhileItIsListed)
{
    std::unique_ptr<CKusy> kusy = Inserted(InsertCommand::Preklady);
    auto form = Opened(*kusy);
    Select(*form, "P2");
    Check(*form, F::kDelka, {"1250"});
    // P2 is 1250 mm long, still listed, so it stays selected.
    EXPECT_EQ(Selected(*form), "P2");
    Check(*form, F::kDelka, {"1000"});
    // Filtering P2 out clears the selection instead of moving it to P1.
    EXPECT_EQ(Selected(*form), "");
    form->Field(F::kPocet).text = "2";
    // With no material chosen the save is refused and the element keeps its empty material and
    // count.
    EXPECT_EQ(form->Save(), FormOutcome::Refused);
    EXPECT_EQ(host.ui.messages.back(), (RecordedMessage{"Nebyl vybrán žádný materiál", "Validace", MessageIcon::Error}));
    EXPECT_TRUE(kusy->ObjCislo.empty());
    EXPECT_TRUE(kusy->Pocet.IsNull());

    // Back shows the element's own material among all of its group again.
    kusy->MaterialText = Text("P3", "Překlad 3");
    kusy->ObjCislo = "P3";
    // Back clears every filter check and selects the element's material again.
    form->Back();
    EXPECT_EQ(form->Field(F::kDelka).checks, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Listed(*form), (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(Selected(*form), "P3");
}

TEST_F(KusyFormTest, CountBelowOneIsQuestioned)
{
    struct Case {
        const char* text;
        bool good;
    };
    // "0,5" is below one; "1 250" uses the grouping space and is accepted.
    const Case cases[] = {{"", false}, {"0", false}, {"-3", false}, {"0,5", false}, {"1", true}, {"1 250", true}};
    std::unique_ptr<CKusy> kusy = Inserted(InsertCommand::Kotvy);
    auto form = Opened(*kusy);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.ui.messages.clear();
        form->Field(F::kPocet).text = c.text;
        EXPECT_EQ(form->Validate(F::kPocet), c.good);
        if (c.good)
            EXPECT_TRUE(host.ui.messages.empty());
        else
            EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{kMoreQuestion}));
        // The refused text stays in the field as typed.
        EXPECT_EQ(form->Field(F::kPocet).text, c.text);
    }
}

TEST_F(KusyFormTest, SaveTakesTheFieldsAndRelabels)
{
    std::unique_ptr<CKusy> kusy = Inserted(InsertCommand::Preklady);
    // Item 7, so the relabel below can be matched to it.
    kusy->hItem = 7;
    auto form = Opened(*kusy);
    EXPECT_EQ(form->Item(), 7u);
    form->Field(F::kPopis).text = "Překlady nad okny";
    Select(*form, "P2");
    form->Field(F::kPocet).text = "12";
    EXPECT_EQ(form->Save(F::kPocet), FormOutcome::Done);
    EXPECT_EQ(kusy->Nazev, "Překlady nad okny");
    EXPECT_EQ(kusy->ObjCislo, "P2");
    EXPECT_EQ(kusy->MaterialText, Text("P2", "Překlad 2"));
    EXPECT_EQ(kusy->Pocet, CCislo(12));
    // Atyp stays 0 where the box is hidden.
    EXPECT_EQ(kusy->Atyp, 0);
    // The save renames the element's tree item to the new description.
    EXPECT_EQ(host.relabels, (std::vector<std::pair<TreeItem, std::string>>{{7, "Překlady nad okny"}}));
    EXPECT_GE(host.modifications, 1);
    // Only ceiling beams record a remembered beam text.
    EXPECT_TRUE(host.beamTexts.empty());
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(KusyFormTest, SaveWithTooFewPiecesOffersToDeleteTheElement)
{
    // The count's own check stops the save before the final check: the question is the one of
    // an invalid form, OK deletes, Cancel stays.
    for (const Answer answer : {Answer::Ok, Answer::Cancel}) {
        std::unique_ptr<CKusy> kusy = Inserted(InsertCommand::Kotvy);
        kusy->hItem = 3;
        auto form = Opened(*kusy);
        host.ui.messages.clear();
        host.ui.answers = {Answer::Ok, answer};  // the count's message, then the question
        form->Field(F::kPocet).text = "0";
        // OK to the question deletes the element, Cancel refuses the save.
        EXPECT_EQ(form->Save(), answer == Answer::Ok ? FormOutcome::Delete : FormOutcome::Refused);
        EXPECT_EQ(host.ui.messages,
                  (std::vector<RecordedMessage>{kMoreQuestion,
                                                {"Položky zatím nejsou správně vyplněny.\nZrušit ?", "Validace",
                                                 MessageIcon::Error, MessageButtons::OkCancel}}));
        // Neither answer writes anything into the element.
        EXPECT_TRUE(kusy->Pocet.IsNull());
        EXPECT_TRUE(kusy->ObjCislo.empty());
    }
    // Neither the deleted nor the refused save renames the tree item.
    EXPECT_TRUE(host.relabels.empty());
}

TEST_F(KusyFormTest, AtypBoxOfCeilingPanels)
{
    std::unique_ptr<CKusy> kusy = Inserted(InsertCommand::StropniPanely);
    auto form = Opened(*kusy);
    // A new panel element starts without atyp.
    EXPECT_FALSE(form->Field(F::kAtyp).checked);
    form->Field(F::kAtyp).checked = true;
    form->Activate(F::kAtyp);
    form->Field(F::kPocet).text = "4";
    EXPECT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(kusy->Atyp, 1);
    // S1 is saved because a new element starts on the first entry.
    EXPECT_EQ(kusy->ObjCislo, "S1");

    form->Field(F::kAtyp).checked = false;
    form->Field(F::kPocet).text = "9";
    // Back shows what was saved, not the unsaved edits made since.
    form->Back();
    EXPECT_TRUE(form->Field(F::kAtyp).checked);
    EXPECT_EQ(form->Field(F::kPocet).text, "4");
}

TEST_F(KusyFormTest, AMaterialThePriceListLacksIsShownAndKept)
{
    // An element of group 9 whose material P9 is not in the price list.
    auto kusy = std::make_unique<CKusy>(9, kObrazekPreklady);
    kusy->Nazev = "Překlady";
    kusy->ObjCislo = "P9";
    kusy->MaterialText = Text("P9", "Starý překlad");
    kusy->Pocet = CCislo(3);
    auto form = Opened(*kusy);
    // Nothing is selected; the element's text is shown as missing instead.
    EXPECT_EQ(Selected(*form), "");
    EXPECT_EQ(form->Field(F::kMaterial).missing, Text("P9", "Starý překlad"));
    EXPECT_EQ(form->Field(F::kPocet).text, "3");
    EXPECT_TRUE(host.ui.messages.empty());

    // A filter does not lose it.
    Check(*form, F::kTyp, {"Nosný"});
    EXPECT_EQ(form->Field(F::kMaterial).missing, Text("P9", "Starý překlad"));

    form->Field(F::kPocet).text = "5";
    // With nothing selected, the save keeps the element's own missing material.
    EXPECT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(kusy->ObjCislo, "P9");
    EXPECT_EQ(kusy->MaterialText, Text("P9", "Starý překlad"));
    EXPECT_EQ(kusy->Pocet, CCislo(5));

    // Choosing another replaces it.
    form->Back();
    // Back cleared the filter, so P1 is listed and can be chosen.
    Select(*form, "P1");
    // The count of 5 came back with Back, so the save succeeds.
    EXPECT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(kusy->ObjCislo, "P1");
    EXPECT_EQ(kusy->MaterialText, Text("P1", "Překlad 1"));
}

TEST_F(KusyFormTest, CeilingBeamsRememberTheBeamSavedLast)
{
    // The insert command gives a new beam element the remembered text: it opens on that beam.
    std::unique_ptr<CKusy> kusy = Inserted(InsertCommand::StropniNosniky, Text("N350", "Nosník 3,50"));
    auto form = Opened(*kusy);
    // The remembered beam is in the price list, so it is selected instead of the first entry.
    EXPECT_EQ(Selected(*form), "N350");
    Select(*form, "N400");
    form->Field(F::kPocet).text = "6";
    EXPECT_EQ(form->Save(), FormOutcome::Done);
    // Each saved beam element records its material text for the next beam.
    EXPECT_EQ(host.beamTexts, (std::vector<std::string>{Text("N400", "Nosník 4,00")}));

    // A remembered beam that the price list no longer has is not the new element's material.
    std::unique_ptr<CKusy> dalsi = Inserted(InsertCommand::StropniNosniky, Text("N999", "Zrušený nosník"));
    auto dalsiForm = Opened(*dalsi);
    // An unknown remembered beam falls back to the first entry and is not shown as missing.
    EXPECT_EQ(Selected(*dalsiForm), "N300");
    EXPECT_TRUE(dalsiForm->Field(F::kMaterial).missing.empty());

    // A beam element not saved remembers nothing.
    host.ui.answers = {Answer::Ok, Answer::Cancel};
    dalsiForm->Field(F::kPocet).text = "0";
    EXPECT_EQ(dalsiForm->Save(), FormOutcome::Refused);
    // Still only the beam remembered by the first save.
    EXPECT_EQ(host.beamTexts.size(), 1u);
}

TEST_F(KusyFormTest, LintelPiecesShowTheBrickOfTheirWall)
{
    CKusyPreklady preklady;
    // Lintel pieces carry the text of their wall's base material, shown in an extra field.
    preklady.ZaklMaterial = Text("B30", "Cihla 30");
    preklady.ObjCislo = "P3";
    preklady.MaterialText = Text("P3", "Překlad 3");
    preklady.Pocet = CCislo(2);
    std::unique_ptr<FormModel> created = preklady.VytvorDialog(host);
    auto* form = dynamic_cast<KusyForm*>(created.get());
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Open(), FormOutcome::Done);
    EXPECT_EQ(form->Title(), "Překlad");
    EXPECT_TRUE(form->Field(F::kZakladniMaterial).visible);
    EXPECT_EQ(form->Field(F::kZakladniMaterial).text, "Zákl. materiál zdi: B30 Cihla 30 (Závod)");
    EXPECT_TRUE(form->Field(F::kTyp).visible);
    // The lintel preset offers group 9 as the insert command for lintels does.
    EXPECT_EQ(Listed(*form), (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(Selected(*form), "P3");

    // The wall's brick follows the wall; the form shows it after "&Zpět".
    preklady.ZaklMaterial.clear();
    // An empty base material hides the field once Back reads the element again.
    form->Back();
    EXPECT_FALSE(form->Field(F::kZakladniMaterial).visible);

    CKusy kusy;
    // A plain CKusy also makes a KusyForm.
    EXPECT_NE(dynamic_cast<KusyForm*>(kusy.VytvorDialog(host).get()), nullptr);
}

TEST_F(KusyFormTest, BackRestoresTheElement)
{
    std::unique_ptr<CKusy> kusy = Inserted(InsertCommand::Vyztuze);
    kusy->Pocet = CCislo(40);
    auto form = Opened(*kusy);
    form->Field(F::kPopis).text = "Jiné";
    form->Field(F::kPocet).text = "0";
    form->Back();
    EXPECT_EQ(form->Field(F::kPopis).text, "Výztuže");
    EXPECT_EQ(form->Field(F::kPocet).text, "40");
    // Back does not validate, so the "0" typed before raises no message.
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(KusyFormTest, NoMaterialOfTheGroupRemovesTheElement)
{
    CMaterialList captionsOnly;
    captionsOnly.Append(Rec(".", -9, 1, CCislo(0), CCislo(0), "Nosný"));
    struct Case {
        int skupina;
        bool onlyCaptions;
    };
    // Group 92 has no record in the fixture's list; groups 0 and 9 face a list holding only a
    // caption, which is not a material.
    for (const Case c : {Case{92, false}, Case{0, true}, Case{9, true}}) {
        SCOPED_TRACE(c.skupina);
        // The captions-only list replaces the price list and stays in place for the later cases.
        if (c.onlyCaptions) host.materials = captionsOnly;
        host.ui.messages.clear();
        CKusy kusy(c.skupina, kObrazekVsechnyPolozky);
        KusyForm form(kusy, host);
        // Each case ends in Delete after exactly one error message.
        EXPECT_EQ(form.Open(), FormOutcome::Delete);
        EXPECT_EQ(host.ui.messages,
                  (std::vector<RecordedMessage>{
                      {"Nahraný ceník neobsahuje žádný materiál vybraného druhu", "Chyba", MessageIcon::Error}}));
    }
}

TEST_F(KusyFormTest, EveryItemOfALargePriceListOpensQuickly)
{
    // Every item of a price list of 50 000 records, the element's material near its end. The
    // list is filled with pointers only, so opening an optimised build costs a few milliseconds;
    // a list that compared each record with all those before it would take seconds.
    constexpr int kRecords = 50000;
    host.materials.Clear();
    for (int i = 0; i < kRecords; ++i) {
        char number[16];
        // Six-digit zero-padded numbers keep the records sorted by order number.
        std::snprintf(number, sizeof number, "%06d", i);
        // Every seventh record gets group -9, which the list of every item leaves out, like the
        // fixture's captions.
        host.materials.Append(Rec(number, i % 7 == 0 ? -9 : i % 40, 0, CCislo(300), CCislo(250),
                                  "Materiál číslo " + std::string(number)));
    }
    // Index 49 998 has 49 998 % 7 = 4, so it is listed and lies near the end.
    const CMaterial& last = host.materials[kRecords - 2];
    CKusy kusy(0, kObrazekVsechnyPolozky);
    kusy.ObjCislo = last.ObjCislo;
    kusy.MaterialText = Text(last.ObjCislo, last.Nazev);
    kusy.Pocet = CCislo(1);

    const auto start = std::chrono::steady_clock::now();
    KusyForm form(kusy, host);
    ASSERT_EQ(form.Open(), FormOutcome::Done);
    const auto opened = std::chrono::steady_clock::now();
    EXPECT_EQ(form.Save(), FormOutcome::Done);
    const auto saved = std::chrono::steady_clock::now();
    const auto ms = [](auto d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
    // Timings go into the test report, not into a check.
    RecordProperty("open_ms", static_cast<int>(ms(opened - start)));
    RecordProperty("save_ms", static_cast<int>(ms(saved - opened)));

    // Indices with i % 7 == 0 number (50 000 + 6) / 7 = 7 143, so 42 857 records are listed.
    EXPECT_EQ(form.Field(F::kMaterial).materials.size(), static_cast<std::size_t>(kRecords - (kRecords + 6) / 7));
    // The list holds pointers into the price list, so the selection is the record itself.
    EXPECT_EQ(form.SelectedMaterial(F::kMaterial), &last);
    // Saving keeps the selected record's order number.
    EXPECT_EQ(kusy.ObjCislo, last.ObjCislo);
    // Generous for a loaded machine and the sanitizers; far below the quadratic cost.
    EXPECT_LT(ms(opened - start), 1000);
}

}  // namespace
}  // namespace belvo
