// The document's undo and redo: every change that marks the project modified is one step, kept
// as the snapshot of the state on its other side (the state before it on the undo side, the state
// after it on the redo side), the name of the change for the menu ("vložit zeď") and the selected
// item before and after it. The stack keeps at most a number of steps within a memory budget;
// beyond either the oldest steps go, but the newest change can always be undone.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "document/project_snapshot.h"

namespace belvo {

struct UndoLimits {
    std::size_t maxSteps = 100;
    std::size_t maxBytes = std::size_t{64} << 20;
};

class UndoStack {
public:
    explicit UndoStack(UndoLimits limits = {}) : m_limits(limits) {}

    // What undo or redo brings back: the state and the item to select.
    struct Return {
        ProjectSnapshot state;
        TreePath selection;
    };

    // A change named `name` has turned `before` into the current state; the redo side goes.
    void Push(std::string name, ProjectSnapshot before, TreePath selectedBefore, TreePath selectedAfter);
    // Goes one step back from `current`, which the redo side keeps. None when there is no step.
    std::optional<Return> Undo(ProjectSnapshot current);
    // Goes one step forward again from `current`, which the undo side keeps.
    std::optional<Return> Redo(ProjectSnapshot current);
    void Clear();

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // The names of the changes that undo and redo would take back or do again; empty for none.
    std::string UndoName() const { return m_undo.empty() ? std::string() : m_undo.back().name; }
    std::string RedoName() const { return m_redo.empty() ? std::string() : m_redo.back().name; }
    std::size_t UndoCount() const { return m_undo.size(); }
    std::size_t RedoCount() const { return m_redo.size(); }
    // The memory the steps' snapshots hold; an archive of the price list shared by several steps
    // counts once.
    std::size_t Bytes() const;

    const UndoLimits& Limits() const { return m_limits; }
    void SetLimits(UndoLimits limits);

private:
    struct Step {
        std::string name;
        ProjectSnapshot state;  // the state on the step's other side
        TreePath before;
        TreePath after;
    };
    // Drops the oldest steps while the stack is over its limits, keeping the newest undo step.
    void Trim();

    UndoLimits m_limits;
    std::deque<Step> m_undo;  // oldest first
    std::deque<Step> m_redo;  // the next one to redo last
};

}  // namespace belvo
