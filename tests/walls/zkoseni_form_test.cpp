// The slant dialog: its checks against the wall and the free ends, the area of the triangle that
// follows length and height, and what confirming or cancelling does to the slant.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/recording_form_host.h"
#include "walls/zkoseni.h"
#include "walls/zkoseni_form.h"

namespace belvo {
namespace {

using F = ZkoseniForm;

// A slant dialog of a wall 5000 long and 2500 high.
class ZkoseniFormTest : public ::testing::Test {
protected:
    // A 600 × 300 triangle whose area of 90000 equals half their product.
    ZkoseniFormTest()
    {
        zkoseni.Nazev = "Zkoseni";
        zkoseni.Delka = CCislo(600);
        zkoseni.Vyska = CCislo(300);
        zkoseni.Plocha = CCislo(90000);
    }
    // Each call replaces the form with a new one on a 5000 × 2500 wall. maxPocet bounds the count,
    // and the flag labels the second dimension as a width.
    ZkoseniForm& Open(int maxPocet = 2, bool sirkaMistoVysky = false)
    {
        form = std::make_unique<ZkoseniForm>(zkoseni, CCislo(5000), CCislo(2500), CCislo(maxPocet), host, sirkaMistoVysky);
        EXPECT_EQ(form->Open(), FormOutcome::Done);
        return *form;
    }
    // Types the text and then validates, as leaving the field does.
    bool Leave(int id, const std::string& text)
    {
        form->Field(id).text = text;
        return form->Validate(id);
    }

    test::RecordingFormHost host;
    CZkoseni zkoseni;
    std::unique_ptr<ZkoseniForm> form;
};

TEST_F(ZkoseniFormTest, ADialogWithTheTextsOfTheSlant)
{
    ZkoseniForm& f = Open();
    EXPECT_EQ(f.Title(), "Zkosení");
    EXPECT_EQ(f.Buttons(), FormButtons::OkCancel);
    EXPECT_EQ(f.Item(), kNoTreeItem);
    std::vector<std::string> labels;
    for (const FormField& field : f.Fields()) labels.push_back(WithoutMnemonic(field.label));
    EXPECT_EQ(labels, (std::vector<std::string>{"Popis", "Délka [mm]", "Výška [mm]", "Počet zkosení", "( Plocha [mm2]"}));
    EXPECT_EQ(f.Field(F::kDelka).text, "600");
    // Numbers are shown with a space as thousands separator, and input in that form is accepted.
    EXPECT_EQ(f.Field(F::kPlocha).text, "90 000");

    // The corner of a paved area has a width.
    EXPECT_EQ(WithoutMnemonic(Open(2, true).Field(F::kVyska).label), "Šířka [mm]");
}

// Every refused value raises exactly one "Validace" question, asks for focus back on its own field
// and leaves the area untouched.
TEST_F(ZkoseniFormTest, EveryCheckTellsItsMessageAndKeepsTheFocus)
{
    struct Case {
        int field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {F::kPopis, "", "hodnota musí být vyplněna"},
        {F::kDelka, "", "hodnota délky musí být vyplněna"},
        {F::kDelka, "-600", "hodnota délky nemůže být záporná"},
        {F::kDelka, "5 001", "hodnota délky nemůže být větší,\n než délka zdi"},
        {F::kVyska, "-1", "hodnota výšky nemůže být záporná"},
        {F::kVyska, "2 501", "hodnota výšky nemůže být větší,\n než výška zdi"},
        {F::kPocet, "0", "Tolik zkosení na konci zdi nemůže být"},
    };
    for (const Case& c : cases) {
        Open();
        host.ui.messages.clear();
        EXPECT_FALSE(Leave(c.field, c.text)) << c.text;
        ASSERT_EQ(host.ui.messages.size(), 1u) << c.text;
        EXPECT_EQ(host.ui.messages[0], (RecordedMessage{c.message, "Validace", MessageIcon::Question}));
        EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(c.field));
        EXPECT_EQ(form->Field(F::kPlocha).text, "90 000") << c.text;  // a refused value gives no area
    }

