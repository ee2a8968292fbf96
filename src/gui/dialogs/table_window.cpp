/*
 * Builds the window of a read-only table. TableRowsModel keeps the table and a TableRows over it
 * and maps the shown row numbers to the table's own rows. TableWindow puts a QTableView over that
 * model, wires a filter field to SetFilter when the table names columns to search, and places
 * itself over its owner window. Sorting and filtering each reset the whole model, so a shown row
 * number must go through TableRow before it indexes the table. An event filter on the view turns
 * Ctrl+C into the selected rows' text.
 */
#include "gui/dialogs/table_window.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "catalogue/table_rows_text.h"
#include "gui/qt_text.h"

namespace belvo::gui {

namespace {

// The picture of a message's kind, as the message boxes show it.
QIcon MessagePicture(MessageIcon icon)
{
    QStyle* style = QApplication::style();
    switch (icon) {
    case MessageIcon::Information: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case MessageIcon::Warning: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case MessageIcon::Error: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case MessageIcon::Question: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case MessageIcon::None: break;
    }
    // MessageIcon::None, or a value outside the enumeration, gives an empty icon, which the view
    // draws as no picture.
    return {};
}

}  // namespace

TableRowsModel::TableRowsModel(TableDialog table, Separators separators, QObject* parent)
    : QAbstractTableModel(parent), m_table(std::move(table)), m_rows(m_table, std::move(separators))
{
}

int TableRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.Count());
}

int TableRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.columns.size());
}

QVariant TableRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    // Display and tooltip give the same text, so a cell cut off by a narrow column can be read
    // whole by hovering over it.
    case Qt::ToolTipRole: return Qs(m_rows.Cell(static_cast<std::size_t>(index.row()), column));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (m_table.columns[column].number ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::DecorationRole: {
        if (column != 0) return {};
        // Icons are indexed by the table's own row, so a picture stays with its row after sorting
        // or filtering; rows past rowIcons get none, and only column 0 shows one.
        const std::size_t row = m_rows.Row(static_cast<std::size_t>(index.row()));
        if (row >= m_table.rowIcons.size() || m_table.rowIcons[row] == MessageIcon::None) return {};
        return MessagePicture(m_table.rowIcons[row]);
    }
    default: return {};
    }
}

QVariant TableRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The leading column is a plain fixed column without text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= columnCount()) return {};
    return Qs(m_table.columns[static_cast<std::size_t>(section)].header);
}

void TableRowsModel::sort(int column, Qt::SortOrder order)
{
    // A reset, because any shown row may move: the view drops its selection and rereads
    // everything. Qt passes -1 when the sort indicator is cleared, and that becomes nullopt, the
    // table's own order.
    beginResetModel();
    m_rows.SortBy(column < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(column)),
                  order == Qt::DescendingOrder);
    endResetModel();
}

void TableRowsModel::SetFilter(const QString& text)
{
    // A new filter changes which rows show wholesale, so it resets the model as well.
    beginResetModel();
    m_rows.SetFilter(Us(text));
    endResetModel();
}

