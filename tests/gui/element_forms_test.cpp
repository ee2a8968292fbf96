// The forms of the material elements in the desktop program, driven as a user drives them: one
// element of each kind inserted through the main window's commands, typed into field by field
// (materials picked by typing into their list, the filters of lintels checked, openings and slants
// entered through their dialogs), saved and computed; the project's items equal those of the same
// elements built in code, and every value a form derives shows what the calculation's rule gives.
// And every control of every element form has its name for screen readers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "catalogue/material.h"
#include "catalogue/material_codes.h"
#include "document/element_commands.h"
#include "gui/desktop_fixture.h"
#include "gui/form_typing.h"
#include "gui/forms/form_dialog.h"
#include "gui/forms/form_view.h"
#include "gui/qt_text.h"
#include "materials/cihly.h"
#include "materials/delka.h"
#include "materials/dlazba.h"
#include "materials/kusy.h"
#include "materials/pasky.h"
#include "materials/strop.h"
#include "materials/tvarovky.h"
#include "model/height_choice.h"
#include "model/najdi_material.h"
#include "model/projekt.h"
#include "model/skupina.h"
#include "proposal/navrh.h"
#include "proposal/vytvor_navrh.h"
#include "walls/okno_form.h"
#include "walls/zed.h"
#include "walls/zkoseni_form.h"

namespace belvo::gui::test {
namespace {

// An opening of `sirka` × `vyska` mm, as the opening dialog stores it.
std::unique_ptr<COkna> Otvor(int sirka, int vyska)
{
    auto otvor = std::make_unique<COkna>();
    otvor->Sirka = CCislo(sirka);
    otvor->Vyska = CCislo(vyska);
    otvor->Plocha = otvor->Sirka * otvor->Vyska;
    return otvor;
}

// A slant cutting a triangle of `delka` × `vyska` mm.
std::unique_ptr<CZkoseni> Zkoseni(int delka, int vyska)
{
    auto slant = std::make_unique<CZkoseni>();
    slant->Delka = CCislo(delka);
    slant->Vyska = CCislo(vyska);
    slant->Plocha = CCislo(delka * vyska / 2);
    return slant;
}

// A wall of the brick "101300", as the lintel pieces below it are tied to.
std::unique_ptr<CZed> Zed()
{
    auto zed = std::make_unique<CZed>();
    zed->Nazev = "Zeď s překlady";
    zed->Sirka = CCislo(300);
    zed->Delka = CCislo(6000);
    zed->Vyska = CCislo(2750);
    zed->ObjCislo = "101300";
    zed->Otoceni = CCislo(0);
    return zed;
}

class ElementFormsTest : public DesktopTest {
protected:
    FormView* View() { return Window().Form().Editor(); }

    // Inserts a new element with the main window's command `key` into the project and answers its
    // form, which opens beside the tree.
    FormView* Insert(const char* key)
    {
        Click(Doc().ProjectItem());
        QAction* action = Window().Action(key);
        if (action == nullptr || !action->isEnabled()) {
            ADD_FAILURE() << key << " cannot be used";
            return nullptr;
        }
        action->trigger();
        Settle(60);
        if (View() == nullptr) ADD_FAILURE() << key << " opened no form";
        return View();
    }

    // The element inserted last, which the form shows.
    template <class T>
    T* Inserted()
    {
        return Doc().Projekt()->Prvky.empty() ? nullptr : dynamic_cast<T*>(Doc().Projekt()->Prvky.back().get());
    }

    // Lintel pieces under a wall of the project, as an older program's project holds them (no
    // command makes them): the wall and its pieces are put into the tree, the pieces selected.
    CKusyPreklady& LintelPiecesUnderAWall()
    {
        CProjekt& projekt = *Doc().Projekt();
        projekt.Prvky.push_back(Zed());
        auto& zed = static_cast<CZed&>(*projekt.Prvky.back());
        zed.MaterialText = MaterialEntryText(Material("101300"));
        auto pieces = std::make_unique<CKusyPreklady>();
        pieces->ZaklObjCislo = zed.ObjCislo;
        pieces->ZaklMaterial = zed.MaterialText;
        pieces->SirkaZdi = zed.Sirka;
        pieces->PocetOtvoru = CCislo(2);
        CKusyPreklady& added = *pieces;
        zed.Prvky.push_back(std::move(pieces));
        zed.hItem = zed.VlozDoStromu(Tree(), Doc().ProjectItem());
        Doc().Views().treeView.Redraw();
        Settle();
        Click(added.hItem);
        Settle(60);
        return added;
    }

