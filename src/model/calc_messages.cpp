#include "model/calc_messages.h"

#include <algorithm>
#include <utility>

#include "model/element_path.h"
#include "model/projekt.h"

namespace belvo {

namespace {

// The name an element has in a path.
std::string NameInPath(const CPrvek& element)
{
    if (const auto* projekt = dynamic_cast<const CProjekt*>(&element)) return projekt->PrvniRadek();
    return element.Nazev;
}

// The tree item of the walk's top element, or of its nearest ancestor on the walk that has one.
TreeItem ItemOnTheWalk(const CalcWalk& walk)
{
    for (auto at = walk.rbegin(); at != walk.rend(); ++at)
        if (*at != nullptr && (*at)->hItem != kNoTreeItem) return (*at)->hItem;
    return kNoTreeItem;
}

// A text as one line of a table cell: line feeds, tabs and other control characters become spaces.
std::string OneLine(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return text;
}

// The word for a message's kind, shown beside its picture.
const char* KindText(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return "Informace";
    case MessageIcon::Warning: return "Varování";
    case MessageIcon::Error: return "Chyba";
    case MessageIcon::Question: return "Dotaz";
    case MessageIcon::None: break;
    }
    return "";
}

}  // namespace

std::string CestaVypoctu(const CalcWalk& walk)
{
    std::string path;
    for (const CPrvek* element : walk) {
        if (element == nullptr) continue;
        if (!path.empty()) path += kPathSeparator;
        path += NameInPath(*element);
    }
    return path;
}

CalcWalk CestaKPolozce(const ProjectTree& tree, TreeItem item)
{
    CalcWalk walk;
    for (TreeItem at = item; tree.Exists(at); at = tree.Parent(at))
        if (const auto* element = dynamic_cast<const CPrvek*>(tree.Data(at))) walk.push_back(element);
    std::reverse(walk.begin(), walk.end());
    return walk;
}

Answer GatheringUi::Message(const std::string& text, const std::string& caption, MessageIcon icon,
                            MessageButtons buttons)
{
    // A question needs its answer from the user, whatever was chosen before.
    if (buttons != MessageButtons::Ok) return m_user.Message(text, caption, icon, buttons);
    if (m_gathering) {
        m_kept.push_back({CestaVypoctu(m_walk), caption, text, icon, ItemOnTheWalk(m_walk)});
        return Answer::Ok;
    }
    const Answer answer = m_user.Message(text, caption, icon, MessageButtons::OkOthersToList);
    if (answer != Answer::OthersToList) return answer;
    m_gathering = true;
    return Answer::Ok;
}

TableDialog CalcMessagesTable(const std::vector<CalcMessage>& messages, std::function<void(TreeItem)> select)
{
    TableDialog table;
    table.title = kCalcMessagesTitle;
    table.columns = {{"Druh", 100, false}, {"Prvek", 240, false}, {"Titulek", 120, false}, {"Zpráva", 560, false}};
    table.filterColumns = {1, 2, 3};
    table.note = "Dvojklik na řádek vybere jeho prvek ve stromu projektu; Ctrl+C zkopíruje vybrané řádky.";
    std::vector<TreeItem> items;
    items.reserve(messages.size());
    for (const CalcMessage& message : messages) {
        table.rows.push_back({KindText(message.icon), OneLine(message.path), OneLine(message.caption), OneLine(message.text)});
        table.rowIcons.push_back(message.icon);
        items.push_back(message.item);
    }
    if (select) {
        table.activated = [items = std::move(items), select = std::move(select)](std::size_t row) {
            if (row < items.size() && items[row] != kNoTreeItem) select(items[row]);
        };
    }
    return table;
}

}  // namespace belvo
