// F1 in every window and form of the desktop program asks the shell to open the manual at the
// section of what has the focus: the main window, each form beside the tree, the dialogs of the
// forms (modal, where the main window's own commands do not reach), the summary window and its
// dialogs, and the dialogs the engine opens through the Ui, known by their titles. Every section
// named is an anchor of the manual's page.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QPlainTextEdit>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/startup.h"
#include "document/element_commands.h"
#include "document/recovery_copy.h"
#include "document/test_ceniku.h"
#include "gui/desktop_fixture.h"
#include "gui/dialogs/import_report_window.h"
#include "gui/forms/form_view.h"
#include "gui/help.h"
#include "gui/modal_dialogs.h"
#include "gui/qt_ui.h"
#include "gui/summary/print_preview.h"
#include "gui/summary/summary_window.h"
#include "gui/summary/summary_table_view.h"
#include "gui/summary/summary_window_list.h"
#include "catalogue/price_list_loading.h"
#include "catalogue/price_list_view.h"
#include "materials/dlazba_form.h"
#include "materials/kusy.h"
#include "model/calc_messages.h"
#include "platform/database.h"
#include "settings/settings_keys.h"
#include "support/temp_dir.h"
#include "walls/zed.h"
#include "walls/zed_form.h"

namespace belvo::gui::test {
namespace {

// The manual's page in the sources.
QString ManualPage()
{
    // The page is read from the source tree; a page that cannot be opened gives an empty string,
    // so every anchor check then fails instead of the test stopping.
    QFile page(QStringLiteral(BELVO_SOURCE_DIR "/data/manual/index.html"));
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

bool ManualHasAnchor(const std::string& anchor)
{
    // Read once, on the first call, and kept for the rest of the test program, so edits to the
    // file during a run are not seen.
    static const QString page = ManualPage();
    // Matches only the literal text id="anchor" with double quotes: for "zed" it looks for
    // id="zed", and an anchor written another way is not found.
    return page.contains(QStringLiteral("id=\"%1\"").arg(QString::fromStdString(anchor)));
}

// Two data sources, and nothing behind them.
class TwoSources : public Database {
public:
    // The second source has an empty description, so the data-source choice has rows of both kinds
    // to show.
    std::vector<DataSource> DataSources() override { return {{"Karno", "ceník výrobce"}, {"Sklad", ""}}; }
    // Connecting always throws, so no choice in the dialog leads to a connection; only the dialog
    // itself is tested.
    std::string Connect(const std::string&) override { throw DatabaseError("nepřipojeno"); }
    bool IsOpen() const override { return false; }
    std::unique_ptr<ResultSet> Query(const std::string&) override { return nullptr; }
    void Close() override {}
};

// Each test starts the program with the built manual reachable, puts the focus somewhere, presses
// F1 and checks the requested section both against the expected one and against the manual's
// anchors.
class HelpKeyTest : public DesktopTest {
protected:
    // The test program lies in no installation: it finds the build's manual as a standard
    // installation's, through the data folders of the desktop.
    void SetUp() override
    {
        // share/belvo/manual has the layout of an installed data folder, so the manual is found as
        // it would be after an installation.
        const std::filesystem::path share = std::filesystem::path(m_share.Path()) / "belvo";
        std::filesystem::create_directories(share);
        // A directory link rather than a copy, so the test always sees the manual the build
        // produced.
        std::filesystem::create_directory_symlink(std::filesystem::path(BELVO_BUILD_DIR) / "data" / "manual",
                                                  share / "manual");
        // The variable is process-wide, so its old value is kept for TearDown to write back; later
        // tests in the same program must not see the temporary folder.
        m_dataDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(m_share.Path().string()));
        // A fatal failure in SetUp skips the test body, so no test runs with a program that cannot
        // find its manual.
        ASSERT_FALSE(ManualFile().isEmpty());
        Start();
    }
    void TearDown() override { qputenv("XDG_DATA_DIRS", m_dataDirs); }

    // Presses F1 in `widget` and answers the section the manual was asked to open at, checking
    // that it is the manual that was asked for.
    std::string PressF1(QWidget* widget)
    {
        // Counting the requests before the key tells a press that opens nothing, or opens more
        // than once, from one that opens exactly once.
        const std::size_t before = shell.viewedAt.size();
        QTest::keyClick(widget, Qt::Key_F1);
        // Any count but exactly one new request gives a marker text instead of a section; the
        // caller's comparison and anchor check then both fail and show it.
        if (shell.viewedAt.size() != before + 1) return "(no manual opened)";
        // The section is still returned when this check fails, so a wrong file and a wrong section
        // are reported separately.
        EXPECT_TRUE(QString::fromStdString(shell.viewedAt.back().first).endsWith(QStringLiteral("manual/index.html")))
            << shell.viewedAt.back().first;
        // The first member of the pair is the file that was asked for, and the second is the
        // section.
        return shell.viewedAt.back().second;
    }

private:
    // The folder named in XDG_DATA_DIRS while a test runs.
    belvo::test::TempDir m_share;
    // The value XDG_DATA_DIRS had before SetUp, written back in TearDown.
    QByteArray m_dataDirs;

protected:

    // F1 in the modal dialog that `open` shows (the focus widget in it), which is closed then.
    std::string PressF1InModal(const std::function<void()>& open)
    {
        // Stays "(no dialog)" when open() shows no modal dialog, so the caller's comparison fails
        // with that text.
        std::string topic = "(no dialog)";
        // The handler is set up before open() is called, because open() does not return while a
        // modal dialog is shown; closing the dialog from the handler lets open() return.
        WhenModal([&](QWidget* dialog) {
            // F1 goes to the focused widget, as a user's key would; a dialog with no focus widget
            // gets the key itself.
            QWidget* focus = dialog->focusWidget();
            topic = PressF1(focus != nullptr ? focus : dialog);
            dialog->close();
        });
        open();
        // Lets the events left over from the closed dialog run, so the next case starts on a quiet
        // queue.
        Settle();
        return topic;
    }

    // The first control of the form now beside the tree.
    QWidget* FormControl()
    {
        FormView* view = Window().Form().Editor();
        // With no form, or a form without controls, the main window is returned, so the caller
        // still has a target and the reported section shows what was hit.
        if (view == nullptr || view->TabOrder().empty()) return &Window();
        // This is the control that Tab from the tree reaches first.
        return view->TabOrder().front();
    }

    // Clicks the item and waits until its form is shown beside the tree.
    void Show(TreeItem item)
    {
        Click(item);
        // Polls in 10 ms steps, up to 200 steps or about 2 seconds, because the form may change
        // some time after the click.
        for (int waited = 0; waited < 2000 && Window().Form().EditedObject() != Tree().Data(item); waited += 10)
            Settle(10);
        // If the form never switched, this reports the item's text; the test goes on with whatever
        // form is shown.
        EXPECT_EQ(Window().Form().EditedObject(), Tree().Data(item)) << Tree().Text(item);
    }
    void Open(const std::string& element)
    {
        const TreeItem item = ItemNamed(element);
        // A fatal failure here ends only Open; the calling test continues with the form that was
        // already shown.
        ASSERT_NE(item, kNoTreeItem) << element;
        Show(item);
    }

    void Expect(const std::string& topic, const std::string& expected, const std::string& where)
    {
        EXPECT_EQ(topic, expected) << where;
        // The second check keeps a mistaken expectation from passing just because a mistaken
        // program matches it: the expected section must exist in the manual.
        EXPECT_TRUE(ManualHasAnchor(expected)) << "the manual has no section \"" << expected << "\" (" << where << ")";
    }
};

TEST_F(HelpKeyTest, TheMainWindowAndEachFormBesideTheTree)
{
    // With the focus in the tree, F1 must give the main window's section rather than a form's.
    TreeWidget().setFocus();
    Expect(PressF1(&TreeWidget()), "okno", "the tree");

    struct Case {
        const char* element;
        const char* topic;
    };
    // Elements of different kinds that share a form share a section, as the wall and the several
    // element forms show.
    const Case cases[] = {
        {"Rodinný dům Zahradní", "projekt"},
        {"Přízemí", "skupina"},
        {"Obvodová zeď jižní", "zed"},
        {"Věncovky", "prvky-delka"},
        {"Výztuže ložných spár", "prvky-kusy"},
        {"Stropní vložky", "prvky-vlozky"},
        {"Dlažba terasy", "prvky-dlazba"},
        {"Plot do ulice", "prvky-tvarovky"},
    };
    for (const Case& c : cases) {
        const TreeItem item = ItemNamed(c.element);
        // The project's item may show its name's first line only.
        Show(item != kNoTreeItem ? item : Doc().ProjectItem());
        QWidget* control = FormControl();
        // The focus is put in the form so that F1 is handled there and not by the tree, which had
        // it before.
        control->setFocus();
        Expect(PressF1(control), c.topic, c.element);
    }
}

TEST_F(HelpKeyTest, TheFormOfEveryKindOfElement)
{
    struct Case {
        InsertCommand command;
        const char* topic;
    };
    // Several kinds open the same form and expect the same section; for example Vyztuze, Kotvy and
    // Preklady all give prvky-kusy.
    const Case cases[] = {
        {InsertCommand::Cihly, "prvky-cihly"},
        {InsertCommand::Vencovky, "prvky-delka"},
        {InsertCommand::ObkladovePasky, "prvky-pasky"},
        {InsertCommand::OkrasneTvarovky, "prvky-tvarovky"},
        {InsertCommand::Trativodky, "prvky-delka"},
        {InsertCommand::Dlazby, "prvky-dlazba"},
        {InsertCommand::StropniNosniky, "prvky-kusy"},
        {InsertCommand::StropniVlozky, "prvky-vlozky"},
        {InsertCommand::StropniPanely, "prvky-kusy"},
        {InsertCommand::Vyztuze, "prvky-kusy"},
        {InsertCommand::Kotvy, "prvky-kusy"},
        {InsertCommand::Preklady, "prvky-kusy"},
        {InsertCommand::RoletovePreklady, "prvky-kusy"},
        {InsertCommand::Polystyreny, "prvky-delka"},
        {InsertCommand::MaltyAOmitky, "prvky-kusy"},
        {InsertCommand::VsechnyPolozky, "prvky-kusy"},
        {InsertCommand::Hurdis, "prvky-hurdis"},
        {InsertCommand::PlotovaStriska, "prvky-delka"},
        {InsertCommand::SalovaciDesky, "prvky-dlazba"},
    };
    for (const Case& c : cases) {
        // Every insert runs with the project selected, so each new element is inserted from the
        // same starting point.
        Show(Doc().ProjectItem());
        // A disabled command ends the test here; otherwise F1 would be pressed on the project's
        // form and report the wrong section.
        ASSERT_TRUE(InsertEnabled(Doc(), c.command)) << c.topic;
        Insert(Doc(), c.command);
        // The loop waits, for about 2 seconds at most, until the form is no longer the project's,
        // which means the new element's form is shown.
        for (int waited = 0; waited < 2000 && Window().Form().EditedObject() == Tree().Data(Doc().ProjectItem());
             waited += 10)
            Settle(10);
        QWidget* control = FormControl();
        control->setFocus();
        Expect(PressF1(control), c.topic, "a new element of " + std::string(c.topic));
    }

    // Lintel pieces of older projects, under a wall.
    Show(Doc().ProjectItem());
    const TreeItem wallItem = ItemNamed("Obvodová zeď jižní");
    auto* zed = dynamic_cast<CZed*>(Tree().Data(wallItem));
    ASSERT_NE(zed, nullptr);
    // Built by hand rather than through InsertCommand::Preklady, which gives prvky-kusy above;
    // this kind must give prvky-preklady.
    auto piece = std::make_unique<CKusyPreklady>();
    piece->Nazev = "Překlad";
    piece->ZaklObjCislo = zed->ObjCislo;
    piece->ZaklMaterial = zed->MaterialText;
    // The reference is taken before the move, because afterwards the unique_ptr is empty and the
    // vector owns the piece.
    CKusyPreklady& added = *piece;
    zed->Prvky.push_back(std::move(piece));
    added.VlozDoStromu(Tree(), wallItem);
    const TreeItem previous = Tree().Selected();
    Tree().Select(added.hItem);
    // The document is told of the new selection together with the previous one; the loop below
    // waits until the form shows the piece.
    Doc().ZmenaVyberu(added.hItem, previous);
    for (int waited = 0; waited < 2000 && Window().Form().EditedObject() != &added; waited += 10) Settle(10);
    QWidget* control = FormControl();
    control->setFocus();
    Expect(PressF1(control), "prvky-preklady", "lintel pieces");
}

TEST_F(HelpKeyTest, TheModalDialogsOfTheForms)
{
    Open("Obvodová zeď jižní");
    FormView* wall = Window().Form().Editor();
    ASSERT_NE(wall, nullptr);
    // Each list button opens a modal dialog, which the main window's commands do not reach, so F1
    // there must give the dialog's own section.
    Expect(PressF1InModal([&] { wall->Model().PressListButton(ZedForm::kOtvory, 0); }), "zed-otvory", "wall opening");
    Expect(PressF1InModal([&] { wall->Model().PressListButton(ZedForm::kZkoseni, 0); }), "zed-zkoseni", "wall slant");
    wall->Model().Field(ZedForm::kSokl).checked = true;
    // The plinth box is checked and activated first, as a user's click would do, before the button
    // of the plinth list is pressed.
    wall->Model().Activate(ZedForm::kSokl);
    Expect(PressF1InModal([&] { wall->Model().PressListButton(ZedForm::kSokly, 0); }), "zed-sokl", "plinth");
    // Leaves the wall's form before the paving element is opened.
    wall->Back();

    Open("Dlažba terasy");
    FormView* paving = Window().Form().Editor();
    ASSERT_NE(paving, nullptr);
    // The openings and the slants of paving share the one section prvky-otvory, unlike the wall's
    // two.
    Expect(PressF1InModal([&] { paving->Model().PressListButton(DlazbaForm::kOtvory, 0); }), "prvky-otvory",
           "opening of paving");
    Expect(PressF1InModal([&] { paving->Model().PressListButton(DlazbaForm::kZkoseni, 0); }), "prvky-otvory",
           "slant of paving");

    // The settings dialog and the about box come from the document and from the main window's
    // action, not from a form.
    Expect(PressF1InModal([&] { Doc().OnSetup(); }), "nastaveni", "settings");
    Expect(PressF1InModal([&] { Window().Action("about")->trigger(); }), "o-programu", "about");
}

TEST_F(HelpKeyTest, TheSummaryWindowItsDialogsAndTheSavedProposal)
{
    Show(Doc().ProjectItem());
    Doc().OnPrehledCelkem();
    // 100 ms of events let the summary window be created before WindowAt(0) looks for it.
    Settle(100);
    auto* summary = qobject_cast<SummaryWindow*>(Window().Summaries().WindowAt(0));
    ASSERT_NE(summary, nullptr);
    summary->show();
    // Makes the summary window active, so that the key is not handled as if the main window had
    // it.
    QApplication::setActiveWindow(summary);
    Expect(PressF1(summary->ItemTable()), "navrh-okno", "summary");
    Expect(PressF1InModal([&] { summary->TransportButton()->click(); }), "navrh-doprava", "transport");
    Expect(PressF1InModal([&] { summary->Actions().message->trigger(); }), "navrh-poselstvi", "message");
    {
        // Declared before the preview, the printer is destroyed after it when the block ends.
        QPrinter printer;
        std::unique_ptr<PrintPreview> preview = summary->MakePreview(printer, SummaryWindow::PrintMode::Report);
        preview->show();
        Expect(PressF1(preview.get()), "tisk-nahled", "print preview");
    }

    // Saving the proposal and closing every summary window leaves the saved proposal to be shown
    // by its own form beside the tree.
    Doc().UlozNavrhDoProjektu(summary->Form().Navrh());
    Window().Summaries().CloseAll();
    ASSERT_FALSE(Doc().Navrhy().empty());
    QApplication::setActiveWindow(&Window());
    // back() is the proposal just saved.
    Show(Doc().Navrhy().back()->hItem);
    QWidget* control = FormControl();
    control->setFocus();
    Expect(PressF1(control), "navrh-ulozeny", "saved proposal");

    // The report is built from one line of import text given here, with no file behind it.
    ImportReportWindow* report = ShowImportReport(&Window(), "1;SN KARNO;;4830;120;250;2\r\n");
    Expect(PressF1(report->TextView()), "import", "import report");
    report->close();
}

TEST_F(HelpKeyTest, TheDialogsOfTheUiByTheirTitlesOrTheWindowBelow)
{
    // Dialogs shown through this Ui have the main window as parent; each one's section comes from
    // its title or, failing that, from the form shown below it.
    QtUi qt(&Window());
    const Separators separators = system.NumberSeparators();
    RecoveryFile copy;
    // The header values only fill in the text of the recovery question.
    copy.header.title = "dům.kar";
    copy.header.time = "12.3.2025 14:30";
    TwoSources database;
    struct Case {
        const char* where;
        std::function<void()> show;
        const char* topic;
    };
    const std::vector<Case> cases = {
        {"price-list choice", [&] { VyberCeniku(qt, settings, ReadText(settings, keys::Ceniky)); }, "cenik-vyber"},
        {"data-source choice", [&] { database.ChooseConnection("", &qt); }, "cenik-databaze"},
        {"login", [&] { qt.AskCredentials("http://ceniky.example/CZ-Kc.dat"); }, "cenik-internet"},
        {"price-list view", [&] { qt.ShowTable(PriceListViewTable(Doc().Cenik(), separators)); }, "cenik-seznam"},
        {"missing materials", [&] { qt.ShowTable(MissingMaterialTable({})); }, "cenik-chybi"},
        {"messages list", [&] { qt.ShowTable(CalcMessagesTable({}, {})); }, "navrh-zpravy-seznam"},
        {"recovery offer",
         [&] { qt.Message(RecoveryQuestion(copy), kRecoveryCaption, MessageIcon::Question, MessageButtons::YesNo); },
         "projekt-obnova"},
        {"message of a computation",
         [&] { qt.Message("Nenalezen překlad", "Obvodová zeď", MessageIcon::Error, MessageButtons::OkOthersToList); },
         "navrh-zpravy"},
        // A message and a height choice over a form tell of the form.
        {"message over the wall form", [&] { qt.Message("Délka by měla být větší.", "Validace", MessageIcon::Warning); },
         "zed"},
        {"height choice over the wall form", [&] { qt.ChooseHeight("vyber výšku", {"  2500 mm", "  2750 mm"}, 0); },
         "zed"},
    };
    // The wall's form stays open for all cases; only the last two cases expect its section, zed.
    Open("Obvodová zeď jižní");
    for (const Case& c : cases) {
        QApplication::setActiveWindow(&Window());
        // Before each case the main window is made active and the form's control focused again,
        // since the dialog closed before may have left the focus elsewhere.
        FormControl()->setFocus();
        Expect(PressF1InModal(c.show), c.topic, c.where);
    }
}

TEST(HelpTopics, EveryWindowSectionIsInTheManual)
{
    // Needs no running program: each section the desktop can ask for must be an anchor of the
    // page.
    for (const QString& topic : DesktopHelpTopics())
        EXPECT_TRUE(ManualHasAnchor(topic.toStdString())) << "no section \"" << topic.toStdString() << "\"";
}

// The pictures of the windows are made by tools/screenshots.sh --manual and kept with the
// manual's sources: every one the page shows is there, and every one there is shown.
TEST(HelpTopics, ThePicturesOfTheWindowsLieBesideThePageAndAreAllShown)
{
    const QString page = ManualPage();
    const QDir folder(QStringLiteral(BELVO_SOURCE_DIR "/data/manual"));
    QStringList shown;
    // Captures the path under obrazky/okna/ and the alt text; a tag with its attributes in another
    // order is not matched.
    const QRegularExpression picture(QStringLiteral(R"re(<img src="(obrazky/okna/[^"]+)" alt="([^"]*)")re"));
    for (auto match = picture.globalMatch(page); match.hasNext();) {
        const auto found = match.next();
        shown << found.captured(1);
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(found.captured(1)))) << found.captured(1).toStdString();
        EXPECT_FALSE(found.captured(2).isEmpty()) << found.captured(1).toStdString() << " has no text for the blind";
    }
    // A page with no matched pictures fails here, so the loops cannot pass only because nothing
    // was found.
    EXPECT_FALSE(shown.isEmpty());
    // Only .png files directly in obrazky/okna are listed, and each of them must be among the
    // paths the page shows.
    for (const QString& file : QDir(folder.filePath(QStringLiteral("obrazky/okna"))).entryList({"*.png"}, QDir::Files))
        EXPECT_TRUE(shown.contains(QStringLiteral("obrazky/okna/") + file)) << file.toStdString() << " is not shown";
}

}  // namespace
}  // namespace belvo::gui::test
