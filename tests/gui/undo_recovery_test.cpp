// The menu "Úpravy" of the main window on the demo house: undo and redo say what they take back,
// are enabled only when there is something, work with Ctrl+Z and Ctrl+Y from the tree, and the
// tree, its selection and the form follow; typing not yet saved is the first thing undone. The
// offer of a recovery copy at the start of the real program, and the lock files by which runs
// tell whether a copy's run is alive.
#include <filesystem>
#include <fstream>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "app/persistent_classes.h"
#include "document/element_commands.h"
#include "document/recovery_copy.h"
#include "gui/desktop_fixture.h"
#include "gui/forms/form_view.h"
#include "gui/modal_dialogs.h"
#include "gui/qt_ui.h"
#include "model/projekt_form.h"
#include "model/skupina.h"
#include "model/skupina_form.h"
#include "platform/qt/qt_recovery_place.h"
#include "support/recovery_doubles.h"
#include "support/temp_dir.h"

namespace belvo::gui::test {
namespace {

namespace fs = std::filesystem;

QMenu* MenuNamed(QMenuBar& bar, const QString& text)
{
    for (QAction* entry : bar.actions())
        if (entry->text() == text) return entry->menu();
    return nullptr;
}

std::size_t CountItems(const ProjectTree& tree, TreeItem parent = kNoTreeItem)
{
    std::size_t count = 0;
    for (TreeItem child : tree.Children(parent)) count += 1 + CountItems(tree, child);
    return count;
}

TEST_F(DesktopTest, UndoAndRedoNameTheChangeAndFollowItWithTheTreeAndTheForm)
{
    Start();
    QMenu* edit = MenuNamed(*Window().menuBar(), "Úpr&avy");
    ASSERT_NE(edit, nullptr);
    QAction* undo = Window().Action("undo");
    QAction* redo = Window().Action("redo");
    EXPECT_EQ(edit->actions(), (QList<QAction*>{undo, redo}));
    EXPECT_EQ(undo->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(redo->shortcut(), QKeySequence("Ctrl+Y"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->text(), "&Zpět");

    const TreeItem group = ItemNamed("Přízemí");
    Click(group);
    const std::size_t items = CountItems(Tree());
    Window().Action("insert-group")->trigger();
    Settle();
    EXPECT_EQ(CountItems(Tree()), items + 1);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Zpět: vložit skupinu");
    ASSERT_NE(Window().Form().Editor(), nullptr);
    EXPECT_EQ(Tree().Text(Tree().Selected()), "Skupina");

    // Ctrl+Z in the tree.
    TreeWidget().setFocus();
    QTest::keyClick(&TreeWidget(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(CountItems(Tree()), items);
    EXPECT_EQ(Tree().Text(Tree().Selected()), "Přízemí");
    EXPECT_EQ(TreeWidget().currentIndex().data().toString(), "Přízemí");
    ASSERT_NE(Window().Form().Editor(), nullptr);
    EXPECT_EQ(Window().Form().Editor()->Model().Title(), "Skupina");
    EXPECT_FALSE(undo->isEnabled()) << undo->text().toStdString();
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->text(), "Z&novu: vložit skupinu");

    QTest::keyClick(&TreeWidget(), Qt::Key_Y, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(CountItems(Tree()), items + 1);
    EXPECT_EQ(Tree().Text(Tree().Selected()), "Skupina");
    EXPECT_EQ(TreeWidget().currentIndex().data().toString(), "Skupina");
    EXPECT_EQ(undo->text(), "&Zpět: vložit skupinu");
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_TRUE(ui.messages.empty()) << ui.MessageLines().front();
}

TEST_F(DesktopTest, TypingNotYetSavedIsUndoneFirstAndTheModifiedMarkFollows)
{
    // A copy of the demo house of its own, so that saving leaves the demo as it is.
    belvo::test::TempDir dir;
    const std::string project = dir.File("dům.kar");
    fs::copy_file(DemoHouse(), project);
    Start(project);
    const TreeItem group = ItemNamed("Přízemí");
    Click(group);
    Window().Action("insert-group")->trigger();
    Settle();
    Window().Action("save")->trigger();
    EXPECT_FALSE(Window().isWindowModified());

    Click(group);
    auto* name = qobject_cast<QLineEdit*>(Window().Form().Editor()->Control(SkupinaForm::kSkupina));
    ASSERT_NE(name, nullptr);
    name->selectAll();
    TypeText(name, "Sklep");
    // The menu's undo: the form saves the typing, which is then taken back.
    Window().Action("undo")->trigger();
    Settle();
    EXPECT_EQ(Tree().Text(ItemNamed("Přízemí")), "Přízemí");
    EXPECT_EQ(ItemNamed("Sklep"), kNoTreeItem);
    auto* shown = qobject_cast<QLineEdit*>(Window().Form().Editor()->Control(SkupinaForm::kSkupina));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "Přízemí");
    EXPECT_FALSE(Window().isWindowModified());
    EXPECT_EQ(Window().Action("redo")->text(), "Z&novu: změnit skupinu");
    EXPECT_EQ(Window().Action("undo")->text(), "&Zpět: vložit skupinu");

    Window().Action("redo")->trigger();
    Settle();
    EXPECT_NE(ItemNamed("Sklep"), kNoTreeItem);
    EXPECT_TRUE(Window().isWindowModified());
}

TEST_F(DesktopTest, FormsLeftAsTheyWereShownAreNoStepsSoRedoSurvivesTheirClosing)
{
    Start();
    // The project's form shows the file's numbers in its own format; leaving it is no change.
    const TreeItem group = ItemNamed("Přízemí");
    Click(group);
    EXPECT_FALSE(Window().Action("undo")->isEnabled()) << Window().Action("undo")->text().toStdString();

    Click(Doc().ProjectItem());
    auto* name = qobject_cast<QLineEdit*>(Window().Form().Editor()->Control(ProjektForm::kProjekt));
    ASSERT_NE(name, nullptr);
    name->selectAll();
    TypeText(name, "Vila");
    Click(group);
    EXPECT_EQ(Tree().Text(Doc().ProjectItem()), "Vila");
    EXPECT_EQ(Window().Action("undo")->text(), "&Zpět: změnit projekt");

    // Undone, the project's form opens on the state before; redo closes it untouched and goes on.
    Window().Action("undo")->trigger();
    Settle();
    EXPECT_EQ(Tree().Text(Doc().ProjectItem()), "Rodinný dům Zahradní");
    ASSERT_NE(Window().Form().Editor(), nullptr);
    EXPECT_EQ(Window().Form().Editor()->Model().Title(), "Projekt");
    Window().Action("redo")->trigger();
    Settle();
    EXPECT_EQ(Tree().Text(Doc().ProjectItem()), "Vila");
    EXPECT_FALSE(Window().Action("redo")->isEnabled());
}

// --- The recovery copy ---------------------------------------------------------------------------

// The real program's start with the real message box over a copy that a crashed run left.
TEST(RecoveryOfferWindow, TheCopyIsOfferedAndTakenIntoTheWindow)
{
    belvo::test::FakeRecoveryPlace place;
    belvo::test::HeldTasks crashedTasks;
    ScriptedUi scripted;
    MemorySettingsStore settings;
    ConfigureDemoSettings(settings, DemoPriceList());
    FixedSystemInfo system;
    belvo::test::RecordingShell shell;
    belvo::test::NoWeb web;
    {
        // The crashed run: the demo house with one more group, its copy written.
        belvo::test::RecordingViews views;
        CBelvoDoc crashed(DocumentEnvironment{scripted, settings, system, PersistentClasses(), shell, web, nullptr,
                                              std::string(BELVO_BUILD_DIR)},
                          views.Views());
        place.session = "crashed";
        RecoveryCopy copy(place, crashedTasks);
        ASSERT_TRUE(crashed.OnOpenDocument(DemoHouse()));
        crashed.Tree().Select(crashed.ProjectItem());
        Insert(crashed, InsertCommand::Skupina);
        copy.Update(crashed);
        crashedTasks.Wait();
        place.session = "run-2";
    }
    ASSERT_TRUE(fs::exists(place.folder.File("crashed.obnova")));

    QtUi ui;
    auto session = std::make_unique<DesktopSession>(
        SessionServices{ui, settings, system, shell, web, nullptr, std::string(BELVO_BUILD_DIR), &place});
    ui.SetFallbackParent(&session->Window());
    QString text;
    QStringList buttons;
    WhenModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        text = box->text();
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) buttons << button->text();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "&Ano") QTest::mouseClick(button, Qt::LeftButton);
    });
    ASSERT_FALSE(session->Start(DesktopCommandLine{}).has_value());
    session->Window().show();
    Settle(60);

