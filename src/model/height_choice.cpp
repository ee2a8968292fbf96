/*
 * Offers heights to the user in a dialog and turns the chosen line back into a number.
 * ChooseHeight sorts the lines with SortedHeights, preselects one with PreselectedHeight and
 * parses the answer; TextVysky pads the lines so that their text order is their numeric order.
 */
#include "model/height_choice.h"

#include <algorithm>

#include "foundation/cp1250.h"
#include "platform/ui.h"

namespace belvo {

std::vector<std::string> SortedHeights(std::vector<std::string> entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::string& a, const std::string& b) { return CompareCp1250(a, b) < 0; });
    return entries;
}

std::size_t PreselectedHeight(const std::vector<std::string>& entries, const CCislo& current,
                              const Separators& separators)
{
    // Walks from the end so that the largest height not above `current` wins: with lines for 240,
    // 250 and 300 and a current height of 260, index 1 is preselected.
    for (std::size_t i = entries.size(); i-- > 0;)
        if (CCislo::Parse(entries[i], separators) <= current) return i;
    return 0;
}

std::string TextVysky(const CCislo& height, const Separators& separators)
{
    // Padded, never cut: a longer number keeps all its digits.
    std::string text = height.Format(separators);
    if (text.size() < 6) text.insert(0, 6 - text.size(), ' ');
    return text + " mm ";
}

CCislo ChooseHeight(Ui& ui, const std::string& prompt, std::vector<std::string> entries, const CCislo& current,
                    const Separators& separators)
{
    if (entries.empty()) return CCislo();
    entries = SortedHeights(std::move(entries));
    std::size_t chosen = ui.ChooseHeight(prompt, entries, PreselectedHeight(entries, current, separators));
    // An answer outside the list falls back to the first line.
    if (chosen >= entries.size()) chosen = 0;
    return CCislo::Parse(entries[chosen], separators);
}

}  // namespace belvo
