// The material list of the forms: a drop-down list of price-list records over a list model that
// reads the form field's records as they are shown, so a list of tens of thousands of records
// opens without making a text for each.
#pragma once

#include <vector>

#include <QAbstractListModel>

#include "gui/forms/field_adapter.h"

namespace belvo {
class CMaterial;
}

namespace belvo::gui {

class MaterialListModel : public QAbstractListModel {
public:
    explicit MaterialListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // Shows these records (rotated rows with their thickness when `rotation`); the view is told
    // only when they differ from what it shows.
    void SetRecords(const std::vector<const CMaterial*>& records, bool rotation);
    const std::vector<const CMaterial*>& Records() const { return m_records; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<const CMaterial*> m_records;
    bool m_rotation = false;
};

const FieldAdapter& MaterialFieldAdapter();

}  // namespace belvo::gui
