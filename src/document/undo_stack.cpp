/*
 * Keeps two deques of steps and swaps one snapshot per move. Undo and Redo take the newest step
 * from one side and return its stored state and selection. They then store the caller's current
 * state in that step and push it onto the other side, so its name moves with it. Every change ends
 * with Trim.
 */
#include "document/undo_stack.h"

#include <unordered_set>

namespace belvo {

void UndoStack::Push(std::string name, ProjectSnapshot before, TreePath selectedBefore, TreePath selectedAfter)
{
    // A new change makes every redo step meaningless.
    m_redo.clear();
    m_undo.push_back(Step{std::move(name), std::move(before), std::move(selectedBefore), std::move(selectedAfter)});
    Trim();
}

std::optional<UndoStack::Return> UndoStack::Undo(ProjectSnapshot current)
{
    if (m_undo.empty()) return std::nullopt;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    Return back{std::move(step.state), step.before};
    step.state = std::move(current);
    m_redo.push_back(std::move(step));
    Trim();
    return back;
}

std::optional<UndoStack::Return> UndoStack::Redo(ProjectSnapshot current)
{
    if (m_redo.empty()) return std::nullopt;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    Return again{std::move(step.state), step.after};
    step.state = std::move(current);
    m_undo.push_back(std::move(step));
    Trim();
    return again;
}

void UndoStack::Clear()
{
    m_undo.clear();
    m_redo.clear();
}

std::size_t UndoStack::Bytes() const
{
    std::size_t bytes = 0;
    // Archives are counted by address. Three steps sharing one 5 MB price-list archive add 5 MB,
    // not 15.
    std::unordered_set<const std::string*> counted;
    const auto add = [&](const std::shared_ptr<const std::string>& archive) {
        if (archive && counted.insert(archive.get()).second) bytes += archive->size();
    };
    for (const auto* side : {&m_undo, &m_redo})
        for (const Step& step : *side) {
            add(step.state.cenik);
            add(step.state.obsah);
        }
    return bytes;
}

void UndoStack::SetLimits(UndoLimits limits)
{
    m_limits = limits;
    Trim();
}

// With maxSteps 100, the 101st step drops the oldest undo step. The newest undo step always stays,
// and one step of either side always stays.
void UndoStack::Trim()
{
    // The oldest undo steps go first; the redo side goes only when no undo step is left to drop
    // (it holds steps just undone, which the user is likely to want back).
    const auto over = [this] { return m_undo.size() + m_redo.size() > m_limits.maxSteps || Bytes() > m_limits.maxBytes; };
    while (m_undo.size() > 1 && over()) m_undo.pop_front();
    while (!m_redo.empty() && m_undo.size() + m_redo.size() > 1 && over()) m_redo.pop_front();
}

}  // namespace belvo
