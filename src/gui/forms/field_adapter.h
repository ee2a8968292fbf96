// One small adapter per field kind of the form models: it makes the kind's control, shows a
// field in it and reads back what the user changed. The form view knows nothing of the kinds
// beyond this table, so a new kind is one adapter.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <QString>

#include "foundation/decimal.h"
#include "model/form_model.h"

class QWidget;

namespace belvo::gui {

// What a control may tell the view, and what it needs to know to be made.
struct FieldHooks {
    Separators separators;                      // the locale's, for number fields
    std::function<void()> activated;            // clicked, toggled, another entry chosen
    std::function<void(std::size_t)> listButton;  // button k of a list's row pressed
    QString accessibleName;                     // the name screen readers give the control
};

class FieldAdapter {
public:
    virtual ~FieldAdapter() = default;

    // The control of `field`, child of `parent`. The returned widget is what the form lays out;
    // when it is a container, its focus proxy is the control that takes the focus.
    virtual QWidget* Make(const FormField& field, QWidget* parent, const FieldHooks& hooks) const = 0;
    // Shows the field's values in the control made by Make (signals are blocked meanwhile).
    virtual void Show(const FormField& field, QWidget* control) const = 0;
    // Takes what the user changed from the control into the field; nothing for kinds the user
    // cannot change.
    virtual void Read(FormField& field, QWidget* control) const
    {
        (void)field;
        (void)control;
    }
    // The widgets of the control that Tab stops at, in order (a list and its buttons).
    virtual std::vector<QWidget*> TabStops(QWidget* control) const { return {control}; }
    // The control shows the field's label itself (check box, radio button, button).
    virtual bool OwnsLabel() const { return false; }
    // A tall control: its label stands at its top.
    virtual bool Tall() const { return false; }
    // The control takes the height its section has to spare (a sketch); the other sections'
    // fields keep to the top of their boxes.
    virtual bool Grows() const { return false; }
    // The control stretches to the right edge of the form when it ends its line.
    virtual bool Stretches() const { return true; }
};

const FieldAdapter& AdapterFor(FieldKind kind);

}  // namespace belvo::gui
