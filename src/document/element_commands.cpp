/*
 * Implements the commands that change the project tree: inserting a new element of each kind,
 * copying a wall, deleting an element or a saved proposal, and importing an Allplan part list. A
 * constant table, indexed by the InsertCommand enumeration, gives each insert command its menu
 * text, tree picture, needed price-list group and failure operation name. The enabling rules, the
 * undo names and NovyPrvek all read this table. Inserts and the import ask the open editor to
 * close before they change anything; deletes close it without asking. The commands change the
 * container's Prvky list and the ProjectTree together, select the result, open its editor and give
 * RecordChange a name and the earlier selection path for undo.
 */
#include "document/element_commands.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include "catalogue/material_codes.h"
#include "foundation/archive_copy.h"
#include "platform/report_failure.h"
#include "import/allplan_csv.h"
#include "materials/cihly.h"
#include "materials/delka.h"
#include "materials/dlazba.h"
#include "materials/kusy.h"
#include "materials/pasky.h"
#include "materials/strop.h"
#include "materials/tvarovky.h"
#include "document/belvo_doc.h"
#include "model/projekt.h"
#include "model/skupina.h"
#include "platform/system_info.h"
#include "platform/ui.h"
#include "proposal/navrh.h"
#include "walls/zed.h"

namespace belvo {

namespace {

// Entry i must describe command i, because InsertCommandDescription indexes the table by the
// enumerator's value; the static_assert below checks this. DruhPrvku also builds undo names from
// menuText, so each menuText must read as a kind once its '&' is removed.
constexpr std::array<InsertCommandInfo, 21> kInsertCommands{{
    {InsertCommand::Skupina, "insert-group", "S&kupinu",
     1, std::nullopt, "InsertSkupina"},
    {InsertCommand::Zed, "insert-wall", "&Zeď",
     3, kSkupinaCihly, "InsertZed"},
    {InsertCommand::Cihly, "insert-bricks", "cihly",
     CCihly::kObrazek, kSkupinaCihly, "InsertCihly"},
    {InsertCommand::Vencovky, "insert-ring-beams", "věncovky",
     kObrazekVencovky, kSkupinaVencovky, "InsertPreklad"},
    {InsertCommand::ObkladovePasky, "insert-facing-strips", "obkladové pásky",
     CPasky::kObrazek, kSkupinaObkladovePasky, "InsertObkladovaPaska"},
    {InsertCommand::OkrasneTvarovky, "insert-shaped-bricks", "okrasné tvarovky",
     CTvarovky::kObrazek, kSkupinaTvarovky, "InsertTvarovka"},
    {InsertCommand::Trativodky, "insert-drainage", "trativodky (drenážky)",
     kObrazekTrativodky, kSkupinaTrativodky, "InsertTrativodka"},
    {InsertCommand::Dlazby, "insert-paving", "dlažby",
     kObrazekDlazba, kSkupinaDlazby, "InsertDlazba"},
    {InsertCommand::StropniNosniky, "insert-ceiling-beams", "stropní nosníky Dorvik",
     kObrazekStropniNosniky, kSkupinaStropniNosniky, "InsertDorvik"},
    {InsertCommand::StropniVlozky, "insert-ceiling-inserts", "stropní vložky",
     CVelto::kObrazek, kSkupinaStropniVlozky, "InsertVlozka"},
    {InsertCommand::StropniPanely, "insert-ceiling-panels", "keramické stropní panely Karno",
     kObrazekStropniPanely, kSkupinaStropniPanely, "InsertStrop"},
    {InsertCommand::Vyztuze, "insert-reinforcements", "výztuže",
     kObrazekVyztuze, kSkupinaVyztuze, "InsertVýztuže"},
    {InsertCommand::Kotvy, "insert-anchors", "kotvy",
     kObrazekKotvy, kSkupinaKotvy, "InsertKotva"},
    {InsertCommand::Preklady, "insert-lintels", "překlady",
     kObrazekPreklady, kSkupinaPreklady, "InsertPreklad"},
    {InsertCommand::RoletovePreklady, "insert-shutter-lintels", "cihelné roletové překlady",
     kObrazekRoletovePreklady, kSkupinaRoletovePreklady, "InsertRoletovaSchranka"},
    {InsertCommand::Polystyreny, "insert-polystyrene", "polystyreny",
     kObrazekPolystyreny, kSkupinaPolystyreny, "InsertPolyPreklady"},
    {InsertCommand::MaltyAOmitky, "insert-mortars", "malty a omítky",
     kObrazekMalta, kSkupinaMaltyOmitky, "InsertMalta"},
    {InsertCommand::VsechnyPolozky, "insert-any", "všechny ceníkové položky",
     kObrazekVsechnyPolozky, std::nullopt, "InsertCenikKusy"},
    {InsertCommand::Hurdis, "insert-hurdis", "stropní system hurdis",
     CHurdis::kObrazek, kSkupinaHurdis, "InsertHurdis"},
    {InsertCommand::PlotovaStriska, "insert-fence-caps", "plotová stříška",
     kObrazekPlotoveStrisky, kSkupinaPlotoveStrisky, "InsertPlotniStriska"},
    {InsertCommand::SalovaciDesky, "insert-formwork", "šalovací desky",
     kObrazekSalovaciDesky, kSkupinaSalovaciDesky, "InsertSalovaciDeska"},
}};

// Evaluated at compile time. If, for example, the Skupina and Zed rows were swapped, entry 0 would
// hold Zed (value 1) and the build would stop.
constexpr bool TableFollowsEnumeration()
{
    for (std::size_t i = 0; i < kInsertCommands.size(); ++i)
        if (static_cast<std::size_t>(kInsertCommands[i].command) != i) return false;
    return true;
}
static_assert(TableFollowsEnumeration());

// Presets the display name and returns the element as the CPrvek pointer that NovyPrvek returns,
// so one call both names and converts.
template <class T>
std::unique_ptr<CPrvek> Named(std::unique_ptr<T> element, const char* nazev)
{
    element->Nazev = nazev;
    return element;
}

// The wall of a new copy: the construction of `original`, everything else as in a new wall.
std::unique_ptr<CZed> KopieKonstrukce(const CZed& original, const ClassRegistry& classes)
{
    // Because the copy starts as a default-constructed wall, every field that is not copied below
    // keeps the value a new wall has.
    auto zed = std::make_unique<CZed>();
    zed->Sirka = original.Sirka;
    zed->Vyska = original.Vyska;
    zed->MaterialText = original.MaterialText;
    zed->ObjCislo = original.ObjCislo;
    zed->Otoceni = original.Otoceni;
    zed->Skladba = original.Skladba;
    zed->TeplaMalta = original.TeplaMalta;
    zed->ZaklMalta = original.ZaklMalta;
    zed->Omitka = original.Omitka;
    zed->Rohy = original.Rohy;
    zed->SarePerlit = original.SarePerlit;
    zed->Sokl = original.Sokl;
    zed->SoklStarySirka = original.SoklStarySirka;
    zed->SoklStaryText = original.SoklStaryText;
    zed->SoklStaryObjCislo = original.SoklStaryObjCislo;
    zed->SoklStaryOtoceni = original.SoklStaryOtoceni;
    // Each plinth section is copied through the archive using the class registry, so the new wall
    // gets separate section objects instead of pointers to the original's.
    for (const auto& sokl : original.Sokly) zed->Sokly.push_back(CopyThroughArchive(*sokl, &classes));
    return zed;
}

// A container element paired with the tree item that shows it.
struct Kontejner {
    CPrvek& prvek;
    TreeItem item;
};

// The element that takes a new one: the container of the selection, or the project when nothing
// in the project is selected.
Kontejner KontejnerVyberu(CBelvoDoc& doc)
{
    const ProjectTree& tree = doc.Tree();
    // Climbs from the selection to the nearest project or group item.
    const TreeItem item = NajdiKontejner(tree, tree.Selected());
    // When the found item holds no CPrvek, the document's project takes the new element; a
    // document with no project is a logic error.
    if (auto* container = dynamic_cast<CPrvek*>(tree.Data(item))) return {*container, item};
    CProjekt* projekt = doc.Projekt();
    if (projekt == nullptr) throw std::logic_error("the document holds no project");
    return {*projekt, doc.ProjectItem()};
}

// The insert procedure shared by every insert command and the copy of a wall; `name` names the
// change for undo.
void VlozPrvek(CBelvoDoc& doc, const char* operation, const std::string& name,
               const std::function<std::unique_ptr<CPrvek>()>& make)
{
    // The flag is set before the editor is asked, so even a refused close leaves the document
    // marked modified.
    doc.SetModifiedFlag();
    const DocumentViews& views = doc.Views();
    if (!views.mainForm.MayCloseEditor()) return;
    // Taken before any change, so undo can restore the selection that was current before the
    // insert.
    const TreePath before = doc.SelectionPath();
    // RunReporting reports any exception raised inside under the operation name and the title
    // "Chyba". The statements after it still run.
    RunReporting(doc.GetUi(), operation, "Chyba", [&] {
        ProjectTree& tree = doc.Tree();
        const auto [container, containerItem] = KontejnerVyberu(doc);

        std::unique_ptr<CPrvek> element = make();
        // The reference is taken before the move. The heap object stays where it is inside the
        // container's list, so the reference remains valid.
        CPrvek& added = *element;
        // From here the container owns the element, even if the tree insert below fails.
        container.Prvky.push_back(std::move(element));
        const TreeItem item = added.VlozDoStromu(tree, containerItem);
        // With no tree item, the element stays in the container unselected and no editor opens.
        // The change is still recorded below.
        if (item == kNoTreeItem) return;
        views.treeView.Redraw();
        tree.Select(item);
        added.hItem = item;
        views.mainForm.OpenEditor(added);
    });
    // Also after a failure, which may have left the element in the project without its item.
    doc.RecordChange(name, before);
}

// The kind of element a tree picture shows, as the insert commands name it ("zeď", "skupinu").
std::string DruhPrvku(int picture)
{
    // Picture 0 belongs to the project, which no insert command makes.
    if (picture == 0) return "projekt";
    // The first table entry with this picture wins. The '&' is removed and the first character
    // lowered only when it is an ASCII capital: "S&kupinu" gives "skupinu" and "&Zeď" gives "zeď";
    // a multi-byte first letter stays unchanged.
    for (const InsertCommandInfo& info : kInsertCommands) {
        if (info.picture != picture) continue;
        std::string text;
        for (const char* c = info.menuText; *c != '\0'; ++c)
            if (*c != '&') text += *c;
        if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
        return text;
    }
    // Empty for a picture that no command makes; ZmenaPrvkuNazev then falls back to kZmenaPrvku.
    return {};
}

}  // namespace

std::span<const InsertCommandInfo> InsertCommands() { return kInsertCommands; }

const InsertCommandInfo& InsertCommandDescription(InsertCommand command)
{
    // at() throws std::out_of_range for a value outside the table's 21 entries.
    return kInsertCommands.at(static_cast<std::size_t>(command));
}

std::unique_ptr<CPrvek> NovyPrvek(InsertCommand command, const std::string& pametNosniku)
{
    // Several kinds share one class (CKusy, CDelka, CDlazba) and differ only in the price-list
    // group and tree picture passed to the constructor. These are the same constants that the
    // command's table row names.
    switch (command) {
    case InsertCommand::Skupina: return std::make_unique<CSkupina>();
    case InsertCommand::Zed: return std::make_unique<CZed>();
    case InsertCommand::Cihly: return Named(std::make_unique<CCihly>(), "Cihly");
    case InsertCommand::Vencovky:
        return Named(std::make_unique<CDelka>(kSkupinaVencovky, kObrazekVencovky), "Věncovky");
    case InsertCommand::ObkladovePasky: return std::make_unique<CPasky>();
    case InsertCommand::OkrasneTvarovky: return std::make_unique<CTvarovky>();
    case InsertCommand::Trativodky:
        return Named(std::make_unique<CDelka>(kSkupinaTrativodky, kObrazekTrativodky), "Trativodky");
    case InsertCommand::Dlazby: return std::make_unique<CDlazba>(kSkupinaDlazby, kObrazekDlazba);
    case InsertCommand::StropniNosniky: {
        auto nosniky = std::make_unique<CKusy>(kSkupinaStropniNosniky, kObrazekStropniNosniky);
        // Only the ceiling beams start with a material text, the value the caller read from the
        // document's memory.
        nosniky->MaterialText = pametNosniku;
        return Named(std::move(nosniky), "Keramické stropní nosníky");
    }
    case InsertCommand::StropniVlozky: return std::make_unique<CVelto>();
    case InsertCommand::StropniPanely:
        return Named(std::make_unique<CKusy>(kSkupinaStropniPanely, kObrazekStropniPanely),
                     "Keramické stropní panely");
    case InsertCommand::Vyztuze: return Named(std::make_unique<CKusy>(kSkupinaVyztuze, kObrazekVyztuze), "Výztuže");
    case InsertCommand::Kotvy: return Named(std::make_unique<CKusy>(kSkupinaKotvy, kObrazekKotvy), "Kotvy");
    case InsertCommand::Preklady:
        return Named(std::make_unique<CKusy>(kSkupinaPreklady, kObrazekPreklady), "Překlady");
    case InsertCommand::RoletovePreklady:
        return Named(std::make_unique<CKusy>(kSkupinaRoletovePreklady, kObrazekRoletovePreklady),
                     "Roletové překlady");
    case InsertCommand::Polystyreny:
        return Named(std::make_unique<CDelka>(kSkupinaPolystyreny, kObrazekPolystyreny), "Polystyrény");
    case InsertCommand::MaltyAOmitky:
        return Named(std::make_unique<CKusy>(kSkupinaMaltyOmitky, kObrazekMalta), "Tepelně izolační směs");
    // Group 0 and no preset name; the table row for this command needs no group.
    case InsertCommand::VsechnyPolozky: return std::make_unique<CKusy>(0, kObrazekVsechnyPolozky);
    case InsertCommand::Hurdis: return std::make_unique<CHurdis>();
    case InsertCommand::PlotovaStriska:
        return Named(std::make_unique<CDelka>(kSkupinaPlotoveStrisky, kObrazekPlotoveStrisky), "Plotová stříška");
    case InsertCommand::SalovaciDesky:
        return Named(std::make_unique<CDlazba>(kSkupinaSalovaciDesky, kObrazekSalovaciDesky), "Šalovací desky");
    }
    // Reached only by a value that is none of the enumerators.
    throw std::invalid_argument("unknown insert command");
}

TreeItem NajdiKontejner(const ProjectTree& tree, TreeItem selected)
{
    TreeItem item = selected;
    while (tree.Exists(item) && tree.Picture(item) > 1) item = tree.Parent(item);
    return item;
}

bool VybranoVProjektu(const CBelvoDoc& doc)
{
    const ProjectTree& tree = doc.Tree();
    const TreeItem selected = tree.Selected();
    // All four must hold: a non-empty price list, a selection, a project item, and the selection's
    // top-level ancestor being that project item. The last one excludes everything under the
    // proposals.
    return !doc.Cenik().materials.empty() && selected != kNoTreeItem &&
           doc.ProjectItem() != kNoTreeItem && tree.TopLevelAncestor(selected) == doc.ProjectItem();
}

bool InsertEnabled(const CBelvoDoc& doc, InsertCommand command)
{
    const InsertCommandInfo& info = InsertCommandDescription(command);
    // A command without a group (skupina empty) needs only the selection rule.
    return VybranoVProjektu(doc) && (!info.skupina || doc.Cenik().materials.HasGroup(*info.skupina));
}

std::string VlozeniNazev(InsertCommand command)
{
    return "vložit " + DruhPrvku(InsertCommandDescription(command).picture);
}

std::string ZmenaPrvkuNazev(const CPrvek& element)
{
    const std::string kind = DruhPrvku(element.TreePicture());
    return kind.empty() ? std::string(kZmenaPrvku) : "změnit " + kind;
}

void Insert(CBelvoDoc& doc, InsertCommand command)
{
    // Read once, before the insert starts, and captured so the factory builds the beams from this
    // value.
    const std::string pametNosniku = doc.PametNosniku();
    VlozPrvek(doc, InsertCommandDescription(command).operation, VlozeniNazev(command),
              [&] { return NovyPrvek(command, pametNosniku); });
}

bool KopieZdiEnabled(const CBelvoDoc& doc)
{
    // Picture 3 is the wall's picture, as its table row gives. InsertEnabled also checks that the
    // wall's price-list group exists.
    return InsertEnabled(doc, InsertCommand::Zed) && doc.Tree().Picture(doc.Tree().Selected()) == 3;
}

void KopieZdi(CBelvoDoc& doc)
{
    VlozPrvek(doc, InsertCommandDescription(InsertCommand::Zed).operation, kKopieZdiNazev,
              [&]() -> std::unique_ptr<CPrvek> {
        // Read when the element is made, after the editor has closed and KontejnerVyberu has
        // chosen the wall's container. Anything other than a wall throws; VlozPrvek reports the
        // failure and still records the change.
        const auto* original = dynamic_cast<const CZed*>(doc.Tree().Data(doc.Tree().Selected()));
        if (original == nullptr) throw std::logic_error("the selected item is no wall");
        return KopieKonstrukce(*original, doc.Classes());
    });
}

bool ZrusitEnabled(const CBelvoDoc& doc)
{
    const ProjectTree& tree = doc.Tree();
    const TreeItem selected = tree.Selected();
    // The CProjekt check also refuses a project item other than the document's own.
    return selected != kNoTreeItem && selected != doc.ProjectItem() && selected != doc.ProposalsItem() &&
           dynamic_cast<const CProjekt*>(tree.Data(selected)) == nullptr;
}

namespace {

void ZrusitPrvekProjektu(CBelvoDoc& doc, TreeItem selected)
{
    ProjectTree& tree = doc.Tree();
    const DocumentViews& views = doc.Views();
    Ui& ui = doc.GetUi();

    const TreeItem parentItem = tree.Parent(selected);
    auto* parent = dynamic_cast<CPrvek*>(tree.Data(parentItem));
    const auto* element = dynamic_cast<const CPrvek*>(tree.Data(selected));
    std::vector<std::unique_ptr<CPrvek>>::iterator found;
    // The delete goes ahead only when the element's owning pointer is found among its parent's
    // Prvky. found is assigned only after parent and element are both known to be non-null.
    const bool known = parent != nullptr && element != nullptr &&
                       (found = std::find_if(parent->Prvky.begin(), parent->Prvky.end(),
                                             [&](const auto& child) { return child.get() == element; })) !=
                           parent->Prvky.end();
    if (known) {
        if (ui.Message("zrušit položku \"" + tree.Text(selected) + "\" a všechny podpoložky\nbez náhrady",
                       "? Smazat ?", MessageIcon::Question, MessageButtons::YesNo) != Answer::Yes)
            return;
        // The open editor may show the element or one of its descendants.
        views.mainForm.CloseEditor();
        // The tree item is removed first. The owning pointer is then moved out and erased from the
        // list, so the element and its subtree are destroyed only after they have left both.
        tree.Delete(selected);
        std::unique_ptr<CPrvek> removed = std::move(*found);
        parent->Prvky.erase(found);
        removed.reset();
        // Set again once the delete has actually happened.
        doc.SetModifiedFlag();
    } else {
        // An item whose object cannot be found in its parent changes nothing, but the redraw and
        // the parent selection below still run.
        ui.Message("nelze najít údaj určený ke smazání", "Error", MessageIcon::Error);
    }
    // Reached whether or not the delete happened. A declined confirmation returns before this
    // point and leaves the selection as it was.
    views.treeView.Redraw();
    tree.Select(parentItem);
    // The parent may be the project, which is also a CPrvek, so its editor opens as well.
    if (parent != nullptr) views.mainForm.OpenEditor(*parent);
}

void ZrusitNavrh(CBelvoDoc& doc, TreeItem selected, std::vector<std::unique_ptr<CNavrh>>& navrhy)
{
    ProjectTree& tree = doc.Tree();
    const DocumentViews& views = doc.Views();
    const auto* navrh = dynamic_cast<const CNavrh*>(tree.Data(selected));
    // Looked up by pointer among the document's saved proposals. An item that is not a proposal,
    // or not in the list, is ignored without a message.
    const auto found = std::find_if(navrhy.begin(), navrhy.end(),
                                    [&](const auto& saved) { return saved.get() == navrh; });
    if (navrh == nullptr || found == navrhy.end()) return;
    if (doc.GetUi().Message("zrušit návrh \"" + navrh->Nazev + "\"\nbez náhrady", "? Smazat ?",
                            MessageIcon::Question, MessageButtons::YesNo) != Answer::Yes)
        return;
    // Its page may be open.
    views.mainForm.CloseEditor();
    tree.Delete(selected);
    // Erasing the owning pointer destroys the proposal, after its tree item is already gone.
    navrhy.erase(found);
    views.treeView.Redraw();
    // The proposals item is selected, and the project's editor opens in place of the deleted
    // proposal's page.
    tree.Select(doc.ProposalsItem());
    if (CProjekt* projekt = doc.Projekt()) views.mainForm.OpenEditor(*projekt);
}

}  // namespace

void ZrusitPrvek(CBelvoDoc& doc)
{
    // Marked modified before anything is checked, so a disabled or declined delete also leaves the
    // flag set.
    doc.SetModifiedFlag();
    const TreePath before = doc.SelectionPath();
    const char* name = kZrusitPrvekNazev;
    try {
        const ProjectTree& tree = doc.Tree();
        const TreeItem selected = tree.Selected();
        // This return leaves from inside the try block, which skips RecordChange below.
        if (!ZrusitEnabled(doc)) return;
        const TreeItem top = tree.TopLevelAncestor(selected);
        // The top-level ancestor chooses the branch. A selection under neither top item is left
        // untouched.
        if (top == doc.ProjectItem()) {
            ZrusitPrvekProjektu(doc, selected);
        } else if (top == doc.ProposalsItem()) {
            name = kZrusitNavrhNazev;
            ZrusitNavrh(doc, selected, doc.Navrhy());
        }
    } catch (...) {
        // Deleting stops where it failed; the tree and the lists keep what they reached.
    }
    // Declined, nothing changed and nothing is recorded.
    doc.RecordChange(name, before);
}

bool ImportAllplanEnabled(const CBelvoDoc& doc) { return VybranoVProjektu(doc); }

void ImportAllplan(CBelvoDoc& doc)
{
    const DocumentViews& views = doc.Views();
    Ui& ui = doc.GetUi();
    // Asked before the file dialog, so the editor's fields are saved before the project changes.
    if (!views.mainForm.MayCloseEditor()) return;
    const std::optional<std::string> path = ui.OpenFileName("Allplan (csv)", kAllplanFilter, "");
    // A cancelled dialog changes nothing.
    if (!path) return;
    const TreePath before = doc.SelectionPath();
    try {
        AllplanImport imported;
        {
            // The wait cursor lasts only while the file is read, not while the editor or the
            // report window opens afterwards.
            WaitCursor wait(ui);
            // Matches the file's lines against the price list's materials and reads numbers with
            // the system's separators. A failure here throws before the document is touched.
            imported = ImportujAllplan(*path, doc.Cenik().materials, doc.System().NumberSeparators());
        }
        ProjectTree& tree = doc.Tree();
        const auto [container, containerItem] = KontejnerVyberu(doc);

        // The reference is taken before the group is moved into the container.
        CSkupina& skupina = *imported.skupina;
        container.Prvky.push_back(std::move(imported.skupina));
        // Marked modified only after the file has been read, so an unreadable file leaves the flag
        // as it was.
        doc.SetModifiedFlag();
        skupina.VlozDoStromu(tree, containerItem);
        views.treeView.Redraw();
        tree.Select(skupina.hItem);
        // Recorded before the editor opens, with the selection path from before the import.
        doc.RecordChange(kImportAllplanNazev, before);
        views.mainForm.OpenEditor(skupina);
        // The report window opens only when some lines matched nothing.
        if (!imported.nezpracovane.empty()) views.dialogs.ShowImportReport(imported.nezpracovane);
    } catch (const std::exception& failure) {
        // A failure is reported with the exception's own message, and no change is recorded.
        ReportOwnMessage(ui, failure);
    }
}

}  // namespace belvo
