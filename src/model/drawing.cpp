/*
 * Paints a Drawing into a canvas box. PaintDrawing picks a font size from the box, writes the
 * legend at the box's foot and keeps margins for texts that lie on or past the extent's edges. It
 * then fits the extent into the remaining room with one scale for both axes and centres it. A
 * Mapping built from that scale and origin turns sketch units into canvas coordinates, flipping y,
 * and clamps each point into the box. Shapes follow in a fixed order (rectangles, polygons, lines,
 * texts), so later ones lie on top, and hatched roles get their diagonal lines before their
 * outline.
 */
#include "model/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace belvo {

namespace {

// Sizes in canvas units (hundredths of a millimetre).
constexpr int kSmallestFont = 80;
constexpr int kLargestFont = 320;
// The usual distance between hatch lines, measured along x + y in canvas units. kMostHatchLines
// widens that distance for large shapes so their line count stays bounded.
constexpr double kHatchSpacing = 60.0;
constexpr double kMostHatchLines = 400.0;  // per shape: a huge shape gets wider spacing

struct Point {
    double x = 0;
    double y = 0;
};

// The trailing return covers a value outside the listed enumerators, so every role still gets a
// thin pen.
CanvasPen PenOf(DrawingRole role)
{
    // Colours are 0x00BBGGRR.
    switch (role) {
    case DrawingRole::Outline: return {35, 0x000000};
    case DrawingRole::Course: return {8, 0x909090};
    case DrawingRole::ReducedCourse: return {15, 0x0070C0};
    case DrawingRole::Plinth: return {25, 0x305080};
    case DrawingRole::PlinthCourse: return {8, 0x7090B0};
    case DrawingRole::Opening: return {25, 0xB06000};
    case DrawingRole::Lintel: return {15, 0x0000B0};
    case DrawingRole::Slant: return {15, 0x008000};
    case DrawingRole::Dimension: return {8, 0x000000};
    case DrawingRole::Label: return {8, 0x000000};
    }
    return {8, 0x000000};
}

// Only lintels and slants are filled; every other role is drawn as an outline alone.
bool Hatched(DrawingRole role) { return role == DrawingRole::Lintel || role == DrawingRole::Slant; }

// The characters of a UTF-8 text (continuation bytes do not count).
int Characters(const std::string& text)
{
    // Counts the bytes not of the form 10xxxxxx, so a multi-byte character counts once: a two-byte
    // "é" adds 1.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Where the sketch's units land on the canvas.
class Mapping {
public:
    // Holds the drawing by reference, so a Mapping must not outlive it. X measures right from the
    // extent's left edge and Y measures down from its top, turning sketch y upward into canvas y
    // downward. Example: top 1000, scale 0.5, originY 200: y 600 maps to 200 + 400 × 0.5 = 400.
    Mapping(const Drawing& drawing, const CanvasRect& box, double scale, double originX, double originY)
        : m_drawing(drawing), m_box(box), m_scale(scale), m_originX(originX), m_originY(originY)
    {
    }

    double X(double x) const { return m_originX + (x - m_drawing.left) * m_scale; }
    double Y(double y) const { return m_originY + (m_drawing.top - y) * m_scale; }
    Point At(double x, double y) const { return {X(x), Y(y)}; }

    // A canvas coordinate, kept inside the box whatever rounding does.
    int CanvasX(double x) const { return Round(x, m_box.left, m_box.right); }
    int CanvasY(double y) const { return Round(y, m_box.top, m_box.bottom); }

    void Line(Canvas& canvas, Point a, Point b, const CanvasPen& pen) const
    {
        canvas.DrawLine(CanvasX(a.x), CanvasY(a.y), CanvasX(b.x), CanvasY(b.y), pen);
    }

private:
    // Clamps before rounding, so lround only ever sees a value within the box: 12.6 in a box
    // spanning 0..10 gives 10.
    static int Round(double value, int low, int high)
    {
        return static_cast<int>(std::lround(std::clamp(value, static_cast<double>(low), static_cast<double>(high))));
    }

    const Drawing& m_drawing;
    CanvasRect m_box;
    double m_scale;
    double m_originX;
    double m_originY;
};

// Diagonal hatching of a convex polygon given in canvas coordinates: lines x + y = c.
void Hatch(Canvas& canvas, const Mapping& map, const std::vector<Point>& corners, const CanvasPen& pen)
{
    // Fewer than three corners enclose no area to fill.
    if (corners.size() < 3) return;
    // For a convex polygon, every value between the least and the greatest x + y of its corners is
    // met by some hatch line, so this range bounds the loop.
    double low = corners[0].x + corners[0].y;
    double high = low;
    for (const Point& p : corners) {
        low = std::min(low, p.x + p.y);
        high = std::max(high, p.x + p.y);
    }
    // Example: a shape spanning 40000 in x + y gives 40000 / 400 = 100, wider than 60, so about
    // 400 lines are drawn instead of over 600.
    const double spacing = std::max(kHatchSpacing, (high - low) / kMostHatchLines);
    // Hatch lines take half the shape's pen width, and at least 1.
    const CanvasPen thin{std::max(1, pen.width / 2), pen.color};
    // Starting half a spacing in keeps the first line off the extreme corner.
    for (double c = low + spacing / 2; c < high; c += spacing) {
        bool found = false;
        Point first;
        Point last;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point& a = corners[i];
            const Point& b = corners[(i + 1) % corners.size()];
            // fa and fb are the edge ends' offsets from the line along x + y. An edge counts only
            // when they differ in sign or one is zero; fa == fb also skips edges parallel to the
            // line, where t would divide by zero.
            const double fa = a.x + a.y - c;
            const double fb = b.x + b.y - c;
            if ((fa > 0 && fb > 0) || (fa < 0 && fb < 0) || fa == fb) continue;
            // t is where the sign changes along a→b: fa = 2 and fb = -6 give t = 0.25.
            const double t = fa / (fa - fb);
            const Point p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            // A convex polygon meets the line in one segment, whose ends are the crossings with
            // least and greatest x. A corner on the line is found from both of its edges, which
            // leaves those ends unchanged.
            if (!found || p.x < first.x) first = p;
            if (!found || p.x > last.x) last = p;
            found = true;
        }
        if (found) map.Line(canvas, first, last, thin);
    }
}

// The hatch goes first so the outline is drawn over the hatch lines' ends; the modulo closes the
// outline from the last corner back to the first.
void Shape(Canvas& canvas, const Mapping& map, const std::vector<Point>& corners, DrawingRole role)
{
    const CanvasPen pen = PenOf(role);
    if (Hatched(role)) Hatch(canvas, map, corners, pen);
    for (std::size_t i = 0; i < corners.size(); ++i) map.Line(canvas, corners[i], corners[(i + 1) % corners.size()], pen);
}

// The room a text takes, given the font's cell height: the font asks for characters half as
// wide on average, and a character more on each side leaves room for wider ones.
int TextWidth(const std::string& text, int fontHeight) { return (Characters(text) + 2) * fontHeight / 2; }

// A text is outside on the left only when it sits on or past the left edge and runs leftward
// (right-aligned), and likewise on the right. Above and below depend on y alone.
bool BeyondLeft(const Drawing& d, const DrawingText& t) { return t.x <= d.left && t.align == CanvasAlign::Right; }
bool BeyondRight(const Drawing& d, const DrawingText& t) { return t.x >= d.right && t.align == CanvasAlign::Left; }
bool Below(const Drawing& d, const DrawingText& t) { return t.y <= d.bottom; }
bool Above(const Drawing& d, const DrawingText& t) { return t.y >= d.top; }

// Clamps each edge of a into b. A rectangle wholly outside b collapses to zero width or height on
// b's edge.
CanvasRect Intersect(CanvasRect a, const CanvasRect& b)
{
    a.left = std::clamp(a.left, b.left, b.right);
    a.right = std::clamp(a.right, b.left, b.right);
    a.top = std::clamp(a.top, b.top, b.bottom);
    a.bottom = std::clamp(a.bottom, b.top, b.bottom);
    return a;
}

}  // namespace

