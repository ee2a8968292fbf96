// The document's undo and redo, and what the recovery copy takes from it: the state of the
// contents in archive form after every recorded change.
#include <utility>

#include "document/belvo_doc.h"
#include "document/document_forms.h"
#include "document/recovery_copy.h"
#include "model/projekt.h"
#include "platform/report_failure.h"
#include "platform/ui.h"
#include "proposal/navrh.h"
#include "settings/settings_keys.h"

namespace belvo {

namespace {
// The name of a snapshot in the message of a failure to read it back.
constexpr const char* kUndoArchiveName = "Zpět";
}  // namespace

ProjectSnapshot CBelvoDoc::Capture(bool priceList)
{
    ProjectSnapshot state;
    state.cenik = m_state.cenik;
    if (priceList || !state.cenik) {
        auto bytes = std::make_shared<const std::string>(PriceListBytes(m_cenik, m_env.classes));
        // An unchanged price list keeps sharing the archive it had.
        if (!state.cenik || *state.cenik != *bytes) state.cenik = std::move(bytes);
    }
    state.obsah = std::make_shared<const std::string>(ContentsBytes(m_projekty, m_navrhy, m_env.classes));
    state.cenikSekce = m_priceListSection;
    return state;
}

void CBelvoDoc::ResetHistory()
{
    m_undo.Clear();
    m_state = Capture(true);
    m_state.serial = m_nextSerial++;
}

void CBelvoDoc::RecordChange(const std::string& name, const TreePath& selectedBefore)
{
    Record(name, selectedBefore, nullptr, false);
}

void CBelvoDoc::RecordChange(const std::string& name, const TreePath& selectedBefore, const TreePath& selectedAfter)
{
    Record(name, selectedBefore, &selectedAfter, false);
}

void CBelvoDoc::RecordPriceListChange(const std::string& name, const TreePath& selectedBefore)
{
    Record(name, selectedBefore, nullptr, true);
}

void CBelvoDoc::Record(const std::string& name, const TreePath& selectedBefore, const TreePath* selectedAfter,
                       bool priceList)
{
    m_modified = true;
    if (!m_state.Empty()) {
        try {
            ProjectSnapshot now = Capture(priceList);
            if (now.cenik != m_state.cenik || now.cenikSekce != m_state.cenikSekce || *now.obsah != *m_state.obsah) {
                now.serial = m_nextSerial++;
                m_undo.Push(name, std::exchange(m_state, std::move(now)), selectedBefore,
                            selectedAfter != nullptr ? *selectedAfter : SelectionPath());
            }
        } catch (const std::exception&) {
            // The change stays made; it only cannot be undone. The next change is recorded
            // against the last state that could be kept.
        }
    }
    m_views.treeView.DocumentChanged();
}

void CBelvoDoc::TakeFormRewrite()
{
    m_modified = true;
    if (!m_state.Empty()) {
        try {
            ProjectSnapshot now = Capture(false);
            // The state stays the one it was (its serial): only its archive follows the rewrite.
            if (*now.obsah != *m_state.obsah) m_state.obsah = std::move(now.obsah);
        } catch (const std::exception&) {
            // The next recorded change takes the rewrite with it.
        }
    }
    m_views.treeView.DocumentChanged();
}

void CBelvoDoc::OnEditUndo()
{
    if (!m_views.mainForm.MayCloseEditor()) return;
    std::optional<UndoStack::Return> back = m_undo.Undo(m_state);
    if (!back) return;
    // A state that cannot be read back goes back on its side of the stack.
    if (!Restore(std::move(*back))) m_undo.Redo(std::move(back->state));
}

void CBelvoDoc::OnEditRedo()
{
    if (!m_views.mainForm.MayCloseEditor()) return;
    std::optional<UndoStack::Return> again = m_undo.Redo(m_state);
    if (!again) return;
    if (!Restore(std::move(*again))) m_undo.Undo(std::move(again->state));
}

bool CBelvoDoc::Restore(UndoStack::Return&& state)
{
    // Everything is read before anything of the present state goes.
    RestoredContents contents;
    std::optional<PriceList> cenik;
    try {
        contents = ReadContentsBytes(*state.state.obsah, m_env.classes, &m_env.settings, kUndoArchiveName);
        if (state.state.cenik != m_state.cenik)
            cenik = ReadPriceListBytes(*state.state.cenik, m_env.classes, kUndoArchiveName);
    } catch (const std::exception& failure) {
        ReportOwnMessage(m_env.ui, failure);
        return false;
    }

    // The open editor may show an element that is about to go.
    m_views.mainForm.CloseEditor();
    m_formHost->Edit(nullptr);
    m_tree.DeleteAll();
    m_projekty = std::move(contents.projekty);
    m_navrhy = std::move(contents.navrhy);
    if (cenik) m_cenik = std::move(*cenik);
    m_priceListSection = state.state.cenikSekce;
    m_state = std::move(state.state);
    m_modified = m_state.serial != m_cleanSerial;

    VlozObsahDoStromu();
    TreeItem selected = ItemAt(m_tree, state.selection);
    if (selected == kNoTreeItem) selected = m_projectItem;
    m_tree.Select(selected);
    m_views.treeView.Redraw();
    if (CObject* object = m_tree.Data(selected)) m_views.mainForm.OpenEditor(*object);
    m_views.treeView.DocumentChanged();
    return true;
}

// --- The recovery copy -------------------------------------------------------------------------------

void CBelvoDoc::RemoveRecoveryCopy()
{
    if (m_recovery != nullptr) m_recovery->Remove();
}

bool CBelvoDoc::ObnovZKopie(const RecoveryFile& copy)
{
    RestoredContents contents;
    PriceList cenik;
    try {
        contents = ReadContentsBytes(copy.obsah, m_env.classes, &m_env.settings, copy.file);
        cenik = ReadPriceListBytes(copy.cenik, m_env.classes, copy.file);
    } catch (const std::exception& failure) {
        ReportOwnMessage(m_env.ui, failure);
        return false;
    }

    DeleteContents();
    m_cenik = std::move(cenik);
    m_projekty = std::move(contents.projekty);
    m_navrhy = std::move(contents.navrhy);
    m_priceListSection = copy.header.cenikSekce.empty() ? std::string(kSetupSection) : copy.header.cenikSekce;
    m_pametNosniku.clear();
    m_pathName = copy.header.path;
    m_title = copy.header.title.empty() ? std::string(kDefaultDocumentTitle) : copy.header.title;
    m_modified = true;
    NastavStrom();
    ResetHistory();
    // Nothing but the copy keeps this state.
    m_cleanSerial = 0;
    m_savedSerial = 0;
    return true;
}

}  // namespace belvo
