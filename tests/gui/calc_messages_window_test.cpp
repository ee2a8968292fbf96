// The messages of a proposal's calculation in the desktop program, with real message boxes: a
// project of 50 elements that each lack their material raises 50 messages. "OK" at every box
// shows all 50 as before; "Ostatní do seznamu" at the first ends the boxes and one window lists
// the other 49 in order, copies its rows and selects an element in the tree on a double click.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "app/command_line.h"
#include "demo_settings.h"
#include "document/belvo_doc.h"
#include "gui/dialogs/table_window.h"
#include "gui/gui_support.h"
#include "gui/main/desktop_session.h"
#include "gui/main/project_tree_model.h"
#include "gui/main/project_tree_view.h"
#include "gui/qt_ui.h"
#include "gui/summary/summary_window_list.h"
#include "model/projekt.h"
#include "platform/system_info.h"
#include "settings/memory_settings_store.h"
#include "support/fixture_element.h"
#include "support/price_list_bed.h"
#include "support/recording_views.h"

namespace belvo::gui::test {
namespace {

// Each of the 50 elements raises one message, so "OK" everywhere gives 50 boxes, while "Ostatní do
// seznamu" at the first gives 1 box and 49 list rows.
constexpr int kElements = 50;

// Pads `n` to two digits, so Numbered("Prvek ", 7) gives "Prvek 07". This matches the element
// names and material codes the fixture builds. Text longer than the 32-byte buffer is cut by
// snprintf.
std::string Numbered(const char* prefix, int n)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%02d", prefix, n);
    return text;
}

// The text of the box for element `n`. For n = 3 it is "Material s obj.číslem TEST03\nnenalezen v
// číselníku". The list shows the same text with the line break replaced by a space.
QString MissingText(int n)
{
    return QString::fromStdString("Material s obj.číslem " + Numbered("TEST", n) + "\nnenalezen v číselníku");
}

// Handles every modal window that opens while the code under test runs: `act` gets each one once
// it shows. Gives up after `timeoutMs`, closing what is open, so a failing test cannot hang.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget*)> act, int timeoutMs = 60000) : m_act(std::move(act))
    {
        // A modal window runs its own event loop, and the timer still fires inside it, so a 5 ms
        // poll finds each box while the code under test waits on it.
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, timeoutMs] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || !dialog->isVisible()) return;
            // The time counts from the driver's construction, not from each window's opening, so
            // `timeoutMs` bounds the whole run the driver watches.
            if (m_started.elapsed() > timeoutMs) {
                ADD_FAILURE() << "a modal window stayed open: " << dialog->windowTitle().toStdString();
                dialog->close();
                return;
            }
            if (m_acting) return;  // `act` lets the events run: not the same window again
            m_acting = true;
            m_act(dialog);
            m_acting = false;
        });
        // Started before the timer, so `elapsed()` is valid at the first tick.
        m_started.start();
        m_timer.start();
    }

private:
    std::function<void(QWidget*)> m_act;
    // A member, so polling ends when the driver goes out of scope. In the loop below, that is at
    // the end of each case.
    QTimer m_timer;
    QElapsedTimer m_started;
    bool m_acting = false;
};

// Searches children at any depth and returns the first push button whose text matches exactly, or
// null if none does.
QPushButton* ButtonNamed(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// Each case shows one warning with the buttons OK and "Ostatní do seznamu". It checks that both
// show and that Esc counts as OK.
TEST(OthersToListButton, BesideOkInAShortAndInALongMessage)
{
    QtUi ui;
    const std::string longText(3000, 'x');
    struct Case {
        const char* name;
        std::string text;
        const char* press;  // null: Esc
        Answer answer;
    };
    const Case cases[] = {
        {"short, the list", "Zeď je příliš úzká pro aut. návrh překladu", "Ostatní do seznamu", Answer::OthersToList},
        {"short, OK", "Zeď je příliš úzká pro aut. návrh překladu", "OK", Answer::Ok},
        {"short, Esc", "Zeď je příliš úzká pro aut. návrh překladu", nullptr, Answer::Ok},
        {"long, the list", longText, "Ostatní do seznamu", Answer::OthersToList},
        {"long, OK", longText, "OK", Answer::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Collects the texts of the visible buttons at the time the box is handled. A new driver
        // is made for each case.
        QStringList buttons;
        ModalDriver driver([&](QWidget* dialog) {
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isVisible()) buttons << button->text();
            if (c.press == nullptr) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (QPushButton* button = ButtonNamed(dialog, QString::fromUtf8(c.press))) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                ADD_FAILURE() << "no button " << c.press;
                dialog->close();
            }
        });
        EXPECT_EQ(ui.Message(c.text, "Zeď 1", MessageIcon::Warning, MessageButtons::OkOthersToList), c.answer);
        // Sorted, so the comparison does not depend on the order in which the box lays out its
        // buttons.
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"OK", "Ostatní do seznamu"}));
    }
}

