// The openings and slants of shaped bricks, paving and facing strips, edited from the element's
// form through the opening and slant dialogs: the size the element must have first, the name of
// a new opening, the ends (corners) a slant may still cut and the count its dialog accepts, the
// dialogs held to the element's size, editing, removing and cancelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "materials/dlazba.h"
#include "materials/dlazba_form.h"
#include "materials/element_form_fixture.h"
#include "materials/opening_lists.h"
#include "materials/pasky.h"
#include "materials/pasky_form.h"
#include "materials/tvarovky.h"
#include "materials/tvarovky_form.h"
#include "walls/okna.h"
#include "walls/okno_form.h"
#include "walls/zkoseni.h"
#include "walls/zkoseni_form.h"

namespace belvo {
namespace {

using L = OpeningListsForm;

// One element kind: an element of it 5 000 long and 2 000 high (wide), its form's fields and the
// texts its lists use.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<CPrvekSOtvory>()> make;
    int delka;
    int druhy;
    int otvory;
    int zkoseni;
    const char* kratka;
    const char* nizka;
    const char* novyOtvor;
    const char* plno;
    int konce;
    const char* druhyRozmer;  // the slant dialog's second dimension
};

template <class Element>
std::function<std::unique_ptr<CPrvekSOtvory>()> Maker(const char* objCislo, CCislo Element::*second)
{
    return [=] {
        auto element = std::make_unique<Element>();
        element->ObjCislo = objCislo;
        element->MaterialText = std::string(objCislo) + " Materiál " + objCislo + " ()";
        element->Delka = CCislo(5000);
        (*element).*second = CCislo(2000);
        element->Plocha = CCislo(10000000);
        return element;
    };
}

const Kind kKinds[] = {
    {"tvarovky", Maker<CTvarovky>("T", &CTvarovky::Vyska), TvarovkyForm::kDelka, TvarovkyForm::kVyska,
     TvarovkyForm::kOtvory, TvarovkyForm::kZkoseni, "Délka zdi by měla být větší", "Výška zdi by měla být větší",
     "Otvor", "víc konců mít zeď už nemůže", 2, "Výška [mm]"},
    {"dlažba", Maker<CDlazba>("D", &CDlazba::Sirka), DlazbaForm::kDelka, DlazbaForm::kSirka, DlazbaForm::kOtvory,
     DlazbaForm::kZkoseni, "Délka dlažby by měla být větší", "Šířka dlažby by měla být větší", "Otvor",
     "víc zkosení mít dlažba už nemůže", 4, "Šířka [mm]"},
    {"pásky", Maker<CPasky>("P", &CPasky::Vyska), PaskyForm::kDelka, PaskyForm::kVyska, PaskyForm::kOtvory,
     PaskyForm::kZkoseni, "Délka obkladu by měla být větší", "Výška obkladu by měla být větší", "Okno",
     "víc zkosení mít obklad už nemůže", 2, "Výška [mm]"},
};

class OpeningListsTest : public test::ElementFormTest {
protected:
    OpeningListsTest()
    {
        Put("T", 501, 0, 185, 385, 120);
        Put("D", 500, 0, 285, 285, 20);
        Put("P", 504, 0, 71, 240, 14);
    }

    void Reset(const Kind& kind)
    {
        ClearUi();
        subForms.clear();
        fillSubForm = nullptr;
        confirmSubForms = true;
        host.modifications = 0;
        element = kind.make();
        Open(*element);
    }

    void AddSlant(int pocet)
    {
        auto slant = std::make_unique<CZkoseni>();
        slant->Nazev = "Zkoseni";
        slant->Delka = CCislo(400);
        slant->Vyska = CCislo(200);
        slant->Plocha = CCislo(40000);
        slant->Pocet = CCislo(pocet);
        element->Zkoseni.push_back(std::move(slant));
    }

    // Fills the opening dialog with a width, height and count, each checked as the user leaves it.
    static void FillOpening(FormModel& sub, const char* sirka, const char* vyska, const char* pocet = "1")
    {
        sub.Field(OknoForm::kSirka).text = sirka;
        sub.Validate(OknoForm::kSirka);
        sub.Field(OknoForm::kVyska).text = vyska;
        sub.Validate(OknoForm::kVyska);
        sub.Field(OknoForm::kPocet).text = pocet;
    }

