// What the reader targets share: the way a target reports a fault, and a user who answers
// without being there but keeps every message for the target's checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "foundation/utf8.h"
#include "platform/unattended_ui.h"

namespace belvo::fuzz {

// A broken promise of the reader: stops the run with the input that broke it.
[[noreturn]] inline void Fault(const char* target, const std::string& what)
{
    std::fprintf(stderr, "%s: %s\n", target, what.c_str());
    std::abort();
}

// Whatever a reader shows the user must be text: an invalid byte in a message is a fault.
class FuzzUi : public UnattendedUi {
public:
    struct Shown {
        std::string text;
        std::string caption;
    };
    std::vector<Shown> messages;
    // How many credential prompts are answered (with "user"/"password") before one is cancelled.
    int credentialsGiven = 0;
    // The progress report after which the user stops the work; 0: never.
    std::size_t stopAtReport = 0;

    Answer Message(const std::string& text, const std::string& caption, MessageIcon icon,
                   MessageButtons buttons) override
    {
        if (!IsValidUtf8(text) || !IsValidUtf8(caption)) Fault("FuzzUi", "a message is no valid UTF-8");
        messages.push_back({text, caption});
        return UnattendedUi::Message(text, caption, icon, buttons);
    }
    std::optional<Credentials> AskCredentials(const std::string& where) override
    {
        if (!IsValidUtf8(where)) Fault("FuzzUi", "a credentials prompt is no valid UTF-8");
        if (credentialsGiven <= 0) return std::nullopt;
        --credentialsGiven;
        return Credentials{"user", "password"};
    }
    bool ReportProgress(std::uint64_t, std::uint64_t) override
    {
        ++m_reports;
        return stopAtReport != 0 && m_reports >= stopAtReport;
    }

private:
    std::size_t m_reports = 0;
};

}  // namespace belvo::fuzz
