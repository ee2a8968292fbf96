/*
 * Drives the main window and the document, without user input, to write PNG pictures of wall
 * forms, wall dialogs and each insertable element's form. Walls are found by tree text and
 * selected the way the tree would select them, and each window is grabbed after a short event-loop
 * wait. Dialogs get their own models and are closed unsaved. Each write is attempted even after a
 * failure; the result is false if any write or lookup failed.
 */
#include "gui/forms/form_screenshots.h"

#include <cstdio>
#include <memory>

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "document/belvo_doc.h"
#include "document/element_commands.h"
#include "materials/kusy.h"
#include "gui/forms/form_dialog.h"
#include "gui/main/main_window.h"
#include "walls/okno_form.h"
#include "walls/zed.h"
#include "walls/zed_sokl.h"
#include "walls/zed_sokl_form.h"
#include "walls/zkoseni_form.h"

namespace belvo::gui {

namespace {

// A local event loop runs for the given time, so layouts and paints finish before the grab.
void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Write(QWidget& widget, const QString& directory, const QString& name)
{
    const QString path = QDir(directory).filePath(name);
    // Failures are reported on stderr along with successes rather than stopping the run.
    const bool written = widget.grab().save(path);
    std::fprintf(stderr, "%s %s\n", written ? "wrote" : "could not write", path.toUtf8().constData());
    return written;
}

// A depth-first search: a parent's children are checked in order, each followed by its own
// subtree, so the first match in that order wins.
TreeItem ItemNamed(const ProjectTree& tree, const std::string& text, TreeItem under = kNoTreeItem)
{
    for (TreeItem child : tree.Children(under)) {
        if (tree.Text(child) == text) return child;
        if (const TreeItem found = ItemNamed(tree, text, child); found != kNoTreeItem) return found;
    }
    return kNoTreeItem;
}

// Shows a form model as its dialog over the window, writes it and closes it unsaved.
bool WriteDialog(std::unique_ptr<FormModel> model, QWidget& window, const QString& directory, const QString& name)
{
    FormDialog dialog(std::move(model), &window);
    dialog.show();
    Wait(150);
    const bool written = Write(dialog, directory, name);
    // Rejecting closes the dialog without saving its model.
    dialog.reject();
    return written;
}

OtvorVeZdi WallOf(const CZed& zed) { return OtvorVeZdi{zed.Nazev, zed.Sirka, zed.ObjCislo, zed.Otoceni}; }

}  // namespace

bool WriteWallScreenshots(MainWindow& window, CBelvoDoc& doc, const std::vector<std::string>& walls,
                          const QString& directory)
{
    bool ok = true;
    std::vector<CZed*> shown;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const TreeItem item = ItemNamed(doc.Tree(), walls[i]);
        auto* zed = item == kNoTreeItem ? nullptr : dynamic_cast<CZed*>(doc.Tree().Data(item));
        if (zed == nullptr) {
            std::fprintf(stderr, "no wall named %s\n", walls[i].c_str());
            ok = false;
            continue;
        }
        const TreeItem previous = doc.Tree().Selected();
        doc.Tree().Select(item);
        // ZmenaVyberu is called with the new and previous item, the way a user's selection change
        // is handled, so the wall's form is shown.
        doc.ZmenaVyberu(item, previous);
        Wait(200);
        // Write comes first in the expression, so every picture is attempted even after one has
        // failed.
        ok = Write(window, directory, QStringLiteral("wall-form-%1.png").arg(i + 1)) && ok;
        shown.push_back(zed);
    }
    // Without any wall found there is no first wall for the plinth dialog.
    if (shown.empty()) return false;

    FormHost& host = doc.Forms();
    for (CZed* zed : shown) {
        if (zed->Okna.empty()) continue;
        ok = WriteDialog(std::make_unique<OknoForm>(*zed->Okna.front(), zed->Delka, zed->Vyska, WallOf(*zed), host),
                         window, directory, "opening-dialog.png") &&
             ok;
        // Only the first of the walls with an opening is pictured.
        break;
    }
    for (CZed* zed : shown) {
        if (zed->Zkoseni.empty()) continue;
        ok = WriteDialog(std::make_unique<ZkoseniForm>(*zed->Zkoseni.front(), zed->Delka, zed->Vyska, CCislo(2), host),
                         window, directory, "slant-dialog.png") &&
             ok;
        break;
    }
    // A new bottom section of the first wall, as "přidat" offers it.
    CZedSokl section;
    section.Nazev = "Sokl";
    section.Volby = kSoklVolbyPrvni;
    section.SirkaModul = shown.front()->Sirka;
    // The plinth section is built here with the first wall's width, then shown at index 0.
    ok = WriteDialog(std::make_unique<ZedSoklForm>(section, 0, host), window, directory, "plinth-dialog.png") && ok;
    return ok;
}

bool WriteElementScreenshots(MainWindow& window, CBelvoDoc& doc, const QString& directory)
{
    bool ok = true;
    const auto select = [&doc](TreeItem item) {
        const TreeItem previous = doc.Tree().Selected();
        doc.Tree().Select(item);
        doc.ZmenaVyberu(item, previous);
        Wait(100);
    };
    for (const InsertCommandInfo& info : InsertCommands()) {
        // Groups and walls are skipped; every other insert command gets one picture.
        if (info.command == InsertCommand::Skupina || info.command == InsertCommand::Zed) continue;
        // Each insert starts with the project item selected, so InsertEnabled and Insert see the
        // same selection for every command.
        select(doc.ProjectItem());
        if (!InsertEnabled(doc, info.command)) {
            std::fprintf(stderr, "the price list has nothing for %s\n", info.actionKey);
            continue;
        }
        Insert(doc, info.command);
        Wait(200);
        // The "insert-" prefix is dropped, so a key "insert-bricks" names the file
        // element-bricks.png.
        const QString kind = QString::fromLatin1(info.actionKey).remove(QStringLiteral("insert-"));
        ok = Write(window, directory, QStringLiteral("element-%1.png").arg(kind)) && ok;
    }

    // Lintel pieces live only in projects of older programs: one under the first wall.
    for (TreeItem group : doc.Tree().Children(doc.ProjectItem())) {
        for (TreeItem item : doc.Tree().Children(group)) {
            auto* zed = dynamic_cast<CZed*>(doc.Tree().Data(item));
            if (zed == nullptr) continue;
            auto piece = std::make_unique<CKusyPreklady>();
            piece->ZaklObjCislo = zed->ObjCislo;
            piece->ZaklMaterial = zed->MaterialText;
            piece->SirkaZdi = zed->Sirka;
            piece->PocetOtvoru = CCislo(2);
            CKusyPreklady& added = *piece;
            zed->Prvky.push_back(std::move(piece));
            // The piece is added to the wall's elements and to the tree under the wall's item,
            // then selected so its form shows.
            added.VlozDoStromu(doc.Tree(), item);
            select(added.hItem);
            // Returns after the first wall found; later groups and walls are not visited.
            return Write(window, directory, "element-lintel-pieces.png") && ok;
        }
    }
    return ok;
}

}  // namespace belvo::gui
