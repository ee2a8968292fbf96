#include "gui/forms/material_field.h"

#include <QComboBox>
#include <QListView>

#include "catalogue/material.h"
#include "gui/qt_text.h"

namespace belvo::gui {

void MaterialListModel::SetRecords(const std::vector<const CMaterial*>& records, bool rotation)
{
    if (records == m_records && rotation == m_rotation) return;
    beginResetModel();
    m_records = records;
    m_rotation = rotation;
    endResetModel();
}

int MaterialListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

QVariant MaterialListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= m_records.size()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole) return {};
    return Qs(MaterialEntryText(*m_records[static_cast<std::size_t>(index.row())], m_rotation));
}

namespace {

class MaterialAdapter : public FieldAdapter {
public:
    QWidget* Make(const FormField&, QWidget* parent, const FieldHooks& hooks) const override
    {
        auto* combo = new QComboBox(parent);
        combo->setModel(new MaterialListModel(combo));
        // Neither the combo box's width nor its list's rows are measured entry by entry: a list of
        // many records must open at once.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(36);
        if (auto* view = qobject_cast<QListView*>(combo->view())) view->setUniformItemSizes(true);
        combo->setAccessibleName(hooks.accessibleName);
        QObject::connect(combo, &QComboBox::activated, combo, [activated = hooks.activated] { activated(); });
        return combo;
    }
    void Show(const FormField& field, QWidget* control) const override
    {
        auto* combo = static_cast<QComboBox*>(control);
        static_cast<MaterialListModel*>(combo->model())->SetRecords(field.materials, field.rotation);
        if (combo->currentIndex() != field.selected) combo->setCurrentIndex(field.selected);
    }
    void Read(FormField& field, QWidget* control) const override
    {
        field.selected = static_cast<QComboBox*>(control)->currentIndex();
    }
};

}  // namespace

const FieldAdapter& MaterialFieldAdapter()
{
    static const MaterialAdapter adapter;
    return adapter;
}

}  // namespace belvo::gui