    const CMaterial& Material(const std::string& objCislo)
    {
        const CMaterial* material = NajdiMaterial(Doc().Cenik().materials, objCislo);
        if (material == nullptr) throw std::logic_error("the demo price list lacks " + objCislo);
        return *material;
    }

    // What a number field of the open form shows for `value` (no decimals, thousands grouped).
    std::string Shown(CCislo value)
    {
        value.SetScale(0, true);
        return value.Format(View()->Model().NumberSeparators(), CCislo::kGroupThousands, 0);
    }
    std::string Text(const QString& name)
    {
        auto* edit = qobject_cast<QLineEdit*>(Named(View(), name));
        return edit != nullptr ? Us(edit->text()) : "(none)";
    }
    std::string MaterialShown()
    {
        auto* combo = qobject_cast<QComboBox*>(Named(View(), "Materiál"));
        return combo != nullptr ? Us(combo->currentText()) : "(none)";
    }

    // Checks the entry `entry` of check list `name` as a user does: into the list, down to the
    // entry with the arrow keys, Space.
    void CheckEntry(const QString& name, const QString& entry)
    {
        auto* list = qobject_cast<QListWidget*>(Named(View(), name));
        ASSERT_NE(list, nullptr) << name.toStdString();
        const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString() << ": " << entry.toStdString();
        list->setFocus(Qt::TabFocusReason);
        Settle(60);
        QTest::keyClick(list, Qt::Key_Home);
        for (int row = 0; row < list->row(found.front()); ++row) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Space);
        Settle(60);
        EXPECT_EQ(found.front()->checkState(), Qt::Checked) << entry.toStdString();
    }

    // Presses button `name` of the form, which opens a dialog: `fill` types into it, and OK is
    // to close it.
    void ThroughDialog(const QString& name, std::function<void(QWidget*)> fill)
    {
        const std::shared_ptr<bool> done = FillNextDialog(std::move(fill));
        Press(View(), name);
        EXPECT_TRUE(*done) << name.toStdString();
        // A desktop gives the activation back to the main window once its dialog has closed; the
        // offscreen platform leaves no window active.
        QApplication::setActiveWindow(&Window());
        Settle();
    }

    void Save()
    {
        Press(View(), "Ulož");
        EXPECT_TRUE(ui.messages.empty()) << ui.MessageLines().front();
        ui.messages.clear();
    }

    std::map<std::string, std::string> Compute(CPrvek& element)
    {
        CalcContext context{ui, settings, Separators{}};
        const std::unique_ptr<CNavrh> navrh =
            VytvorNavrh(element, *Doc().Projekt(), Doc().Cenik().materials, false, false, LocalTime{}, context);
        EXPECT_TRUE(ui.messages.empty()) << ui.MessageLines().front();
        return Items(*navrh);
    }

    // The elements built in code, in a group of their own, and each entered one beside its built
    // twin for a comparison of the two alone.
    CSkupina built;
    std::vector<std::pair<CPrvek*, CPrvek*>> pairs;
    void Built(CPrvek* entered, std::unique_ptr<CPrvek> twin)
    {
        ASSERT_NE(entered, nullptr);
        pairs.emplace_back(entered, twin.get());
        built.Prvky.push_back(std::move(twin));
    }
};

TEST_F(ElementFormsTest, OneElementOfEachKindTypedIntoItsFormComputesAsTheSameElementBuiltInCode)
{
    Start("");
    ASSERT_NE(Doc().Projekt(), nullptr);

    // Lintels: the filters narrow the material list to the one flat lintel 145 wide, 1500 long.
    {
        SCOPED_TRACE("lintels");
        ASSERT_NE(Insert("insert-lintels"), nullptr);
        CheckEntry("Typ", "Ploché překlady");
        CheckEntry("Šířka", "145");
        CheckEntry("Délka", "1500");
        auto* combo = qobject_cast<QComboBox*>(Named(View(), "Materiál"));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 1);
        ChooseByTyping(View(), "Materiál", "112150");
        TypeAndTab(View(), "Počet kusů", "4");
        Save();
        auto twin = std::make_unique<CKusy>(kSkupinaPreklady, kObrazekPreklady);
        twin->ObjCislo = "112150";
        twin->Pocet = CCislo(4);
        Built(Inserted<CKusy>(), std::move(twin));
    }

