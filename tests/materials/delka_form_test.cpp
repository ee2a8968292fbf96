// The form of a run length: the presets of the insert commands with their material lists, the
// length giving the pieces and snapping to them, the pieces giving the length, the pieces shown
// on "&Zpět", another material recomputing both, the final check of the length with its
// question, and the material the price list lacks kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/material.h"
#include "document/element_commands.h"
#include "materials/delka.h"
#include "materials/delka_form.h"
#include "support/recording_form_host.h"

namespace belvo {
namespace {

using test::RecordingFormHost;
using F = DelkaForm;

// Builds a price-list record of one piece in group skupina with the given length. Width 300,
// height 238, type 0 and no rotation are fixed, so records differ only in number, group and
// length. The name and works come from objCislo, which lets Text rebuild the list text.
std::unique_ptr<CMaterial> Rec(const std::string& objCislo, int skupina, const CCislo& delka)
{
    auto m = std::make_unique<CMaterial>();
    m->ObjCislo = objCislo;
    m->Nazev = "Kus " + objCislo;
    m->Zavod = "Závod";
    m->Skupina = CCislo(skupina);
    m->Typ = CCislo(0);
    m->Sirka = CCislo(300);
    m->Delka = delka;
    m->Vyska = CCislo(238);
    m->Otoceni = CCislo(0);
    return m;
}

// Rebuilds the list text of a record made by Rec, e.g. "VE1 Kus VE1 (Závod)". Tests compare the
// element's MaterialText and the field's missing text against it.
std::string Text(const std::string& objCislo) { return objCislo + " Kus " + objCislo + " (Závod)"; }

class DelkaFormTest : public ::testing::Test {
protected:
    DelkaFormTest()
    {
        // The list holds one record each of groups 502, 81 and 503 and five of group 8. VE2
        // appears twice so the list can be seen to keep duplicates, and VE0 has a length of zero.
        for (const auto& [objCislo, skupina, length] : std::vector<std::tuple<std::string, int, CCislo>>{
                 {"PL1", 502, CCislo(1000)},
                 {"PS1", 81, CCislo(1250)},
                 {"T1", 503, CCislo(5000)},
                 {"VE0", 8, CCislo(0)},  // a price list without the length of this piece
                 {"VE1", 8, CCislo(333)},
                 {"VE2", 8, CCislo(500)},
                 {"VE2", 8, CCislo(500)},
             })
            host.materials.Append(Rec(objCislo, skupina, length));
        // The element starts on VE1, a piece of 333 mm, which every derivation below divides or
        // multiplies by.
        delka.MaterialText = Text("VE1");
        delka.ObjCislo = "VE1";
        delka.Nazev = "Věncovky";
        delka.hItem = 5;
    }

    // Opens a form on the fixture element as the test has set it up so far, and fails the test
    // unless Open returns Done.
    std::unique_ptr<DelkaForm> Opened()
    {
        auto form = std::make_unique<DelkaForm>(delka, host);
        EXPECT_EQ(form->Open(), FormOutcome::Done);
        return form;
    }
    // Returns the order numbers of the records the material field offers, in list order,
    // duplicates included.
    static std::vector<std::string> Listed(const DelkaForm& form)
    {
        std::vector<std::string> numbers;
        for (const CMaterial* m : form.Field(F::kMaterial).materials) numbers.push_back(m->ObjCislo);
        return numbers;
    }
    // Returns an empty string when no record is selected, as when the element's material is absent
    // from the price list.
    static std::string Selected(const DelkaForm& form)
    {
        const CMaterial* m = form.SelectedMaterial(F::kMaterial);
        return m == nullptr ? std::string() : m->ObjCislo;
    }
    // Selects the first record with that number, then calls Activate on the material field. With
    // no match, the previous selection is left in place.
    static void Select(DelkaForm& form, const std::string& objCislo)
    {
        const auto& records = form.Field(F::kMaterial).materials;
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i]->ObjCislo == objCislo) {
                form.Field(F::kMaterial).selected = static_cast<int>(i);
                break;
            }
        form.Activate(F::kMaterial);
    }

    RecordingFormHost host;
    // Group 8 is the group of the VE records, so the form on this element offers VE0, VE1, VE2 and
    // VE2.
    CDelka delka{8, kObrazekVencovky};
};

