// The drawing field of the forms: a sketch the engine describes (the wall's elevation), painted
// through the platform canvas to fill the widget. The widget computes nothing of its own.
#pragma once

#include <memory>

#include <QWidget>

#include "gui/forms/field_adapter.h"

namespace belvo {
struct Drawing;
}

namespace belvo::gui {

class DrawingWidget : public QWidget {
public:
    explicit DrawingWidget(QWidget* parent = nullptr);
    void SetDrawing(std::shared_ptr<const Drawing> drawing);
    const std::shared_ptr<const Drawing>& Shown() const { return m_drawing; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const Drawing> m_drawing;
};

const FieldAdapter& DrawingFieldAdapter();

}  // namespace belvo::gui
