/*
 * Connects the editing forms of the project tree to the document. DocumentFormHost passes the
 * user, settings, number separators, price-list materials and item relabelling through to
 * CBelvoDoc, and turns each form save into an undo step named after the edited element.
 * VytvorFormular picks a form by the object's dynamic type: an element builds its own dialog, and
 * a saved proposal gets a proposal form whose showing opens a copy in a summary window.
 */
#include "document/document_forms.h"

#include "document/belvo_doc.h"
#include "document/element_commands.h"
#include "model/element.h"
#include "platform/system_info.h"
#include "platform/ui.h"
#include "proposal/navrh.h"
#include "proposal/navrh_form.h"

namespace belvo {

Ui& DocumentFormHost::GetUi() { return m_doc.GetUi(); }

SettingsStore& DocumentFormHost::Settings() { return m_doc.Settings(); }

Separators DocumentFormHost::NumberSeparators() { return m_doc.System().NumberSeparators(); }

const CMaterialList& DocumentFormHost::Materials() { return m_doc.Cenik().materials; }

void DocumentFormHost::Relabel(TreeItem item, std::string text) { m_doc.PrejmenujPolozku(item, std::move(text)); }

void DocumentFormHost::SetModified()
{
    // Leaving a form untouched is no step, or a form opened by undo would take the redo side
    // away as it closes.
    if (m_doc.Views().mainForm.ClosingUnchangedEditor()) {
        m_doc.TakeFormRewrite();
        return;
    }
    const ProjectTree& tree = m_doc.Tree();
    // If the edited element's item no longer exists in the tree, the current selection stands in
    // for its place.
    const bool known = m_edited != nullptr && tree.Exists(m_edited->hItem);
    const TreePath where = known ? PathOf(tree, m_edited->hItem) : m_doc.SelectionPath();
    // The same place is passed as both before and after, so undo and redo both select the edited
    // item.
    m_doc.RecordChange(m_edited != nullptr ? ZmenaPrvkuNazev(*m_edited) : std::string(kZmenaPrvku), where, where);
}

void DocumentFormHost::RememberBeamText(std::string text) { m_doc.SetPametNosniku(std::move(text)); }

std::unique_ptr<FormModel> VytvorFormular(CBelvoDoc& doc, CObject& object)
{
    if (auto* element = dynamic_cast<CPrvek*>(&object)) return element->VytvorDialog(doc.FormsOf(*element));
    if (const auto* navrh = dynamic_cast<const CNavrh*>(&object)) {
        try {
            return std::make_unique<NavrhForm>(*navrh, doc.GetUi(), doc.System().NumberSeparators(),
                                               [&doc](const CNavrh& shown) { doc.ZobrazUlozenyNavrh(shown); });
        } catch (const std::exception&) {
            // A proposal form that cannot be built is reported, and no editor opens.
            doc.GetUi().Message("Nelze otevřít dialog", "Chyba", MessageIcon::Error);
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace belvo