TEST_F(DelkaFormTest, EveryPresetOfTheInsertCommandsOffersExactlyItsGroup)
{
    struct Case {
        InsertCommand command;
        std::string nazev;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        // Every record of the group, repeated texts too.
        {InsertCommand::Vencovky, "Věncovky", {"VE0", "VE1", "VE2", "VE2"}},
        {InsertCommand::Trativodky, "Trativodky", {"T1"}},
        {InsertCommand::Polystyreny, "Polystyrény", {"PS1"}},
        {InsertCommand::PlotovaStriska, "Plotová stříška", {"PL1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        // NovyPrvek must give a CDelka whose VytvorDialog yields a DelkaForm. Both the title and
        // the description field then carry the preset's name.
        std::unique_ptr<CPrvek> element = NovyPrvek(c.command, "");
        ASSERT_NE(dynamic_cast<CDelka*>(element.get()), nullptr);
        std::unique_ptr<FormModel> created = element->VytvorDialog(host);
        auto* form = dynamic_cast<DelkaForm*>(created.get());
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->Open(), FormOutcome::Done);
        EXPECT_EQ(form->Title(), c.nazev);
        EXPECT_EQ(form->Field(F::kPopis).text, c.nazev);
        EXPECT_EQ(Listed(*form), c.listed);
        // A new element starts on the first entry without numbers.
        EXPECT_EQ(Selected(*form), c.listed.front());
        EXPECT_EQ(form->Field(F::kDelka).text, "");
        EXPECT_EQ(form->Field(F::kPocet).text, "");
    }
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(DelkaFormTest, FieldsHaveTheirLabels)
{
    auto form = Opened();
    std::vector<std::string> labels;
    for (const FormField& field : form->Fields()) labels.push_back(field.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"&Popis", "&Materiál", "&Délka [mm]", "Poče&t"}));
    for (int id : {F::kDelka, F::kPocet}) {
        EXPECT_EQ(form->Field(id).kind, FieldKind::Number);
        EXPECT_EQ(form->Field(id).decimals, 0);
        EXPECT_TRUE(form->Field(id).grouping);
    }
}

TEST_F(DelkaFormTest, TheLengthGivesThePiecesAndSnapsToThem)
{
    struct Case {
        const char* typed;
        bool good;
        const char* delka;  // the length field afterwards
        const char* pocet;  // the count field afterwards
    };
    // A piece of 333 mm; the count field starts at 4.
    const Case cases[] = {
        {"2600", true, "2 664", "8"},  // 7.8 rounds to 8
        {"2500", true, "2 664", "8"},  // 7.5 rounds to the even 8
        {"2830", true, "2 664", "8"},  // 8.4
        {"333", true, "333", "1"},
        {"100", true, "0", "0"},
        {"0", true, "0", "0"},
        {"", true, "", "4"},
        {"-5", false, "-5", "4"},
    };
    // One form serves all cases. The count is reset to 4 before each one, so a count still at 4
    // shows that the case derived nothing.
    auto form = Opened();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.ui.messages.clear();
        form->Field(F::kPocet).text = "4";
        // Worked through for 2600: 2600 / 333 ≈ 7.8, which rounds to 8 pieces, and 8 × 333 = 2 664
        // is written back as the length. 100 gives 0.3, which rounds to 0 pieces and a length of
        // 0. An empty or refused length leaves both fields as they were.
        form->Field(F::kDelka).text = c.typed;
        EXPECT_EQ(form->Validate(F::kDelka), c.good);
        EXPECT_EQ(form->Field(F::kDelka).text, c.delka);
        EXPECT_EQ(form->Field(F::kPocet).text, c.pocet);
        if (c.good)
            EXPECT_TRUE(host.ui.messages.empty());
        else
            EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{{"Délka snad musí být větší než 0 ?", "Validace",
                                                                       MessageIcon::Question}}));
    }
}

TEST_F(DelkaFormTest, ThePiecesGiveTheLength)
{
    struct Case {
        const char* typed;
        bool good;
        const char* pocet;
        const char* delka;
    };
    const Case cases[] = {
        {"10", true, "10", "3 330"},
        {"1 000", true, "1 000", "333 000"},
        {"0", true, "0", "0"},
        {"", true, "", "999"},
        {"-1", false, "-1", "999"},
    };
    auto form = Opened();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.ui.messages.clear();
        // The length is reset to 999 before each case, so a length still at 999 shows that nothing
        // was derived. Otherwise the length is count × 333: 10 gives 3 330 and 1 000 gives 333
        // 000.
        form->Field(F::kDelka).text = "999";
        form->Field(F::kPocet).text = c.typed;
        EXPECT_EQ(form->Validate(F::kPocet), c.good);
        EXPECT_EQ(form->Field(F::kPocet).text, c.pocet);
        EXPECT_EQ(form->Field(F::kDelka).text, c.delka);
        if (c.good)
            EXPECT_TRUE(host.ui.messages.empty());
        else
            EXPECT_EQ(host.ui.messages,
                      (std::vector<RecordedMessage>{{"Kusů musí být více !", "Validace", MessageIcon::Question}}));
    }
}