    // Ceiling beams twice: the second starts on the beam chosen for the first.
    {
        SCOPED_TRACE("ceiling beams");
        ASSERT_NE(Insert("insert-ceiling-beams"), nullptr);
        ChooseByTyping(View(), "Materiál", "106450");
        TypeAndTab(View(), "Počet kusů", "6");
        Save();
        auto first = std::make_unique<CKusy>(kSkupinaStropniNosniky, kObrazekStropniNosniky);
        first->ObjCislo = "106450";
        first->Pocet = CCislo(6);
        Built(Inserted<CKusy>(), std::move(first));

        ASSERT_NE(Insert("insert-ceiling-beams"), nullptr);
        EXPECT_EQ(MaterialShown().substr(0, 7), "106450 ") << MaterialShown();
        TypeAndTab(View(), "Počet kusů", "3");
        Save();
        auto second = std::make_unique<CKusy>(kSkupinaStropniNosniky, kObrazekStropniNosniky);
        second->ObjCislo = "106450";
        second->Pocet = CCislo(3);
        Built(Inserted<CKusy>(), std::move(second));
    }

    // An atypical ceiling panel.
    {
        SCOPED_TRACE("ceiling panels");
        ASSERT_NE(Insert("insert-ceiling-panels"), nullptr);
        ChooseByTyping(View(), "Materiál", "141630");
        TypeAndTab(View(), "Počet kusů", "5");
        Press(View(), "atyp");
        Save();
        auto twin = std::make_unique<CKusy>(kSkupinaStropniPanely, kObrazekStropniPanely);
        twin->ObjCislo = "141630";
        twin->Pocet = CCislo(5);
        twin->Atyp = 1;
        Built(Inserted<CKusy>(), std::move(twin));
    }

    // Any item of the price list.
    {
        SCOPED_TRACE("any item");
        ASSERT_NE(Insert("insert-any"), nullptr);
        ChooseByTyping(View(), "Materiál", "191001");
        TypeAndTab(View(), "Počet kusů", "250");
        Save();
        auto twin = std::make_unique<CKusy>(0, kObrazekVsechnyPolozky);
        twin->ObjCislo = "191001";
        twin->Pocet = CCislo(250);
        Built(Inserted<CKusy>(), std::move(twin));
    }

    // Ring-beam bricks: the pieces follow the length, and the length snaps to whole pieces; typed
    // pieces give their length.
    {
        SCOPED_TRACE("ring-beam bricks");
        ASSERT_NE(Insert("insert-ring-beams"), nullptr);
        ChooseByTyping(View(), "Materiál", "108080");
        const CMaterial& kus = Material("108080");
        TypeAndTab(View(), "Délka [mm]", "2600");
        const CCislo pocet = CDelka::KusyNaDelku(CCislo(2600), kus);
        EXPECT_EQ(Text("Počet"), Shown(pocet));
        EXPECT_EQ(Text("Délka [mm]"), Shown(CDelka::DelkaKusu(pocet, kus)));
        TypeAndTab(View(), "Počet", "7");
        const CCislo delka = CDelka::DelkaKusu(CCislo(7), kus);
        EXPECT_EQ(Text("Délka [mm]"), Shown(delka));
        Save();
        auto twin = std::make_unique<CDelka>(kSkupinaVencovky, kObrazekVencovky);
        twin->ObjCislo = "108080";
        twin->Delka = delka;
        twin->Pocet = CCislo(7);
        Built(Inserted<CDelka>(), std::move(twin));
        EXPECT_EQ(Inserted<CDelka>()->Pocet, CCislo(7));
    }