TableWindow::TableWindow(TableDialog table, Separators separators, QWidget* parent) : QDialog(parent)
{
    // The model comes first because the rest of the constructor reads the table back from it; the
    // argument has been moved in and is empty here.
    m_model = new TableRowsModel(std::move(table), std::move(separators), this);
    const TableDialog& shown = m_model->Table();
    setWindowTitle(Qs(shown.title));
    auto* layout = new QVBoxLayout(this);

    m_view = new QTableView(this);
    m_model->setParent(m_view);  // the view goes before the model it shows
    m_view->setAccessibleName(Qs(shown.title));

    if (!shown.filterColumns.empty()) {
        // The filter names the columns it searches.
        QStringList searched;
        for (std::size_t column : shown.filterColumns)
            if (column < shown.columns.size()) searched << Qs(shown.columns[column].header);
        auto* row = new QHBoxLayout();
        auto* label = new QLabel(QStringLiteral("&Hledat"), this);
        m_filter = new QLineEdit(this);
        m_filter->setAccessibleName(QStringLiteral("Hledat"));
        m_filter->setPlaceholderText(searched.join(QStringLiteral(", ")));
        m_filter->setClearButtonEnabled(true);
        label->setBuddy(m_filter);
        row->addWidget(label);
        row->addWidget(m_filter, 1);
        layout->addLayout(row);
        connect(m_filter, &QLineEdit::textChanged, m_model, &TableRowsModel::SetFilter);
    }

    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setWordWrap(false);
    QHeaderView* rows = m_view->verticalHeader();
    // A leading column width of 0 hides the row header; any other value is the fixed width of that
    // plain column.
    rows->setVisible(shown.leadingColumnWidth > 0);
    rows->setFixedWidth(shown.leadingColumnWidth);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    QHeaderView* headings = m_view->horizontalHeader();
    headings->setSectionsClickable(true);
    headings->setSortIndicatorClearable(true);  // a third click gives the table's own order back
    // setSortingEnabled below sorts at once by this indicator, so -1 makes that first sort keep
    // the table's own order.
    headings->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->setSortingEnabled(true);
    for (int c = 0; c < static_cast<int>(shown.columns.size()); ++c) {
        const TableDialog::Column& column = shown.columns[static_cast<std::size_t>(c)];
        // A width of 0 or 1 hides the column, which stays in the model.
        if (column.width <= 1) {
            m_view->setColumnHidden(c, true);
            continue;
        }
        // The table's width, or more where the heading in this font needs it.
        const int heading = headings->fontMetrics().horizontalAdvance(Qs(column.header)) + 2 * headings->fontMetrics().height();
        m_view->setColumnWidth(c, std::max(column.width, heading));
    }
    layout->addWidget(m_view, 1);
    // So that Ctrl+C in the table reaches eventFilter below.
    m_view->installEventFilter(this);
    if (shown.activated) {
        connect(m_view, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
            if (!index.isValid()) return;
            // A copy: the handler may close this window and its table with it.
            const auto handler = m_model->Table().activated;
            // The shown row is mapped to the table's own row before the handler gets it.
            handler(m_model->TableRow(index.row()));
        });
    }

    if (!shown.note.empty()) {
        auto* note = new QLabel(MessageText(shown.note), this);
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setAccessibleName(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);

    // Over the window it belongs to: 20 lower, as wide and 20 less high. A table whose rows lead
    // to something in that window covers only its lower half, so that what a row selects shows.
    if (QWidget* owner = parent != nullptr ? parent->window() : nullptr; owner != nullptr && owner->isVisible()) {
        const QRect frame = owner->geometry();
        if (shown.activated) {
            // An owner 800 high gives a window 400 high at y + 400; an owner 300 high gives the
            // minimum of 200 at y + 100.
            const int height = std::max(200, frame.height() / 2);
            setGeometry(frame.x(), frame.y() + frame.height() - height, frame.width(), height);
        } else {
            setGeometry(frame.x(), frame.y() + 20, frame.width(), std::max(200, frame.height() - 20));
        }
    } else {
        resize(900, 500);
    }
    // With a filter the user can type at once.
    if (m_filter != nullptr) m_filter->setFocus();
}

QString TableWindow::SelectedRowsText() const
{
    // selectedIndexes holds one index per selected cell, so a row appears once for each column;
    // sorting and unique leave each shown row once, from top to bottom.
    std::vector<int> shown;
    if (const QItemSelectionModel* selection = m_view->selectionModel())
        for (const QModelIndex& index : selection->selectedIndexes()) shown.push_back(index.row());
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    std::vector<std::size_t> rows;
    rows.reserve(shown.size());
    // The rows follow the current sort and filter, but their text is read from the table itself.
    for (int row : shown) rows.push_back(m_model->TableRow(row));
    return Qs(TableRowsText(m_model->Table(), rows));
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(SelectedRowsText());
        // Returning true ends the key press here, so the view does not handle this Copy itself.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace belvo::gui
