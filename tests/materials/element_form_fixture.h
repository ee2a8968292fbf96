// The fixture of the tests of the material elements' forms: a price list the test fills, a
// scripted user, the element's form opened through the element's own VytvorDialog, and a runner
// of the sub-forms (opening, slant) that records them, lets the test fill them in and confirms
// them with their own save, or cancels them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/element.h"
#include "model/form_model.h"
#include "support/recording_form_host.h"
#include "walls/wall_fixture.h"

namespace belvo::test {

class ElementFormTest : public ::testing::Test {
protected:
    // A price-list record: "<objCislo> Materiál <objCislo> ()" in a material list.
    void Put(const std::string& objCislo, int skupina, int typ, int sirka, int delka, int vyska)
    {
        host.materials.Append(Material(objCislo, skupina, typ, sirka, delka, vyska));
    }

    // Opens the element's form as the program does; the form must open.
    template <class Form = FormModel>
    Form& Open(CPrvek& element)
    {
        form = element.VytvorDialog(host);
        EXPECT_NE(form, nullptr);
        auto* typed = dynamic_cast<Form*>(form.get());
        EXPECT_NE(typed, nullptr);
        form->SetFormRunner([this](FormModel& sub) {
            subForms.push_back(sub.Title());
            sub.Open();
            if (fillSubForm) fillSubForm(sub);
            return confirmSubForms && sub.Save() == FormOutcome::Done;
        });
        EXPECT_EQ(form->Open(), FormOutcome::Done);
        return *typed;
    }

    // The user types `text` into field `id` and leaves it.
    bool Enter(int id, const std::string& text)
    {
        form->Field(id).text = text;
        return form->Validate(id);
    }

    // The labels of the form's fields without their mnemonics, in tab order.
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (const FormField& field : form->Fields()) labels.push_back(WithoutMnemonic(field.label));
        return labels;
    }

    // The texts of a material list's entries.
    std::vector<std::string> Entries(int id) const
    {
        std::vector<std::string> entries;
        for (std::size_t i = 0; i < form->Field(id).materials.size(); ++i) entries.push_back(form->MaterialEntry(id, i));
        return entries;
    }

    // Forgets what the user was told and asked so far.
    void ClearUi() { host.ui = ScriptedUi{}; }

    RecordingFormHost host;
    std::unique_ptr<FormModel> form;
    std::vector<std::string> subForms;
    std::function<void(FormModel&)> fillSubForm;
    bool confirmSubForms = true;
};

}  // namespace belvo::test