    // Bricks of a price variant by their length, height and thickness; the first course's length
    // follows the length.
    {
        SCOPED_TRACE("bricks");
        ASSERT_NE(Insert("insert-bricks"), nullptr);
        ChooseByTyping(View(), "Materiál", "102440sb");
        EXPECT_EQ(MaterialShown().substr(0, 9), "102440sb ") << MaterialShown();
        TypeAndTab(View(), "Délka [mm]", "2000");
        TypeAndTab(View(), "Výška [mm]", "1000");
        TypeAndTab(View(), "Šířka [mm]", "440");
        const CCislo objem = CCislo(2000) * CCislo(1000) * CCislo(440);
        const CCislo kusu = CCihly::KusuObjemu(objem, CCihly::ObjemModulu(Material("102440sb")), CCislo(0));
        EXPECT_GT(kusu, CCislo(0));
        EXPECT_EQ(Text("( Plocha [mm2] )"), Shown(CCislo(2000000)));
        EXPECT_EQ(Text("( Objem [mm3] )"), Shown(objem));
        EXPECT_EQ(Text("( Kusů )"), Shown(kusu));
        EXPECT_EQ(Text("Délka 1. šáru"), Shown(CCislo(2000)));
        TypeAndTab(View(), "Počet šárů s perlitem", "1");
        Press(View(), "Zakládací malta");
        Save();
        auto twin = std::make_unique<CCihly>();
        twin->ObjCislo = "102440sb";
        twin->MaterialText = MaterialEntryText(Material("102440sb"));
        twin->Delka = CCislo(2000);
        twin->Vyska = CCislo(1000);
        twin->Sirka = CCislo(440);
        twin->Plocha = CCislo(2000000);
        twin->Objem = objem;
        twin->Kusu = kusu;
        twin->DelkaPrvnihoSaru = CCislo(2000);
        twin->PocetSaruSPerlitem = CCislo(1);
        twin->ZakladaciMalta = 1;
        Built(Inserted<CCihly>(), std::move(twin));
    }

    // Shaped bricks: a height that is no whole number of courses is chosen from the offered ones;
    // an opening and a slant through their dialogs.
    {
        SCOPED_TRACE("shaped bricks");
        ASSERT_NE(Insert("insert-shaped-bricks"), nullptr);
        ChooseByTyping(View(), "Materiál", "151001");
        const CCislo rada = CTvarovky::VyskaSaru(Material("151001"));
        TypeAndTab(View(), "Délka [mm]", "2000");
        // Offered from two courses below to two above; the user takes one above.
        const std::int64_t n = (CCislo(1000) / rada).RoundToInteger();
        const CCislo vyska = rada * CCislo(n + 1);
        ui.heights.push_back(3);
        TypeAndTab(View(), "Výška [mm]", "1000");
        ASSERT_EQ(ui.heightChoices.size(), 1u);
        EXPECT_EQ(ui.heightChoices[0].lines.at(3), TextVysky(vyska, View()->Model().NumberSeparators()));
        EXPECT_EQ(Text("Výška [mm]"), Shown(vyska));
        EXPECT_EQ(Text("( Plocha [mm2] )"), Shown(CCislo(2000) * vyska));

        ThroughDialog("Otvory přidat", [](QWidget* dialog) {
            TypeAndTab(dialog, "Šířka [mm]", "500");
            TypeAndTab(dialog, "Výška [mm]", "530");
        });
        ThroughDialog("Zkosení přidat", [](QWidget* dialog) {
            TypeAndTab(dialog, "Délka [mm]", "500");
            TypeAndTab(dialog, "Výška [mm]", "265");
        });
        Save();
        auto twin = std::make_unique<CTvarovky>();
        twin->ObjCislo = "151001";
        twin->Delka = CCislo(2000);
        twin->Vyska = vyska;
        twin->Plocha = CCislo(2000) * vyska;
        twin->Otvory.push_back(Otvor(500, 530));
        twin->Zkoseni.push_back(Zkoseni(500, 265));
        Built(Inserted<CTvarovky>(), std::move(twin));
        EXPECT_EQ(Inserted<CTvarovky>()->Otvory.size(), 1u);
        EXPECT_EQ(Inserted<CTvarovky>()->Zkoseni.size(), 1u);
    }

