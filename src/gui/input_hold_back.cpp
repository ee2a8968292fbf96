#include "gui/input_hold_back.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace belvo::gui {

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

}  // namespace

InputHoldBack::InputHoldBack() : m_modalBefore(QApplication::activeModalWidget())
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputHoldBack::~InputHoldBack()
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool InputHoldBack::ForTheWork(QObject* watched) const
{
    QWidget* window = nullptr;
    if (auto* handle = qobject_cast<QWindow*>(watched)) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == handle) window = top;
    } else {
        // A shortcut or an action gets its key as an event of its own: it belongs to the window
        // of the widget it sits in (the progress window's Esc, the main window's menu commands).
        QObject* owner = watched;
        while (owner != nullptr && !owner->isWidgetType()) owner = owner->parent();
        if (owner != nullptr) window = static_cast<QWidget*>(owner)->window();
    }
    if (window == nullptr) return false;
    // A popup (a drop-down list) of a window the work opened.
    if (window == QApplication::activePopupWidget() && window->parentWidget() != nullptr)
        window = window->parentWidget()->window();
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != m_modalBefore && window == modal;
}

bool InputHoldBack::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Close && event->spontaneous() && !ForTheWork(watched)) {
        event->ignore();
        return true;
    }
    if (IsUserInput(type) && !ForTheWork(watched)) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace belvo::gui
