// The commands of the main window: their menus, toolbars, shortcuts and what each runs. Which
// command is enabled when is the document's rule (UpdateCommands asks it).
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/recent_files.h"
#include "document/belvo_doc.h"
#include "gui/help.h"
#include "gui/icons.h"
#include "gui/main/main_form.h"
#include "gui/main/main_window.h"
#include "gui/main/project_tree_view.h"
#include "gui/summary/summary_window_list.h"
#include "gui/qt_text.h"
#include "model/element.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "settings/version.h"

namespace belvo::gui {

namespace {

// A toolbar button's tip: the command's text without its mnemonic and ellipsis.
QString TipOf(const QString& text) { return QString(text).remove('&').remove("...").trimmed(); }

}  // namespace

// An empty change gives the bare "&Zpět"; a change named X gives "&Zpět: X". The mnemonic stays on
// Z either way.
QString UndoText(const std::string& change) { return change.empty() ? "&Zpět" : "&Zpět: " + Qs(change); }

// Same rule as UndoText with the mnemonic on n: "Z&novu" or "Z&novu: X".
QString RedoText(const std::string& change) { return change.empty() ? "Z&novu" : "Z&novu: " + Qs(change); }

// Makes an action owned by the window and files it in m_actions under key, where the menus and
// toolbars look it up. It returns the action so the caller can add a shortcut or make it
// checkable. A second command with the same key replaces the map entry.
QAction* MainWindow::AddCommand(const std::string& key, const QString& text, const QIcon& icon,
                                std::function<void()> run)
{
    auto* action = new QAction(icon, text, this);
    // The tip drops the & and the ellipsis: "&Otevřít..." becomes "Otevřít".
    action->setToolTip(TipOf(text));
    action->setStatusTip(TipOf(text));
    // The command body is moved into the lambda and passed to the window's Run, never called by
    // the signal directly.
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] { Run(run); });
    m_actions[key] = action;
    return action;
}

