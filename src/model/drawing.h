// A sketch that the engine describes and a form's drawing field shows: rectangles, polygons,
// lines and texts in the sketch's own units (a wall's millimetres: x to the right from the wall's left
// end, y upward from its foot), each with a role that decides how it is drawn. PaintDrawing
// draws it on a canvas, scaled to fit a box with the proportions kept, so the view that shows
// it computes nothing of its own.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace belvo {

enum class DrawingRole {
    Outline,        // the outline of the whole (the wall's face)
    Course,         // a joint between two courses of the base brick
    ReducedCourse,  // a course of reduced height
    Plinth,         // a plinth section
    PlinthCourse,   // a joint between two courses of a plinth section
    Opening,        // an opening (window, door)
    Lintel,         // a lintel over an opening
    Slant,          // the part cut off by a slant
    Dimension,      // a dimension line and its text
    Label,          // a text naming a part
};

struct DrawingRect {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    DrawingRole role = DrawingRole::Outline;
    friend bool operator==(const DrawingRect&, const DrawingRect&) = default;
};

struct DrawingLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    DrawingRole role = DrawingRole::Outline;
    friend bool operator==(const DrawingLine&, const DrawingLine&) = default;
};

struct DrawingPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const DrawingPoint&, const DrawingPoint&) = default;
};

// A closed convex polygon (a slant's triangle), its corners in order.
struct DrawingPolygon {
    std::vector<DrawingPoint> points;
    DrawingRole role = DrawingRole::Outline;
    friend bool operator==(const DrawingPolygon&, const DrawingPolygon&) = default;
};

struct DrawingText {
    std::string text;
    int x = 0;  // the anchor: the text's left, centre or right end (by `align`) ...
    int y = 0;  // ... and its middle line
    CanvasAlign align = CanvasAlign::Left;
    DrawingRole role = DrawingRole::Label;
    friend bool operator==(const DrawingText&, const DrawingText&) = default;
};

struct Drawing {
    // The extent the sketch shows (in its units); everything lies inside.
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    std::vector<DrawingRect> rects;         // drawn first, in order
    std::vector<DrawingPolygon> polygons;   // then the polygons
    std::vector<DrawingLine> lines;         // then the lines
    std::vector<DrawingText> texts;         // then the texts
    // Lines of text shown below the sketch: what the sketch shows and what it assumes.
    std::vector<std::string> legend;
};

// Draws `drawing` into `box` of the canvas (canvas units), scaled to fit with its proportions
// kept (y upward in the sketch, downward on the canvas) and the legend below it. Each role has
// its own pen; lintels and slants are hatched. A text anchored on or beyond an edge of the
// extent (a dimension) is drawn outside the sketch, in a margin kept for it; the others are
// drawn at their anchors.
void PaintDrawing(const Drawing& drawing, Canvas& canvas, const CanvasRect& box);

}  // namespace belvo