    std::unique_ptr<CPrvekSOtvory> element;
};

TEST_F(OpeningListsTest, TheElementMustHaveASizeToCutFrom)
{
    struct Case {
        bool shortLength;  // else the second dimension is too small
        int list;          // 0 openings, 1 slants
        std::size_t button;
    };
    const Case cases[] = {
        {true, 0, L::kPridat},  {true, 0, L::kOpravit},  {true, 1, L::kPridat},  {true, 1, L::kOpravit},
        {false, 0, L::kPridat}, {false, 0, L::kOpravit}, {false, 1, L::kPridat}, {false, 1, L::kOpravit},
    };
    for (const Kind& kind : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + (c.shortLength ? " length " : " second ") + std::to_string(c.list) +
                         " " + std::to_string(c.button));
            Reset(kind);
            const int small = c.shortLength ? kind.delka : kind.druhy;
            // 9 mm is too little; the field need not have been left for the buttons to see it.
            form->Field(small).text = "9";
            form->PressListButton(c.list == 0 ? kind.otvory : kind.zkoseni, c.button);
            EXPECT_EQ(host.ui.messages,
                      (std::vector<RecordedMessage>{
                          {c.shortLength ? kind.kratka : kind.nizka, "Validace", MessageIcon::Question}}));
            EXPECT_EQ(form->TakeFocusRequest(), std::optional<int>(small));
            EXPECT_TRUE(subForms.empty());
        }
        // 10 mm is enough.
        Reset(kind);
        form->Field(kind.delka).text = "10";
        form->Field(kind.druhy).text = "10";
        confirmSubForms = false;
        form->PressListButton(kind.otvory, L::kPridat);
        EXPECT_EQ(subForms, std::vector<std::string>{"Otvory"});
    }
}

TEST_F(OpeningListsTest, ANewOpeningIsNamedAndAppendedOnlyWhenConfirmed)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Reset(kind);
        // Cancelled: nothing added.
        confirmSubForms = false;
        form->PressListButton(kind.otvory, L::kPridat);
        EXPECT_TRUE(element->Otvory.empty());
        EXPECT_TRUE(form->Field(kind.otvory).entries.empty());
        EXPECT_EQ(host.modifications, 0);

        confirmSubForms = true;
        std::string nameShown;
        fillSubForm = [&](FormModel& sub) {
            nameShown = sub.Field(OknoForm::kPopis).text;
            FillOpening(sub, "1 000", "500", "2");
        };
        form->PressListButton(kind.otvory, L::kPridat);
        EXPECT_EQ(nameShown, kind.novyOtvor);
        // An opening of another element has no edge bricks and lintels to choose.
        ASSERT_EQ(element->Otvory.size(), 1u);
        const COkna& otvor = *element->Otvory[0];
        EXPECT_EQ(otvor.Nazev, kind.novyOtvor);
        EXPECT_EQ(otvor.Plocha, CCislo(500000));
        EXPECT_EQ(otvor.Pocet, CCislo(2));
        EXPECT_EQ(form->Field(kind.otvory).entries, std::vector<std::string>{std::string(kind.novyOtvor) + ", 1000x500; 2x"});
        EXPECT_EQ(form->Field(kind.otvory).selected, 0);
        EXPECT_GT(host.modifications, 0);
        EXPECT_TRUE(host.ui.messages.empty());
    }
}

