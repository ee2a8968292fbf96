#include "model/drawing.h"

namespace belvo {

// Drawn by the first version only as its outline; the full rendering follows.
void PaintDrawing(const Drawing& drawing, Canvas& canvas, const CanvasRect& box)
{
    (void)drawing;
    const CanvasPen pen{10, 0};
    canvas.DrawLine(box.left, box.top, box.right, box.top, pen);
    canvas.DrawLine(box.right, box.top, box.right, box.bottom, pen);
    canvas.DrawLine(box.right, box.bottom, box.left, box.bottom, pen);
    canvas.DrawLine(box.left, box.bottom, box.left, box.top, pen);
}

}  // namespace belvo
