// Painting a sketch on a canvas: scaled to fit the box with its proportions kept, y turned
// downward, a pen per role, hatched lintels and slants, dimensions outside the sketch, the
// legend below it, and nothing outside the box whatever the sketch holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "model/drawing.h"
#include "support/recording_canvas.h"

namespace belvo {
namespace {

// The tests take the outline's pen to be black and tell lintel and slant lines apart from it by
// colour, so any other role drawn in black would be counted as outline here.
constexpr std::uint32_t kOutlineColour = 0x000000;

// A wall 5 000 × 2 500 with a joint, a lintel, a slant, its two dimensions and two legend lines.
Drawing Sample()
{
    // Sketch coordinates run with y upward from the foot at 0, so the course at y 250 lies 250
    // above the foot and the lintel spans y 2000 to 2250.
    Drawing d;
    d.right = 5000;
    d.top = 2500;
    d.rects = {{0, 0, 5000, 2500, DrawingRole::Outline}, {1000, 2000, 2500, 2250, DrawingRole::Lintel}};
    // The slant triangle spans x 0 to 600 and y 2200 to 2500: 600 wide and 300 tall at the top
    // left, which is the box the second test checks its lines against.
    d.polygons = {{{{0, 2500}, {600, 2500}, {0, 2200}}, DrawingRole::Slant}};
    d.lines = {{0, 250, 5000, 250, DrawingRole::Course}};
    // The length is anchored at the middle of the bottom edge (2500, 0) and centred; the height is
    // anchored at the middle of the left edge (0, 1250) and right-aligned, so the first test
    // expects it to end left of the outline.
    d.texts = {{"5 000 mm", 2500, 0, CanvasAlign::Center, DrawingRole::Dimension},
               {"2 500 mm", 0, 1250, CanvasAlign::Right, DrawingRole::Dimension}};
    // The tests find these lines by their exact text, so changing a string here means changing the
    // FindText calls too.
    d.legend = {"Skladba: 10 vrstev po 250 mm", "Otvory rozmístěny rovnoměrně (poloha otvorů se neukládá)"};
    return d;
}

// In canvas units with y downward, so top is numerically smaller than bottom.
struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The box the lines of one pen span.
Bounds LinesOf(const RecordingCanvas& canvas, const CanvasPen& pen)
{
    // The sides start inverted at ±2^30 so the first matching line sets all four; if no line uses
    // the pen the box stays inverted, and the negative height is caught by ASSERT_GT(height, 0).
    Bounds b{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (const CanvasOp* op : canvas.Lines()) {
        if (!(op->pen == pen)) continue;
        b.left = std::min({b.left, op->x1, op->x2});
        b.right = std::max({b.right, op->x1, op->x2});
        b.top = std::min({b.top, op->y1, op->y2});
        b.bottom = std::max({b.bottom, op->y1, op->y2});
    }
    return b;
}

// Checks both ends of every line and both corners of every text box, inclusive on all four edges;
// ops of any other kind are not checked.
void ExpectInsideBox(const RecordingCanvas& canvas, const CanvasRect& box)
{
    const auto inside = [&](int x, int y) { return box.left <= x && x <= box.right && box.top <= y && y <= box.bottom; };
    for (const CanvasOp& op : canvas.ops) {
        if (op.kind == CanvasOp::Kind::Line) {
            EXPECT_TRUE(inside(op.x1, op.y1) && inside(op.x2, op.y2));
        } else if (op.kind == CanvasOp::Kind::Text) {
            EXPECT_TRUE(inside(op.box.left, op.box.top) && inside(op.box.right, op.box.bottom)) << op.text;
        }
    }
}

// The outline's pen: the widest black one.
CanvasPen OutlinePen(const RecordingCanvas& canvas)
{
    // A line replaces the default pen only when it is black and strictly wider, so among equally
    // wide black pens the first one met is kept, and with no black line the default pen is
    // returned.
    CanvasPen widest;
    for (const CanvasOp* op : canvas.Lines())
        if (op->pen.color == kOutlineColour && op->pen.width > widest.width) widest = op->pen;
    return widest;
}

// The first box is itself 2 : 1, the tall one makes the width the limit, and the small one leaves
// only 1000 × 800 units for the sketch, its dimensions and the legend.
TEST(PaintDrawing, FitsTheSketchIntoTheBoxWithItsProportions)
{
    struct Case {
        const char* name;
        CanvasRect box;
    };
    for (const Case& c : {Case{"široký", {1000, 500, 21000, 10500}}, Case{"vysoký", {0, 0, 4000, 20000}},
                          Case{"malý", {100, 100, 1100, 900}}}) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        PaintDrawing(Sample(), canvas, c.box);
        ExpectInsideBox(canvas, c.box);

        // The outline keeps 2 : 1 and lies above the legend.
        const CanvasPen outlinePen = OutlinePen(canvas);
        const Bounds outline = LinesOf(canvas, outlinePen);
        const int width = outline.right - outline.left;
        const int height = outline.bottom - outline.top;
        ASSERT_GT(height, 0);
        // 5000 / 2500 gives 2; the 0.02 tolerance absorbs rounding to whole canvas units, which
        // weighs most in the small box.
        EXPECT_NEAR(static_cast<double>(width) / height, 2.0, 0.02);
        const auto texts = canvas.Texts();
        // Four texts: the two dimensions and the two legend lines, with nothing else painted as
        // text.
        ASSERT_EQ(texts.size(), 4u);
        const CanvasOp* legend1 = canvas.FindText("Skladba: 10 vrstev po 250 mm");
        const CanvasOp* legend2 = canvas.FindText("Otvory rozmístěny rovnoměrně (poloha otvorů se neukládá)");
        ASSERT_TRUE(legend1 && legend2);
        EXPECT_GT(legend1->box.top, outline.bottom);
        EXPECT_GE(legend2->box.top, legend1->box.bottom);
        // The legend line spans the whole width of the box, not only the outline's width.
        EXPECT_EQ(legend1->box.left, c.box.left);
        EXPECT_EQ(legend1->box.right, c.box.right);

        // The length under the outline, the height to its left.
        const CanvasOp* length = canvas.FindText("5 000 mm");
        const CanvasOp* heightText = canvas.FindText("2 500 mm");
        ASSERT_TRUE(length && heightText);
        EXPECT_GE(length->box.top, outline.bottom);
        EXPECT_LE(length->box.bottom, legend1->box.top);
        EXPECT_LE(heightText->box.right, outline.left);
        EXPECT_EQ(heightText->align, CanvasAlign::Right);
        // The height dimension was anchored at sketch y 1250, half of 2500, so its text box must
        // straddle the outline's middle row on the canvas.
        const int middle = (outline.top + outline.bottom) / 2;
        EXPECT_LE(heightText->box.top, middle);
        EXPECT_GE(heightText->box.bottom, middle);
    }
}

TEST(PaintDrawing, TurnsYDownwardAndHatchesLintelsAndSlants)
{
    RecordingCanvas canvas;
    const CanvasRect box{0, 0, 20000, 12000};
    PaintDrawing(Sample(), canvas, box);
    const Bounds outline = LinesOf(canvas, OutlinePen(canvas));
    // Canvas units per sketch unit, taken from the outline's painted width; the positions below
    // are derived from it.
    const double scale = static_cast<double>(outline.right - outline.left) / 5000;

    // The joint 250 above the foot lies just above the outline's bottom on the canvas.
    const auto lines = canvas.Lines();
    // Only the course from (0, 250) to (5000, 250) is horizontal, spans the full outline width and
    // is neither its top nor its bottom edge.
    const auto joint = std::find_if(lines.begin(), lines.end(), [&](const CanvasOp* op) {
        return op->y1 == op->y2 && op->y1 != outline.top && op->y1 != outline.bottom && op->x1 == outline.left &&
               op->x2 == outline.right;
    });
    ASSERT_NE(joint, lines.end());
    // Because y is turned downward, sketch y 250 maps to outline.bottom − 250·scale; with a scale
    // of 4 that is 1000 units above the bottom, and 1 unit of slack covers rounding.
    EXPECT_NEAR((*joint)->y1, outline.bottom - 250 * scale, 1.0);
    EXPECT_LT((*joint)->pen.width, OutlinePen(canvas).width);

    // The lintel: its outline and hatching inside it, in its own colour.
    const double lintelLeft = outline.left + 1000 * scale;
    const double lintelRight = outline.left + 2500 * scale;
    // The lintel's upper sketch edge, 2250, becomes the smaller canvas y, so top and bottom swap
    // when subtracting from the outline's bottom.
    const double lintelTop = outline.bottom - 2250 * scale;
    const double lintelBottom = outline.bottom - 2000 * scale;
    int lintelLines = 0;
    std::uint32_t lintelColour = 0;
    for (const CanvasOp* op : lines) {
        const bool within = std::min(op->x1, op->x2) >= lintelLeft - 1 && std::max(op->x1, op->x2) <= lintelRight + 1 &&
                            std::min(op->y1, op->y2) >= lintelTop - 1 && std::max(op->y1, op->y2) <= lintelBottom + 1;
        // Black lines and any line at the joint's height are left out, so only the lintel's own
        // pen is counted within its box, widened by 1 unit for rounding.
        if (!within || op->pen.color == kOutlineColour || op->y1 == (*joint)->y1) continue;
        // The first qualifying line fixes the lintel colour, and every later one must share it.
        if (lintelLines == 0) lintelColour = op->pen.color;
        EXPECT_EQ(op->pen.color, lintelColour);
        ++lintelLines;
    }
    EXPECT_GT(lintelLines, 4);  // its four sides and the hatching

    // The slant at the top left: its three sides and hatching, all inside its triangle's box.
    int slantLines = 0;
    for (const CanvasOp* op : lines) {
        // Whatever is neither black, the lintel's colour nor the joint's pen counts as slant, so
        // the slant needs a pen distinct from all three.
        if (op->pen.color == kOutlineColour || op->pen.color == lintelColour || op->pen == (*joint)->pen) continue;
        ++slantLines;
        EXPECT_GE(std::min(op->x1, op->x2), outline.left - 1);
        EXPECT_LE(std::max(op->x1, op->x2), outline.left + 600 * scale + 1);
        EXPECT_GE(std::min(op->y1, op->y2), outline.top - 1);
        // With y downward the triangle's 300 sketch units of height hang below the outline's top.
        EXPECT_LE(std::max(op->y1, op->y2), outline.top + 300 * scale + 1);
    }
    // More than three lines: its three sides plus at least one hatch line.
    EXPECT_GT(slantLines, 3);
}

TEST(PaintDrawing, AnEmptySketchShowsOnlyItsLegendAndABadBoxNothing)
{
    Drawing legendOnly;
    legendOnly.legend = {"Zeď je pro nákres příliš velká"};
    RecordingCanvas canvas;
    // A legend alone paints exactly one op, its text, and no lines.
    PaintDrawing(legendOnly, canvas, {0, 0, 10000, 5000});
    ASSERT_EQ(canvas.ops.size(), 1u);
    EXPECT_EQ(canvas.ops[0].text, "Zeď je pro nákres příliš velká");

    RecordingCanvas none;
    PaintDrawing(Drawing{}, none, {0, 0, 10000, 5000});
    EXPECT_TRUE(none.ops.empty());
    // A zero width, a right edge left of the left one, and a bottom above the top each paint
    // nothing, even for the full sample.
    for (const CanvasRect& bad : {CanvasRect{0, 0, 0, 5000}, CanvasRect{100, 100, 50, 5000}, CanvasRect{0, 0, 5000, -1}}) {
        RecordingCanvas canvasOfBadBox;
        PaintDrawing(Sample(), canvasOfBadBox, bad);
        EXPECT_TRUE(canvasOfBadBox.ops.empty());
    }
}

TEST(PaintDrawing, HugeAndTinySketchesStayInsideTheBox)
{
    Drawing huge;
    // Any product of a side of 10^9 with a box side of thousands, such as 10^9 × 8000, exceeds a
    // 32-bit int, so painting must stay inside the box at this size.
    huge.right = 1000000000;
    huge.top = 1000000000;
    huge.rects = {{0, 0, huge.right, huge.top, DrawingRole::Outline},
                  {0, 0, huge.right, huge.top / 2, DrawingRole::Lintel}};
    // The course lies 1 unit above the foot out of 10^9, so on the canvas it falls onto the
    // outline's bottom edge.
    huge.lines = {{0, 1, huge.right, 1, DrawingRole::Course}};
    huge.texts = {{"1 000 000 000 mm", huge.right / 2, 0, CanvasAlign::Center, DrawingRole::Dimension},
                  {"1 000 000 000 mm", 0, huge.top / 2, CanvasAlign::Right, DrawingRole::Dimension},
                  {"štítek", huge.right, huge.top, CanvasAlign::Left, DrawingRole::Label}};
    Drawing tiny;
    tiny.right = 1;
    tiny.top = 1;
    tiny.rects = {{0, 0, 1, 1, DrawingRole::Outline}};
    // Two hundred legend lines under a 1 × 1 sketch must still fit the 8000 × 6000 box without
    // pushing anything out.
    tiny.legend.assign(200, "řádek legendy");
    const CanvasRect box{500, 500, 8500, 6500};
    for (const Drawing* d : {&huge, &tiny}) {
        RecordingCanvas canvas;
        PaintDrawing(*d, canvas, box);
        ExpectInsideBox(canvas, box);
        // Even when the legend takes most of the room, the outline is still drawn.
        EXPECT_FALSE(canvas.Lines().empty());
        // Hatching stays bounded however large the shape is.
        EXPECT_LT(canvas.Lines().size(), 1000u);
    }
}

}  // namespace
}  // namespace belvo
