// Pasting into a text of lines (the project's description): an empty clipboard, as the end of
// the program that filled it leaves it, changes nothing and does not crash; a text is pasted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "gui/forms/form_view.h"
#include "gui/gui_support.h"
#include "model/projekt.h"
#include "model/projekt_form.h"
#include "support/recording_form_host.h"

namespace belvo::gui {
namespace {

class TextOfLinesPaste : public ::testing::Test {
protected:
    TextOfLinesPaste()
    {
        projekt.Popis = "Přízemí";
        projekt.DopravaCena = CCislo(0);
        projekt.Sleva = CCislo(0);
        projekt.DPH = CCislo(21);
        view = new FormView(std::make_unique<ProjektForm>(projekt, host), &window);
        view->Open();
        window.resize(600, 500);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        edit = qobject_cast<QPlainTextEdit*>(view->Control(ProjektForm::kPopis));
    }
    ~TextOfLinesPaste() override { QApplication::clipboard()->clear(); }

    // Ctrl+V at the end of the description.
    void PasteAtEnd()
    {
        edit->setFocus(Qt::MouseFocusReason);
        test::Settle();
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        test::Settle();
    }

    CProjekt projekt;
    belvo::test::RecordingFormHost host;
    QWidget window;
    FormView* view = nullptr;
    QPlainTextEdit* edit = nullptr;
};

TEST_F(TextOfLinesPaste, ClipboardWithoutDataChangesNothing)
{
    ASSERT_NE(edit, nullptr);
    QApplication::clipboard()->setMimeData(new QMimeData);
    PasteAtEnd();
    EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("Přízemí"));
}

TEST_F(TextOfLinesPaste, TextIsPasted)
{
    ASSERT_NE(edit, nullptr);
    QApplication::clipboard()->setText(QString::fromUtf8(", světlá výška 2,75 m"));
    PasteAtEnd();
    EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("Přízemí, světlá výška 2,75 m"));
}

}  // namespace
}  // namespace belvo::gui