void PaintDrawing(const Drawing& drawing, Canvas& canvas, const CanvasRect& box)
{
    // An empty or inverted box draws nothing, not even the legend.
    if (box.Width() <= 0 || box.Height() <= 0) return;
    // Texts about as large as a form's own in a sketch of a form's size (a box of some
    // 45 × 110 mm gives 2.8 mm), smaller in a smaller box.
    const int fontHeight = std::clamp(std::min(box.Height() / 16, box.Width() / 40), kSmallestFont, kLargestFont);
    // The character width is half the height, the same ratio TextWidth assumes.
    const CanvasFont font{"Arial", fontHeight, fontHeight / 2, 400};
    const int gap = fontHeight / 4;

    // The legend below the sketch, at most half the box.
    const std::size_t legendLines =
        std::min(drawing.legend.size(), static_cast<std::size_t>(std::max(0, box.Height() / 2 / fontHeight)));
    const int legendTop = box.bottom - static_cast<int>(legendLines) * fontHeight;
    for (std::size_t i = 0; i < legendLines; ++i) {
        const int top = legendTop + static_cast<int>(i) * fontHeight;
        canvas.DrawText(drawing.legend[i], CanvasRect{box.left, top, box.right, top + fontHeight}, CanvasAlign::Left, font);
    }

    const double width = static_cast<double>(drawing.right) - drawing.left;
    const double height = static_cast<double>(drawing.top) - drawing.bottom;
    // A zero or inverted extent stops here, after the legend, because the scale divides by width
    // and height.
    if (!(width > 0) || !(height > 0)) return;

    // Margins for the texts outside the sketch and for the outline's pen.
    const int pad = PenOf(DrawingRole::Outline).width;
    int left = pad, right = pad, top = pad, bottom = pad;
    // Each side's margin grows to fit its widest outside text plus a gap; above and below, one
    // text line plus a gap is enough.
    for (const DrawingText& text : drawing.texts) {
        if (BeyondLeft(drawing, text)) left = std::max(left, TextWidth(text.text, fontHeight) + gap);
        if (BeyondRight(drawing, text)) right = std::max(right, TextWidth(text.text, fontHeight) + gap);
        if (Below(drawing, text)) bottom = std::max(bottom, fontHeight + gap);
        if (Above(drawing, text)) top = std::max(top, fontHeight + gap);
    }
    // The sketch's area ends above the legend, with a gap between them only when there is a
    // legend.
    const CanvasRect area{box.left, box.top, box.right, legendTop - (legendLines > 0 ? gap : 0)};
    const double roomX = static_cast<double>(area.Width()) - left - right;
    const double roomY = static_cast<double>(area.Height()) - top - bottom;
    if (!(roomX > 0) || !(roomY > 0)) return;
    // The smaller ratio fits both axes; the leftover room on the other axis is split evenly.
    // Example: room 4000 × 2000 for a 10000 × 2500 extent gives scale 0.4, a height of 1000, and
    // 500 spare above and below.
    const double scale = std::min(roomX / width, roomY / height);
    const Mapping map(drawing, box, scale, area.left + left + (roomX - width * scale) / 2,
                      area.top + top + (roomY - height * scale) / 2);

    for (const DrawingRect& rect : drawing.rects)
        Shape(canvas, map,
              {map.At(rect.left, rect.top), map.At(rect.right, rect.top), map.At(rect.right, rect.bottom),
               map.At(rect.left, rect.bottom)},
              rect.role);
    for (const DrawingPolygon& polygon : drawing.polygons) {
        std::vector<Point> corners;
        corners.reserve(polygon.points.size());
        for (const DrawingPoint& p : polygon.points) corners.push_back(map.At(p.x, p.y));
        Shape(canvas, map, corners, polygon.role);
    }
    for (const DrawingLine& line : drawing.lines)
        map.Line(canvas, map.At(line.x1, line.y1), map.At(line.x2, line.y2), PenOf(line.role));

    // Horizontally, outside texts end a gap from their anchor, away from the sketch; the others
    // follow their alignment, and centred texts split their width around the anchor.
    for (const DrawingText& text : drawing.texts) {
        const int x = map.CanvasX(map.X(text.x));
        const int y = map.CanvasY(map.Y(text.y));
        const int textWidth = TextWidth(text.text, fontHeight);
        CanvasRect place;
        if (BeyondLeft(drawing, text)) {
            place.right = x - gap;
            place.left = place.right - textWidth;
        } else if (BeyondRight(drawing, text)) {
            place.left = x + gap;
            place.right = place.left + textWidth;
        } else if (text.align == CanvasAlign::Left) {
            place.left = x;
            place.right = x + textWidth;
        } else if (text.align == CanvasAlign::Right) {
            place.left = x - textWidth;
            place.right = x;
        } else {
            place.left = x - textWidth / 2;
            place.right = place.left + textWidth;
        }
        // A text below the extent hangs a gap under its anchor, one above sits a gap over it, and
        // the rest are centred on the anchor's line.
        if (Below(drawing, text)) place.top = y + gap;
        else if (Above(drawing, text)) place.top = y - gap - fontHeight;
        else place.top = y - fontHeight / 2;
        place.bottom = place.top + fontHeight;
        // The text's rectangle is clamped into the box before drawing.
        canvas.DrawText(text.text, Intersect(place, box), text.align, font);
    }
}

}  // namespace belvo
