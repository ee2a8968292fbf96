// The messages of a calculation, which the user may have listed instead of shown one box each: a
// large project can raise hundreds of them. At the first box the user chooses between "OK" (the
// next message shows its box too) and "Ostatní do seznamu" (the calculation goes on without
// boxes); the messages kept then are shown afterwards in one table, each named by the path of
// the element whose calculation raised it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/element.h"
#include "model/tree_model.h"
#include "platform/ui.h"

namespace belvo {

// One message of a calculation kept for the list.
struct CalcMessage {
    std::string path;  // the element's path: names from the project down, joined by "::"
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    // The element's tree item, or that of its nearest ancestor on the walk that has one (an
    // opening has none: its wall's); kNoTreeItem when none has.
    TreeItem item = kNoTreeItem;

    friend bool operator==(const CalcMessage&, const CalcMessage&) = default;
};

// The path of the element on top of the walk: the names of the walk's elements joined by "::",
// the project's name taken up to its first line feed. Empty for an empty walk.
std::string CestaVypoctu(const CalcWalk& walk);

// The elements from the root of the tree down to the one `item` carries, as the walk of a
// calculation that starts at that element begins. Items that carry no element are left out.
CalcWalk CestaKPolozce(const ProjectTree& tree, TreeItem item);

// The Ui of a calculation whose messages may go to a list. A message with "OK" alone is shown by
// the user's Ui with "Ostatní do seznamu" beside "OK" until the user chooses that button; from
// then on such messages are kept, with the element on top of `walk`, and answered "OK". A
// question (any other buttons) is always asked as it is, and everything else the calculation
// asks of the user goes to the user's Ui unchanged.
class GatheringUi : public Ui {
public:
    // `walk` is the walk of the calculation (CalcContext::walk); it must outlive this object.
    GatheringUi(Ui& user, const CalcWalk& walk) : m_user(user), m_walk(walk) {}

    // Whether the user chose "Ostatní do seznamu".
    bool Gathering() const { return m_gathering; }
    // The messages kept since then, in the order raised.
    const std::vector<CalcMessage>& Kept() const { return m_kept; }

    Answer Message(const std::string& text, const std::string& caption, MessageIcon icon,
                   MessageButtons buttons = MessageButtons::Ok) override;

    std::optional<std::size_t> ChooseFromList(const std::string& title, const std::string& prompt,
                                              const std::vector<std::string>& lines,
                                              std::optional<std::size_t> preselected) override
    {
        return m_user.ChooseFromList(title, prompt, lines, preselected);
    }
    std::optional<std::string> PromptText(const std::string& title, const std::string& prompt,
                                          const std::string& initial) override
    {
        return m_user.PromptText(title, prompt, initial);
    }
    std::optional<std::string> OpenFileName(const std::string& title, const std::string& filter,
                                            const std::string& initialPath) override
    {
        return m_user.OpenFileName(title, filter, initialPath);
    }
    std::optional<std::string> SaveFileName(const std::string& title, const std::string& filter,
                                            const std::string& initialPath) override
    {
        return m_user.SaveFileName(title, filter, initialPath);
    }
    std::optional<Credentials> AskCredentials(const std::string& where) override
    {
        return m_user.AskCredentials(where);
    }
    void ShowTable(const TableDialog& table) override { m_user.ShowTable(table); }
    std::size_t ChooseHeight(const std::string& prompt, const std::vector<std::string>& lines,
                             std::size_t preselected) override
    {
        return m_user.ChooseHeight(prompt, lines, preselected);
    }
    void BeginWait() override { m_user.BeginWait(); }
    void EndWait() override { m_user.EndWait(); }
    void BeginProgress(const std::string& text) override { m_user.BeginProgress(text); }
    bool ReportProgress(std::uint64_t done, std::uint64_t total) override { return m_user.ReportProgress(done, total); }
    void EndProgress() override { m_user.EndProgress(); }

private:
    Ui& m_user;
    const CalcWalk& m_walk;
    bool m_gathering = false;
    std::vector<CalcMessage> m_kept;
};

// The title of the list of kept messages.
inline constexpr const char* kCalcMessagesTitle = "Ostatní zprávy výpočtu";

// The list of kept messages as a read-only table: the kind of message (with its picture), the
// element's path, the message's caption and its text on one line, searchable in the last three.
// Activating a row hands its element's tree item to `select` (not for a message without one).
TableDialog CalcMessagesTable(const std::vector<CalcMessage>& messages, std::function<void(TreeItem)> select);

}  // namespace belvo
