// The form view on the field kinds of the forms with lists and sub-forms: a list with its row of
// buttons (named with the list), a sub-form opened as a modal dialog by a button, the focus sent
// where the model asks, a click that waits for the check of the field left, the material list
// over its model, a field in place of another, sections in two columns and a drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "catalogue/material.h"
#include "gui/forms/drawing_field.h"
#include "gui/forms/form_view.h"
#include "gui/gui_support.h"
#include "gui/modal_dialogs.h"
#include "model/drawing.h"
#include "support/scripted_ui.h"
#include "support/test_materials.h"

namespace belvo::gui {
namespace {

// A form of two columns: a list of openings with its buttons ("přidat" asks a sub-form for the
// width), a length that must be positive and that sends the focus to the list when it is 0, a
// material list, a check box that shows a picture or, in its place, a second list, and a drawing.
class KindsForm : public FormModel {
public:
    enum : int { kLength = 1, kMaterial, kOpenings, kPlinth, kPicture, kPlinths, kSketch };
    explicit KindsForm(Ui& ui) : FormModel("Druhy", FormButtons::SaveBack, ui, Separators{})
    {
        FormField& length = AddField(kLength, FieldKind::Number, "&Délka [mm]");
        length.section = "Zeď";
        AddField(kMaterial, FieldKind::Material, "&Materiál");
        AddField(kOpenings, FieldKind::List, "Otvory").listButtons = {"přidat", "opravit", "odstranit"};
        AddField(kPlinth, FieldKind::CheckBox, "Sokl");
        AddField(kPicture, FieldKind::Picture, "").picture = "wall-plinth";
        FormField& plinths = AddField(kPlinths, FieldKind::List, "");
        plinths.accessibleName = "Sokly";
        plinths.inPlaceOf = kPicture;
        plinths.visible = false;
        FormField& sketch = AddField(kSketch, FieldKind::Drawing, "");
        sketch.accessibleName = "Nákres";
        sketch.section = "Nákres";
        sketch.sectionBeside = true;
    }
    std::vector<const CMaterial*> records;
    std::vector<std::string> openings;
    int activations = 0;

    class WidthForm : public FormModel {
    public:
        WidthForm(Ui& ui, std::string& width) : FormModel("Otvor", FormButtons::OkCancel, ui, Separators{}), m_width(width)
        {
            AddField(1, FieldKind::Number, "Šíř&ka [mm]");
        }

    private:
        void Load() override { Field(1).text = m_width; }
        bool CheckField(int) override
        {
            return Number(1) > CCislo(0) || Tell("Šířka okna by měla být větší.", MessageIcon::Question);
        }
        FormOutcome Store() override
        {
            m_width = Field(1).text;
            return FormOutcome::Done;
        }
        std::string& m_width;
    };

private:
    void Load() override
    {
        SetMaterials(kMaterial, records);
        SelectMaterialText(kMaterial, records.empty() ? "" : MaterialEntryText(*records.back()));
        Field(kOpenings).entries = openings;
        auto drawing = std::make_shared<Drawing>();
        drawing->right = 5000;
        drawing->top = 2500;
        drawing->rects.push_back({0, 0, 5000, 2500, DrawingRole::Outline});
        drawing->legend = {"Zeď 5 000 × 2 500"};
        Field(kSketch).drawing = drawing;
    }
    bool CheckField(int id) override
    {
        if (id != kLength) return true;
        const CCislo length = Number(kLength);
        if (length.IsNull()) return true;
        if (length < CCislo(0)) return Tell("délka zdi by mohla být větší", MessageIcon::Question);
        if (length == CCislo(0)) {
            RequestFocus(kOpenings);
            return false;
        }
        return true;
    }
    void OnActivate(int id) override
    {
        ++activations;
        if (id == kPlinth) {
            Field(kPicture).visible = !Field(kPlinth).checked;
            Field(kPlinths).visible = Field(kPlinth).checked;
        }
    }
    void OnListButton(int id, std::size_t button) override
    {
        if (id != kOpenings || button != 0) return;
        std::string width = "900";
        WidthForm form(GetUi(), width);
        if (!RunSubForm(form)) return;
        openings.push_back("Okno " + width);
        Field(kOpenings).entries = openings;
        Field(kOpenings).selected = static_cast<int>(openings.size()) - 1;
        RequestFocus(kLength);
    }
    FormOutcome Store() override { return FormOutcome::Done; }
};

class FormViewKinds : public ::testing::Test {
protected:
    FormViewKinds()
    {
        for (int i = 0; i < 3; ++i)
            records.push_back(&belvo::test::Add(materials, {.objCislo = std::to_string(1000 + i), .nazev = "Cihla " + std::to_string(i)}));
        model = new KindsForm(ui);
        model->records = records;
        view = new FormView(std::unique_ptr<FormModel>(model), &window);
        view->Open();
        window.resize(900, 600);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    template <class W>
    W* Named(const QString& name)
    {
        for (W* widget : window.findChildren<W*>())
            if (widget->accessibleName() == name) return widget;
        return nullptr;
    }
    QLineEdit* Length() { return qobject_cast<QLineEdit*>(view->Control(KindsForm::kLength)); }

    CMaterialList materials;
    std::vector<const CMaterial*> records;
    ScriptedUi ui;
    QWidget window;
    KindsForm* model = nullptr;
    FormView* view = nullptr;
};

TEST_F(FormViewKinds, ListButtonsAreNamedWithTheirListAndStandInTheTabOrder)
{
    auto* list = Named<QListWidget>("Otvory");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(view->Control(KindsForm::kOpenings), list);
    std::vector<QPushButton*> buttons;
    for (const char* name : {"Otvory přidat", "Otvory opravit", "Otvory odstranit"}) {
        buttons.push_back(Named<QPushButton>(name));
        ASSERT_NE(buttons.back(), nullptr) << name;
    }
    const std::vector<QWidget*>& order = view->TabOrder();
    const auto at = std::find(order.begin(), order.end(), list);
    ASSERT_NE(at, order.end());
    ASSERT_GE(order.end() - at, 4);
    EXPECT_EQ((std::vector<QWidget*>(at, at + 4)), (std::vector<QWidget*>{list, buttons[0], buttons[1], buttons[2]}));
    EXPECT_EQ(Named<DrawingWidget>("Nákres")->Shown()->legend, (std::vector<std::string>{"Zeď 5 000 × 2 500"}));
    EXPECT_EQ(Named<DrawingWidget>("Nákres")->accessibleDescription(), "Zeď 5 000 × 2 500");
}

TEST_F(FormViewKinds, AListButtonOpensTheSubFormAndTheFocusGoesWhereTheModelAsks)
{
    auto* add = Named<QPushButton>("Otvory přidat");
    ASSERT_NE(add, nullptr);
    // The dialog shows the sub-form's own value; a width typed there comes back on OK.
    test::WhenModal([this](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Otvor");
        auto* width = dialog->findChild<QLineEdit*>();
        ASSERT_NE(width, nullptr);
        EXPECT_EQ(width->text(), "900");
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, "1200");
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
    });
    QTest::mouseClick(add, Qt::LeftButton);
    test::Settle();
    EXPECT_EQ(model->openings, (std::vector<std::string>{"Okno 1200"}));
    EXPECT_EQ(Named<QListWidget>("Otvory")->count(), 1);
    // The offscreen platform does not give the window back its activation when a dialog closes.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), Length());
    EXPECT_TRUE(ui.messages.empty());

