#include "walls/wall_sketch.h"

namespace belvo {

// The outline only, until the full sketch is drawn.
Drawing NakresZdi(const WallSketchInput& wall, const CMaterialList&, const Separators&)
{
    Drawing drawing;
    if (wall.delka.IsNull() || wall.vyska.IsNull() || !(wall.delka > CCislo(0)) || !(wall.vyska > CCislo(0)))
        return drawing;
    const int length = static_cast<int>(wall.delka.RoundToInteger());
    const int height = static_cast<int>(wall.vyska.RoundToInteger());
    drawing.right = length;
    drawing.top = height;
    drawing.rects.push_back({0, 0, length, height, DrawingRole::Outline});
    return drawing;
}

}  // namespace belvo
