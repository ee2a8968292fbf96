/*
 * Implements the program's document: a price list, projects and saved proposals, shown as a tree
 * and edited through forms. The file commands pass through the summary windows and SaveModified
 * before DeleteContents clears the editor, undo history, tree and lists. Opening reads the whole
 * file aside first; new, open and save each reset the clean and saved serials and remove the
 * recovery copy. NastavStrom rebuilds the tree from m_projekty and m_navrhy, with the first
 * project as the project item and the proposals under their own top item. Proposals are computed
 * from a selected element, shown in summary windows, and may be copied back into the project as a
 * recorded change.
 */
#include "document/belvo_doc.h"

#include "document/document_forms.h"
#include "document/recovery_copy.h"
#include "settings/settings_keys.h"
#include "catalogue/price_list_loading.h"
#include "model/calc_messages.h"
#include "foundation/file_path.h"
#include "platform/report_failure.h"
#include "document/project_file.h"
#include "model/projekt.h"
#include "document/startup_settings.h"
#include "settings/settings_store.h"
#include "platform/shell.h"
#include "platform/system_info.h"
#include "platform/ui.h"
#include "proposal/navrh.h"
#include "proposal/vytvor_navrh.h"

namespace belvo {

namespace {
// Operation names handed to RunReporting so that a failure is reported with them.
constexpr const char* kPrehledOperation = "CBelvoDoc::OnPrehled";
constexpr const char* kSetupOperation = "CBelvoDoc::OnSetup";
}  // namespace

CBelvoDoc::CBelvoDoc(DocumentEnvironment environment, DocumentViews views)
    : m_env(environment), m_views(views), m_priceListSection(kSetupSection), m_title(kDefaultDocumentTitle)
{
    m_tree.SetNumberSeparators(m_env.system.NumberSeparators());
    m_formHost = std::make_unique<DocumentFormHost>(*this);
}

CBelvoDoc::~CBelvoDoc() = default;

// Start-up step. It always tidies the price-list sections. Only when the new-version check fires
// does it show the notice and the settings dialog, whose result it returns; otherwise it returns
// true.
bool CBelvoDoc::PriSpusteni()
{
    TidyPriceListSections(m_env.settings);
    if (!NewVersionCheckFires(m_env.settings)) return true;
    m_env.ui.Message(kNewVersionText, kNewVersionCaption, MessageIcon::Information);
    return m_views.dialogs.ShowSettings("", m_connection);
}

// --- The project file ----------------------------------------------------------------------------

void CBelvoDoc::DeleteContents()
{
    // The editor, the forms, the undo history and the tree are let go before the project and
    // proposal lists are cleared. Those lists own the objects the views may still show.
    m_views.mainForm.CloseEditor();
    m_formHost->Edit(nullptr);
    m_undo.Clear();
    m_state = ProjectSnapshot{};
    m_tree.DeleteAll();
    m_projectItem = kNoTreeItem;
    m_proposalsItem = kNoTreeItem;
    m_views.summaries.CloseAll();
    m_projekty.clear();
    m_navrhy.clear();
}

void CBelvoDoc::OnNewDocument()
{
    DeleteContents();
    // DeleteContents keeps m_pametNosniku, so new and open clear it themselves.
    m_pametNosniku.clear();
    m_pathName.clear();
    m_title = kDefaultDocumentTitle;
    CenikKontext kontext = Kontext();
    try {
        // On cancellation m_priceListSection keeps its earlier value.
        m_priceListSection = NactiAktualniCenik(kontext, true);
    } catch (const OperationCancelled&) {
        // The user stopped the import or the download: the new project gets the price list
        // that was loaded before.
    }
    m_modified = false;
    NastavStrom();
    ResetHistory();
    // Both serials take the current state's serial, so the new document counts as clean and saved.
    m_cleanSerial = m_savedSerial = m_state.serial;
    RemoveRecoveryCopy();
}

bool CBelvoDoc::OnOpenDocument(const std::string& path)
{
    // Read the whole file aside first: a file that fails leaves the open project untouched.
    ProjectFile file;
    try {
        WaitCursor wait(m_env.ui);
        ReadProjectFile(path, m_env.classes, &m_env.settings, file);
    } catch (const std::exception& failure) {
        ReportOwnMessage(m_env.ui, failure);
        return false;
    }

    DeleteContents();
    m_cenik.CenikId = std::move(file.CenikId);
    m_cenik.materials = std::move(file.materials);
    m_projekty = std::move(file.projekty);
    m_navrhy = std::move(file.navrhy);
    m_pametNosniku.clear();
    SetPathName(path);
    // A document just opened counts as modified.
    m_modified = true;
    CenikKontext kontext = Kontext();
    // The price list taken from the file is registered with kRegisterNoSource and an empty string.
    RegistrujCenik(kontext, kRegisterNoSource, "");
    NastavStrom();
    ResetHistory();
    // Unlike new and save, only the saved serial takes the current state's serial; the clean
    // serial is 0.
    m_cleanSerial = 0;
    m_savedSerial = m_state.serial;
    RemoveRecoveryCopy();
    return true;
}

bool CBelvoDoc::OnSaveDocument(const std::string& path)
{
    // An editor that refuses to close stops the save before anything is written, and nothing is
    // reported here.
    if (!m_views.mainForm.MayCloseEditor()) return false;
    try {
        WaitCursor wait(m_env.ui);
        WriteProjectFile(path, ProjectFileParts{m_cenik.CenikId, m_cenik.materials, m_projekty, m_navrhy},
                         m_env.classes);
    } catch (const std::exception& failure) {
        ReportOwnMessage(m_env.ui, failure);
        return false;
    }
    SetPathName(path);
    m_modified = false;
    m_cleanSerial = m_savedSerial = m_state.serial;
    RemoveRecoveryCopy();
    return true;
}

bool CBelvoDoc::SaveModified()
{
    if (!m_modified) return true;
    // With a known path and AutoSave set, the document is saved without asking. A failed save
    // shows this message and stops the caller's action.
    if (!m_pathName.empty() && ReadFlag(m_env.settings, keys::AutoSave)) {
        if (OnSaveDocument(m_pathName)) return true;
        m_env.ui.Message("Soubor " + m_pathName + " se nepovedlo uložit", "chyba", MessageIcon::Error);
        return false;
    }
    const std::string name = !m_pathName.empty() ? m_pathName : !m_title.empty() ? m_title : "Untitled";
    // The name asked about is the path, else the title, else "Untitled". Yes saves (asking for a
    // path when there is none) and No discards. Cancel, or closing the box, stops the caller's
    // action.
    switch (m_env.ui.Message("Uložit změny do \"" + name + "\" ?", kApplicationTitle, MessageIcon::Warning,
                             MessageButtons::YesNoCancel)) {
    case Answer::Yes: return OnFileSave();
    case Answer::No: return true;
    default: return false;
    }
}

bool CBelvoDoc::OnFileNew()
{
    // The summary windows first: saving one of them into the project modifies the project.
    if (!m_views.summaries.QueryCloseAll()) return false;
    if (!SaveModified()) return false;
    OnNewDocument();
    return true;
}

bool CBelvoDoc::OnFileOpen()
{
    // The file box comes before the summaries and the unsaved changes are dealt with, so
    // cancelling it leaves everything as it was.
    const std::optional<std::string> path = m_env.ui.OpenFileName("Otevřít", kProjectFileFilter, "");
    if (!path) return false;
    if (!m_views.summaries.QueryCloseAll()) return false;
    if (!SaveModified()) return false;
    return OnOpenDocument(*path);
}

bool CBelvoDoc::OnFileSave()
{
    if (m_pathName.empty()) return SaveAs();
    return OnSaveDocument(m_pathName);
}

bool CBelvoDoc::OnFileSaveAs() { return SaveAs(); }

void CBelvoDoc::OnCloseDocument() { RemoveRecoveryCopy(); }

void CBelvoDoc::SetModifiedFlag(bool modified)
{
    m_modified = modified;
    // Clearing the flag marks the current state serial as clean. Setting it leaves the clean
    // serial as it was.
    if (!modified) m_cleanSerial = m_state.serial;
}

bool CBelvoDoc::SaveAs()
{
    std::optional<std::string> path = m_env.ui.SaveFileName("Uložit jako", kProjectFileFilter,
                                                            m_pathName.empty() ? m_title : m_pathName);
    if (!path || path->empty()) return false;
    // A name without an extension gets the project extension, so "house" becomes "house" plus
    // kProjectFileExtension. A name with any other extension is kept.
    if (!PathFromUtf8(*path).has_extension()) *path += kProjectFileExtension;
    return OnSaveDocument(*path);
}

void CBelvoDoc::SetPathName(const std::string& path)
{
    m_pathName = path;
    // The title is the file-name part of the path: "projects/house.kar" gives "house.kar".
    m_title = PathToUtf8(PathFromUtf8(path).filename());
}

// --- The tree --------------------------------------------------------------------------------------

void CBelvoDoc::NastavStrom()
{
    // After this the list has at least one project. An empty list gets a new project with the
    // loaded price list's id and the section's defaults, put first.
    if (m_projekty.empty()) {
        std::unique_ptr<CProjekt> projekt = CProjekt::Novy(m_env.settings, m_env.system);
        projekt->CenikId = m_cenik.CenikId;
        projekt->NactiVychozi(m_env.settings, m_priceListSection);
        m_projekty.insert(m_projekty.begin(), std::move(projekt));
    }
    VlozObsahDoStromu();
    m_tree.Select(m_projectItem);
    m_views.treeView.FinishSetup();
}

void CBelvoDoc::VlozObsahDoStromu()
{
    // Each project that fails to go into the tree is reported on its own, and the remaining
    // projects still go in.
    for (const auto& projekt : m_projekty)
        if (projekt->VlozDoStromu(m_tree, kNoTreeItem) == kNoTreeItem)
            m_env.ui.Message("Chyba načítání dokumentu", "Chyba", MessageIcon::Error);
    m_projectItem = m_projekty.empty() ? kNoTreeItem : m_projekty.front()->hItem;

    m_proposalsItem = kNoTreeItem;
    // The proposals item exists only while there are saved proposals; UlozNavrhDoProjektu creates
    // it on the first save.
    if (!m_navrhy.empty()) {
        m_proposalsItem = InsertProposalsItem();
        for (const auto& navrh : m_navrhy) navrh->VlozDoStromu(m_tree, m_proposalsItem);
    }
}

TreeItem CBelvoDoc::InsertProposalsItem()
{
    // The item carries no object, so selecting it closes the editor (see ZmenaVyberu).
    return m_tree.Insert(kNoTreeItem, kProposalsItemText, kProposalsPicture, nullptr, m_projectItem);
}

void CBelvoDoc::PrejmenujPolozku(TreeItem item, std::string text)
{
    m_tree.SetText(item, std::move(text));
    m_views.treeView.Redraw();
}

void CBelvoDoc::ZmenaVyberu(TreeItem selected, TreeItem previous)
{
    // When the open editor refuses to close, the selection goes back to the previous item with a
    // beep. Otherwise the item's object is opened, or the editor is closed for an item without
    // one.
    if (!m_views.mainForm.MayCloseEditor()) {
        m_views.treeView.Beep();
        m_tree.Select(previous);
        return;
    }
    if (CObject* object = m_tree.Data(selected))
        m_views.mainForm.OpenEditor(*object);
    else
        m_views.mainForm.CloseEditor();
}

void CBelvoDoc::VyberPolozku(TreeItem item)
{
    // Selects from code and then runs the same checks as a user's click. An item no longer in the
    // tree, such as one named by an old message row, is ignored.
    if (!m_tree.Exists(item)) return;
    const TreeItem previous = m_tree.Selected();
    m_tree.Select(item);
    ZmenaVyberu(item, previous);
}

// --- Proposals -------------------------------------------------------------------------------------

void CBelvoDoc::OnPrehledVyber(bool quick)
{
    if (!m_views.mainForm.MayCloseEditor()) return;
    RunReporting(m_env.ui, kPrehledOperation, "Chyba", [&] {
        const TreeItem selected = m_tree.Selected();
        if (selected == kNoTreeItem) return;
        // The top-level branch decides. Under the project item a new proposal is computed; under
        // the proposals item a saved CNavrh is shown; other selections do nothing.
        const TreeItem top = m_tree.TopLevelAncestor(selected);
        if (top == m_projectItem) {
            VytvorNavrh(selected, quick);
        } else if (top == m_proposalsItem) {
            if (const auto* navrh = dynamic_cast<const CNavrh*>(m_tree.Data(selected))) ZobrazUlozenyNavrh(*navrh);
        }
    });
}

void CBelvoDoc::OnPrehledCelkem()
{
    if (!m_views.mainForm.MayCloseEditor()) return;
    RunReporting(m_env.ui, kPrehledOperation, "Chyba", [&] { VytvorNavrh(m_projectItem, false); });
}

void CBelvoDoc::VytvorNavrh(TreeItem item, bool quick)
{
    // Only items whose object is a CPrvek are computed. OnPrehledCelkem therefore computes only
    // when the project item's object is one.
    auto* element = dynamic_cast<CPrvek*>(m_tree.Data(item));
    CProjekt* projekt = Projekt();
    if (element == nullptr || projekt == nullptr) return;

    // The path to the item lets the gathered messages name and reach the elements they concern.
    CalcWalk walk = CestaKPolozce(m_tree, item);
    GatheringUi messages(m_env.ui, walk);
    // The messages the user let go to the list, in one table; a double click on one selects its
    // element as a click in the tree does.
    const auto showKept = [&] {
        if (messages.Kept().empty()) return;
        m_env.ui.ShowTable(CalcMessagesTable(messages.Kept(), [this](TreeItem shown) {
            RunReporting(m_env.ui, kPrehledOperation, "Chyba", [&] { VyberPolozku(shown); });
        }));
    };
    std::unique_ptr<CNavrh> navrh;
    try {
        WaitCursor wait(m_env.ui);
        CalcContext context{messages, m_env.settings, m_env.system.NumberSeparators(), &walk};
        navrh = belvo::VytvorNavrh(*element, *projekt, m_cenik.materials, quick, m_splitByGroups,
                                   m_env.system.Now(), context);
    } catch (...) {
        showKept();
        throw;
    }
    showKept();
    m_views.summaries.Open(SummaryRequest{std::move(navrh), Header(), true, false});
}

void CBelvoDoc::ZobrazUlozenyNavrh(const CNavrh& navrh)
{
    // A copy is shown, so the summary window never holds the proposal owned by m_navrhy.
    m_views.summaries.Open(SummaryRequest{std::make_unique<CNavrh>(navrh), Header(), false, true});
}

void CBelvoDoc::UlozNavrhDoProjektu(const CNavrh& navrh)
{
    // The selection is taken before the change so that RecordChange gets the state from before it.
    const TreePath before = SelectionPath();
    m_modified = true;
    auto copy = std::make_unique<CNavrh>(navrh);
    if (m_proposalsItem == kNoTreeItem) m_proposalsItem = InsertProposalsItem();
    copy->VlozDoStromu(m_tree, m_proposalsItem);
    m_navrhy.push_back(std::move(copy));
    m_views.treeView.Redraw();
    RecordChange(kUlozNavrhNazev, before);
}

ProjectHeader CBelvoDoc::Header() const
{
    ProjectHeader header;
    // Without a project the header stays default-constructed.
    if (const CProjekt* projekt = Projekt()) {
        header.name = projekt->Nazev;
        header.author = projekt->Autor;
        header.created = projekt->Vznik;
    }
    return header;
}

// --- Other commands --------------------------------------------------------------------------------

void CBelvoDoc::OnSetup()
{
    RunReporting(m_env.ui, kSetupOperation, "Chyba", [&] { m_views.dialogs.ShowSettings("", m_connection); });
}

void CBelvoDoc::OnKalkulacka()
{
    try {
        m_env.shell.StartCalculator();
    } catch (...) {
        // The calculator is a convenience; a failure to start it is not worth a message.
    }
}

FormHost& CBelvoDoc::Forms()
{
    // Forms() clears the element the host edits and FormsOf sets it. Both return the same host, so
    // the last call decides which element the forms see.
    m_formHost->Edit(nullptr);
    return *m_formHost;
}

FormHost& CBelvoDoc::FormsOf(const CPrvek& element)
{
    m_formHost->Edit(&element);
    return *m_formHost;
}

// The first project is the document's project. This is null only while m_projekty is empty, for
// example after DeleteContents and before NastavStrom.
CProjekt* CBelvoDoc::Projekt() const { return m_projekty.empty() ? nullptr : m_projekty.front().get(); }

}  // namespace belvo
