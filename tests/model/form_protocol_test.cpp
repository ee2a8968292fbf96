// What the form protocol offers the forms with lists and sub-forms: the buttons under a list,
// the focus sent to another field, sub-forms run through the view's runner, material lists
// selected by their text, and the handler's name in a failure report.
#include <gtest/gtest.h>

#include <stdexcept>

#include "catalogue/material.h"
#include "model/form_model.h"
#include "support/recording_form_host.h"
#include "support/test_materials.h"

namespace belvo {
namespace {

using test::Add;

// A form with a list of names and its buttons, a material list and a count; "přidat" asks a
// sub-form for the new name and appends it on OK.
class ListForm : public FormModel {
public:
    // The ids start at 1; the list's two buttons arrive in OnListButton as indexes 0 and 1.
    enum : int { kNames = 1, kMaterial, kCount };
    explicit ListForm(Ui& ui) : FormModel("Seznam", FormButtons::SaveBack, ui, Separators{})
    {
        AddField(kNames, FieldKind::List, "&Jména").listButtons = {"přidat", "odstranit"};
        AddField(kMaterial, FieldKind::Material, "&Materiál");
        AddField(kCount, FieldKind::Number, "&Počet");
    }
    std::vector<std::string> names;
    std::vector<const CMaterial*> records;
    bool failSave = false;

    // The sub-form: one text field; OK stores it into `answer`.
    class NameForm : public FormModel {
    public:
        // Keeps a reference to the caller's string, so that string must outlive the sub-form; OK
        // stores into it, Cancel leaves it.
        NameForm(Ui& ui, std::string& answer) : FormModel("Jméno", FormButtons::OkCancel, ui, Separators{}), m_answer(answer)
        {
            AddField(1, FieldKind::Text, "&Jméno");
        }