    // Paving with one corner cut off through the slant dialog, which asks for a width.
    {
        SCOPED_TRACE("paving");
        ASSERT_NE(Insert("insert-paving"), nullptr);
        ChooseByTyping(View(), "Materiál", "150002");
        TypeAndTab(View(), "Délka [mm]", "3000");
        TypeAndTab(View(), "Šířka [mm]", "2000");
        EXPECT_EQ(Text("( Plocha [mm2] )"), Shown(CCislo(6000000)));
        ThroughDialog("Zkosení přidat", [](QWidget* dialog) {
            TypeAndTab(dialog, "Délka [mm]", "1000");
            TypeAndTab(dialog, "Šířka [mm]", "800");
        });
        Save();
        auto twin = std::make_unique<CDlazba>(kSkupinaDlazby, kObrazekDlazba);
        twin->ObjCislo = "150002";
        twin->Delka = CCislo(3000);
        twin->Sirka = CCislo(2000);
        twin->Plocha = CCislo(6000000);
        twin->Zkoseni.push_back(Zkoseni(1000, 800));
        Built(Inserted<CDlazba>(), std::move(twin));
    }

    // Facing strips: the height is chosen in whole courses; a window is taken off.
    {
        SCOPED_TRACE("facing strips");
        ASSERT_NE(Insert("insert-facing-strips"), nullptr);
        ChooseByTyping(View(), "Materiál", "154011");
        const CCislo rada = CPasky::VyskaSaru(Material("154011"));
        TypeAndTab(View(), "Délka [mm]", "2000");
        const std::int64_t n = (CCislo(1000) / rada).RoundToInteger();
        const CCislo vyska = rada * CCislo(n + 1);
        ui.heights.push_back(3);
        TypeAndTab(View(), "Výška [mm]", "1000");
        ASSERT_EQ(ui.heightChoices.size(), 2u);
        EXPECT_EQ(ui.heightChoices[1].lines.at(3), TextVysky(vyska, View()->Model().NumberSeparators()));
        EXPECT_EQ(Text("Výška [mm]"), Shown(vyska));
        EXPECT_EQ(Text("( Plocha [mm2] )"), Shown(CCislo(2000) * vyska));
        ThroughDialog("Otvory přidat", [](QWidget* dialog) {
            TypeAndTab(dialog, "Šířka [mm]", "1000");
            TypeAndTab(dialog, "Výška [mm]", "600");
        });
        Save();
        auto twin = std::make_unique<CPasky>();
        twin->ObjCislo = "154011";
        twin->Delka = CCislo(2000);
        twin->Vyska = vyska;
        twin->Plocha = CCislo(2000) * vyska;
        twin->Otvory.push_back(Otvor(1000, 600));
        Built(Inserted<CPasky>(), std::move(twin));
    }

    // Ceiling inserts and Hurdis planks: the pieces follow the bay length and the bays.
    {
        SCOPED_TRACE("ceiling inserts");
        ASSERT_NE(Insert("insert-ceiling-inserts"), nullptr);
        ChooseByTyping(View(), "Materiál", "107190");
        TypeAndTab(View(), "Délka [mm]", "3600");
        TypeAndTab(View(), "Počet polí", "4");
        const CCislo kusy = KusuCelkem(KusuNaPole(CCislo(3600), Material("107190")), CCislo(4));
        EXPECT_EQ(Text("Počet kusů"), Shown(kusy));
        Save();
        auto twin = std::make_unique<CVelto>();
        twin->ObjCislo = "107190";
        twin->Delka = CCislo(3600);
        twin->PocetPoli = CCislo(4);
        twin->PocetKusu = kusy;
        Built(Inserted<CVelto>(), std::move(twin));
    }
    {
        SCOPED_TRACE("Hurdis");
        ASSERT_NE(Insert("insert-hurdis"), nullptr);
        ChooseByTyping(View(), "Materiál", "139080");
        TypeAndTab(View(), "Délka [mm]", "4000");
        TypeAndTab(View(), "Počet polí", "3");
        const CCislo kusy = KusuCelkem(KusuNaPole(CCislo(4000), Material("139080")), CCislo(3));
        EXPECT_EQ(Text("Počet kusů"), Shown(kusy));
        Press(View(), "Patky");
        Save();
        auto twin = std::make_unique<CHurdis>();
        twin->ObjCislo = "139080";
        twin->Delka = CCislo(4000);
        twin->PocetPoli = CCislo(3);
        twin->PocetKusu = kusy;
        twin->Patky = 1;
        Built(Inserted<CHurdis>(), std::move(twin));
    }

