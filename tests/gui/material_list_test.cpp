// The material list of the forms as a user types into it: the open list narrows to the records
// whose order number or name holds the typed text, Enter picks one and the whole list comes back
// with it chosen, Esc goes back to the record chosen before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "catalogue/material.h"
#include "gui/forms/form_view.h"
#include "gui/forms/material_field.h"
#include "gui/gui_support.h"
#include "support/scripted_ui.h"

namespace belvo::gui::test {
namespace {

class MaterialForm : public FormModel {
public:
    enum : int { kMaterial = 1, kPocet };
    MaterialForm(Ui& ui, std::vector<const CMaterial*> records, std::string missing)
        : FormModel("Materiál", FormButtons::SaveBack, ui, Separators{}),
          m_records(std::move(records)),
          m_text(std::move(missing))
    {
        AddField(kMaterial, FieldKind::Material, "&Materiál");
        AddField(kPocet, FieldKind::Number, "&Počet");
    }
    std::string objCislo = "X";

private:
    void Load() override
    {
        SetMaterials(kMaterial, m_records);
        ShowMaterial(kMaterial, m_text);
    }
    FormOutcome Store() override
    {
        return TakeMaterial(kMaterial, objCislo, m_text) ? FormOutcome::Done : FormOutcome::Refused;
    }
    std::vector<const CMaterial*> m_records;
    std::string m_text;
};

class MaterialListTest : public ::testing::Test {
protected:
    MaterialListTest()
    {
        for (const auto& [objCislo, nazev] : std::vector<std::pair<std::string, std::string>>{
                 {"101300", "Cihla 30 P+D"}, {"101440", "Cihla 44 T P+D"}, {"103115", "Příčkovka 11,5"},
                 {"150002", "Dlažba Šárka"}}) {
            auto m = std::make_unique<CMaterial>();
            m->ObjCislo = objCislo;
            m->Nazev = nazev;
            m->Zavod = "Z";
            owned.push_back(std::move(m));
            records.push_back(owned.back().get());
        }
    }
    void Show(const std::string& text)
    {
        auto model = std::make_unique<MaterialForm>(ui, records, text);
        form = model.get();
        view = std::make_unique<FormView>(std::move(model));
        view->Open();
        view->show();
        QApplication::setActiveWindow(view.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        combo = static_cast<MaterialComboBox*>(view->Control(MaterialForm::kMaterial));
        combo->setFocus();
        Settle();
    }

    ScriptedUi ui;
    std::vector<std::unique_ptr<CMaterial>> owned;
    std::vector<const CMaterial*> records;
    MaterialForm* form = nullptr;
    std::unique_ptr<FormView> view;
    MaterialComboBox* combo = nullptr;
};

TEST_F(MaterialListTest, TypingNarrowsTheListAndEnterPicksFromIt)
{
    Show("101300 Cihla 30 P+D (Z)");
    TypeText(combo, "cihla");
    Settle();
    EXPECT_TRUE(combo->view()->isVisible());
    EXPECT_EQ(combo->Model().rowCount(), 2);
    EXPECT_EQ(combo->currentText(), "101300 Cihla 30 P+D (Z)");
    TypeText(combo->view(), " 4");
    EXPECT_EQ(combo->Model().rowCount(), 1);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    Settle();
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(combo->Model().rowCount(), 4);
    EXPECT_EQ(combo->currentText(), "101440 Cihla 44 T P+D (Z)");
    EXPECT_EQ(form->Field(MaterialForm::kMaterial).selected, 1);
    EXPECT_TRUE(view->Save());
    EXPECT_EQ(form->objCislo, "101440");
}

TEST_F(MaterialListTest, EscapeGoesBackToTheRecordChosenBefore)
{
    Show("103115 Příčkovka 11,5 (Z)");
    TypeText(combo, "dla");
    EXPECT_EQ(combo->currentText(), "150002 Dlažba Šárka (Z)");
    // Only a pick chooses: the form still reads the record chosen before.
    EXPECT_EQ(combo->ChosenRecord(), 2);
    QTest::keyClick(combo->view(), Qt::Key_Backspace);
    QTest::keyClick(combo->view(), Qt::Key_Backspace);
    EXPECT_EQ(combo->Model().rowCount(), 3);  // "d": the paving and both "P+D" bricks
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(combo->Model().rowCount(), 4);
    EXPECT_EQ(combo->currentText(), "103115 Příčkovka 11,5 (Z)");
}

TEST_F(MaterialListTest, AMaterialThePriceListLacksIsShownAndKeptUntilAnotherIsChosen)
{
    Show("999999 Stará cihla (Z)");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->placeholderText(), "999999 Stará cihla (Z) není v aktuálním ceníku");
    // Saved as it is, the element keeps its material.
    EXPECT_TRUE(view->Save());
    EXPECT_EQ(form->objCislo, "X");
    EXPECT_TRUE(ui.messages.empty());
}

// The main window closes a form by hiding it and deleting it later; a new project then reloads
// the price list, whose records the list still names. Typing left in the open list must not
// make the list read them once the form is gone.
TEST_F(MaterialListTest, AFormClosedWhileTypingDoesNotReadTheRecordsAfterwards)
{
    Show("101300 Cihla 30 P+D (Z)");
    TypeText(combo, "cihla");
    Settle();
    ASSERT_TRUE(combo->view()->isVisible());
    view->hide();
    view.release()->deleteLater();
    records.clear();
    owned.clear();
    Settle();
}

// A form hidden while the list was narrowed and shown again offers the whole list.
TEST_F(MaterialListTest, AFormShownAgainAfterTypingOffersTheWholeList)
{
    Show("101300 Cihla 30 P+D (Z)");
    TypeText(combo, "cihla");
    Settle();
    ASSERT_EQ(combo->Model().rowCount(), 2);
    view->hide();
    Settle();
    view->show();
    Settle();
    EXPECT_TRUE(combo->Typed().isEmpty());
    EXPECT_EQ(combo->Model().rowCount(), 4);
    EXPECT_EQ(combo->currentText(), "101300 Cihla 30 P+D (Z)");
}

}  // namespace
}  // namespace belvo::gui::test
