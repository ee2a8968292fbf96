/*
 * Shows, in a scroll area, the editing form of one element, or a plain label page when the element
 * has no form, and keeps track of the object being shown. OpenEditor closes the previous editor
 * first, builds the form model, connects the form's delete and accept signals, and snapshots the
 * field states. The snapshot is taken again after a save and after Refresh. MayCloseEditor sets
 * m_closing around the form's close request, so that ClosingUnchangedEditor, asked during that
 * request, can compare the current fields with the snapshot. Each change of the hosted widget
 * emits editorChanged.
 */
#include "gui/main/main_form.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "document/belvo_doc.h"
#include "document/document_forms.h"
#include "document/element_commands.h"
#include "gui/forms/form_view.h"
#include "gui/qt_text.h"
#include "platform/report_failure.h"
#include "platform/ui.h"

namespace belvo::gui {

namespace {
// A form keeps a width that reads well; one of two columns may grow wider.
constexpr int kFormMaximumWidth = 640;
constexpr int kTwoColumnFormMaximumWidth = 1280;

// True once any field has sectionBeside set; a model with no fields gives false.
bool HasTwoColumns(const FormModel& model)
{
    for (const FormField& field : model.Fields())
        if (field.sectionBeside) return true;
    return false;
}
}  // namespace

// The scroll area resizes its one widget to the viewport, within that widget's maximum width.
// Top-left alignment keeps a narrower form at the left edge, and a taller one scrolls.
MainForm::MainForm(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);  // the form's own controls take the focus
    setAccessibleName("Formulář");
}

// The label page is a plain QWidget, so the cast gives null for it just as it does for an empty
// area.
FormView* MainForm::Editor() const { return qobject_cast<FormView*>(widget()); }

// With no form there is nothing to save, so the page is dropped and closing is allowed. With a
// form, its RequestClose decides. m_closing is true only while that call runs, so
// ClosingUnchangedEditor can answer yes only then. On refusal the editor stays exactly as it was.
bool MainForm::MayCloseEditor()
{
    FormView* editor = Editor();
    if (editor == nullptr) {
        CloseEditor();
        return true;
    }
    m_closing = true;
    const bool closed = editor->RequestClose();
    m_closing = false;
    if (!closed) return false;
    CloseEditor();
    return true;
}

// The vectors compare field by field in model order. A form whose number of fields differs from
// the snapshot compares unequal.
bool MainForm::ClosingUnchangedEditor() const
{
    FormView* editor = Editor();
    return m_closing && editor != nullptr && FieldStates(editor->Model()) == m_shown;
}

std::vector<MainForm::FieldState> MainForm::FieldStates(const FormModel& model)
{
    std::vector<FieldState> states;
    for (const FormField& field : model.Fields())
        states.push_back(FieldState{field.text, field.checked, field.selected, field.checks});
    return states;
}

void MainForm::RememberShownFields()
{
    if (FormView* editor = Editor()) m_shown = FieldStates(editor->Model());
}

// The object and snapshot are cleared before the widget goes. takeWidget detaches the widget and
// leaves the area empty.
void MainForm::CloseEditor()
{
    m_object = nullptr;
    m_shown.clear();
    if (QWidget* old = takeWidget()) {
        // The editor may be the one whose signal brought us here: it goes once that is handled.
        old->hide();
        old->deleteLater();
    }
    emit editorChanged();
}

// If building the form throws, the area stays empty because CloseEditor already ran, and m_object
// stays null. A null model, by contrast, means the element simply has no form.
void MainForm::OpenEditor(CObject& object)
{
    CloseEditor();
    if (m_doc == nullptr) return;
    std::unique_ptr<FormModel> model;
    try {
        model = VytvorFormular(*m_doc, object);
    } catch (const std::exception& failure) {
        ReportOwnMessage(m_doc->GetUi(), failure);
        m_doc->GetUi().Message("Nelze otevřít dialog", "Chyba", MessageIcon::Error);
        return;
    }
    m_object = &object;
    if (model == nullptr) {
        // An element without a form of its own shows its label.
        const TreeItem item = m_doc->Tree().Find(&object);
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* label = new QLabel(Qs(m_doc->Tree().Text(item)), page);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setAccessibleName(Qs(m_doc->Tree().Text(item)));
        layout->addWidget(label);
        layout->addStretch(1);
        setWidget(page);
        emit editorChanged();
        return;
    }
    // This must be read before the model is moved into the view.
    const bool twoColumns = HasTwoColumns(*model);
    auto* editor = new FormView(std::move(model));
    editor->setMaximumWidth(twoColumns ? kTwoColumnFormMaximumWidth : kFormMaximumWidth);
    connect(editor, &FormView::deleteRequested, this, &MainForm::DeleteElement);
    // Saved with "&Ulož", the fields show the stored values.
    connect(editor, &FormView::accepted, this, &MainForm::RememberShownFields);
    // The widget is placed, and editorChanged is emitted (MainWindow links the tab order on it),
    // before Open runs. The snapshot is taken only after Open, so it holds what the opened form
    // shows.
    setWidget(editor);
    emit editorChanged();
    editor->Open();
    RememberShownFields();
}

void MainForm::Refresh()
{
    // After Back, the snapshot is taken again, so the values shown now count as unchanged.
    if (FormView* editor = Editor()) {
        editor->Back();
        RememberShownFields();
    }
}

// The selection moves at once, but the delete command is posted with a zero timer, so it runs
// after the form's signal has returned; the command may replace or delete the form. Inside the
// lambda, m_doc is checked again and Editor() is looked up afresh for that reason.
void MainForm::DeleteElement(TreeItem item)
{
    if (m_doc == nullptr) return;
    m_doc->Tree().Select(item);
    QTimer::singleShot(0, this, [this] {
        if (m_doc == nullptr) return;
        ZrusitPrvek(*m_doc);
        // Declined: the form stays and checks its fields again.
        if (FormView* editor = Editor()) editor->Rearm();
    });
}

}  // namespace belvo::gui