    // Lintel pieces of an older project under their wall, edited in their form.
    {
        SCOPED_TRACE("lintel pieces");
        CKusyPreklady& pieces = LintelPiecesUnderAWall();
        ASSERT_NE(View(), nullptr);
        const QString note = "Zákl. materiál zdi: " + Qs(pieces.ZaklMaterial);
        EXPECT_NE(qobject_cast<QLineEdit*>(Named(View(), note)), nullptr) << note.toStdString();
        ChooseByTyping(View(), "Materiál", "109150");
        TypeAndTab(View(), "Počet kusů", "2");
        Save();
        EXPECT_EQ(pieces.ObjCislo, "109150");
        auto wall = Zed();
        auto twin = std::make_unique<CKusyPreklady>();
        twin->ObjCislo = "109150";
        twin->Pocet = CCislo(2);
        twin->ZaklObjCislo = "101300";
        twin->SirkaZdi = CCislo(300);
        twin->PocetOtvoru = CCislo(2);
        wall->Prvky.push_back(std::move(twin));
        Built(Doc().Projekt()->Prvky.back().get(), std::move(wall));
    }

    // Each element alone, then the whole project.
    for (const auto& [entered, twin] : pairs) {
        SCOPED_TRACE(entered->Nazev);
        const auto expected = Compute(*twin);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(Compute(*entered), expected);
    }
    const auto expected = Compute(built);
    EXPECT_EQ(Compute(*Doc().Projekt()), expected);
    // Every element added its own material; the atypical panel is an item of its own.
    EXPECT_EQ(expected.count("----") != 0 ? expected.at("----") : "", "5;");
    for (const char* objCislo : {"112150", "106450", "191001", "108080", "102440sb", "151001", "150002",
                                 "154011", "107190", "139080", "109150", "101300"})
        EXPECT_TRUE(expected.count(objCislo) != 0) << objCislo;
}

