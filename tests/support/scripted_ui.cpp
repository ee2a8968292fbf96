/*
 * A scripted test UI that records every request and answers each one from a queue the test fills
 * beforehand. Every call pops the front of its own queue. When the queue is empty it falls back to
 * the unattended answer, the preselected entry, or no value. Wait and progress calls only keep
 * counters. ReportProgress and PollProgress ask to stop once their count reaches a limit the test
 * sets.
 */
#include "support/scripted_ui.h"

#include "platform/unattended_ui.h"

namespace belvo {

namespace {
// Pops the front answer; an empty queue gives nullopt, and so does a queued nullopt, which lets a
// test script a cancelled dialog.
template <class T>
std::optional<T> Take(std::deque<std::optional<T>>& queue)
{
    if (queue.empty()) return std::nullopt;
    std::optional<T> value = std::move(queue.front());
    queue.pop_front();
    return value;
}
}  // namespace

Answer ScriptedUi::Message(const std::string& text, const std::string& caption, MessageIcon icon,
                           MessageButtons buttons)
{
    messages.push_back({text, caption, icon, buttons});
    // Unscripted messages get the answer UnattendedUi would give for these buttons.
    if (answers.empty()) return UnattendedAnswer(buttons);
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::size_t> ScriptedUi::ChooseFromList(const std::string& title, const std::string& prompt,
                                                      const std::vector<std::string>& lines,
                                                      std::optional<std::size_t> preselected)
{
    listChoices.push_back({title, prompt, lines, preselected});
    // An empty queue accepts the preselected line, while a queued nullopt means nothing was
    // chosen.
    if (choices.empty()) return preselected;
    const std::optional<std::size_t> choice = choices.front();
    choices.pop_front();
    return choice;
}

std::size_t ScriptedUi::ChooseHeight(const std::string& prompt, const std::vector<std::string>& lines,
                                     std::size_t preselected)
{
    // ChooseHeight takes no title, so its request is recorded under the fixed title "Validace".
    heightChoices.push_back({"Validace", prompt, lines, preselected});
    if (heights.empty()) return preselected;
    const std::size_t chosen = heights.front();
    heights.pop_front();
    return chosen;
}

std::optional<std::string> ScriptedUi::PromptText(const std::string& title, const std::string&,
                                                  const std::string& initial)
{
    // The prompt text itself is not recorded, only the title and the initial value.
    prompts.push_back(title);
    promptInitials.push_back(initial);
    return Take(texts);
}

std::optional<std::string> ScriptedUi::OpenFileName(const std::string& title, const std::string& filter,
                                                    const std::string& initialPath)
{
    // File dialogs also log their title in prompts, so prompts keeps text and file requests in
    // call order; open and save dialogs share the fileNames queue.
    prompts.push_back(title);
    fileDialogs.push_back({title, filter, initialPath});
    return Take(fileNames);
}

std::optional<std::string> ScriptedUi::SaveFileName(const std::string& title, const std::string& filter,
                                                    const std::string& initialPath)
{
    prompts.push_back(title);
    fileDialogs.push_back({title, filter, initialPath});
    return Take(fileNames);
}

std::optional<Credentials> ScriptedUi::AskCredentials(const std::string& where)
{
    credentialRequests.push_back(where);
    return Take(credentials);
}

void ScriptedUi::BeginWait()
{
    // waitDepth tracks how deeply waits are nested, while waitCount counts every BeginWait.
    ++waitDepth;
    ++waitCount;
}

void ScriptedUi::EndWait() { --waitDepth; }

void ScriptedUi::BeginProgress(const std::string& text)
{
    progressTexts.push_back(text);
    ++progressDepth;
}

bool ScriptedUi::ReportProgress(std::uint64_t done, std::uint64_t total)
{
    progressReports.emplace_back(done, total);
    // Returns true once the number of reports reaches stopAtReport: with 3, the third and every
    // later call ask to stop; when it is unset, none do.
    return stopAtReport && progressReports.size() >= *stopAtReport;
}

bool ScriptedUi::PollProgress()
{
    ++progressPolls;
    // Polls are always counted, but a stop is reported only while a progress has begun
    // (progressDepth above zero).
    return progressDepth > 0 && stopAtPoll && progressPolls >= *stopAtPoll;
}

std::vector<std::string> ScriptedUi::MessageLines() const
{
    std::vector<std::string> lines;
    lines.reserve(messages.size());
    for (const RecordedMessage& m : messages) lines.push_back(m.caption + ": " + m.text);
    return lines;
}

}  // namespace belvo
