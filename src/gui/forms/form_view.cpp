#include "gui/forms/form_view.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/forms/field_adapter.h"
#include "gui/forms/form_dialog.h"
#include "gui/help.h"
#include "gui/qt_text.h"

namespace belvo::gui {

namespace {

bool IsEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

FormView::FormView(std::unique_ptr<FormModel> model, QWidget* parent) : FormView(*model, parent)
{
    m_owned = std::move(model);
}

FormView::FormView(FormModel& model, QWidget* parent) : QWidget(parent), m_model(&model)
{
    setAccessibleName(Qs(m_model->Title()));
    SetHelpTopic(*this, m_model->HelpTopic());  // F1 in the form
    m_checkTimer.setSingleShot(true);
    m_checkTimer.setInterval(0);
    connect(&m_checkTimer, &QTimer::timeout, this, [this] {
        if (m_pendingCheck) RunCheck(*m_pendingCheck);
    });
    // The model's sub-forms open as modal dialogs over this form's window.
    m_model->SetFormRunner([this](FormModel& form) { return RunFormDialog(form, window()); });
    Build();
    connect(qApp, &QApplication::focusChanged, this, &FormView::OnFocusChanged);
}

FormView::~FormView()
{
    // The focus moves while the child widgets are destroyed; the application must not call
    // back into a view that is no longer one.
    disconnect(qApp, nullptr, this, nullptr);
}

// --- Building ------------------------------------------------------------------------------------

void FormView::Build()
{
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    outer->addLayout(grid);
    QBoxLayout* container = outer;       // where a tab bar and its page go: the form or its box
    QHBoxLayout* columns = nullptr;      // the sections standing side by side, when there are any
    QVBoxLayout* column = nullptr;       // the column the next section stacks in
    int row = -1;
    int place = 0;

    // Where each field stands, so that a field in place of another can take its cell.
    struct Cell {
        QGridLayout* grid;
        int row;
        int column;
    };
    std::map<int, Cell> cells;

    // The titled boxes of sections in columns, and whether a field in them takes spare height
    // (a sketch): the others keep their fields, and the columns their boxes, at the top.
    struct Box {
        QVBoxLayout* inner;
        QVBoxLayout* column;
        bool grows = false;
    };
    std::vector<Box> boxes;
    bool inBox = false;  // the fields go into the last titled box

    std::vector<FormField>& fields = const_cast<std::vector<FormField>&>(m_model->Fields());
    for (std::size_t index = 0; index < fields.size(); ++index) {
        FormField& field = fields[index];
        const FieldAdapter& adapter = AdapterFor(field.kind);
        if (field.section) {
            if (field.section->empty()) {
                // Back to the whole width of the form, below every column.
                inBox = false;
                grid = new QGridLayout();
                outer->addLayout(grid);
                container = outer;
                columns = nullptr;
                column = nullptr;
            } else {
                auto* box = new QGroupBox(Qs(*field.section), this);
                auto* boxColumn = new QVBoxLayout(box);
                grid = new QGridLayout();
                boxColumn->addLayout(grid);
                if (columns == nullptr) {
                    columns = new QHBoxLayout();
                    outer->addLayout(columns);
                    column = nullptr;
                }
                if (column == nullptr || field.sectionBeside) {
                    column = new QVBoxLayout();
                    columns->addLayout(column, 1);
                }
                column->addWidget(box);
                container = boxColumn;
                boxes.push_back({boxColumn, column});
                m_sectionBoxes.push_back({box, {}});
                inBox = true;
            }
            row = -1;
        }
        if (inBox) m_sectionBoxes.back().fields.push_back(field.id);
        if (field.kind == FieldKind::Tabs) {
            // The tab bar heads a framed page that holds the fields after it.
            auto* tabColumn = new QVBoxLayout();
            tabColumn->setSpacing(0);
            QWidget* bar = MakeControl(field, adapter);
            tabColumn->addWidget(bar);
            auto* page = new QFrame(this);
            page->setFrameShape(QFrame::StyledPanel);
            grid = new QGridLayout(page);
            tabColumn->addWidget(page);
            container->addLayout(tabColumn);
            row = -1;
            continue;
        }

        if (adapter.Grows() && column != nullptr && !boxes.empty()) boxes.back().grows = true;

        // The last field of its line reaches to the right edge, unless a unit follows it or it
        // does not stretch (a button).
        const FormField* next = index + 1 < fields.size() ? &fields[index + 1] : nullptr;
        const bool lastOnLine = next == nullptr || !next->besidePrevious || next->section ||
                                next->kind == FieldKind::Tabs || next->inPlaceOf;
        const int span = lastOnLine && field.unit.empty() && adapter.Stretches() ? -1 : 1;

        QGridLayout* target = grid;
        int atRow = 0;
        int atColumn = 0;
        if (const auto shared = field.inPlaceOf ? cells.find(*field.inPlaceOf) : cells.end(); shared != cells.end()) {
            target = shared->second.grid;
            atRow = shared->second.row;
            atColumn = shared->second.column;
        } else {
            if (!field.besidePrevious || row < 0) {
                ++row;
                place = 0;
            } else {
                place += 3;
            }
            atRow = row;
            atColumn = place;
        }
        cells[field.id] = Cell{target, atRow, atColumn};

        QWidget* control = MakeControl(field, adapter);
        if (!adapter.OwnsLabel() && !field.label.empty()) {
            auto* label = new QLabel(Qs(field.label), this);
            label->setBuddy(Control(field.id));
            m_labels[field.id] = label;
            target->addWidget(label, atRow, atColumn, adapter.Tall() ? Qt::AlignTop : Qt::Alignment());
            target->addWidget(control, atRow, atColumn + 1, 1, span);
        } else if (!adapter.Stretches() && field.besidePrevious) {
            // A button beside its field, as wide as its text needs.
            control->setFixedWidth(control->fontMetrics().horizontalAdvance(Qs(field.label)) +
                                   2 * control->fontMetrics().height());
            target->addWidget(control, atRow, atColumn, 1, span, Qt::AlignLeft);
        } else {
            // A button of its own line keeps the width of its text, as buttons do.
            target->addWidget(control, atRow, atColumn, 1, span < 0 ? -1 : 2,
                              adapter.Stretches() ? Qt::Alignment() : Qt::AlignLeft);
        }
        if (!field.unit.empty()) {
            auto* unit = new QLabel(Qs(field.unit), this);
            m_units[field.id] = unit;
            target->addWidget(unit, atRow, atColumn + 2);
        }
    }

    if (m_model->Buttons() != FormButtons::None) {
        auto* buttons = new QHBoxLayout();
        buttons->addStretch(1);
        const bool dialog = m_model->Buttons() == FormButtons::OkCancel;
        m_save = new QPushButton(dialog ? QStringLiteral("OK") : Qs(kSaveButtonText), this);
        m_back = new QPushButton(dialog ? QStringLiteral("&Storno") : Qs(kBackButtonText), this);
        for (QPushButton* button : {m_save, m_back}) {
            button->setAccessibleName(button->text().remove(QLatin1Char('&')));
            button->setAutoDefault(false);
            button->installEventFilter(this);
            buttons->addWidget(button);
            m_order.push_back(button);
        }
        connect(m_save, &QPushButton::clicked, this, [this] { Save(); });
        connect(m_back, &QPushButton::clicked, this, [this] {
            if (m_model->Buttons() == FormButtons::OkCancel)
                emit rejected();
            else
                Back();
        });
        outer->addLayout(buttons);
    }
    outer->addStretch(1);
    for (const Box& box : boxes) {
        if (box.grows) continue;
        box.inner->addStretch(1);
        const bool columnGrows =
            std::any_of(boxes.begin(), boxes.end(), [&box](const Box& other) { return other.column == box.column && other.grows; });
        // Once per column: after its last box.
        if (!columnGrows && &box == &*std::find_if(boxes.rbegin(), boxes.rend(), [&box](const Box& other) {
                                          return other.column == box.column;
                                      }))
            box.column->addStretch(1);
    }

    // The tab order is the order of the fields, then the form's own buttons.
    for (std::size_t i = 1; i < m_order.size(); ++i) QWidget::setTabOrder(m_order[i - 1], m_order[i]);
    installEventFilter(this);
    ShowFields();
}

QWidget* FormView::MakeControl(const FormField& field, const FieldAdapter& adapter)
{
    const int id = field.id;
    FieldHooks hooks;
    hooks.separators = m_model->NumberSeparators();
    hooks.activated = [this, id] { OnActivated(id); };
    hooks.listButton = [this, id](std::size_t button) { OnListButton(id, button); };
    hooks.accessibleName = field.accessibleName.empty() ? AccessibleName(field.label) : Qs(field.accessibleName);
    QWidget* control = adapter.Make(field, this, hooks);
    m_controls[id] = control;
    for (QWidget* stop : adapter.TabStops(control)) {
        stop->installEventFilter(this);
        m_order.push_back(stop);
    }
    return control;
}

// --- Model and widgets ---------------------------------------------------------------------------

void FormView::ShowFields()
{
    m_showing = true;
    for (const FormField& field : m_model->Fields()) {
        QWidget* control = m_controls[field.id];
        if (control == nullptr) continue;
        {
            const QSignalBlocker block(control);
            AdapterFor(field.kind).Show(field, control);
        }
        control->setEnabled(field.enabled);
        control->setVisible(field.visible);
        if (QLabel* label = m_labels.count(field.id) ? m_labels[field.id].data() : nullptr) label->setVisible(field.visible);
        if (QLabel* unit = m_units.count(field.id) ? m_units[field.id].data() : nullptr) {
            unit->setText(Qs(field.unit));
            unit->setVisible(field.visible);
        }
    }
    // A titled box shows only while one of its fields does: an empty frame says nothing.
    for (const SectionBox& section : m_sectionBoxes) {
        if (section.box == nullptr) continue;
        const bool any = std::any_of(section.fields.begin(), section.fields.end(),
                                     [&](int id) { return m_model->Field(id).visible; });
        section.box->setVisible(any);
    }
    m_showing = false;
}

void FormView::ReadFields()
{
    for (const FormField& shown : m_model->Fields()) {
        QWidget* control = m_controls[shown.id];
        if (control == nullptr || shown.readOnly) continue;
        AdapterFor(shown.kind).Read(m_model->Field(shown.id), control);
    }
}

// --- The protocol --------------------------------------------------------------------------------

bool FormView::Open()
{
    const FormOutcome outcome = m_model->Open();
    ShowFields();
    if (outcome == FormOutcome::Delete) {
        HandleDelete();
        return false;
    }
    FollowFocusRequest();
    return true;
}

void FormView::CancelPendingCheck()
{
    m_checkTimer.stop();
    m_pendingCheck.reset();
    if (!m_deleting) m_armed = true;
}

bool FormView::RequestClose()
{
    CancelPendingCheck();
    ReadFields();
    const FormOutcome outcome = m_model->Save(m_lastField);
    ShowFields();
    switch (outcome) {
    case FormOutcome::Done: return true;
    case FormOutcome::Delete: HandleDelete(); return false;
    case FormOutcome::Refused: break;
    }
    if (!FollowFocusRequest()) setFocus(Qt::OtherFocusReason);
    return false;
}

bool FormView::Save()
{
    if (!RequestClose()) return false;
    emit accepted();
    return true;
}

void FormView::Back()
{
    CancelPendingCheck();
    m_model->Back();
    ShowFields();
    FollowFocusRequest();
}

void FormView::OnFocusChanged(QWidget* old, QWidget* now)
{
    if (!m_armed || m_showing || m_deleting) return;
    const std::optional<int> left = FieldOf(old);
    if (!left || !IsOwnControl(now)) return;  // only a move between controls of this form
    if (now == m_back) return;                // the user can always go back
    m_lastField = left;
    m_armed = false;
    m_pendingCheck = left;
    m_checkTimer.start();
}

void FormView::OnActivated(int id)
{
    if (m_showing) return;
    if (m_pendingCheck && *m_pendingCheck != id) {
        // The field left is checked before the click takes effect; until then the clicked control
        // shows what the model holds, so that the check does not read the click.
        QWidget* control = m_controls[id];
        const FieldAdapter& adapter = AdapterFor(m_model->Field(id).kind);
        FormField clicked = m_model->Field(id);
        adapter.Read(clicked, control);
        {
            const QSignalBlocker block(control);
            adapter.Show(m_model->Field(id), control);
        }
        if (!RunPendingCheck()) return;
        const QSignalBlocker block(control);
        adapter.Show(clicked, control);
    }
    ReadFields();
    m_lastField = id;
    m_model->Activate(id);
    ShowFields();
    const bool moved = FollowFocusRequest();
    // A click is checked like a field that is left.
    if (m_armed && !m_deleting && !moved) {
        m_armed = false;
        m_pendingCheck = id;
        m_checkTimer.start();
    }
}

void FormView::OnListButton(int id, std::size_t button)
{
    if (m_showing) return;
    if (m_pendingCheck && *m_pendingCheck != id && !RunPendingCheck()) return;
    CancelPendingCheck();
    ReadFields();
    m_lastField = id;
    m_model->PressListButton(id, button);
    ShowFields();
    FollowFocusRequest();
}

bool FormView::RunPendingCheck()
{
    if (!m_pendingCheck) return true;
    m_checkTimer.stop();
    const int id = *m_pendingCheck;
    m_pendingCheck.reset();
    ReadFields();
    const bool valid = m_model->Validate(id);
    ShowFields();
    if (!FollowFocusRequest() && !valid) Refocus(id);
    if (!m_deleting) m_armed = true;
    return valid;
}

void FormView::RunCheck(int id)
{
    m_pendingCheck.reset();
    ReadFields();
    const bool valid = m_model->Validate(id);
    ShowFields();
    if (!FollowFocusRequest() && !valid) Refocus(id);
    if (!m_deleting) m_armed = true;
}

bool FormView::FollowFocusRequest()
{
    const std::optional<int> request = m_model->TakeFocusRequest();
    if (!request) return false;
    Refocus(*request);
    return true;
}

void FormView::Refocus(int id)
{
    QWidget* control = Control(id);
    if (control == nullptr) return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
}

void FormView::Rearm()
{
    m_deleting = false;
    m_armed = true;
}

void FormView::HandleDelete()
{
    m_deleting = true;
    m_armed = false;
    m_checkTimer.stop();
    emit deleteRequested(m_model->Item());
}

QWidget* FormView::Control(int id) const
{
    const auto found = m_controls.find(id);
    if (found == m_controls.end() || found->second == nullptr) return nullptr;
    QWidget* control = found->second.data();
    return control->focusProxy() != nullptr ? control->focusProxy() : control;
}

std::optional<int> FormView::FieldOf(QWidget* widget) const
{
    for (; widget != nullptr && widget != this; widget = widget->parentWidget())
        for (const auto& [id, control] : m_controls)
            if (control == widget) return id;
    return std::nullopt;
}

bool FormView::IsOwnControl(QWidget* widget) const
{
    return widget != nullptr && (widget == m_save || widget == m_back || FieldOf(widget).has_value());
}

bool FormView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        if (m_model->Buttons() == FormButtons::OkCancel)
            emit rejected();
        else
            Back();
        return true;
    }
    if (!IsEnter(key)) return QWidget::eventFilter(watched, event);
    if (qobject_cast<QPlainTextEdit*>(watched) != nullptr) return false;  // a new line in a text of lines
    if (auto* combo = qobject_cast<QComboBox*>(watched); combo != nullptr && combo->view()->isVisible()) return false;
    if (watched == m_save) {
        Save();
        return true;
    }
    // Enter moves to the next control that can take the focus (the first one from the form itself).
    auto current = std::find(m_order.begin(), m_order.end(), watched);
    const auto usable = [](QWidget* w) { return w != nullptr && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus; };
    auto next = current == m_order.end() ? m_order.begin() : current + 1;
    for (; next != m_order.end(); ++next)
        if (usable(*next)) break;
    if (next != m_order.end()) (*next)->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace belvo::gui