TEST_F(OpeningListsTest, TheDialogsAreHeldToTheElementsSize)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Reset(kind);
        // The sizes in the form count, saved or not.
        form->Field(kind.delka).text = "4 000";
        confirmSubForms = false;
        std::vector<bool> accepted;
        fillSubForm = [&](FormModel& sub) {
            sub.Field(OknoForm::kSirka).text = "4 000";
            accepted.push_back(sub.Validate(OknoForm::kSirka));
            sub.Field(OknoForm::kSirka).text = "3 999";
            accepted.push_back(sub.Validate(OknoForm::kSirka));
            sub.Field(OknoForm::kVyska).text = "2 001";
            accepted.push_back(sub.Validate(OknoForm::kVyska));
            sub.Field(OknoForm::kVyska).text = "2 000";
            accepted.push_back(sub.Validate(OknoForm::kVyska));
        };
        form->PressListButton(kind.otvory, L::kPridat);
        EXPECT_EQ(accepted, (std::vector<bool>{false, true, false, true}));

        accepted.clear();
        std::string secondLabel;
        fillSubForm = [&](FormModel& sub) {
            secondLabel = WithoutMnemonic(sub.Field(ZkoseniForm::kVyska).label);
            sub.Field(ZkoseniForm::kDelka).text = "4 001";
            accepted.push_back(sub.Validate(ZkoseniForm::kDelka));
            sub.Field(ZkoseniForm::kVyska).text = "2 001";
            accepted.push_back(sub.Validate(ZkoseniForm::kVyska));
            sub.Field(ZkoseniForm::kVyska).text = "2 000";
            accepted.push_back(sub.Validate(ZkoseniForm::kVyska));
        };
        form->PressListButton(kind.zkoseni, L::kPridat);
        EXPECT_EQ(accepted, (std::vector<bool>{false, false, true}));
        EXPECT_EQ(secondLabel, kind.druhyRozmer);
        EXPECT_EQ(subForms, (std::vector<std::string>{"Otvory", "Zkosení"}));
    }
}

// How many slants each element may still take beside those it has, and the count the slant
// dialog then accepts. A paving has four corners: its dialog accepts what is left of the four.
TEST_F(OpeningListsTest, SlantsAreHeldToTheFreeEndsOrCorners)
{
    struct Case {
        const char* kind;
        std::vector<int> existing;
        int free;  // 0: refused
    };
    const Case cases[] = {
        {"tvarovky", {}, 2}, {"tvarovky", {1}, 1}, {"tvarovky", {2}, 0}, {"tvarovky", {1, 1}, 0},
        {"pásky", {}, 2},    {"pásky", {1}, 1},    {"pásky", {2}, 0},    {"pásky", {1, 1}, 0},
        {"dlažba", {}, 4},   {"dlažba", {1}, 3},   {"dlažba", {2}, 2},   {"dlažba", {1, 2}, 1},
        {"dlažba", {2, 2}, 0}, {"dlažba", {1, 1, 1, 1}, 0}, {"dlažba", {4}, 0},
    };
    for (const Case& c : cases) {
        const Kind& kind = *std::find_if(std::begin(kKinds), std::end(kKinds),
                                         [&](const Kind& k) { return std::string(k.name) == c.kind; });
        SCOPED_TRACE(std::string(c.kind) + " with " + std::to_string(c.existing.size()) + " slants");
        Reset(kind);
        for (int pocet : c.existing) AddSlant(pocet);
        // The count the dialog accepts: the free ends exactly, not one more.
        std::vector<bool> accepted;
        fillSubForm = [&](FormModel& sub) {
            for (int pocet : {c.free, c.free + 1}) {
                sub.Field(ZkoseniForm::kPocet).text = std::to_string(pocet);
                accepted.push_back(sub.Validate(ZkoseniForm::kPocet));
            }
            sub.Field(ZkoseniForm::kDelka).text = "400";
            sub.Validate(ZkoseniForm::kDelka);
            sub.Field(ZkoseniForm::kVyska).text = "200";
            sub.Validate(ZkoseniForm::kVyska);
            sub.Field(ZkoseniForm::kPocet).text = "1";
        };
        host.ui.messages.clear();
        form->PressListButton(kind.zkoseni, L::kPridat);
        if (c.free == 0) {
            EXPECT_EQ(host.ui.messages, (std::vector<RecordedMessage>{{kind.plno, "Validace", MessageIcon::Warning}}));
            EXPECT_TRUE(subForms.empty());
            EXPECT_EQ(element->Zkoseni.size(), c.existing.size());
            continue;
        }
        EXPECT_EQ(accepted, (std::vector<bool>{true, false}));
        ASSERT_EQ(element->Zkoseni.size(), c.existing.size() + 1);
        EXPECT_EQ(element->Zkoseni.back()->Nazev, "Zkoseni");
        EXPECT_EQ(element->Zkoseni.back()->Plocha, CCislo(40000));
        // The triangle's area is half of length × height: the line shows the area.
        EXPECT_EQ(form->Field(kind.zkoseni).entries.back(), "Zkoseni, 40000mm2");
        EXPECT_EQ(form->Field(kind.zkoseni).selected, static_cast<int>(c.existing.size()));
    }
}

