// The adapters of the plain field kinds: texts, numbers, check boxes, radio buttons, drop-down
// lists, lists (with their buttons), check lists, tab bars, read-only texts, buttons, pictures.
// Material lists and drawings have files of their own.
#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextDocument>
#include <QValidator>
#include <QVBoxLayout>

#include "gui/forms/field_adapter.h"
#include "gui/forms/drawing_field.h"
#include "gui/forms/material_field.h"
#include "gui/forms/text_of_lines_edit.h"
#include "gui/qt_text.h"

namespace belvo::gui {

namespace {

// Lets into a number field only what a number may be made of while it is typed.
class NumberValidator : public QValidator {
public:
    NumberValidator(Separators separators, QObject* parent) : QValidator(parent), m_separators(std::move(separators)) {}
    // Only Acceptable or Invalid is returned, never Intermediate, so an edit whose whole resulting
    // text IsNumberFieldText refuses is rejected as it is typed.
    State validate(QString& input, int&) const override
    {
        return IsNumberFieldText(Us(input), m_separators) ? Acceptable : Invalid;
    }

private:
    // A copy of the separators the hooks carried, kept as long as the validator lives.
    Separators m_separators;
};

// Returns the control it was given, so each Make can end in one call that also sets the
// screen-reader name.
QWidget* Named(QWidget* control, const FieldHooks& hooks)
{
    control->setAccessibleName(hooks.accessibleName);
    return control;
}

// A line of text; also a number (aligned right, only what a number is made of) and a read-only
// text shown as text on the form, still selectable and copied like any field.
class LineAdapter : public FieldAdapter {
public:
    QWidget* Make(const FormField& field, QWidget* parent, const FieldHooks& hooks) const override
    {
        auto* edit = new QLineEdit(parent);
        if (field.kind == FieldKind::Number) {
            edit->setAlignment(Qt::AlignRight);
            // The validator is parented to the edit, so Qt deletes it together with the edit.
            edit->setValidator(new NumberValidator(hooks.separators, edit));
        }
        // Both the ReadOnly kind and any field flagged readOnly lose the frame, and Base takes the
        // Window colour, so the text sits on the form's own background.
        if (field.kind == FieldKind::ReadOnly || field.readOnly) {
            edit->setReadOnly(true);
            edit->setFrame(false);
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            edit->setPalette(palette);
        }
        return Named(edit, hooks);
    }
    void Show(const FormField& field, QWidget* control) const override
    {
        auto* edit = static_cast<QLineEdit*>(control);
        const QString text = Qs(field.text);
        // Leaving an unchanged text alone keeps the cursor and selection where the user left them.
        if (edit->text() == text) return;
        // A check may change the field the user has just tabbed into: it stays selected, so what
        // the user types replaces the new value as it would have replaced the old one.
        const bool wholeSelected = edit->hasFocus() && edit->hasSelectedText() && edit->selectedText() == edit->text();
        edit->setText(text);
        if (wholeSelected) edit->selectAll();
        if (field.kind == FieldKind::ReadOnly) {
            // A note is read whole: the form is as wide as its text.
            edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(text) + edit->fontMetrics().averageCharWidth() * 2);
            // A note without a label is named by what it says.
            if (field.label.empty() && field.accessibleName.empty()) edit->setAccessibleName(text);
        }
    }
    void Read(FormField& field, QWidget* control) const override
    {
        // Read-only fields never write back, so their text stays as the model set it.
        if (field.kind == FieldKind::ReadOnly || field.readOnly) return;
        field.text = Us(static_cast<QLineEdit*>(control)->text());
    }
};

class MultiLineAdapter : public FieldAdapter {
public:
    QWidget* Make(const FormField& field, QWidget* parent, const FieldHooks& hooks) const override
    {
        auto* edit = new TextOfLinesEdit(parent);
        // Tab leaves the field instead of inserting a tab character.
        edit->setTabChangesFocus(true);
        edit->setReadOnly(field.readOnly);
        // For example, a frame of 1 and a document margin of 4 give 10; with a line spacing of 16
        // the edit stays between 58 and 106 pixels high, that is three to six lines.
        const int margins = 2 * (edit->frameWidth() + static_cast<int>(edit->document()->documentMargin()));
        const int line = edit->fontMetrics().lineSpacing();
        edit->setMinimumHeight(line * 3 + margins);
        edit->setMaximumHeight(line * 6 + margins);
        return Named(edit, hooks);
    }
    void Show(const FormField& field, QWidget* control) const override
    {
        auto* edit = static_cast<QPlainTextEdit*>(control);
        const QString text = Qs(field.text);
        if (edit->toPlainText() != text) edit->setPlainText(text);
    }
    void Read(FormField& field, QWidget* control) const override
    {
        if (field.readOnly) return;
        field.text = Us(static_cast<QPlainTextEdit*>(control)->toPlainText());
    }
    bool Tall() const override { return true; }
};

// Check boxes and radio buttons: the model decides which radio button of a group is checked.
class ToggleAdapter : public FieldAdapter {
public:
    QWidget* Make(const FormField& field, QWidget* parent, const FieldHooks& hooks) const override
    {
        QAbstractButton* button = nullptr;
        if (field.kind == FieldKind::Radio) {
            auto* radio = new QRadioButton(Qs(field.label), parent);
            // Auto-exclusion is off so Qt does not uncheck the group's other buttons; Show sets
            // each button from the model.
            radio->setAutoExclusive(false);
            button = radio;
        } else {
            button = new QCheckBox(Qs(field.label), parent);
        }
        // clicked is emitted for the user's clicks and not for setChecked, so Show does not call
        // activated; the lambda holds its own copy of the hook.
        QObject::connect(button, &QAbstractButton::clicked, button, [activated = hooks.activated] { activated(); });
        return Named(button, hooks);
    }
    void Show(const FormField& field, QWidget* control) const override
    {
        static_cast<QAbstractButton*>(control)->setChecked(field.checked);
    }
    void Read(FormField& field, QWidget* control) const override
    {
        field.checked = static_cast<QAbstractButton*>(control)->isChecked();
    }
    bool OwnsLabel() const override { return true; }
};

class ChoiceAdapter : public FieldAdapter {
public:
    QWidget* Make(const FormField&, QWidget* parent, const FieldHooks& hooks) const override
    {
        auto* combo = new QComboBox(parent);
        // activated is emitted when the user picks an entry, not when Show calls setCurrentIndex.
        QObject::connect(combo, &QComboBox::activated, combo, [activated = hooks.activated] { activated(); });
        return Named(combo, hooks);
    }
    void Show(const FormField& field, QWidget* control) const override
    {
        auto* combo = static_cast<QComboBox*>(control);
        QStringList entries;
        for (const std::string& entry : field.entries) entries << Qs(entry);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        // The items are rebuilt only when their texts differ, so an unchanged list is not cleared
        // and refilled on every Show.
        if (shown != entries) {
            combo->clear();
            combo->addItems(entries);
        }
        // A selected index of -1 leaves the combo box with no current entry.
        combo->setCurrentIndex(field.selected);
    }
    void Read(FormField& field, QWidget* control) const override
    {
        field.selected = static_cast<QComboBox*>(control)->currentIndex();
    }
};

// Fills a list widget with the field's entries when they differ from what it shows.
void ShowEntries(const FormField& field, QListWidget* list)
{
    // The counts are compared first; the text comparison stops at the first row that differs.
    bool same = list->count() == static_cast<int>(field.entries.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == Qs(field.entries[static_cast<std::size_t>(i)]);
    if (!same) {
        list->clear();
        for (const std::string& entry : field.entries) list->addItem(Qs(entry));
    }
    // At least three rows, growing with its entries up to ten rows where the form has room;
    // beyond that it scrolls, and the room goes to the fields that can use it (a sketch).
    const int row = std::max(list->sizeHintForRow(0), list->fontMetrics().height());
    const int frame = 2 * list->frameWidth() + 4;
    list->setMinimumHeight(3 * row + frame);
    // For example, rows of 20 and a frame of 1 give a frame term of 6: the minimum is 66, and 15
    // entries cap the maximum at ten rows, 206.
    list->setMaximumHeight(std::clamp(list->count(), 3, 10) * row + frame);
    // The Maximum vertical policy keeps the list from growing past that cap.
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

// A list to pick one entry from, with the row of its own buttons below it when it has any. The
// entries may hold tabs (the columns of a wall's lists): they are shown as gaps.
class ListAdapter : public FieldAdapter {
public:
    QWidget* Make(const FormField& field, QWidget* parent, const FieldHooks& hooks) const override
    {
        auto* list = new QListWidget(parent);
        list->setAccessibleName(hooks.accessibleName);
        // Show blocks the list's signals, so only a row the user picks reaches activated.
        QObject::connect(list, &QListWidget::currentRowChanged, list, [activated = hooks.activated] { activated(); });
        // Without buttons the list itself is the control; with them a box holds the list above a
        // row of buttons.
        if (field.listButtons.empty()) return list;

        auto* box = new QWidget(parent);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        list->setParent(box);
        column->addWidget(list);
        auto* row = new QHBoxLayout();
        for (std::size_t i = 0; i < field.listButtons.size(); ++i) {
            auto* button = new QPushButton(Qs(field.listButtons[i]), box);
            // Not an auto-default button, so Enter in the form does not press it.
            button->setAutoDefault(false);
            // A button's name is the list's name, a space, then its own label's accessible name.
            button->setAccessibleName(hooks.accessibleName + QLatin1Char(' ') + AccessibleName(field.listButtons[i]));
            // The index is captured by value, so each button reports its own position in
            // field.listButtons.
            QObject::connect(button, &QPushButton::clicked, button, [pressed = hooks.listButton, i] { pressed(i); });
            row->addWidget(button);
        }
        row->addStretch(1);
        column->addLayout(row);
        // The focus proxy sends the form's focus to the list and lets ListOf find the list inside
        // the box.
        box->setFocusProxy(list);
        return box;
    }
    void Show(const FormField& field, QWidget* control) const override
    {
        QListWidget* list = ListOf(control);
        // Blocking currentRowChanged while refilling and selecting keeps Show from calling
        // activated.
        const QSignalBlocker block(list);
        ShowEntries(field, list);
        list->setCurrentRow(field.selected);
    }
    void Read(FormField& field, QWidget* control) const override { field.selected = ListOf(control)->currentRow(); }
    std::vector<QWidget*> TabStops(QWidget* control) const override
    {
        std::vector<QWidget*> stops{ListOf(control)};
        for (QPushButton* button : Buttons(control)) stops.push_back(button);
        return stops;
    }
    bool Tall() const override { return true; }

private:
    // The control is either the list itself or the box whose focus proxy is the list.
    static QListWidget* ListOf(QWidget* control)
    {
        if (auto* list = qobject_cast<QListWidget*>(control)) return list;
        return static_cast<QListWidget*>(control->focusProxy());
    }
    // A bare list has no buttons; for a box, the buttons are its direct push-button children.
    static std::vector<QPushButton*> Buttons(QWidget* control)
    {
        std::vector<QPushButton*> buttons;
        if (qobject_cast<QListWidget*>(control) != nullptr) return buttons;
        for (QPushButton* button : control->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) buttons.push_back(button);
        return buttons;
    }
};

class CheckListAdapter : public FieldAdapter {
public:
    QWidget* Make(const FormField&, QWidget* parent, const FieldHooks& hooks) const override
    {
        auto* list = new QListWidget(parent);
        // itemChanged reports a box the user ticks or unticks.
        QObject::connect(list, &QListWidget::itemChanged, list, [activated = hooks.activated] { activated(); });
        return Named(list, hooks);
    }
    void Show(const FormField& field, QWidget* control) const override
    {
        auto* list = static_cast<QListWidget*>(control);
        ShowEntries(field, list);
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            // Every row is made checkable on each Show, because ShowEntries may just have rebuilt
            // the rows.
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            const auto index = static_cast<std::size_t>(i);
            // Rows beyond field.checks show unchecked: four entries with checks {true} tick only
            // the first.
            item->setCheckState(index < field.checks.size() && field.checks[index] ? Qt::Checked : Qt::Unchecked);
        }
    }
    void Read(FormField& field, QWidget* control) const override
    {
        auto* list = static_cast<QListWidget*>(control);
        // The check vector is resized to the row count, so after Read it has exactly one value per
        // row.
        field.checks.assign(static_cast<std::size_t>(list->count()), false);
        for (int i = 0; i < list->count(); ++i)
            field.checks[static_cast<std::size_t>(i)] = list->item(i)->checkState() == Qt::Checked;
    }
    bool Tall() const override { return true; }
};

class TabsAdapter : public FieldAdapter {
public:
    QWidget* Make(const FormField&, QWidget* parent, const FieldHooks& hooks) const override
    {
        auto* bar = new QTabBar(parent);
        // Strong focus makes the tab bar a Tab stop that takes keyboard focus.
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setDrawBase(false);
        bar->setExpanding(false);
        QObject::connect(bar, &QTabBar::currentChanged, bar, [activated = hooks.activated] { activated(); });
        return Named(bar, hooks);
    }
    void Show(const FormField& field, QWidget* control) const override
    {
        auto* bar = static_cast<QTabBar*>(control);
        while (bar->count() > static_cast<int>(field.entries.size())) bar->removeTab(bar->count() - 1);
        for (std::size_t i = 0; i < field.entries.size(); ++i) {
            if (static_cast<int>(i) < bar->count())
                bar->setTabText(static_cast<int>(i), Qs(field.entries[i]));
            else
                bar->addTab(Qs(field.entries[i]));
        }
        // A negative selection leaves the bar's current tab as it is.
        if (field.selected >= 0) bar->setCurrentIndex(field.selected);
    }
    void Read(FormField& field, QWidget* control) const override
    {
        field.selected = static_cast<QTabBar*>(control)->currentIndex();
    }
};

class ButtonAdapter : public FieldAdapter {
public:
    QWidget* Make(const FormField& field, QWidget* parent, const FieldHooks& hooks) const override
    {
        auto* button = new QPushButton(Qs(field.label), parent);
        // Not an auto-default button, so Enter in the form does not press it.
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, button, [activated = hooks.activated] { activated(); });
        return Named(button, hooks);
    }
    void Show(const FormField& field, QWidget* control) const override
    {
        static_cast<QPushButton*>(control)->setText(Qs(field.label));
    }
    bool OwnsLabel() const override { return true; }
    // The button keeps its natural width instead of reaching to the right edge.
    bool Stretches() const override { return false; }
};

// One of the program's pictures (":/icons/forms/<name>.svg"), at its own size.
class PictureAdapter : public FieldAdapter {
public:
    QWidget* Make(const FormField&, QWidget* parent, const FieldHooks& hooks) const override
    {
        auto* picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignCenter);
        picture->setFocusPolicy(Qt::NoFocus);
        return Named(picture, hooks);
    }
    void Show(const FormField& field, QWidget* control) const override
    {
        auto* picture = static_cast<QLabel*>(control);
        const QString name = Qs(field.picture);
        // The shown name is stored as a property on the label, so the icon is loaded and rendered
        // only when the picture changes.
        if (picture->property("picture").toString() == name) return;
        picture->setProperty("picture", name);
        const QIcon icon(QStringLiteral(":/icons/forms/%1.svg").arg(name));
        // Eight text lines high and half as wide again: a font height of 16 gives a 192 by 128
        // pixmap.
        const int height = picture->fontMetrics().height() * 8;
        picture->setPixmap(icon.pixmap(QSize(height * 3 / 2, height)));
    }
    bool Tall() const override { return true; }
};

}  // namespace