    // The wall's own length and height are allowed.
    Open();
    host.ui.messages.clear();
    // The limits are inclusive: the wall's 5000 and 2500 pass. An empty height also passes, while
    // an empty length does not.
    EXPECT_TRUE(Leave(F::kDelka, "5 000"));
    EXPECT_TRUE(Leave(F::kVyska, "2 500"));
    EXPECT_TRUE(Leave(F::kVyska, ""));
    EXPECT_TRUE(host.ui.messages.empty());
}

// The count must lie between 1 and the free ends passed to Open. With 0 free ends even 1 is
// refused. Each refusal rewrites the field to "1".
TEST_F(ZkoseniFormTest, TheCountIsHeldToTheFreeEnds)
{
    struct Case {
        int maxPocet;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {1, "1", true},  {1, "2", false}, {2, "2", true}, {2, "3", false},
        {2, "0", false}, {2, "", false},  {0, "1", false},
    };
    for (const Case& c : cases) {
        Open(c.maxPocet);
        host.ui.messages.clear();
        EXPECT_EQ(Leave(F::kPocet, c.text), c.accepted) << c.maxPocet << " " << c.text;
        if (c.accepted) {
            EXPECT_TRUE(host.ui.messages.empty());
            EXPECT_EQ(form->Field(F::kPocet).text, c.text);
        } else {
            EXPECT_EQ(host.ui.MessageLines(), std::vector<std::string>{"Validace: Tolik zkosení na konci zdi nemůže být"});
            EXPECT_EQ(form->Field(F::kPocet).text, "1");
            EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(F::kPocet));
        }
    }
}

TEST_F(ZkoseniFormTest, TheAreaIsHalfOfLengthTimesHeightWhenEitherChanges)
{
    // An area typed for the loaded length and height stays while they do.
    zkoseni.Plocha = CCislo(50000);
    // Re-entering the loaded 600 and 300 changes neither value, so the typed area of 50000 stays.
    Open();
    EXPECT_TRUE(Leave(F::kDelka, "600"));
    EXPECT_TRUE(Leave(F::kVyska, "300"));
    EXPECT_EQ(form->Field(F::kPlocha).text, "50 000");

    struct Step {
        int field;
        const char* text;
        const char* plocha;
    };
    // The area is recomputed only when a value actually changes: 800·300/2 = 120000, then
    // 800·301/2 = 120400. Retyping 800 keeps it, an empty height gives 0, and 800·250/2 = 100000.
    const Step steps[] = {
        {F::kDelka, "800", "120 000"},
        {F::kVyska, "301", "120 400"},
        {F::kDelka, "800", "120 400"},  // unchanged
        {F::kVyska, "", "0"},           // an empty height cuts nothing off
        {F::kVyska, "250", "100 000"},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(Leave(s.field, s.text)) << s.text;
        EXPECT_EQ(form->Field(F::kPlocha).text, s.plocha) << s.text;
    }
    // A typed area stays until the length or the height changes.
    form->Field(F::kPlocha).text = "99 000";
    EXPECT_TRUE(Leave(F::kDelka, "800"));
    EXPECT_EQ(form->Field(F::kPlocha).text, "99 000");

    ASSERT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(zkoseni.Delka, CCislo(800));
    EXPECT_EQ(zkoseni.Vyska, CCislo(250));
    EXPECT_EQ(zkoseni.Plocha, CCislo(99000));
    EXPECT_EQ(host.modifications, 1);
}

TEST_F(ZkoseniFormTest, CancelAndRefusedSavesLeaveTheSlantAsItWas)
{
    Open();
    Leave(F::kDelka, "1000");
    form->Field(F::kPopis).text = "Jiné";
    // Destroying the form without Save leaves the slant as loaded.
    form.reset();  // "Storno"
    EXPECT_EQ(zkoseni.Nazev, "Zkoseni");
    EXPECT_EQ(zkoseni.Delka, CCislo(600));
    EXPECT_EQ(zkoseni.Plocha, CCislo(90000));

    Open(1);
    form->Field(F::kPopis).text = "Jiné";
    // Two slants with one free end are refused. The whole save is refused, name included, and the
    // field is rewritten to 1.
    form->Field(F::kPocet).text = "2";
    EXPECT_EQ(form->Save(), FormOutcome::Refused);
    EXPECT_EQ(zkoseni.Nazev, "Zkoseni");
    EXPECT_EQ(zkoseni.Pocet, CCislo(1));
    EXPECT_EQ(host.modifications, 0);

    // Once the count is mended the slant is saved whole.
    ASSERT_EQ(form->Save(), FormOutcome::Done);
    EXPECT_EQ(zkoseni.Nazev, "Jiné");
    EXPECT_EQ(zkoseni.Pocet, CCislo(1));
}

}  // namespace
}  // namespace belvo
