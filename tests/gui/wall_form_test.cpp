// The wall's form in the desktop program, driven as a user drives it: a new wall typed in field
// by field, its plinth section, two openings and a slant entered through their dialogs, saved
// and computed; the items equal those of the same wall built in code. A bad height can be left
// for "&Zpět" without a message.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "gui/desktop_fixture.h"
#include "gui/form_typing.h"
#include "gui/forms/form_dialog.h"
#include "gui/forms/form_view.h"
#include "gui/qt_text.h"
#include "model/projekt.h"
#include "proposal/navrh.h"
#include "proposal/vytvor_navrh.h"
#include "walls/okno_form.h"
#include "walls/zed.h"
#include "walls/zed_sokl_form.h"
#include "walls/zkoseni_form.h"

namespace belvo::gui::test {
namespace {

// Adds two helpers to the desktop fixture. Compute turns any element into its computed items, so
// the typed wall and the coded wall are compared by what they produce rather than field by field.
class WallFormTest : public DesktopTest {
protected:
    // Both calls in the first test pass the same project, price-list materials, context and flags,
    // so the element is the only thing that can make the two maps differ.
    std::map<std::string, std::string> Compute(CPrvek& element)
    {
        CalcContext context{ui, settings, Separators{}};
        const std::unique_ptr<CNavrh> navrh =
            VytvorNavrh(element, *Doc().Projekt(), Doc().Cenik().materials, false, false, LocalTime{}, context);
        return Items(*navrh);
    }
    // Returns the editor of the main window's form. The tests assert it is not null before using
    // it, since a form may not be showing.
    QWidget* Form() { return Window().Form().Editor(); }
};

// Starts from an empty argument, so the project has no elements. That is why exactly one element
// is expected after saving.
TEST_F(WallFormTest, AWallTypedIntoItsFormsComputesAsTheSameWallBuiltInCode)
{
    Start("");
    Click(Doc().ProjectItem());
    Window().Action("insert-wall")->trigger();
    // Lets the queued events of the triggered action run before the form is inspected.
    Settle(60);
    ASSERT_NE(Form(), nullptr);
    // The title shows that the action opened the wall form and not some other form.
    ASSERT_EQ(Window().Form().Editor()->Model().Title(), "Zeď");

    // Each field is left with Tab, as a user would leave it. Whatever runs on leaving a field,
    // such as the brick list refill checked below, happens before the next field is typed.
    TypeAndTab(Form(), "Název zdi", "Obvodová zeď");
    TypeAndTab(Form(), "Šířka [mm]", "300");
    // The thickness refilled the brick list and sent the user there: the first brick of 300.
    ASSERT_EQ(QApplication::focusWidget(), Named(Form(), "Materiál"));
    // The brick is picked by its order number, the same "101300" that the coded wall sets in
    // ObjCislo.
    ChooseByTyping(Form(), "Materiál", "101300");
    TypeAndTab(Form(), "Délka [mm]", "6000");
    TypeAndTab(Form(), "Výška [mm]", "2750");
    // The composition before any plinth. It changes once the plinth is added below.
    EXPECT_EQ(qobject_cast<QLineEdit*>(Named(Form(), "Skladba zdi"))->text(), "(11)");

    // A bottom plinth section of two courses of the ground brick.
    Press(Form(), "Sokl");
    // Passed to each FillNextDialog, and checked after the press that should have opened that
    // dialog.
    bool done = false;
    // The filler is registered before the press that opens the dialog, so it is ready when the
    // dialog appears.
    FillNextDialog(
        [](QWidget* dialog) {
            TypeAndTab(dialog, "Počet řad", "2");
            TypeAndTab(dialog, "Šířka [mm]", "300");
            ChooseByTyping(dialog, "Materiál", "102300sb");
        },
        &done);
    // The counterpart built in code is the plinth with two courses of "102300sb".
    Press(Form(), "Sokl přidat");
    EXPECT_TRUE(done);
    // With two plinth courses the composition becomes "(D2)+(9)". The saved wall's Skladba is
    // checked against the same text at the end.
    EXPECT_EQ(qobject_cast<QLineEdit*>(Named(Form(), "Skladba zdi"))->text(), "(D2)+(9)");

    // A window without lintels, and a door with load-bearing lintels.
    FillNextDialog(
        [](QWidget* dialog) {
            // No lintel button is pressed here. The coded counterpart is opening(1200, 1500, 2,
            // kPrekladPolystyren).
            TypeAndTab(dialog, "Šířka [mm]", "1200");
            TypeAndTab(dialog, "Výška [mm]", "1500");
            TypeAndTab(dialog, "Počet otvorů", "2");
        },
        &done);
    Press(Form(), "Otvory přidat");
    EXPECT_TRUE(done);
    FillNextDialog(
        [](QWidget* dialog) {
            TypeAndTab(dialog, "Popis", "Dveře");
            TypeAndTab(dialog, "Šířka [mm]", "900");
            TypeAndTab(dialog, "Výška [mm]", "2100");
            // "Navrhnout" then "Nosné varianty" give the door kPrekladNosne | kPrekladPolystyren,
            // which is checked directly on the saved wall below.
            Press(dialog, "Navrhnout");
            Press(dialog, "Nosné varianty");
        },
        &done);
    Press(Form(), "Otvory přidat");
    EXPECT_TRUE(done);

    // A slant at one end.
    FillNextDialog(
        [](QWidget* dialog) {
            // The coded slant gives these two values an area of 1000 * 500 / 2 = 250000.
            TypeAndTab(dialog, "Délka [mm]", "1000");
            TypeAndTab(dialog, "Výška [mm]", "500");
        },
        &done);
    Press(Form(), "Zkosení na koncích zdi přidat");
    EXPECT_TRUE(done);

    Press(Form(), "Ulož");
    // gtest evaluates the streamed message only when the expectation fails, so front() is never
    // called on an empty message list.
    EXPECT_TRUE(ui.messages.empty()) << ui.MessageLines().front();
    ASSERT_EQ(Doc().Projekt()->Prvky.size(), 1u);
    // The cast fails, and the next assertion stops the test, if the saved element is not a wall.
    auto* entered = dynamic_cast<CZed*>(Doc().Projekt()->Prvky[0].get());
    ASSERT_NE(entered, nullptr);
    // The tree item of the new wall carries the typed name.
    EXPECT_EQ(Tree().Text(entered->hItem), "Obvodová zeď");

    // The same wall, built in code.
    CZed built;
    built.Nazev = "Obvodová zeď";
    built.Sirka = CCislo(300);
    built.Delka = CCislo(6000);
    built.Vyska = CCislo(2750);
    built.ObjCislo = "101300";
    // The fields below are set to the values the form left on the entered wall. Any difference
    // would show up as different items.
    built.Otoceni = CCislo(0);
    built.Sokl = CCislo(1);
    auto plinth = std::make_unique<CZedSokl>();
    plinth->ObjCislo = "102300sb";
    plinth->Otoceni = CCislo(0);
    plinth->PocetSaru = CCislo(2);
    // The dialog changed only the count, width and material. These options are what the coded
    // plinth must carry for its items to match.
    plinth->Volby = kSoklDolni | kSoklDvere | kSoklKrajovkyDveri;
    built.Sokly.push_back(std::move(plinth));
    // Adds one opening and computes its area from its size, for example 1200 * 1500 = 1800000.
    const auto opening = [&built](int sirka, int vyska, int pocet, std::int32_t preklady) {
        auto okno = std::make_unique<COkna>();
        okno->Sirka = CCislo(sirka);
        okno->Vyska = CCislo(vyska);
        okno->Pocet = CCislo(pocet);
        okno->Plocha = okno->Sirka * okno->Vyska;
        okno->Preklady = preklady;
        built.Okna.push_back(std::move(okno));
    };
    opening(1200, 1500, 2, kPrekladPolystyren);
    opening(900, 2100, 1, kPrekladNosne | kPrekladPolystyren);
    auto slant = std::make_unique<CZkoseni>();
    slant->Delka = CCislo(1000);
    slant->Vyska = CCislo(500);
    // A triangle of 1000 by 500: 1000 * 500 / 2 = 250000.
    slant->Plocha = CCislo(250000);
    built.Zkoseni.push_back(std::move(slant));

    const auto expected = Compute(built);
    // A non-empty result keeps the comparison below from passing merely because both maps are
    // empty.
    EXPECT_FALSE(expected.empty());
    // The typed wall must produce exactly the same map of items as the coded one.
    EXPECT_EQ(Compute(*entered), expected);
    EXPECT_EQ(entered->Okna.size(), 2u);
    EXPECT_EQ(entered->Okna[1]->Preklady, kPrekladNosne | kPrekladPolystyren);
    EXPECT_EQ(entered->Skladba, "(D2)+(9)");
}

TEST_F(WallFormTest, ABadHeightCanBeLeftForBackAndEnteredAgainWithoutAMessage)
{
    // Starts with a project that contains the wall "Obvodová zeď jižní".
    Start();
    Click(ItemNamed("Obvodová zeď jižní"));
    ASSERT_NE(Form(), nullptr);
    auto* height = qobject_cast<QLineEdit*>(Named(Form(), "Výška [mm]"));
    const QString stored = height->text();
    // Mouse focus reason, as if the user had clicked into the field.
    height->setFocus(Qt::MouseFocusReason);
    Settle();
    // Selects the stored text, so that the typed "-5" replaces it.
    height->selectAll();
    QTest::keyClicks(height, "-5");
    // Over to "&Zpět", as a click on it puts the focus there first.
    Window().Form().Editor()->BackButton()->setFocus(Qt::MouseFocusReason);
    // Leaving the bad height for the back button must not raise a message about the value.
    Settle(60);
    EXPECT_TRUE(ui.messages.empty());
    // And back into the field: still no message.
    height->setFocus(Qt::MouseFocusReason);
    Settle(60);
    EXPECT_TRUE(ui.messages.empty());
    // The bad value survives the round trip of focus unchanged.
    EXPECT_EQ(height->text(), "-5");
    QTest::mouseClick(Window().Form().Editor()->BackButton(), Qt::LeftButton);
    Settle(60);
    EXPECT_TRUE(ui.messages.empty());
    // Clicking back discards the edit and the field shows the stored height again.
    EXPECT_EQ(height->text(), stored);
}

// Every control of the wall's four forms, in tab order, has a name for screen readers, and the
// names are the labels' texts without their mnemonics.
TEST_F(WallFormTest, EveryControlOfTheWallFormsHasItsName)
{
    Start();
    Click(ItemNamed("Obvodová zeď jižní"));
    ASSERT_NE(Form(), nullptr);
    // The three dialog forms are built directly from fresh objects rather than opened through the
    // wall form's buttons. This reaches every form without filling it.
    COkna okno;
    okno.Nazev = "Okno";
    CZkoseni zkoseni;
    zkoseni.Nazev = "Zkoseni";
    CZedSokl sokl;
    sokl.Nazev = "Sokl";
    const OtvorVeZdi wall{"Zeď", CCislo(440), "101440", CCislo(0)};
    FormDialog opening(std::make_unique<OknoForm>(okno, CCislo(10500), CCislo(2750), wall, Doc().Forms()), &Window());
    FormDialog slant(std::make_unique<ZkoseniForm>(zkoseni, CCislo(10500), CCislo(2750), CCislo(2), Doc().Forms()),
                     &Window());
    FormDialog plinth(std::make_unique<ZedSoklForm>(sokl, 0, Doc().Forms()), &Window());

    struct Case {
        FormView* view;
        std::vector<QString> names;  // some of the names the form must have
    };
    // Each list holds only some of the names its form must have. The tab-order loop below checks
    // that every control has a name.
    const Case cases[] = {
        {Window().Form().Editor(),
         {"Název zdi", "Počet zdí", "Popis", "Šířka [mm]", "Materiál", "Délka [mm]", "Výška [mm]", "Skladba zdi",
          "Otvory", "Otvory přidat", "Otvory opravit", "Otvory odstranit", "Zkosení na koncích zdi",
          "Zkosení na koncích zdi přidat", "Sokl", "Sokl přidat", "první konec zdi rohem", "druhý konec zdi rohem",
          "Vnitřní rohy", "Rohy 135", "Tepelně izolační malta", "Zakládací malta  - pouze SB", "vnější ( 30 mm )",
          "vnitřní ( 30 mm )", "Počet šárů s perlitem", "Nákres zdi", "Ulož", "Zpět"}},
        {&opening.View(),
         {"Popis", "Šířka [mm]", "Výška [mm]", "( Plocha [mm2] )", "Počet otvorů", "po stranách", "dole",
          "typ dolních tvarovek", "... s polystyrenem", "Navrhnout", "Ploché", "Nosné varianty", "Roletové",
          "Nosné - jiný počet nebo nic", "Polystyren", "větší délka uložení", "Vyložení [mm]", "Počet", "OK",
          "Storno"}},
        {&slant.View(), {"Popis", "Délka [mm]", "Výška [mm]", "Počet zkosení", "( Plocha [mm2]", "OK", "Storno"}},
        {&plinth.View(),
         {"Popis", "Počet řad", "Šířka [mm]", "Materiál", "Dolní - pod základním materiálem (pod okny a krajovkami)",
          "Horní - nad základním materiálem (ignoruje zkosení)", "Odečíst dveře (výška otvoru větší než 2,0m)",
          "Odečíst okna", "Nejspodnější sokl - pro výpočet zakládací malty", "Vložit případné dolní krajovky dveří",
          "Vložit případné dolní krajovky okna", "Odečíst délku překladů", "Sokl s perlitem", "OK", "Storno"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view->Model().Title());
        QStringList names;
        for (QWidget* control : c.view->TabOrder()) {
            // The class name tells which kind of control came without a name.
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
            names << control->accessibleName();
        }
        // Each listed name must belong to some control in the tab order.
        for (const QString& name : c.names) EXPECT_TRUE(names.contains(name)) << name.toStdString();
        // A control the form labels is named by that label.
        for (const FormField& field : c.view->Model().Fields()) {
            // Fields without a label, or with a name of their own, are skipped. The rule below
            // holds only for labelled fields.
            if (field.label.empty() || !field.accessibleName.empty()) continue;
            QWidget* control = c.view->Control(field.id);
            ASSERT_NE(control, nullptr);
            // The expected name is derived from the label by AccessibleName, so a changed label
            // changes the expected name with it.
            EXPECT_EQ(control->accessibleName(), AccessibleName(field.label)) << field.label;
        }
    }
}

}  // namespace
}  // namespace belvo::gui::test
