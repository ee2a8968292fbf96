// Pictures of the wall's forms on the demo house: the wall form beside the tree with its sketch,
// and the opening, slant and plinth dialogs, for the documentation and for looking at what the
// program shows without a person clicking through it.
#pragma once

#include <string>
#include <vector>

#include <QString>

namespace belvo {
class CBelvoDoc;
}

namespace belvo::gui {

class MainWindow;

// Selects each wall named in `walls` (the first of each name in the tree) and writes the main
// window as wall-form-1.png, wall-form-2.png, ...; then writes opening-dialog.png (the first
// opening of the first of those walls that has one), slant-dialog.png (the first slant found) and
// plinth-dialog.png (a new bottom section of the first wall). The dialogs are shown, grabbed and
// closed without saving; no modal loop runs. False when a picture could not be written or a wall
// was not found.
bool WriteWallScreenshots(MainWindow& window, CBelvoDoc& doc, const std::vector<std::string>& walls,
                          const QString& directory);

// Inserts one element of each insert command (except groups and walls) into the project, as the
// commands of "&Vložit" and "&Ostatní materiál" do, and writes the main window with the new
// element's form as element-<kind>.png (element-bricks.png, element-paving.png, ...); then a
// lintel piece of the first wall, which no command makes, as element-lintel-pieces.png. The
// document is changed and not saved. False when a picture could not be written.
bool WriteElementScreenshots(MainWindow& window, CBelvoDoc& doc, const QString& directory);

}  // namespace belvo::gui