    EXPECT_TRUE(text.contains("\"demo-dum.kar\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("15.5.2016 14:30")) << text.toStdString();
    EXPECT_TRUE(buttons.contains("&Ano") && buttons.contains("&Ne")) << buttons.join(", ").toStdString();
    CBelvoDoc& doc = session->Document();
    EXPECT_EQ(doc.PathName(), DemoHouse());
    EXPECT_EQ(doc.Tree().Text(doc.Tree().Children(doc.ProjectItem()).back()), "Skupina");
    EXPECT_TRUE(session->Window().windowTitle().startsWith("demo-dum.kar"));
    EXPECT_TRUE(session->Window().isWindowModified());

    // The session's own copy holds it before the crashed run's goes.
    session->WaitForRecoveryCopy();
    EXPECT_FALSE(fs::exists(place.folder.File("crashed.obnova")));
    ASSERT_NE(session->Recovery(), nullptr);
    EXPECT_TRUE(fs::exists(session->Recovery()->File()));

    // A clean close ends it (without saving the project).
    WhenModal([&](QWidget* dialog) {
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "&Ne") QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_TRUE(session->Window().close());
    session->WaitForRecoveryCopy();
    EXPECT_FALSE(fs::exists(session->Recovery()->File()));
    session.reset();
}

TEST(QtRecoveryPlaceTest, ARunIsAliveWhileItHoldsItsLock)
{
    belvo::test::TempDir dir;
    const QString folder = QString::fromStdString((dir.Path() / "obnova").string());
    auto first = std::make_unique<QtRecoveryPlace>(folder);
    QtRecoveryPlace second(folder);
    EXPECT_EQ(first->Folder(), (dir.Path() / "obnova").string());
    const std::string session = first->Session();
    EXPECT_FALSE(session.empty());
    EXPECT_NE(session, second.Session());
    EXPECT_TRUE(second.IsAlive(session));
    EXPECT_TRUE(first->IsAlive(session));
    first.reset();
    EXPECT_FALSE(second.IsAlive(session));
    // A run that left no lock at all is not alive either.
    EXPECT_FALSE(second.IsAlive("12345-deadbeef"));
    EXPECT_TRUE(second.IsAlive(second.Session()));

    // The lock of a crashed run (its process gone) is swept away by the next run.
    const fs::path stale = dir.Path() / "obnova" / "99999999-0badf00d.lock";
    belvo::test::TempDir::WriteBytes(stale.string(), "99999999\nbelvo\n\n");
    QtRecoveryPlace third(folder);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(third.IsAlive(second.Session()));
}

}  // namespace
}  // namespace belvo::gui::test
