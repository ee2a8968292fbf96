// The pictures of the manual: one PNG of every window and form of the desktop program, taken
// from the real windows on copies of the demo house and the demo garage.
#pragma once

#include <string>

#include <QString>

namespace belvo::tools {

// Writes the pictures into `output` (data/manual/obrazky/okna of the repository when the script
// runs it) with the demo data of the build in `buildData`. Every picture is named after the
// manual's section that shows it ("zed.png", "navrh-doprava.png"). Returns the exit code: 0 when
// every picture was written.
int WriteManualScreenshots(const std::string& buildData, const QString& output);

}  // namespace belvo::tools