    // Storno adds nothing.
    test::WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    QTest::mouseClick(add, Qt::LeftButton);
    test::Settle();
    EXPECT_EQ(model->openings.size(), 1u);
}

TEST_F(FormViewKinds, ACheckSendsTheFocusToAnotherFieldWithoutAMessage)
{
    Length()->setFocus();
    QTest::keyClicks(Length(), "0");
    QTest::keyClick(Length(), Qt::Key_Tab);
    test::Settle();
    EXPECT_EQ(QApplication::focusWidget(), view->Control(KindsForm::kOpenings));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(view->CheckingArmed());
}

TEST_F(FormViewKinds, AClickWaitsForTheCheckOfTheFieldLeft)
{
    auto* plinth = qobject_cast<QAbstractButton*>(view->Control(KindsForm::kPlinth));
    ASSERT_NE(plinth, nullptr);
    Length()->setFocus();
    QTest::keyClicks(Length(), "-5");
    // The press moves the focus and the release clicks, before the posted check could run.
    const QPoint onBox(4, plinth->height() / 2);
    QTest::mouseClick(plinth, Qt::LeftButton, {}, onBox);
    test::Settle();
    EXPECT_EQ(ui.MessageLines(), (std::vector<std::string>{"Validace: délka zdi by mohla být větší"}));
    EXPECT_EQ(QApplication::focusWidget(), Length());
    EXPECT_FALSE(plinth->isChecked());
    EXPECT_FALSE(model->Field(KindsForm::kPlinth).checked);
    EXPECT_EQ(model->activations, 0);

    // With a good length the click takes effect: the second list takes the picture's place.
    Length()->selectAll();
    QTest::keyClicks(Length(), "5000");
    QTest::mouseClick(plinth, Qt::LeftButton, {}, onBox);
    test::Settle();
    EXPECT_TRUE(model->Field(KindsForm::kPlinth).checked);
    QWidget* plinths = view->Control(KindsForm::kPlinths);
    QWidget* picture = view->Control(KindsForm::kPicture);
    EXPECT_TRUE(plinths->isVisible());
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(plinths->accessibleName(), "Sokly");
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(FormViewKinds, TheMaterialListShowsItsRecordsThroughItsModel)
{
    auto* combo = qobject_cast<QComboBox*>(view->Control(KindsForm::kMaterial));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->accessibleName(), "Materiál");
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "1000 Cihla 0 (Závod 1)");
    EXPECT_EQ(combo->currentText(), "1002 Cihla 2 (Závod 1)");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);
    test::Settle();
    EXPECT_EQ(model->SelectedMaterial(KindsForm::kMaterial), records[1]);
}

TEST_F(FormViewKinds, SectionsBesideOneAnotherStandInTwoColumns)
{
    QGroupBox* wall = nullptr;
    QGroupBox* sketch = nullptr;
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) (box->title() == "Zeď" ? wall : sketch) = box;
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(sketch, nullptr);
    EXPECT_EQ(sketch->title(), "Nákres");
    EXPECT_LT(wall->geometry().right(), sketch->geometry().left());
    EXPECT_LT(std::abs(wall->geometry().top() - sketch->geometry().top()), 5);
}

// A section whose every field is hidden (the facing form's corner boxes) shows no empty frame.
TEST(FormViewSections, ABoxWhoseFieldsAreAllHiddenIsHiddenToo)
{
    ScriptedUi ui;
    QWidget window;
    auto* model = new KindsForm(ui);
    model->Field(KindsForm::kSketch).visible = false;
    auto* view = new FormView(std::unique_ptr<FormModel>(model), &window);
    view->Open();
    window.show();
    QGroupBox* wall = nullptr;
    QGroupBox* sketch = nullptr;
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) (box->title() == "Zeď" ? wall : sketch) = box;
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(sketch, nullptr);
    EXPECT_TRUE(wall->isVisible());
    EXPECT_FALSE(sketch->isVisible());
}

}  // namespace
}  // namespace belvo::gui
