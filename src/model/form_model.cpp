/*
 * Holds the fields of an element's editing form or of a dialog in a vector, looked up by id. The
 * entry points the view calls (Open, Validate, Activate, PressListButton, Save, Back) wrap the
 * overridable hooks, so an exception becomes a message instead of reaching the view. Typed helpers
 * read and write numbers and material choices through a field's text, its selection index and its
 * missing text. Free functions at the end build and match a material entry's text, test text typed
 * into a number field and strip mnemonic ampersands from labels.
 */
#include "model/form_model.h"

#include <cstdio>
#include <stdexcept>

#include "catalogue/material.h"
#include "platform/report_failure.h"

namespace belvo {

namespace {

// The second message after a failure inside a field check: the check's message with the
// field's id as its first parameter and no second one.
std::string ValidateFailureText(int id)
{
    char text[96];
    // The id is written in hexadecimal and the second parameter as 0.
    std::snprintf(text, sizeof text, "VM_Validate\n wParam = 0x%0x\n lParam = 0x%0x", static_cast<unsigned>(id), 0u);
    return text;
}

// Reports a failure of a handler: its own message, then the handler's name when it has one.
void ReportHandlerFailure(Ui& ui, const std::string& handler)
{
    // Rethrows the exception being handled, so this may only be called inside a catch block. A
    // standard exception keeps its own message; anything else gets the generic failure text.
    try {
        throw;
    } catch (const std::exception& failure) {
        if (handler.empty())
            ReportOwnMessage(ui, failure);
        else
            ReportFailure(ui, failure, handler);
    } catch (...) {
        if (handler.empty())
            ui.Message(kUnknownFailureText, kApplicationTitle, MessageIcon::Error);
        else
            ReportUnknownFailure(ui, handler);
    }
}

}  // namespace

FormModel::FormModel(std::string title, FormButtons buttons, Ui& ui, Separators separators)
    : m_title(std::move(title)), m_buttons(buttons), m_ui(ui), m_separators(std::move(separators))
{
}

FormModel::~FormModel() = default;

// A linear search; an unknown id throws out_of_range.
const FormField& FormModel::Field(int id) const
{
    for (const FormField& field : m_fields)
        if (field.id == id) return field;
    throw std::out_of_range("the form has no field " + std::to_string(id));
}

// Reuses the const lookup; the cast removes const from a field of this non-const form.
FormField& FormModel::Field(int id) { return const_cast<FormField&>(static_cast<const FormModel&>(*this).Field(id)); }

bool FormModel::HasField(int id) const
{
    for (const FormField& field : m_fields)
        if (field.id == id) return true;
    return false;
}

// Ids must be unique. The returned reference points into m_fields, which a later AddField may
// reallocate, so it must not be kept.
FormField& FormModel::AddField(int id, FieldKind kind, std::string label)
{
    if (HasField(id)) throw std::logic_error("the form has field " + std::to_string(id) + " twice");
    FormField& field = m_fields.emplace_back();
    field.id = id;
    field.kind = kind;
    field.label = std::move(label);
    return field;
}

// BeforeOpen can ask for deletion before anything is loaded; every other path, a failure included,
// ends as Done.
FormOutcome FormModel::Open()
{
    try {
        if (BeforeOpen() == FormOutcome::Delete) return FormOutcome::Delete;
        Load();
    } catch (const std::exception& failure) {
        ReportOwnMessage(m_ui, failure);
    } catch (...) {
        m_ui.Message(kUnknownFailureText, kApplicationTitle, MessageIcon::Error);
    }
    return FormOutcome::Done;
}

bool FormModel::Validate(int id)
{
    // A check's own false keeps the user in the field. A thrown failure shows its message and then
    // the second message below.
    try {
        return CheckField(id);
    } catch (const std::exception& failure) {
        ReportOwnMessage(m_ui, failure);
    } catch (...) {
        m_ui.Message(kUnknownFailureText, kApplicationTitle, MessageIcon::Error);
    }
    // A check that failed by itself does not hold the user in the field.
    m_ui.Message(ValidateFailureText(id), "Chyba", MessageIcon::None);
    return true;
}

void FormModel::Activate(int id)
{
    try {
        // A clicked radio button is the checked one of its group.
        if (HasField(id) && Field(id).kind == FieldKind::Radio) {
            const int group = Field(id).group;
            for (FormField& field : m_fields)
                if (field.kind == FieldKind::Radio && field.group == group) field.checked = field.id == id;
        }
        OnActivate(id);
    } catch (const std::exception& failure) {
        ReportOwnMessage(m_ui, failure);
    } catch (...) {
        m_ui.Message(kUnknownFailureText, kApplicationTitle, MessageIcon::Error);
    }
}

void FormModel::PressListButton(int id, std::size_t button)
{
    try {
        OnListButton(id, button);
    } catch (const std::exception& failure) {
        ReportOwnMessage(m_ui, failure);
    } catch (...) {
        m_ui.Message(kUnknownFailureText, kApplicationTitle, MessageIcon::Error);
    }
}

FormOutcome FormModel::Save(std::optional<int> lastField)
{
    try {
        // The last edited field is checked first, then every field in order, stopping at the first
        // that fails, so at most one failed check shows its message.
        bool valid = !lastField || !HasField(*lastField) || CheckField(*lastField);
        for (std::size_t i = 0; valid && i < m_fields.size(); ++i) valid = CheckField(m_fields[i].id);
        if (!valid) {
            // Only a form of an element can offer to delete it; a dialog simply stays open.
            if (Item() == kNoTreeItem) return FormOutcome::Refused;
            return m_ui.Message(kInvalidFormQuestion, kValidationCaption, MessageIcon::Error,
                                MessageButtons::OkCancel) == Answer::Ok
                       ? FormOutcome::Delete
                       : FormOutcome::Refused;
        }
        return Store();
    } catch (...) {
        ReportHandlerFailure(m_ui, SaveHandlerName());
    }
    // A save that failed by itself counts as done, so the user is not held in a broken form.
    return FormOutcome::Done;
}

void FormModel::Back()
{
    try {
        Load();
    } catch (...) {
        ReportHandlerFailure(m_ui, BackHandlerName());
    }
}

// Hands out a pending focus request once and clears it, so the view moves focus only once per
// request.
std::optional<int> FormModel::TakeFocusRequest()
{
    std::optional<int> request = m_focusRequest;
    m_focusRequest.reset();
    return request;
}

// The sub-form gets the same runner so that it can open sub-forms of its own; with no runner, this
// throws.
bool FormModel::RunSubForm(FormModel& form)
{
    if (!m_runner) throw std::logic_error("formulář " + form.Title() + " nelze zobrazit");
    form.SetFormRunner(m_runner);
    return m_runner(form);
}

// The default hooks accept every field and ignore activations and list buttons.
bool FormModel::CheckField(int) { return true; }

void FormModel::OnActivate(int) {}

void FormModel::OnListButton(int, std::size_t) {}

FormOutcome FormModel::AskDelete(const std::string& text)
{
    return m_ui.Message(text, kValidationCaption, MessageIcon::Error, MessageButtons::OkCancel) == Answer::Ok
               ? FormOutcome::Delete
               : FormOutcome::Refused;
}

// Asks no question: the element is deleted after the error is shown.
FormOutcome FormModel::RefuseEmptyMaterialList()
{
    m_ui.Message(kEmptyMaterialListText, "Chyba", MessageIcon::Error);
    return FormOutcome::Delete;
}

// Returns false so that a check can end with return Tell(...).
bool FormModel::Tell(const std::string& text, MessageIcon icon)
{
    m_ui.Message(text, kValidationCaption, icon);
    return false;
}

CCislo FormModel::Number(int id) const
{
    const FormField& field = Field(id);
    return CCislo::Parse(field.text, m_separators);
}

// A null value empties the field. Otherwise the value is set to the field's decimals and
// formatted, with thousands grouping when the field asks for it.
void FormModel::SetNumber(int id, CCislo value)
{
    FormField& field = Field(id);
    if (value.IsNull()) {
        field.text.clear();
        return;
    }
    value.SetScale(field.decimals, true);
    field.text = value.Format(m_separators, field.grouping ? CCislo::kGroupThousands : 0, field.decimals);
}

// A new list drops the selection and any remembered missing text.
void FormModel::SetMaterials(int id, std::vector<const CMaterial*> records)
{
    FormField& field = Field(id);
    field.materials = std::move(records);
    field.selected = -1;
    field.missing.clear();
}

const CMaterial* FormModel::SelectedMaterial(int id) const
{
    const FormField& field = Field(id);
    // A selection of -1, or one past the list, means no choice.
    if (field.selected < 0 || static_cast<std::size_t>(field.selected) >= field.materials.size()) return nullptr;
    return field.materials[static_cast<std::size_t>(field.selected)];
}

std::string FormModel::MaterialEntry(int id, std::size_t index) const
{
    const FormField& field = Field(id);
    return MaterialEntryText(*field.materials.at(index), field.rotation);
}

// Takes the first entry whose text matches; when none does, the selection is cleared.
bool FormModel::SelectMaterialText(int id, const std::string& text)
{
    FormField& field = Field(id);
    for (std::size_t i = 0; i < field.materials.size(); ++i)
        if (IsMaterialEntryText(*field.materials[i], field.rotation, text)) {
            field.selected = static_cast<int>(i);
            return true;
        }
    field.selected = -1;
    return false;
}

bool FormModel::ShowMaterial(int id, const std::string& text)
{
    FormField& field = Field(id);
    field.missing.clear();
    if (SelectMaterialText(id, text)) return true;
    // A text that matches no entry is kept as missing, so the form can show a material the list
    // lacks and TakeMaterial can accept it on save.
    field.missing = text;
    return false;
}

// A selected entry yields its order number and entry text. With none, a remembered missing text
// passes and leaves both outputs as they were; otherwise the user is told and false is returned.
bool FormModel::TakeMaterial(int id, std::string& objCislo, std::string& materialText)
{
    if (const CMaterial* chosen = SelectedMaterial(id)) {
        objCislo = chosen->ObjCislo;
        materialText = MaterialEntry(id, static_cast<std::size_t>(Field(id).selected));
        return true;
    }
    if (!Field(id).missing.empty()) return true;
    Tell(kNoMaterialChosenText, MessageIcon::Error);
    return false;
}

const CMaterial* FormModel::ChosenMaterial(int id)
{
    const CMaterial* chosen = SelectedMaterial(id);
    if (chosen == nullptr) Tell(kNoMaterialChosenText, MessageIcon::Error);
    return chosen;
}

namespace {

// Whether `text` begins with `part`; the rest of `text` stays in it.
bool Consume(std::string_view& text, std::string_view part)
{
    // substr stops at the text's end, so a shorter text compares unequal.
    if (text.substr(0, part.size()) != part) return false;
    text.remove_prefix(part.size());
    return true;
}

}  // namespace

bool IsMaterialEntryText(const CMaterial& material, bool rotation, std::string_view text)
{
    // Piece by piece, so that looking for one entry among tens of thousands makes no text.
    if (rotation && !material.Otoceni.IsNull() && material.Otoceni != CCislo(0))
        return MaterialEntryText(material, rotation) == text;
    // Matches ObjCislo, a space, Nazev, " (", Zavod and ")" with nothing after, the order
    // MaterialEntryText writes without rotation.
    return Consume(text, material.ObjCislo) && Consume(text, " ") && Consume(text, material.Nazev) &&
           Consume(text, " (") && Consume(text, material.Zavod) && text == ")";
}

// Example: order number "A1", name "Brick", plant "Z" give "A1 Brick (Z)"; with rotation and a
// width of 250, "A1/250 Brick (Z)".
std::string MaterialEntryText(const CMaterial& material, bool rotation)
{
    std::string text = material.ObjCislo;
    if (rotation && !material.Otoceni.IsNull() && material.Otoceni != CCislo(0)) {
        CCislo width = material.Sirka;
        if (!width.IsNull()) width.SetScale(0, true);
        text += "/" + width.Format(Separators{}, 0, 0);
    }
    text += " ";
    text += material.Nazev;
    text += " (";
    text += material.Zavod;
    text += ")";
    return text;
}

// Accepts digits, a minus before anything but blanks, blanks anywhere and the locale's separators;
// an empty text passes. With "," as decimal and " " as thousands, "-1 234,5" passes and "1-2"
// fails.
bool IsNumberFieldText(const std::string& text, const Separators& separators)
{
    const auto startsWith = [&](std::size_t pos, const std::string& what) {
        // An empty separator never matches; otherwise pos would advance by zero and the loop would
        // never end.
        return !what.empty() && text.compare(pos, what.size(), what) == 0;
    };
    std::size_t pos = 0;
    bool anything = false;
    int digits = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            // More digits than an exact number holds would be read as no number at all.
            if (++digits > kNumberFieldDigits) return false;
            ++pos;
        } else if (c == '-' && !anything) {
            ++pos;
        } else if (c == ' ') {
            ++pos;
            continue;  // blanks do not end the place of the sign
        } else if (startsWith(pos, separators.decimal)) {
            pos += separators.decimal.size();
        } else if (startsWith(pos, separators.thousands)) {
            pos += separators.thousands.size();
        } else {
            return false;
        }
        anything = true;
    }
    return true;
}

// A single & is dropped and && becomes one &: "Save && &Close" gives "Save & Close". A trailing &
// is dropped.
std::string WithoutMnemonic(const std::string& label)
{
    std::string text;
    text.reserve(label.size());
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&') {
            if (i + 1 < label.size() && label[i + 1] == '&') {
                text += '&';
                ++i;
            }
            continue;
        }
        text += label[i];
    }
    return text;
}

}  // namespace belvo
