// The form area beside the project tree: it shows the editing form of the element clicked last
// (the generic form view over the element's form model), or the element's label where the
// element has no form. It is the document's MainFormView.
#pragma once

#include <string>
#include <vector>

#include <QPointer>
#include <QScrollArea>

#include "document/document_views.h"
#include "model/tree_model.h"

namespace belvo {
class CBelvoDoc;
class FormModel;
}

namespace belvo::gui {

class FormView;

class MainForm : public QScrollArea, public MainFormView {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);
    void SetDocument(CBelvoDoc* doc) { m_doc = doc; }

    bool MayCloseEditor() override;
    void CloseEditor() override;
    void OpenEditor(CObject& object) override;
    void Refresh() override;
    bool ClosingUnchangedEditor() const override;

    // The form now shown, or null (none, or an element without a form).
    FormView* Editor() const;
    // The object whose editor is shown, or null.
    CObject* EditedObject() const { return m_object; }

signals:
    void editorChanged();

private:
    // The editor's element is to be deleted: select its item and run "Zrušit prvek" once the
    // current event has been handled.
    void DeleteElement(TreeItem item);

    // What the user can change in a field, to tell a form left as it was shown.
    struct FieldState {
        std::string text;
        bool checked = false;
        int selected = -1;
        std::vector<bool> checks;
        friend bool operator==(const FieldState&, const FieldState&) = default;
    };
    static std::vector<FieldState> FieldStates(const FormModel& model);
    // The editor's fields as they show the stored values now.
    void RememberShownFields();

    CBelvoDoc* m_doc = nullptr;
    CObject* m_object = nullptr;
    std::vector<FieldState> m_shown;
    bool m_closing = false;  // MayCloseEditor is saving the editor
};

}  // namespace belvo::gui
