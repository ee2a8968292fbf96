// The desktop shell over Qt: a file opens in the program the desktop associates with it
// (QDesktopServices), and the calculator is the first of the usual desktop calculators found
// on the PATH.
//
// A page is opened at an anchor through a small page of its own that sends the browser on to
// the anchor: the desktop's openers hand a local file to the browser as a path and drop the
// "#anchor" of its URL (xdg-open does; so does the Windows shell).
#pragma once

#include <array>
#include <memory>
#include <string>

class QTemporaryDir;

#include "platform/shell.h"

namespace belvo {

// The calculators tried, in this order.
inline constexpr std::array<const char*, 4> kCalculatorPrograms{"gnome-calculator", "kcalc", "galculator", "xcalc"};

class QtShell : public Shell {
public:
    // False when the file does not exist, when there is no GUI application to ask the desktop
    // through, or when the desktop could not open it.
    QtShell();
    ~QtShell() override;
    QtShell(const QtShell&) = delete;
    QtShell& operator=(const QtShell&) = delete;

    bool OpenInViewer(const std::string& path) override;
    // Writes the page that leads to `path`#`fragment` into a temporary folder of this shell
    // (removed with it) and opens that page; false as OpenInViewer, or when the page could not be
    // written.
    bool OpenInViewerAt(const std::string& path, const std::string& fragment) override;
    // The page that sends a browser on to `url` at once (with a link to it for a browser that
    // does not follow).
    static std::string ForwardingPage(const std::string& url);
    // Starts the first calculator of kCalculatorPrograms that is on the PATH (trying the next
    // when one cannot be started), detached from this program; false when none started.
    bool StartCalculator() override;

private:
    std::unique_ptr<QTemporaryDir> m_pages;  // the forwarding pages, made on first need
};

}  // namespace belvo
