/*
 * Shows a shared, read-only drawing in a widget and provides the form adapter that makes that
 * widget for drawing fields. SetDrawing swaps the drawing, rebuilds the accessible description
 * from its legend lines and schedules a repaint. paintEvent clears to the palette's base colour
 * and lets PaintDrawing fill the whole canvas. The adapter is one static instance whose Show
 * pushes the field's drawing in.
 */
#include "gui/forms/drawing_field.h"

#include <QPainter>

#include "model/drawing.h"
#include "platform/qt/painter_canvas.h"
#include "gui/qt_text.h"

namespace belvo::gui {

DrawingWidget::DrawingWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(fontMetrics().averageCharWidth() * 36, fontMetrics().height() * 12);
}

void DrawingWidget::SetDrawing(std::shared_ptr<const Drawing> drawing)
{
    // The pointer comparison skips re-describing and repainting when Show hands in the same shared
    // drawing again.
    if (drawing == m_drawing) return;
    m_drawing = std::move(drawing);
    // What the sketch says is told to screen readers as well.
    QString legend;
    if (m_drawing)
        for (const std::string& line : m_drawing->legend) legend += (legend.isEmpty() ? "" : "\n") + Qs(line);
    setAccessibleDescription(legend);
    update();
}

QSize DrawingWidget::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 56, fontMetrics().height() * 18};
}

void DrawingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    // With no drawing the widget stays an empty base-coloured area.
    if (!m_drawing) return;
    PainterCanvas canvas(painter, *this);
    PaintDrawing(*m_drawing, canvas, CanvasRect{0, 0, canvas.PrintableWidth(), canvas.PrintableHeight()});
}

namespace {

class DrawingAdapter : public FieldAdapter {
public:
    QWidget* Make(const FormField&, QWidget* parent, const FieldHooks& hooks) const override
    {
        auto* widget = new DrawingWidget(parent);
        widget->setAccessibleName(hooks.accessibleName);
        return widget;
    }
    void Show(const FormField& field, QWidget* control) const override
    {
        static_cast<DrawingWidget*>(control)->SetDrawing(field.drawing);
    }
    bool Tall() const override { return true; }
    bool Grows() const override { return true; }
};

}  // namespace

const FieldAdapter& DrawingFieldAdapter()
{
    static const DrawingAdapter adapter;
    return adapter;
}

}  // namespace belvo::gui