    private:
        void Load() override { Field(1).text = m_answer; }
        FormOutcome Store() override
        {
            m_answer = Field(1).text;
            return FormOutcome::Done;
        }
        std::string& m_answer;
    };

private:
    void Load() override
    {
        // The list shows a copy of names, so every change to names must be copied in again, as
        // OnListButton does.
        Field(kNames).entries = names;
        SetMaterials(kMaterial, records);
    }
    bool CheckField(int id) override
    {
        // A count below 1 sends the user to the list instead.
        if (id == kCount && !Number(kCount).IsNull() && Number(kCount) < CCislo(1)) {
            RequestFocus(kNames);
            return false;
        }
        return true;
    }
    void OnListButton(int id, std::size_t button) override
    {
        ASSERT_EQ(id, kNames);
        if (button == 0) {
            std::string name = "nové";
            NameForm form(GetUi(), name);
            // When the sub-form is not confirmed, or cannot be run, the name is not appended.
            if (!RunSubForm(form)) return;
            names.push_back(name);
        } else if (Field(kNames).selected >= 0) {
            names.erase(names.begin() + Field(kNames).selected);
        }
        Field(kNames).entries = names;
    }
    FormOutcome Store() override
    {
        // The exception leaves Store without an outcome; the protocol reports it under this form's
        // handler name.
        if (failSave) throw std::runtime_error("disk plný");
        return ChosenMaterial(kMaterial) != nullptr ? FormOutcome::Done : FormOutcome::Refused;
    }
    // This name appears in the failure report as "Chyba: IDC_Ok".
    std::string SaveHandlerName() const override { return "IDC_Ok"; }
};

TEST(FormProtocolLists, ListButtonsRunSubFormsThroughTheRunner)
{
    ScriptedUi ui;
    ListForm form(ui);
    form.Open();

    // Without a runner the sub-form cannot be shown: the failure is reported, nothing added.
    form.PressListButton(ListForm::kNames, 0);
    EXPECT_TRUE(form.names.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);

    struct Case {
        bool confirm;
        std::string typed;
        std::vector<std::string> names;
    };
    int runs = 0;
    for (const Case& c : {Case{true, "Okno", {"Okno"}}, Case{false, "Dveře", {"Okno"}}, Case{true, "Dveře", {"Okno", "Dveře"}}}) {
        // The runner is installed afresh each round and captures the case by reference; it runs
        // even when the sub-form is cancelled, so runs reaches 3.
        form.SetFormRunner([&](FormModel& sub) {
            ++runs;
            EXPECT_EQ(sub.Title(), "Jméno");
            EXPECT_TRUE(static_cast<bool>(sub.Runner()));  // a sub-form may open its own
            sub.Open();
            EXPECT_EQ(sub.Field(1).text, "nové");
            sub.Field(1).text = c.typed;
            return c.confirm && sub.Save() == FormOutcome::Done;
        });
        form.PressListButton(ListForm::kNames, 0);
        EXPECT_EQ(form.names, c.names);
        EXPECT_EQ(form.Field(ListForm::kNames).entries, c.names);
    }
    EXPECT_EQ(runs, 3);
    // Selecting index 0 and pressing the second button removes "Okno", leaving only "Dveře".
    form.Field(ListForm::kNames).selected = 0;
    form.PressListButton(ListForm::kNames, 1);
    EXPECT_EQ(form.names, (std::vector<std::string>{"Dveře"}));
}

TEST(FormProtocolLists, ACheckMaySendTheFocusElsewhereOnce)
{
    ScriptedUi ui;
    ListForm form(ui);
    form.Open();
    form.Field(ListForm::kCount).text = "5";
    EXPECT_TRUE(form.Validate(ListForm::kCount));
    EXPECT_EQ(form.TakeFocusRequest(), std::nullopt);
    form.Field(ListForm::kCount).text = "0";
    // The check fails silently and leaves one focus request, which TakeFocusRequest hands out once
    // and then clears.
    EXPECT_FALSE(form.Validate(ListForm::kCount));
    EXPECT_EQ(form.TakeFocusRequest(), std::optional<int>(ListForm::kNames));
    EXPECT_EQ(form.TakeFocusRequest(), std::nullopt);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(FormProtocolLists, MaterialListsSelectByTheirEntryText)
{
    CMaterialList materials;
    const CMaterial& plain = Add(materials, {.objCislo = "1001", .nazev = "Cihla 30"});
    const CMaterial& rotated = Add(materials, {.objCislo = "1001", .nazev = "Cihla 30", .sirka = CCislo(2475, 1),
                                               .otoceni = CCislo(1)});
    const CMaterial& other = Add(materials, {.objCislo = "2002", .nazev = "Překlad", .otoceni = CCislo(0)});
    EXPECT_EQ(MaterialEntryText(plain), "1001 Cihla 30 (Závod 1)");
    EXPECT_EQ(MaterialEntryText(rotated), "1001 Cihla 30 (Závod 1)");
    // The width suffix appears only when asked for and the material has a rotation: 247.5 rounds
    // to "/248"; the plain material gets no suffix either way.
    EXPECT_EQ(MaterialEntryText(rotated, true), "1001/248 Cihla 30 (Závod 1)");
    EXPECT_EQ(MaterialEntryText(plain, true), "1001 Cihla 30 (Závod 1)");

    ScriptedUi ui;
    ListForm form(ui);
    form.records = {&plain, &rotated, &other};
    form.Open();
    EXPECT_EQ(form.SelectedMaterial(ListForm::kMaterial), nullptr);
    // With nothing selected the save is refused and one Error message is shown.
    EXPECT_EQ(form.Save(), FormOutcome::Refused);
    EXPECT_EQ(ui.MessageLines(), (std::vector<std::string>{"Validace: Nebyl vybrán žádný materiál"}));
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);

    struct Case {
        std::string text;
        bool rotation;
        int selected;
    };
    // Only exact entry text matches: the rotated entry matches only with the field's rotation on,
    // and an extra or missing parenthesis, "3" for "30" or a doubled space all fail and clear the
    // selection; of two equal texts the first, index 0, wins.
    for (const Case& c : {Case{"2002 Překlad (Závod 1)", false, 2}, Case{"1001 Cihla 30 (Závod 1)", false, 0},
                          Case{"1001/248 Cihla 30 (Závod 1)", true, 1}, Case{"1001/248 Cihla 30 (Závod 1)", false, -1},
                          Case{"", false, -1}, Case{"1001 Cihla 30 (Závod 1))", false, -1},
                          Case{"1001 Cihla 30 (Závod 1", false, -1}, Case{"1001 Cihla 3 (Závod 1)", false, -1},
                          Case{"1001  Cihla 30 (Závod 1)", false, -1}}) {
        SCOPED_TRACE(c.text);
        form.Field(ListForm::kMaterial).rotation = c.rotation;
        EXPECT_EQ(form.SelectMaterialText(ListForm::kMaterial, c.text), c.selected >= 0);
        EXPECT_EQ(form.Field(ListForm::kMaterial).selected, c.selected);
        if (c.selected >= 0) {
            EXPECT_EQ(form.MaterialEntry(ListForm::kMaterial, static_cast<std::size_t>(c.selected)), c.text);
        }
    }
    form.SelectMaterialText(ListForm::kMaterial, "2002 Překlad (Závod 1)");
    EXPECT_EQ(form.SelectedMaterial(ListForm::kMaterial), &other);
    // Giving the field a new list drops the earlier selection.
    form.SetMaterials(ListForm::kMaterial, {&plain});
    EXPECT_EQ(form.SelectedMaterial(ListForm::kMaterial), nullptr);
}

TEST(FormProtocolLists, AFailingSaveNamesItsHandler)
{
    ScriptedUi ui;
    ListForm form(ui);
    form.failSave = true;
    form.Open();
    // A save whose Store throws still returns Done, after the exception's text and a report naming
    // the handler.
    EXPECT_EQ(form.Save(), FormOutcome::Done);
    EXPECT_EQ(ui.MessageLines(), (std::vector<std::string>{"Karno: disk plný", "Chyba: IDC_Ok"}));
}

}  // namespace
}  // namespace belvo