// The desktop program with the real Qt message boxes on a new project that holds 50 test
// elements, "Prvek 01" to "Prvek 50", each lacking its own material "TEST01" to "TEST50".
class ProposalMessageBoxes : public ::testing::Test {
protected:
    ProposalMessageBoxes()
    {
        ConfigureDemoSettings(settings, std::string(BELVO_BUILD_DIR) + "/data/demo.dat");
        session = std::make_unique<DesktopSession>(
            SessionServices{ui, settings, system, shell, web, nullptr, std::string(BELVO_BUILD_DIR)});
        ui.SetFallbackParent(&session->Window());
        // The test expects Start to return no value for an empty command line.
        EXPECT_FALSE(session->Start(DesktopCommandLine{}).has_value());
        session->Window().show();
        QApplication::setActiveWindow(&session->Window());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&session->Window()));
        // Lets the window settle before the project is changed directly, bypassing the insert
        // commands.
        Settle(60);

        CBelvoDoc& doc = session->Document();
        CProjekt& projekt = *doc.Projekt();
        // Element `n` contributes one piece of material TEST`n`. The calculation then reports that
        // material as missing, in element order.
        for (int n = 1; n <= kElements; ++n) {
            auto element = std::make_unique<belvo::test::CTestPrvek>(
                Numbered("Prvek ", n), std::vector<belvo::test::CTestPrvek::Contribution>{{Numbered("TEST", n), CCislo(1)}});
            // Each element is put into the tree under the project item and owned by the project's
            // element list, so the list's paths and tree selection can find it.
            element->VlozDoStromu(doc.Tree(), doc.ProjectItem());
            projekt.Prvky.push_back(std::move(element));
        }
        Settle();
    }
    // Destroys the session first, before the services it was handed.
    ~ProposalMessageBoxes() override { session.reset(); }

    CBelvoDoc& Doc() { return session->Document(); }
    // The project's first line, which starts every row's path in the list.
    std::string ProjectName() { return Doc().Projekt()->PrvniRadek(); }

    QtUi ui;
    MemorySettingsStore settings;
    FixedSystemInfo system;
    belvo::test::RecordingShell shell;
    belvo::test::NoWeb web;
    std::unique_ptr<DesktopSession> session;
};

TEST_F(ProposalMessageBoxes, OkAtEveryBoxShowsAllFiftyAsBefore)
{
    QStringList texts;
    int offered = 0;
    int lists = 0;
    // Any modal window that is not a message box is counted as a list and closed, so a list that
    // opens fails the count below instead of hanging.
    ModalDriver driver([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box == nullptr) {
            ++lists;
            dialog->close();
            return;
        }
        texts << box->text();
        if (ButtonNamed(box, "Ostatní do seznamu") != nullptr) ++offered;
        QTest::mouseClick(ButtonNamed(box, "OK"), Qt::LeftButton);
    });

    // Runs the overall proposal. The call returns only after the driver has answered every box.
    Doc().OnPrehledCelkem();

    // ASSERT, so the indexing of `texts` below stays in range.
    ASSERT_EQ(texts.size(), kElements);
    for (int n = 1; n <= kElements; ++n) EXPECT_EQ(texts[n - 1], MissingText(n));
    EXPECT_EQ(offered, kElements);
    EXPECT_EQ(lists, 0) << "no list when nothing was kept";
    EXPECT_EQ(session->Window().Summaries().Count(), 1u) << "the proposal opens as before";
}