// Every control of every element form that the form shows, in tab order, has a name for screen
// readers, and a control the form labels is named by its label without the mnemonic; some names
// of each form are those its labels must read.
TEST_F(ElementFormsTest, EveryControlOfEveryElementFormHasItsName)
{
    Start("");
    const std::vector<QString> kusy{"Popis", "Materiál", "Počet kusů", "Ulož", "Zpět"};
    const std::vector<QString> delka{"Popis", "Materiál", "Délka [mm]", "Počet", "Ulož", "Zpět"};
    const std::vector<QString> otvory{"Otvory", "Otvory přidat", "Otvory opravit", "Otvory odstranit"};
    const std::vector<QString> dlazba{"Název", "Materiál", "Délka [mm]", "Šířka [mm]", "( Plocha [mm2] )", "Otvory",
                                      "Zkosení", "Zkosení přidat", "Ulož", "Zpět"};
    const std::vector<QString> pole{"Popis", "Materiál", "Délka [mm]", "Počet polí", "Počet kusů", "Ulož", "Zpět"};
    const auto with = [](std::vector<QString> names, const std::vector<QString>& more) {
        names.insert(names.end(), more.begin(), more.end());
        return names;
    };
    const std::map<std::string, std::vector<QString>> names{
        {"insert-bricks",
         {"Název", "Materiál", "Délka [mm]", "Výška [mm]", "Šířka [mm]", "( Plocha [mm2] )", "( Objem [mm3] )",
          "( Kusů )", "Délka 1. šáru", "Počet šárů s perlitem", "Zakládací malta", "Malta nebo lepidlo (vždy pro SB)",
          "Ulož", "Zpět"}},
        {"insert-ring-beams", delka},
        {"insert-facing-strips",
         with({"Název", "Materiál", "Délka [mm]", "Výška [mm]", "( Plocha [mm2] )", "první roh", "druhý roh",
               "Zkosení na koncích zdi", "Zkosení na koncích zdi přidat", "Zkosení na koncích zdi opravit",
               "Zkosení na koncích zdi odstranit", "Ulož", "Zpět"},
              otvory)},
        {"insert-shaped-bricks",
         with({"Název", "Materiál", "Délka [mm]", "Výška [mm]", "( Plocha [mm2] )", "Zkosení", "Zkosení přidat",
               "Zkosení opravit", "Zkosení odstranit", "Ulož", "Zpět"},
              otvory)},
        {"insert-drainage", delka},
        {"insert-paving", with(dlazba, otvory)},
        {"insert-ceiling-beams", with(kusy, {"Délka"})},
        {"insert-ceiling-inserts", pole},
        {"insert-ceiling-panels", with(kusy, {"atyp", "Typ", "Šířka", "Délka"})},
        {"insert-reinforcements", kusy},
        {"insert-anchors", kusy},
        {"insert-lintels", with(kusy, {"Typ", "Šířka", "Délka"})},
        {"insert-shutter-lintels", with(kusy, {"Šířka", "Délka"})},
        {"insert-polystyrene", delka},
        {"insert-mortars", with(kusy, {"(mimo množství spočítaného u zdiva)"})},
        {"insert-any", kusy},
        {"insert-hurdis", with(pole, {"Patky"})},
        {"insert-fence-caps", delka},
        {"insert-formwork", with(dlazba, otvory)},
    };

    const auto expectNamed = [](FormView& view, const std::vector<QString>& wanted) {
        SCOPED_TRACE(view.Model().Title());
        QStringList shown;
        for (QWidget* control : view.TabOrder()) {
            shown << control->accessibleName();
            // A note is named by what it says; one with nothing to say is not shown (the note of
            // the mortar in other groups, of the wall's brick in other pieces).
            if (control->isVisibleTo(&view)) {
                EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
            }
        }
        for (const QString& name : wanted) EXPECT_TRUE(shown.contains(name)) << name.toStdString();
        for (const FormField& field : view.Model().Fields()) {
            if (field.label.empty() || !field.accessibleName.empty()) continue;
            QWidget* control = view.Control(field.id);
            ASSERT_NE(control, nullptr) << field.label;
            EXPECT_EQ(control->accessibleName(), AccessibleName(field.label)) << field.label;
        }
    };

    for (const InsertCommandInfo& info : InsertCommands()) {
        // The group's and the wall's forms have tests of their own.
        if (info.command == InsertCommand::Skupina || info.command == InsertCommand::Zed) continue;
        SCOPED_TRACE(info.actionKey);
        const auto wanted = names.find(info.actionKey);
        if (wanted == names.end()) {
            ADD_FAILURE() << "no names for the form of " << info.actionKey;
            continue;
        }
        FormView* view = Insert(info.actionKey);
        if (view == nullptr) continue;
        expectNamed(*view, wanted->second);
        // Away from the new element without saving it: the next command opens its own.
        Window().Form().CloseEditor();
        Settle();
    }

    // Lintel pieces, with the note of their wall's brick.
    CKusyPreklady& pieces = LintelPiecesUnderAWall();
    ASSERT_NE(View(), nullptr);
    expectNamed(*View(), with(kusy, {"Zákl. materiál zdi: " + Qs(pieces.ZaklMaterial), "Typ", "Šířka", "Délka"}));

    // The dialogs of the openings and slants of an area: an opening without a wall's lintels, a
    // corner of a paving by its length and width.
    COkna okno;
    okno.Nazev = "Otvor";
    CZkoseni zkoseni;
    zkoseni.Nazev = "Zkoseni";
    FormDialog opening(std::make_unique<OknoForm>(okno, CCislo(3000), CCislo(2000), std::nullopt, Doc().Forms()),
                       &Window());
    FormDialog corner(std::make_unique<ZkoseniForm>(zkoseni, CCislo(3000), CCislo(2000), CCislo(4), Doc().Forms(), true),
                      &Window());
    opening.show();
    corner.show();
    Settle();
    expectNamed(opening.View(), {"Popis", "Šířka [mm]", "Výška [mm]", "( Plocha [mm2] )", "Počet otvorů", "OK", "Storno"});
    expectNamed(corner.View(), {"Popis", "Délka [mm]", "Šířka [mm]", "Počet zkosení", "( Plocha [mm2]", "OK", "Storno"});
}

}  // namespace
}  // namespace belvo::gui::test
