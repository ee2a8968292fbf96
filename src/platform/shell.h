// What the engine asks of the desktop shell: open a file in the viewer the system associates
// with it (an HTML page at one of its anchors), and start the system calculator.
#pragma once

#include <string>

namespace belvo {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens the file in its default viewer; false when that could not be started.
    virtual bool OpenInViewer(const std::string& path) = 0;
    // Opens an HTML page in its default viewer at its anchor `fragment` (without "#"; empty: the
    // page's beginning). A shell that cannot tell the viewer a place opens the page at its start.
    virtual bool OpenInViewerAt(const std::string& path, const std::string& fragment)
    {
        (void)fragment;
        return OpenInViewer(path);
    }
    // Starts the calculator in a normal window; false when it could not be started.
    virtual bool StartCalculator() = 0;
};

}  // namespace belvo
