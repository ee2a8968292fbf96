// Driving the forms of the desktop program as a user does: controls found by the names screen
// readers know them by, text typed into fields and left with Tab, buttons and boxes clicked,
// materials picked by typing into their list, the next modal dialog filled and confirmed; and the
// items of a computed proposal in a form easy to compare.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "gui/gui_support.h"
#include "gui/modal_dialogs.h"
#include "proposal/navrh.h"

namespace belvo::gui::test {

// The visible control that screen readers know by `name`, inside `root`.
inline QWidget* Named(QWidget* root, const QString& name)
{
    for (QWidget* child : root->findChildren<QWidget*>())
        if (child->accessibleName() == name && child->isVisible()) return child;
    ADD_FAILURE() << "no control named " << name.toStdString();
    return nullptr;
}

// Puts the focus into a field, replaces its text as a user does, and leaves it with Tab (the
// field is checked then).
inline void TypeAndTab(QWidget* root, const QString& name, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(Named(root, name));
    ASSERT_NE(edit, nullptr) << name.toStdString();
    edit->setFocus(Qt::TabFocusReason);
    Settle();
    edit->selectAll();
    TypeText(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    Settle(60);
}

inline void Press(QWidget* root, const QString& name)
{
    auto* button = qobject_cast<QAbstractButton*>(Named(root, name));
    ASSERT_NE(button, nullptr) << name.toStdString();
    // A check box or radio button takes a click on its box or text, not beside them.
    const bool box = qobject_cast<QPushButton*>(button) == nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {}, box ? QPoint(6, button->height() / 2) : button->rect().center());
    Settle(60);
}

// Chooses the entry of a drop-down list that starts with `text`, by typing it into the list and
// picking it with Enter.
inline void ChooseByTyping(QWidget* root, const QString& name, const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(Named(root, name));
    ASSERT_NE(combo, nullptr) << name.toStdString();
    combo->setFocus(Qt::TabFocusReason);
    Settle();
    // Typing narrows the open list to the entries that hold the text; Enter picks the first.
    QTest::keyClicks(combo, text);
    Settle();
    QTest::keyClick(combo->view(), Qt::Key_Return);
    Settle(60);
    ASSERT_TRUE(combo->currentText().startsWith(text)) << combo->currentText().toStdString();
}

// Arranges what to do with the next modal dialog: `fill` types into it, then OK is pressed.
// `done` tells whether OK closed it (else it is cancelled).
inline void FillNextDialog(std::function<void(QWidget*)> fill, bool* done)
{
    WhenModal([fill = std::move(fill), done](QWidget* dialog) {
        fill(dialog);
        auto* ok = qobject_cast<QPushButton*>(Named(dialog, "OK"));
        if (ok != nullptr) QTest::mouseClick(ok, Qt::LeftButton);
        *done = !dialog->isVisible();
        if (!*done) static_cast<QDialog*>(dialog)->reject();
    });
}

// The same, for a dialog that may not open (a form that refuses first): the answer is shared, so
// that a dialog opened later still finds where to tell it; false until OK has closed the dialog.
inline std::shared_ptr<bool> FillNextDialog(std::function<void(QWidget*)> fill)
{
    auto done = std::make_shared<bool>(false);
    WhenModal([fill = std::move(fill), done](QWidget* dialog) {
        fill(dialog);
        auto* ok = qobject_cast<QPushButton*>(Named(dialog, "OK"));
        if (ok != nullptr) QTest::mouseClick(ok, Qt::LeftButton);
        *done = !dialog->isVisible();
        if (!*done) static_cast<QDialog*>(dialog)->reject();
    });
    return done;
}

// The quantities of a proposal by order number ("12;" per item, several items of one order
// number one after another).
inline std::map<std::string, std::string> Items(const CNavrh& navrh)
{
    std::map<std::string, std::string> items;
    for (const auto& item : navrh.Polozky) items[item->ObjCislo] += item->NavrhKs.Format(Separators{".", ""}) + ";";
    return items;
}

}  // namespace belvo::gui::test
