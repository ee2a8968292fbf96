#include "gui/forms/material_field.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QListView>
#include <QTimer>

#include "catalogue/material.h"
#include "gui/qt_text.h"

namespace belvo::gui {

void MaterialListModel::SetRecords(const std::vector<const CMaterial*>& records, bool rotation)
{
    if (records == m_records && rotation == m_rotation) return;
    beginResetModel();
    m_records = records;
    m_rotation = rotation;
    m_filter.SetRecords(m_records);
    endResetModel();
}

void MaterialListModel::SetFilter(const QString& text)
{
    beginResetModel();
    m_filter.SetFilter(Us(text));
    endResetModel();
}

int MaterialListModel::RecordAt(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_filter.Count()) return -1;
    return static_cast<int>(m_filter.Record(static_cast<std::size_t>(row)));
}

int MaterialListModel::RowOf(int record) const
{
    if (record < 0) return -1;
    const std::size_t place = m_filter.PlaceOf(static_cast<std::size_t>(record));
    return place == MaterialFilter::npos ? -1 : static_cast<int>(place);
}

int MaterialListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_filter.Count());
}

QVariant MaterialListModel::data(const QModelIndex& index, int role) const
{
    const int record = RecordAt(index.isValid() ? index.row() : -1);
    if (record < 0) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole) return {};
    return Qs(MaterialEntryText(*m_records[static_cast<std::size_t>(record)], m_rotation));
}

MaterialComboBox::MaterialComboBox(QWidget* parent) : QComboBox(parent), m_model(new MaterialListModel(this))
{
    setModel(m_model);
    // Neither the combo box's width nor its list's rows are measured entry by entry: a list of
    // many records must open at once.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(36);
    if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
    // A list that drops down below the box (not a popup over it, as some styles draw it): a
    // popup measures every row before it opens, a drop-down only the rows it shows.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setMaxVisibleItems(20);
    view()->installEventFilter(this);
    // While the user types, the rows only show where the typing leads; a record is chosen when
    // the user picks it (Enter, a click), or by moving through the whole list.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!m_filtering && m_typed.isEmpty()) m_record = m_model->RecordAt(row);
    });
    connect(this, &QComboBox::activated, this, [this](int row) { m_record = m_model->RecordAt(row); });
}

void MaterialComboBox::ChooseRecord(int record)
{
    m_record = record;
    m_filtering = true;
    setCurrentIndex(m_model->RowOf(record));
    m_filtering = false;
}

void MaterialComboBox::ApplyFilter()
{
    m_filtering = true;
    m_model->SetFilter(m_typed);
    // The first record that matches is the one the typing leads to.
    const int row = m_typed.isEmpty() ? m_model->RowOf(m_record) : (m_model->rowCount() > 0 ? 0 : -1);
    setCurrentIndex(row);
    if (row >= 0) view()->setCurrentIndex(m_model->index(row));
    m_filtering = false;
}

bool MaterialComboBox::Narrow(QKeyEvent* event)
{
    const QString text = event->text();
    if (event->key() == Qt::Key_Backspace && !m_typed.isEmpty()) {
        m_typed.chop(1);
    } else if (event->key() == Qt::Key_Escape && !m_typed.isEmpty()) {
        // Back to the whole list and the record chosen before the typing.
        m_typed.clear();
        ApplyFilter();
        QComboBox::hidePopup();
        return true;
    } else if (!text.isEmpty() && text.at(0).isPrint() && (event->modifiers() & ~Qt::ShiftModifier) == 0) {
        m_typed += text;
    } else {
        return false;
    }
    ApplyFilter();
    if (!view()->isVisible()) showPopup();
    return true;
}

void MaterialComboBox::keyPressEvent(QKeyEvent* event)
{
    if (!Narrow(event)) QComboBox::keyPressEvent(event);
}

bool MaterialComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::KeyPress && Narrow(static_cast<QKeyEvent*>(event))) return true;
    return QComboBox::eventFilter(watched, event);
}

void MaterialComboBox::hidePopup()
{
    QComboBox::hidePopup();
    if (m_typed.isEmpty()) return;
    // The list closes before the pick is told (Enter, a click); the whole list comes back once
    // it has been, with the record picked (or the one chosen before) current. A box hidden
    // meanwhile is left alone: its form may be closing, and the price list whose records the
    // list names may be gone already. Shown again, it gets the whole list (showEvent).
    QTimer::singleShot(0, this, [this] {
        if (m_typed.isEmpty() || !isVisible()) return;
        m_typed.clear();
        ApplyFilter();
    });
}

void MaterialComboBox::showEvent(QShowEvent* event)
{
    QComboBox::showEvent(event);
    if (m_typed.isEmpty() || view()->isVisible()) return;
    m_typed.clear();
    ApplyFilter();
}

namespace {

class MaterialAdapter : public FieldAdapter {
public:
    QWidget* Make(const FormField&, QWidget* parent, const FieldHooks& hooks) const override
    {
        auto* combo = new MaterialComboBox(parent);
        combo->setAccessibleName(hooks.accessibleName);
        QObject::connect(combo, &QComboBox::activated, combo, [activated = hooks.activated] { activated(); });
        return combo;
    }
    void Show(const FormField& field, QWidget* control) const override
    {
        auto* combo = static_cast<MaterialComboBox*>(control);
        combo->Model().SetRecords(field.materials, field.rotation);
        // A material the price list lacks stands in the list's place until another is chosen.
        const QString missing = field.missing.empty() ? QString() : Qs(field.missing + kMissingMaterialSuffix);
        if (combo->placeholderText() != missing) combo->setPlaceholderText(missing);
        if (combo->ChosenRecord() != field.selected || combo->currentIndex() != combo->Model().RowOf(field.selected))
            combo->ChooseRecord(field.selected);
    }
    void Read(FormField& field, QWidget* control) const override
    {
        field.selected = static_cast<MaterialComboBox*>(control)->ChosenRecord();
    }
};

}  // namespace

const FieldAdapter& MaterialFieldAdapter()
{
    static const MaterialAdapter adapter;
    return adapter;
}

}  // namespace belvo::gui
