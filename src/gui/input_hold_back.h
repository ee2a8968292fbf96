// While long work runs, user input reaches only the windows the work itself opens (its progress
// window, a prompt it asks): clicks, keys, the wheel and the window manager's close button aimed
// at any other window are dropped. So no command can start in the middle of another, also in
// the moment before the progress window shows.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace belvo::gui {

class InputHoldBack : public QObject {
public:
    // Installs itself on the application for its lifetime.
    InputHoldBack();
    ~InputHoldBack() override;
    InputHoldBack(const InputHoldBack&) = delete;
    InputHoldBack& operator=(const InputHoldBack&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether input aimed at `watched` belongs to a window the work opened.
    bool ForTheWork(QObject* watched) const;

    // The modal window that was on top when the work began: it started the work, so it is held
    // back like the rest.
    QPointer<QWidget> m_modalBefore;
};

}  // namespace belvo::gui