// Each adapter is a function-local static, made on the first call and shared by every field of its
// kind; material and drawing adapters come from their own files.
const FieldAdapter& AdapterFor(FieldKind kind)
{
    static const LineAdapter line;
    static const MultiLineAdapter multiLine;
    static const ToggleAdapter toggle;
    static const ChoiceAdapter choice;
    static const ListAdapter list;
    static const CheckListAdapter checkList;
    static const TabsAdapter tabs;
    static const ButtonAdapter button;
    static const PictureAdapter picture;
    switch (kind) {
    case FieldKind::Text:
    case FieldKind::Number:
    case FieldKind::ReadOnly: return line;
    case FieldKind::MultiLineText: return multiLine;
    case FieldKind::CheckBox:
    case FieldKind::Radio: return toggle;
    case FieldKind::Choice: return choice;
    case FieldKind::List: return list;
    case FieldKind::CheckList: return checkList;
    case FieldKind::Tabs: return tabs;
    case FieldKind::Button: return button;
    case FieldKind::Material: return MaterialFieldAdapter();
    case FieldKind::Picture: return picture;
    case FieldKind::Drawing: return DrawingFieldAdapter();
    }
    // Reached only by a kind value none of the cases name; such a field gets a line edit.
    return line;
}

}  // namespace belvo::gui