void MainWindow::CreateCommands()
{
    // The lambdas below capture the document by reference, so it has to outlive these actions;
    // DesktopSession destroys the window before the document.
    CBelvoDoc& doc = *m_doc;

    // "&Soubor". A file opened or saved under a new name joins the recently used files. (New and
    // open ask the summary windows about unsaved edits themselves.)
    const auto file = [this](bool (CBelvoDoc::*command)()) {
        // Wraps a document file command given as a member pointer. Only a true result adds the
        // current file to the recently used files.
        return [this, command] {
            if ((m_doc->*command)()) RememberCurrentFile();
        };
    };
    AddCommand("new", "&Nový", ActionIcon("new"), file(&CBelvoDoc::OnFileNew))->setShortcut(QKeySequence::New);
    AddCommand("open", "&Otevřít...", ActionIcon("open"), file(&CBelvoDoc::OnFileOpen))->setShortcut(QKeySequence::Open);
    AddCommand("save", "&Uložit", ActionIcon("save"), file(&CBelvoDoc::OnFileSave))->setShortcut(QKeySequence::Save);
    AddCommand("save-as", "Uložit &jako...", QIcon(), file(&CBelvoDoc::OnFileSaveAs))->setShortcut(QKeySequence::SaveAs);
    AddCommand("exit", "&Konec", QIcon(), [this] { close(); })->setShortcut(QKeySequence::Quit);
    // kRecentFilesCount actions are made up front with no text, keyed "recent-1" upward. Each
    // opens whatever path its data holds at the moment it is triggered.
    for (std::size_t i = 0; i < kRecentFilesCount; ++i) {
        QAction* recent = new QAction(this);
        connect(recent, &QAction::triggered, this, [this, recent] { OpenProject(Us(recent->data().toString())); });
        m_actions["recent-" + std::to_string(i + 1)] = recent;
        m_recentActions.push_back(recent);
    }

    // "&Úpravy": the document's undo and redo; their texts name the change (UpdateCommands). In a
    // text field the keys undo the typing, as the field's own.
    AddCommand("undo", UndoText(""), QIcon(), [&doc] { doc.OnEditUndo(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Ctrl+Y is given explicitly rather than through the platform's standard redo sequence.
    AddCommand("redo", RedoText(""), QIcon(), [&doc] { doc.OnEditRedo(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));

    // The element commands.
    for (const InsertCommandInfo& info : InsertCommands()) {
        // The command is copied into the lambda by value, because info lives in the list being
        // iterated.
        const InsertCommand command = info.command;
        QAction* action = AddCommand(info.actionKey, Qs(info.menuText), TreeIcon(info.picture),
                                     [&doc, command] { Insert(doc, command); });
        // Each insert action can also be found by its InsertCommand, not only by its key.
        m_insertActions[command] = action;
    }
    AddCommand("wall-copy", "Kopie vybrané zdi", ActionIcon("wall-copy"), [&doc] { KopieZdi(doc); });
    QAction* remove = AddCommand("delete", "Zrušit prvek", ActionIcon("delete"), [&doc] { ZrusitPrvek(doc); });
    // Delete acts on the tree only: in a form it deletes text.
    remove->setShortcut(QKeySequence::Delete);
    // WidgetWithChildrenShortcut limits Delete to the tree and its children. The action must also
    // be added to m_treeView, or the shortcut would have no widget to fire in.
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_treeView->addAction(remove);

    // "&Zobrazit"
    AddCommand("proposal-selection", "Zobrazit požadovaný materiál - výběr", ActionIcon("proposal-selection"),
               [&doc] { doc.OnPrehledVyber(false); });
    // Both selection views call OnPrehledVyber; only the quick one passes true.
    AddCommand("proposal-quick", "Zrychleně požadovaný materiál - výběr", ActionIcon("proposal-quick"),
               [&doc] { doc.OnPrehledVyber(true); });
    AddCommand("proposal-whole", "Zobrazit požadovaný materiál - celkem", ActionIcon("proposal-whole"),
               [&doc] { doc.OnPrehledCelkem(); });
    // Qt toggles the checked state of a checkable action before it emits triggered.
    AddCommand("split-groups", "Členit návrh po skupinách", QIcon(), [&doc] { doc.OnClenitPoSkupinach(); })
        ->setCheckable(true);
    AddCommand("pricelist", "Zobrazit ceník - materiál", ActionIcon("pricelist"), [&doc] { doc.OnZobrazCenik(); });

    // The price list.
    AddCommand("pricelist-change", "Změna ceníku ...", QIcon(), [&doc] { doc.OnZmenaCeniku(); });
    AddCommand("pricelist-load", "&Načíst ze souboru ...", QIcon(), [&doc] { doc.OnNactiZeSouboru(); });
    AddCommand("pricelist-save", "&Uložit do souboru ...", QIcon(), [&doc] { doc.OnUlozCenik(); });
    AddCommand("pricelist-database", "Načíst z &databáze ...", QIcon(), [&doc] { doc.OnNactiZDatabaze(); });
    AddCommand("pricelist-web", "Načíst z internetu", QIcon(), [&doc] { doc.OnNactiZInternetu(); });
    AddCommand("pricelist-webtest", "Test z internetu", QIcon(), [&doc] { doc.OnTestZInternetu(); });
    AddCommand("allplan", "Allplan (csv)", QIcon(), [&doc] { ImportAllplan(doc); });

    // Tools and help.
    AddCommand("settings", "&Nastaveni", QIcon(), [&doc] { doc.OnSetup(); });
    AddCommand("calculator", "K&alkulačka", ActionIcon("calculator"), [&doc] { doc.OnKalkulacka(); });
    // While HelpKey is installed on the application, it accepts the ShortcutOverride for this key,
    // so F1 does not fire this shortcut. The command still serves the menu and the toolbar.
    AddCommand("help", "Nápověda", ActionIcon("help"), [this] { ShowHelp(); })->setShortcut(QKeySequence::HelpContents);
    AddCommand("about", "&ó Belvo ...", ActionIcon("about"), [this] { ShowAbout(); });
}

void MainWindow::CreateMenus()
{
    // Fills a menu from keys in order, with an empty key standing for a separator. at() throws
    // std::out_of_range for a key that CreateCommands never registered, so the commands must exist
    // before the menus.
    const auto add = [this](QMenu* menu, std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            if (std::string_view(key).empty())
                menu->addSeparator();
            else
                menu->addAction(m_actions.at(key));
        }
    };
    m_fileMenu = menuBar()->addMenu("&Soubor");
    // The trailing empty key puts a separator before the recent files.
    add(m_fileMenu, {"new", "open", "save", "save-as", ""});
    for (QAction* recent : m_recentActions) m_fileMenu->addAction(recent);
    // The separator after the recent files is kept in m_recentSeparator so it can be reached after
    // the menu is built.
    m_recentSeparator = m_fileMenu->addSeparator();
    add(m_fileMenu, {"exit"});

    QMenu* edit = menuBar()->addMenu("Úpr&avy");
    add(edit, {"undo", "redo"});

    QMenu* insert = menuBar()->addMenu("&Vložit");
    // Keys beginning with "insert-" are the action keys from InsertCommands; a key that list lacks
    // throws here.
    add(insert, {"insert-group", "", "insert-wall", "wall-copy", "", "insert-bricks", "insert-ring-beams",
                 "insert-facing-strips", "", "insert-ceiling-beams", "insert-ceiling-inserts", "insert-ceiling-panels",
                 "insert-reinforcements", "insert-anchors", "", "insert-shaped-bricks", "insert-drainage",
                 "insert-paving", "", "insert-lintels", "insert-shutter-lintels", "insert-polystyrene", "",
                 "insert-mortars", "", "insert-any", "", "delete"});
    // The three commands of the second toolbar have a menu of their own, so the keyboard reaches them.
    QMenu* other = menuBar()->addMenu("&Ostatní materiál");
    add(other, {"insert-hurdis", "insert-fence-caps", "insert-formwork"});

    QMenu* view = menuBar()->addMenu("&Zobrazit");
    add(view, {"proposal-selection", "proposal-quick", "proposal-whole", "split-groups", "", "pricelist", ""});
    // Kept for CreateToolBars, which appends the toolbar toggles to this menu, so CreateMenus must
    // run first.
    m_viewMenu = view;

    QMenu* priceList = menuBar()->addMenu("&Ceník");
    add(priceList, {"pricelist-change", "", "pricelist-load", "pricelist-save", "", "pricelist-database", "",
                    "pricelist-web", "pricelist-webtest"});
    QMenu* import = menuBar()->addMenu("&Import");
    add(import, {"allplan"});
    QMenu* tools = menuBar()->addMenu("&Nástroje");
    add(tools, {"settings", "calculator"});
    QMenu* help = menuBar()->addMenu("Ná&pověda");
    add(help, {"help", "", "about"});

    // The enabling follows the selection; a menu shows the state of the moment it opens.
    for (QMenu* menu : {m_fileMenu, edit, insert, other, view, priceList, import, tools, help})
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateCommands);
}

void MainWindow::CreateToolBars()
{
    // Uses the same key scheme as the menus: an empty key is a separator and an unknown key
    // throws.
    const auto add = [this](QToolBar* bar, std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            if (std::string_view(key).empty())
                bar->addSeparator();
            else
                bar->addAction(m_actions.at(key));
        }
    };
    m_mainToolBar = addToolBar("Panel nástrojů");
    // Object names let QMainWindow's saveState and restoreState tell the two toolbars apart.
    m_mainToolBar->setObjectName("mainToolBar");
    add(m_mainToolBar,
        {"new", "open", "save", "", "pricelist", "proposal-quick", "proposal-selection", "", "insert-group", "",
         "insert-wall", "wall-copy", "", "insert-bricks", "insert-ring-beams", "insert-facing-strips", "",
         "insert-ceiling-beams", "insert-ceiling-inserts", "insert-ceiling-panels", "insert-reinforcements",
         "insert-anchors", "", "insert-shaped-bricks", "insert-drainage", "insert-paving", "", "insert-lintels",
         "insert-shutter-lintels", "insert-polystyrene", "", "insert-mortars", "", "insert-any", "", "help", "about",
         "", "calculator", "", "delete"});
    m_secondToolBar = addToolBar("Ostatní materiál");
    m_secondToolBar->setObjectName("secondToolBar");
    add(m_secondToolBar, {"proposal-whole", "insert-hurdis", "insert-fence-caps", "insert-formwork"});
    for (QToolBar* bar : {m_mainToolBar, m_secondToolBar}) {
        bar->setIconSize(QSize(20, 20));
        // The accessible name repeats the toolbar's title, for example "Panel nástrojů" for the
        // main one.
        bar->setAccessibleName(bar->windowTitle());
    }
    // The toolbars' own show/hide actions get Czech texts with mnemonics. They are appended to the
    // view menu after its trailing separator.
    QAction* mainBar = m_mainToolBar->toggleViewAction();
    mainBar->setText("&Panel nástrojů");
    QAction* secondBar = m_secondToolBar->toggleViewAction();
    secondBar->setText("&Druhý panel nástrojů");
    m_viewMenu->addAction(mainBar);
    m_viewMenu->addAction(secondBar);
}

void MainWindow::ShowAbout()
{
    // The dialog lives on the stack and exec blocks until OK or close. The label, layouts and
    // buttons are parented to it and go with it.
    QDialog about(this);
    about.setWindowTitle("O Belvo");
    // With this property, F1 inside the dialog leads HelpTopicOf to the about section.
    SetHelpTopic(about, kAboutTopic);
    auto* layout = new QVBoxLayout(&about);
    auto* row = new QHBoxLayout();
    auto* picture = new QLabel(&about);
    picture->setPixmap(ProgramIcon().pixmap(64, 64));
    row->addWidget(picture);
    auto* text = new QLabel(QStringLiteral("Belvo Version ") + Qs(std::string(kVersionText)), &about);
    // The accessible name carries the label's full text, version included.
    text->setAccessibleName(text->text());
    row->addWidget(text, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
    connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    layout->addWidget(buttons);
    about.exec();
}

void MainWindow::ShowHelp()
{
    // The command of the menu and the toolbar: at the section of the part of the window last in
    // the focus (F1 itself goes through the application's HelpKey).
    const QWidget* focus = QApplication::focusWidget();
    // With no widget in the focus, the main window itself is passed, so HelpTopicOf always has a
    // widget to start climbing from.
    OpenManual(m_env.shell, m_env.ui, HelpTopicOf(focus != nullptr ? focus : this));
}

}  // namespace belvo::gui