TEST_F(ProposalMessageBoxes, OthersToListEndsTheBoxesAndTheListHoldsTheOther49)
{
    QStringList boxes;
    QStringList paths;
    QStringList listed;
    // Starts true and is ANDed over every row, so one row without an icon makes it false.
    bool pictured = true;
    QString copied;
    // These start as no item, so if the list never opens, the comparisons below fail.
    TreeItem selectedByList = kNoTreeItem;
    TreeItem shownByTree = kNoTreeItem;
    ModalDriver driver([&](QWidget* dialog) {
        // The first box gets "Ostatní do seznamu". After that, the next modal window expected is
        // the list.
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            boxes << box->text();
            QTest::mouseClick(ButtonNamed(box, "Ostatní do seznamu"), Qt::LeftButton);
            return;
        }
        auto* window = qobject_cast<TableWindow*>(dialog);
        // An ASSERT inside the lambda only returns from the lambda. The expectations after the
        // call then report what is missing.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "Ostatní zprávy výpočtu");
        QTableView* table = window->Table();
        const QAbstractItemModel* model = table->model();
        // Column 0 holds the icon, 1 the element path, and 3 the message text. The copied text
        // shows column 2 as "Chyba".
        for (int row = 0; row < model->rowCount(); ++row) {
            paths << model->index(row, 1).data().toString();
            listed << model->index(row, 3).data().toString();
            pictured = pictured && !model->index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull();
        }

        // Two rows copied as tab-separated lines.
        table->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(1, 3)),
                                        QItemSelectionModel::ClearAndSelect);
        // Focus is given, so Ctrl+C reaches the table's copy handling.
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text();

        // A double click on the row of "Prvek 11" selects it in the tree.
        const QModelIndex row = model->index(9, 1);
        // Rows start at "Prvek 02", so row r is element r + 2, and row 9 is "Prvek 11". Scrolling
        // first keeps its rectangle inside the viewport.
        table->scrollTo(row);
        // A double click as the window system sends it: a click, then the second press.
        const QPoint at = table->visualRect(row).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
        // Lets the selection reach the document and the tree view before both are read.
        Settle();
        selectedByList = Doc().Tree().Selected();
        shownByTree = ProjectTreeModel::ItemOf(session->Window().Tree().currentIndex());
        // Closing the list lets OnPrehledCelkem go on and open the proposal.
        QTest::mouseClick(ButtonNamed(window, "OK"), Qt::LeftButton);
    });

    Doc().OnPrehledCelkem();

    EXPECT_EQ(boxes, QStringList{MissingText(1)});
    ASSERT_EQ(listed.size(), kElements - 1);
    // Row n − 2 holds element n: for n = 2, row 0 holds "Prvek 02".
    for (int n = 2; n <= kElements; ++n) {
        EXPECT_EQ(paths[n - 2], QString::fromStdString(ProjectName() + "::" + Numbered("Prvek ", n)));
        EXPECT_EQ(listed[n - 2], MissingText(n).replace('\n', ' '));
    }
    EXPECT_TRUE(pictured) << "every row shows the message's picture";
    const QString prefix = QString::fromStdString(ProjectName());
    // Rows 0 and 1, that is "Prvek 02" and "Prvek 03". Cells are separated by tabs, and each line
    // ends in a newline. %1 fills both paths.
    EXPECT_EQ(copied, QStringLiteral("Varování\t%1::Prvek 02\tChyba\t%2\nVarování\t%1::Prvek 03\tChyba\t%3\n")
                          .arg(prefix, MissingText(2).replace('\n', ' '), MissingText(3).replace('\n', ' ')));
    // Elements were pushed in order 1 to 50, so index 10 is "Prvek 11".
    const TreeItem prvek11 = Doc().Projekt()->Prvky.at(10)->hItem;
    EXPECT_EQ(selectedByList, prvek11);
    EXPECT_EQ(shownByTree, prvek11) << "the tree view follows";
    // Read after the driver has closed the list.
    EXPECT_EQ(Doc().Tree().Selected(), prvek11) << "the selection stays once the list is closed";
    EXPECT_EQ(session->Window().Summaries().Count(), 1u);
}

}  // namespace
}  // namespace belvo::gui::test