TEST_F(DelkaFormTest, OpeningShowsThePiecesOfTheStoredLength)
{
    struct Case {
        const char* name;
        CCislo delka, pocet;
        std::string objCislo;
        const char* shownPocet;
    };
    // With VE1 and a length, the count is recomputed from the length: 2600 gives 8 instead of the
    // stored 5. With no length or a zero length, the stored count is shown, and with neither value
    // the count shows 0. A piece without length (VE0) or a missing piece (VX) keeps the stored 5.
    const Case cases[] = {
        {"length recounted", CCislo(2600), CCislo(5), "VE1", "8"},
        {"count only", CCislo(), CCislo(7), "VE1", "7"},
        {"zero length keeps the count", CCislo(0), CCislo(7), "VE1", "7"},
        {"nothing yet", CCislo(), CCislo(), "VE1", "0"},
        {"piece without length", CCislo(2600), CCislo(5), "VE0", "5"},
        {"missing piece", CCislo(2600), CCislo(5), "VX", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delka.Delka = c.delka;
        delka.Pocet = c.pocet;
        delka.ObjCislo = c.objCislo;
        delka.MaterialText = Text(c.objCislo);
        auto form = Opened();
        EXPECT_EQ(form->Field(F::kPocet).text, c.shownPocet);
        // The count shown is not stored until the form saves.
        EXPECT_TRUE(delka.Pocet.SameAs(c.pocet));
    }
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(DelkaFormTest, AnotherMaterialRecountsThePieces)
{
    delka.Delka = CCislo(2600);
    auto form = Opened();
    // 2600 / 500 = 5.2 rounds to 5 pieces of VE2, so the length snaps to 5 × 500 = 2 500.
    Select(*form, "VE2");
    EXPECT_TRUE(form->Validate(F::kMaterial));
    EXPECT_EQ(form->Field(F::kPocet).text, "5");  // 5.2
    EXPECT_EQ(form->Field(F::kDelka).text, "2 500");

    // A piece whose length the price list lacks derives nothing and does not fail.
    Select(*form, "VE0");
    EXPECT_TRUE(form->Validate(F::kMaterial));
    form->Field(F::kDelka).text = "2600";
    EXPECT_TRUE(form->Validate(F::kDelka));
    form->Field(F::kPocet).text = "3";
    EXPECT_TRUE(form->Validate(F::kPocet));
    // With VE0 neither field derives the other, so the length stays exactly as typed, even without
    // digit grouping.
    EXPECT_EQ(form->Field(F::kDelka).text, "2600");
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(DelkaFormTest, SaveTakesTheSnappedLengthAndPieces)
{
    auto form = Opened();
    form->Field(F::kPopis).text = "Věnec";
    form->Field(F::kDelka).text = "2600";
    // Save is passed the length field and stores the snapped values, the same ones Validate gives:
    // a typed 2600 is stored as 2 664 with 8 pieces. The tree item 5 is then relabelled with the
    // new description.
    EXPECT_EQ(form->Save(F::kDelka), FormOutcome::Done);
    EXPECT_EQ(delka.Nazev, "Věnec");
    EXPECT_EQ(delka.Delka, CCislo(2664));
    EXPECT_EQ(delka.Pocet, CCislo(8));
    EXPECT_EQ(delka.ObjCislo, "VE1");
    EXPECT_EQ(delka.MaterialText, Text("VE1"));
    EXPECT_EQ(host.relabels, (std::vector<std::pair<TreeItem, std::string>>{{5, "Věnec"}}));
    EXPECT_GE(host.modifications, 1);
    EXPECT_TRUE(host.beamTexts.empty());
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(DelkaFormTest, ALengthBelowOneMillimetreOffersToDeleteTheElement)
{
    struct Case {
        const char* typed;
        std::string objCislo;  // the material: VX is missing, so the length is taken as typed
        const char* question;
    };
    const Case cases[] = {
        {"0", "VE1", "0mm délka být nemůže.\nZrušit položku ?"},
        {"", "VE1", "0mm délka být nemůže.\nZrušit položku ?"},
        {"100", "VE1", "0mm délka být nemůže.\nZrušit položku ?"},  // snapped to no piece
        {"0,4", "VX", "0,4mm délka být nemůže.\nZrušit položku ?"},
    };
    for (const Case& c : cases) {
        // Each length is tried with both answers. OK gives Delete and Cancel gives Refused, and in
        // neither case is the tree relabelled.
        for (const Answer answer : {Answer::Ok, Answer::Cancel}) {
            SCOPED_TRACE(std::string(c.typed) + (answer == Answer::Ok ? " OK" : " Cancel"));
            delka.ObjCislo = c.objCislo;
            delka.MaterialText = Text(c.objCislo);
            auto form = Opened();
            host.ui.messages.clear();
            // The form is opened anew for each run, and the recorded messages and relabels are
            // cleared after opening, so only what Save produced is compared.
            host.relabels.clear();
            host.ui.answers = {answer};
            form->Field(F::kDelka).text = c.typed;
            // Case "100" shows that the length is snapped to whole VE1 pieces before the check, so
            // the question quotes 0mm. With VX there is no piece to snap to, so it quotes 0,4mm as
            // typed.
            EXPECT_EQ(form->Save(), answer == Answer::Ok ? FormOutcome::Delete : FormOutcome::Refused);
            EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{{c.question, "Validace", MessageIcon::Error,
                                                                       MessageButtons::OkCancel}}));
            EXPECT_TRUE(host.relabels.empty());
        }
    }
}

TEST_F(DelkaFormTest, AMaterialThePriceListLacksIsShownAndKept)
{
    delka.ObjCislo = "VX";
    delka.MaterialText = Text("VX");
    delka.Delka = CCislo(1500);
    delka.Pocet = CCislo(3);
    auto form = Opened();
    EXPECT_EQ(Selected(*form), "");
    EXPECT_EQ(form->Field(F::kMaterial).missing, Text("VX"));
    EXPECT_EQ(form->Field(F::kDelka).text, "1 500");
    EXPECT_EQ(form->Field(F::kPocet).text, "3");
    // With no record to snap to, the typed 1800 is saved unchanged, and the element keeps its
    // missing material number and text.
    form->Field(F::kDelka).text = "1800";
    EXPECT_EQ(form->Save(F::kDelka), FormOutcome::Done);
    EXPECT_EQ(delka.ObjCislo, "VX");
    EXPECT_EQ(delka.MaterialText, Text("VX"));
    EXPECT_EQ(delka.Delka, CCislo(1800));
    EXPECT_TRUE(host.ui.messages.empty());

    // With nothing chosen and nothing kept, the save is refused.
    form->Field(F::kMaterial).missing.clear();
    // Once the missing text is cleared and no record is selected, Save refuses with an error. This
    // is a different message from the Validate checks, which use a question icon.
    EXPECT_EQ(form->Save(), FormOutcome::Refused);
    EXPECT_EQ(host.ui.messages,
              (std::vector<RecordedMessage>{{"Nebyl vybrán žádný materiál", "Validace", MessageIcon::Error}}));
}

TEST_F(DelkaFormTest, BackRestoresTheElement)
{
    delka.Delka = CCislo(2664);
    delka.Pocet = CCislo(8);
    auto form = Opened();
    Select(*form, "VE2");
    form->Field(F::kDelka).text = "-3";
    form->Field(F::kPocet).text = "";
    form->Field(F::kPopis).text = "Jiné";
    // Back discards the new selection, the refused length, the emptied count and the changed
    // description. The form shows the element's stored values again, and the element itself is
    // untouched.
    form->Back();
    EXPECT_EQ(Selected(*form), "VE1");
    EXPECT_EQ(form->Field(F::kPopis).text, "Věncovky");
    EXPECT_EQ(form->Field(F::kDelka).text, "2 664");
    EXPECT_EQ(form->Field(F::kPocet).text, "8");
    EXPECT_EQ(delka.ObjCislo, "VE1");
    EXPECT_TRUE(host.ui.messages.empty());
}

TEST_F(DelkaFormTest, NoMaterialOfTheGroupRemovesTheElement)
{
    // Group 504 has no record in this price list, so Open returns Delete after an error message,
    // without the test ever reaching the fields.
    CDelka jina(504, kObrazekTrativodky);
    DelkaForm form(jina, host);
    EXPECT_EQ(form.Open(), FormOutcome::Delete);
    EXPECT_EQ(host.ui.messages,
              (std::vector<RecordedMessage>{
                  {"Nahraný ceník neobsahuje žádný materiál vybraného druhu", "Chyba", MessageIcon::Error}}));
}

}  // namespace
}  // namespace belvo
