// The material list of the forms: a drop-down list of price-list records over a list model that
// reads the form field's records as they are shown, so a list of tens of thousands of records
// opens without making a text for each. Typing narrows the open list to the records whose order
// number or name contains the typed text (the engine's MaterialFilter); Backspace takes a letter
// back, Esc restores the list and the record chosen before.
#pragma once

#include <cstddef>
#include <vector>

#include <QAbstractListModel>
#include <QComboBox>

#include "gui/forms/field_adapter.h"
#include "model/material_filter.h"

namespace belvo {
class CMaterial;
}

namespace belvo::gui {

class MaterialListModel : public QAbstractListModel {
public:
    explicit MaterialListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // Shows these records (rotated rows with their thickness when `rotation`); the view is told
    // only when they differ from what it shows. The filter is cleared when they do.
    void SetRecords(const std::vector<const CMaterial*>& records, bool rotation);
    const std::vector<const CMaterial*>& Records() const { return m_records; }
    // Narrows the rows to the records that contain `text`.
    void SetFilter(const QString& text);
    // The record (index into Records) at a row, and the row of a record (-1 when hidden or none).
    int RecordAt(int row) const;
    int RowOf(int record) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<const CMaterial*> m_records;
    bool m_rotation = false;
    MaterialFilter m_filter;
};

class MaterialComboBox : public QComboBox {
public:
    explicit MaterialComboBox(QWidget* parent);

    MaterialListModel& Model() const { return *m_model; }
    // The record chosen (index into the model's records), -1 for none. Typing does not change it;
    // picking a record of the narrowed list does.
    int ChosenRecord() const { return m_record; }
    void ChooseRecord(int record);
    // What the user has typed into the open list.
    const QString& Typed() const { return m_typed; }

    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Handles a key of the narrowing; false for a key the list handles itself.
    bool Narrow(QKeyEvent* event);
    void ApplyFilter();

    MaterialListModel* m_model;
    int m_record = -1;
    QString m_typed;
    bool m_filtering = false;
};

const FieldAdapter& MaterialFieldAdapter();

}  // namespace belvo::gui