TEST_F(OpeningListsTest, EditingAndRemovingTheSelectedEntries)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Reset(kind);
        fillSubForm = [](FormModel& sub) { FillOpening(sub, "1 000", "500"); };
        form->PressListButton(kind.otvory, L::kPridat);
        form->PressListButton(kind.otvory, L::kPridat);
        ASSERT_EQ(element->Otvory.size(), 2u);

        // Editing the selected opening rebuilds its line; cancelling changes nothing.
        form->Field(kind.otvory).selected = 0;
        fillSubForm = [](FormModel& sub) {
            sub.Field(OknoForm::kPlocha).text = "700 000";
            sub.Validate(OknoForm::kPlocha);
        };
        confirmSubForms = false;
        form->PressListButton(kind.otvory, L::kOpravit);
        EXPECT_EQ(element->Otvory[0]->Plocha, CCislo(500000));
        confirmSubForms = true;
        form->PressListButton(kind.otvory, L::kOpravit);
        EXPECT_EQ(element->Otvory[0]->Plocha, CCislo(700000));
        EXPECT_EQ(form->Field(kind.otvory).entries[0], std::string(kind.novyOtvor) + ", 700000mm2");

        // Nothing selected: nothing edited or removed; removing asks nothing.
        subForms.clear();
        form->Field(kind.otvory).selected = -1;
        form->PressListButton(kind.otvory, L::kOpravit);
        form->PressListButton(kind.otvory, L::kOdstranit);
        EXPECT_TRUE(subForms.empty());
        EXPECT_EQ(element->Otvory.size(), 2u);
        form->Field(kind.otvory).selected = 0;
        form->PressListButton(kind.otvory, L::kOdstranit);
        ASSERT_EQ(element->Otvory.size(), 1u);
        EXPECT_EQ(element->Otvory[0]->Plocha, CCislo(500000));
        EXPECT_EQ(form->Field(kind.otvory).entries.size(), 1u);

        // A slant being edited may take the ends the others leave.
        AddSlant(1);
        AddSlant(1);
        form->Back();  // the lists show the element's slants
        EXPECT_EQ(form->Field(kind.zkoseni).entries.size(), 2u);
        std::vector<bool> accepted;
        fillSubForm = [&](FormModel& sub) {
            for (int pocet = 1; pocet <= kind.konce; ++pocet) {
                sub.Field(ZkoseniForm::kPocet).text = std::to_string(pocet);
                accepted.push_back(sub.Validate(ZkoseniForm::kPocet));
            }
        };
        confirmSubForms = false;
        form->Field(kind.zkoseni).selected = 1;
        form->PressListButton(kind.zkoseni, L::kOpravit);
        // The other slant takes one end or corner.
        std::vector<bool> expected(static_cast<std::size_t>(kind.konce), true);
        expected.back() = false;
        EXPECT_EQ(accepted, expected);
        form->PressListButton(kind.zkoseni, L::kOdstranit);
        EXPECT_EQ(element->Zkoseni.size(), 1u);
        EXPECT_EQ(form->Field(kind.zkoseni).entries.size(), 1u);
        // Only the count beyond the free ends was told.
        EXPECT_EQ(host.ui.MessageLines(), std::vector<std::string>{"Validace: Tolik zkosení na konci zdi nemůže být"});
    }
}

TEST_F(OpeningListsTest, TheLineOfAnOpening)
{
    struct Case {
        int sirka;
        int vyska;
        int plocha;
        int pocet;
        const char* text;
    };
    const Case cases[] = {
        {1000, 900, 900000, 1, "Otvor, 1000x900"},
        {1000, 900, 900000, 3, "Otvor, 1000x900; 3x"},
        {0, 0, 400000, 2, "Otvor, 400000mm2; 2x"},
        {1000, 900, 800000, 1, "Otvor, 800000mm2"},
    };
    for (const Case& c : cases) {
        COkna otvor;
        otvor.Nazev = "Otvor";
        otvor.Sirka = CCislo(c.sirka);
        otvor.Vyska = CCislo(c.vyska);
        otvor.Plocha = CCislo(c.plocha);
        otvor.Pocet = CCislo(c.pocet);
        EXPECT_EQ(TextOtvoru(otvor, host.separators), c.text);
    }
}

}  // namespace
}  // namespace belvo
