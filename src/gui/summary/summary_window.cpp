/*
 * Puts a CPrehledForm on screen as a main window: read-only number fields, a VAT check box, a
 * transport button, item and pallet tables in two tabs, and menus. Each user action goes to the
 * form and is followed by Refresh, which reads the form's texts and tables back into the widgets,
 * updates the rounding actions and sets the modified mark. Before the form acts, Run, Print,
 * Preview, SavePdf, tab changes and closing first end any cell editing, so the text being typed
 * reaches the form. Printing and the preview build a PagedDocument from the form, either the
 * report or a copy of the table. While the preview draws, its messages are held in
 * DeferredMessages. Closing asks the form through MuzeZavrit unless CloseWithoutAsking was used.
 */
#include "gui/summary/summary_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "gui/forms/form_dialog.h"
#include "gui/help.h"
#include "gui/qt_text.h"
#include "gui/summary/print_preview.h"
#include "gui/summary/summary_table_model.h"
#include "gui/summary/summary_table_view.h"
#include "platform/canvas.h"
#include "platform/qt/painter_canvas.h"
#include "platform/report_failure.h"
#include "platform/unattended_ui.h"
#include "proposal/builtin_pictures.h"

namespace belvo::gui {

namespace {

// These are the operation names handed to RunReporting and ReportFailure together with a failure.
constexpr const char* kPrintOperation = "CPrehledForm::On_ID_Tisk";
constexpr const char* kPreviewOperation = "CPrehledForm::On_ID_Nahled";

// The messages that arise while the preview draws its pages (paper that is too small, a
// failure), kept until the drawing is over and then shown to the user.
class DeferredMessages : public UnattendedUi {
public:
    // The message is recorded and the answer UnattendedAnswer gives for these buttons is returned,
    // so drawing goes on without a modal box opening in the middle of painting.
    Answer Message(const std::string& text, const std::string& caption, MessageIcon icon,
                   MessageButtons buttons) override
    {
        m_messages.push_back({text, caption, icon});
        return UnattendedAnswer(buttons);
    }
    void ShowThrough(Ui& ui)
    {
        // The list is swapped out before showing, so a message that arises while showing, or a
        // second call, never shows the same message twice. The list is empty afterwards. Each
        // message is shown with the Ok button only.
        std::vector<Kept> messages;
        messages.swap(m_messages);
        for (const Kept& kept : messages) ui.Message(kept.text, kept.caption, kept.icon);
    }

private:
    struct Kept {
        std::string text;
        std::string caption;
        MessageIcon icon;
    };
    std::vector<Kept> m_messages;
};

QLabel* UnitLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAccessibleName(text);
    return label;
}

}  // namespace

// The form is opened with Otevri before anything reads its texts or summary.
SummaryWindow::SummaryWindow(std::unique_ptr<CPrehledForm> form, Ui& ui, bool automaticRounding, QWidget* parent)
    : QMainWindow(parent), m_form(std::move(form)), m_ui(ui)
{
    SetHelpTopic(*this, kSummaryWindowTopic);  // F1 in the window; its dialogs tell their own
    m_form->Otevri(automaticRounding);
    const PrehledTexts texts = m_form->Texts();

    auto* central = new QWidget(this);
    central->setWindowTitle(Qs(texts.formular));
    central->setAccessibleName(Qs(texts.formular));
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(BuildFields());

    // Gives each table its own callback. The model passes the row, column and typed text,
    // UpravBunku stores it in the form, and Refresh redraws both tables and the fields, since one
    // cell can change totals elsewhere.
    const auto editHandler = [this](SummaryTable table) {
        return [this, table](int row, int column, const QString& text) {
            m_form->UpravBunku(table, row, column, Us(text));
            Refresh();
        };
    };
    // The models are members that outlive the views; the destructor deletes the views first.
    m_itemModel = std::make_unique<SummaryTableModel>(m_form->Summary().Items(), editHandler(SummaryTable::Items));
    m_palletModel = std::make_unique<SummaryTableModel>(m_form->Summary().Pallets(), editHandler(SummaryTable::Pallets));
    m_tabs = new QTabWidget(central);
    m_tabs->setAccessibleName(QStringLiteral("Tabulky"));
    m_itemTable = new SummaryTableView(*m_itemModel, m_tabs);
    m_itemTable->setAccessibleName(QStringLiteral("materiál"));
    m_palletTable = new SummaryTableView(*m_palletModel, m_tabs);
    m_palletTable->setAccessibleName(QStringLiteral("obaly"));
    m_tabs->addTab(m_itemTable, QStringLiteral("materiál   "));
    m_tabs->addTab(m_palletTable, QStringLiteral("obaly   "));
    layout->addWidget(m_tabs, 1);
    setCentralWidget(central);

    BuildMenus();
    connect(m_tabs, &QTabWidget::currentChanged, this, &SummaryWindow::OnTabChanged);
    // Only the item table's current cell is watched, because UpdateActions judges a single item by
    // the item table's focused row.
    connect(m_itemTable->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
    if (m_itemModel->rowCount() > 0) m_itemTable->setCurrentIndex(m_itemModel->index(0, 0));

    // Qt replaces "[*]" with the modified mark whenever Refresh calls setWindowModified with true.
    setWindowTitle(Qs(texts.titulek) + QStringLiteral("[*]"));
    // Over the desktop, 20 pixels below its top edge.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        // setGeometry places the area inside the frame, so the top moves down by the title bar
        // height as well. With a free-area top of 0 and a 30 px title bar, the contents start at
        // 50 and the title bar at 20.
        area.setTop(area.top() + 20 + style()->pixelMetric(QStyle::PM_TitleBarHeight));
        setGeometry(area);
    }
    Refresh();
    m_itemTable->setFocus();
}

SummaryWindow::~SummaryWindow()
{
    // The views go before the models they show.
    delete centralWidget();
}

// The field is registered in m_fields under its Field, so Refresh can find it. Its background
// comes from the form's colorNeEdit setting through BgrColor, and its text colour from the caller.
QLineEdit* SummaryWindow::AddNumberField(Field field, const QString& name, const QColor& text)
{
    auto* edit = new QLineEdit(this);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setAccessibleName(name);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, BgrColor(m_form->Summary().Settings().colorNeEdit));
    palette.setColor(QPalette::Text, text);
    edit->setPalette(palette);
    m_fields[field] = edit;
    return edit;
}

QWidget* SummaryWindow::BuildFields()
{
    // Each place call fills three grid columns: label, field and unit. Groups start at columns 0,
    // 3, 6 and 9, and the stretch on column 12 pushes the logo and price list in column 13 to the
    // right edge.
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    const PrehledTexts texts = m_form->Texts();
    const QString currency = Qs(texts.mena);
    // Fields of one column have one width, so their units line up.
    const int narrow = fontMetrics().horizontalAdvance(QStringLiteral("0000000"));
    const int medium = fontMetrics().horizontalAdvance(QStringLiteral("0000000,00"));
    const int wide = fontMetrics().horizontalAdvance(QStringLiteral("000 000 000,00"));

    const auto place = [&](int row, int column, const QString& label, Field field, int width, const QColor& colour,
                           const QString& unit) {
        if (!label.isEmpty()) {
            auto* name = new QLabel(label, box);
            grid->addWidget(name, row, column, Qt::AlignRight);
        }
        // The VAT field has no label of its own, because the check box takes that cell, so it gets
        // "DPH" as its accessible name.
        QLineEdit* edit = AddNumberField(field, label.isEmpty() ? QStringLiteral("DPH") : label, colour);
        edit->setFixedWidth(width);
        grid->addWidget(edit, row, column + 1);
        QLabel* unitLabel = UnitLabel(unit, box);
        if (unit == currency) m_currencyLabels.push_back(unitLabel);
        grid->addWidget(unitLabel, row, column + 2);
    };

    // Mnemonics let the keyboard reach the box and the button from the tables, where Tab moves
    // between cells.
    m_vat = new QCheckBox(QStringLiteral("&s DPH"), box);
    m_vat->setAccessibleName(QStringLiteral("s DPH"));
    // The check box stands in the label's column of the VAT field.
    grid->addWidget(m_vat, 0, 0);
    place(0, 0, QString(), Field::Dph, narrow, Qt::black, QStringLiteral("%"));
    place(0, 3, QStringLiteral("Sleva"), Field::Sleva, medium, Qt::black, QStringLiteral("%"));
    place(0, 6, QStringLiteral("Zboží"), Field::Zbozi, narrow, Qt::black, QStringLiteral("kg"));
    place(0, 9, QStringLiteral("Cena zboží"), Field::CenaZbozi, wide, Qt::red, currency);
    place(1, 3, QStringLiteral("Ztráta"), Field::Ztrata, medium, Qt::black, currency);
    place(1, 6, QStringLiteral("Obaly"), Field::Obaly, narrow, Qt::black, QStringLiteral("kg"));
    place(1, 9, QStringLiteral("Cena obalů"), Field::CenaObalu, wide, Qt::blue, currency);
    m_transport = new QPushButton(QStringLiteral("Změna do&pravy"), box);
    m_transport->setAccessibleName(QStringLiteral("Změna dopravy"));
    m_transport->setAutoDefault(false);
    // The transport button spans columns 6 to 8 of row 2, the width of one label-field-unit group.
    grid->addWidget(m_transport, 2, 6, 1, 3);
    place(2, 9, QStringLiteral("Cena dopravy"), Field::CenaDopravy, wide, QColor(0, 128, 0), currency);
    grid->setColumnStretch(12, 1);

    auto* logo = new QLabel(box);
    logo->setAccessibleName(QStringLiteral("Logo"));
    const std::string_view bmp = BuiltinLogoBmp();
    QPixmap picture;
    // If the built-in bitmap fails to load, the logo label stays empty. Otherwise it is scaled to
    // three text lines high.
    if (picture.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), static_cast<uint>(bmp.size())))
        logo->setPixmap(picture.scaledToHeight(fontMetrics().height() * 3, Qt::SmoothTransformation));
    grid->addWidget(logo, 0, 13, 2, 1, Qt::AlignRight | Qt::AlignTop);

    m_priceList = new QLabel(Qs(texts.cenik), box);
    m_priceList->setAccessibleName(QStringLiteral("Ceník"));
    m_priceList->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = m_priceList->palette();
    palette.setColor(QPalette::WindowText, BgrColor(0x000080));
    m_priceList->setPalette(palette);
    grid->addWidget(m_priceList, 2, 13, Qt::AlignRight);

    // clicked, unlike toggled, is not emitted by the setChecked call in Refresh, so refreshing the
    // box never writes back into the form.
    connect(m_vat, &QCheckBox::clicked, this, [this](bool checked) {
        m_form->NastavSDPH(checked);
        Refresh();
    });
    connect(m_transport, &QPushButton::clicked, this, [this] {
        // The form gets a callback that opens its form dialogs modally over this window and
        // returns their result.
        Run([this] { m_form->ZmenaDopravy([this](FormModel& model) { return RunDialog(model); }); });
    });
    return box;
}

void SummaryWindow::BuildMenus()
{
    // Each action connects its slot to this window, and the action is returned so it can be kept
    // in m_actions. Only the four rounding actions are enabled or disabled later.
    const auto add = [this](QMenu* menu, const QString& text, auto&& slot, const QKeySequence& key = {}) {
        QAction* action = menu->addAction(text);
        if (!key.isEmpty()) action->setShortcut(key);
        connect(action, &QAction::triggered, this, std::forward<decltype(slot)>(slot));
        return action;
    };
    QMenu* navrh = menuBar()->addMenu(QStringLiteral("&Návrh"));
    m_actions.save = add(navrh, QStringLiteral("&Uložit do projektu"), [this] { Run([this] { m_form->UlozDoProjektu(); }); },
                         QKeySequence::Save);
    m_actions.message = add(navrh, QStringLiteral("&Poselství"), [this] {
        Run([this] { m_form->Poselstvi([this](FormModel& model) { return RunDialog(model); }); });
    });
    m_actions.exportXml = add(navrh, QStringLiteral("&Export do XML"), [this] { Run([this] { m_form->ExportDoXml(); }); });

    QMenu* tisk = menuBar()->addMenu(QStringLiteral("&Tisk"));
    m_actions.print = add(tisk, QStringLiteral("&Tisk ..."), [this] { Print(PrintMode::Report); }, QKeySequence::Print);
    m_actions.printCopy = add(tisk, QStringLiteral("&Opis tabulky"), [this] { Print(PrintMode::TableCopy); });
    tisk->addSeparator();
    m_actions.pdf = add(tisk, QStringLiteral("Uložit jako &PDF ..."), [this] { SavePdf(); });

    QMenu* rounding = menuBar()->addMenu(QStringLiteral("&Zaokrouhlování"));
    m_actions.roundAll = add(rounding, QStringLiteral("Zaokrou&hli vše"), [this] { Run([this] { m_form->ZaokrouhliVse(); }); });
    m_actions.unroundAll = add(rounding, QStringLiteral("Odzaokrouhli &vše"), [this] { Run([this] { m_form->OdzaokrouhliVse(); }); });
    m_actions.roundOne = add(rounding, QStringLiteral("&Zaokrouhli položku"), [this] {
        // The single-item actions always pass the item table's focused row; UpdateActions disables
        // them when the form says the current tab and row do not allow rounding.
        Run([this] { m_form->ZaokrouhliPolozku(m_itemTable->FocusedRow()); });
    });
    m_actions.unroundOne = add(rounding, QStringLiteral("&Odzaokrouhli položku"), [this] {
        Run([this] { m_form->OdzaokrouhliPolozku(m_itemTable->FocusedRow()); });
    });

    QMenu* nahled = menuBar()->addMenu(QStringLiteral("Ná&hled"));
    m_actions.preview = add(nahled, QStringLiteral("&Náhled"), [this] { Preview(PrintMode::Report); });
    m_actions.previewCopy = add(nahled, QStringLiteral("&Opis tabulky"), [this] { Preview(PrintMode::TableCopy); });

    QMenu* html = menuBar()->addMenu(QStringLiteral("&do HTML"));
    m_actions.htmlSave = add(html, QStringLiteral("&Uložit"), [this] { Run([this] { m_form->UlozHtml(); }); });
    m_actions.htmlShow = add(html, QStringLiteral("&Zobrazit"), [this] { Run([this] { m_form->ZobrazHtml(); }); });
}

// Ending the edit first makes an unfinished cell reach the form before the work runs, and Refresh
// afterwards shows what the work changed. If the work throws, Refresh is skipped.
template <class Work>
void SummaryWindow::Run(Work&& work)
{
    EndEditing();
    work();
    Refresh();
}

void SummaryWindow::EndEditing()
{
    m_itemTable->EndEditing();
    m_palletTable->EndEditing();
}

void SummaryWindow::Refresh()
{
    m_itemModel->Refresh();
    m_palletModel->Refresh();
    const PrehledTexts texts = m_form->Texts();
    const std::pair<Field, const std::string*> values[] = {
        {Field::Dph, &texts.dph},       {Field::Sleva, &texts.sleva},         {Field::Zbozi, &texts.zbozi},
        {Field::CenaZbozi, &texts.cenaZbozi}, {Field::Ztrata, &texts.ztrata}, {Field::Obaly, &texts.obaly},
        {Field::CenaObalu, &texts.cenaObalu}, {Field::CenaDopravy, &texts.cenaDopravy},
    };
    for (const auto& [field, text] : values) {
        QLineEdit* edit = m_fields.at(field);
        const QString shown = Qs(*text);
        // The text is only set when it differs, so an unchanged field keeps its selection and
        // emits no change signals.
        if (edit->text() != shown) edit->setText(shown);
    }
    // setChecked emits no clicked signal, so this does not call NastavSDPH again.
    m_vat->setChecked(m_form->Summary().SDPH());
    setWindowModified(m_form->Upraveno());
    UpdateActions();
}

void SummaryWindow::UpdateActions()
{
    const int tab = m_tabs->currentIndex();
    // Both checks are static on the form and depend only on the tab and the focused row. Rounding
    // and unrounding share one answer, so each pair is always enabled together.
    const bool all = CPrehledForm::ZaokrouhleniVseMozne(tab);
    const bool one = CPrehledForm::ZaokrouhleniPolozkyMozne(tab, m_itemTable->FocusedRow());
    m_actions.roundAll->setEnabled(all);
    m_actions.unroundAll->setEnabled(all);
    m_actions.roundOne->setEnabled(one);
    m_actions.unroundOne->setEnabled(one);
}

void SummaryWindow::SelectTab(int tab) { m_tabs->setCurrentIndex(tab); }

// The form is told of the tab change after pending edits end; focus then goes to the table of the
// newly shown tab.
void SummaryWindow::OnTabChanged(int tab)
{
    EndEditing();
    m_form->ZmenaZalozky();
    Refresh();
    (tab == CPrehledForm::kPalletTab ? m_palletTable : m_itemTable)->setFocus();
}

// The dialog runs modally over this window, and its bool result goes back to the form.
bool SummaryWindow::RunDialog(FormModel& model) { return RunFormDialog(model, this); }

// --- Printing --------------------------------------------------------------------------------------

void SummaryWindow::PrintOn(QPrinter& printer, PrintMode mode)
{
    // Only the report gets the UI for messages it raises; the copy of the table takes none.
    std::unique_ptr<PagedDocument> job = mode == PrintMode::Report ? m_form->Zprava(&m_ui) : m_form->OpisTabulky();
    PrintDocument(printer, *job);
}

// The print dialog comes first, and cancelling it returns without printing. Anything thrown
// inside, including printing, is handled by RunReporting through m_ui. Refresh runs afterwards
// either way.
void SummaryWindow::Print(PrintMode mode)
{
    EndEditing();
    RunReporting(m_ui, kPrintOperation, "Chyba", [&] {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Tisk"));
        if (dialog.exec() != QDialog::Accepted) return;
        PrintOn(printer, mode);
    });
    Refresh();
}

std::unique_ptr<PrintPreview> SummaryWindow::MakePreview(QPrinter& printer, PrintMode mode)
{
    // The document and the message list are shared with the paint lambda held by the preview, so
    // the document is built once and drawn again on every repaint.
    auto messages = std::make_shared<DeferredMessages>();
    std::shared_ptr<PagedDocument> job(mode == PrintMode::Report ? m_form->Zprava(messages.get()) : m_form->OpisTabulky());
    auto paint = [this, job, messages](QPrinter& target) {
        try {
            PrintDocument(target, *job);
        } catch (const std::exception& failure) {
            // A failure while drawing is recorded among the deferred messages instead of leaving
            // the paint slot.
            ReportFailure(*messages, failure, kPreviewOperation);
        }
        // The zero-delay timer shows the kept messages only after the event loop regains control,
        // when drawing is over, and never in the middle of painting. Tying it to this window drops
        // it if the window is gone.
        QTimer::singleShot(0, this, [this, messages] { messages->ShowThrough(m_ui); });
    };
    return std::make_unique<PrintPreview>(printer, std::move(paint), this);
}

void SummaryWindow::Preview(PrintMode mode)
{
    EndEditing();
    bool print = false;
    RunReporting(m_ui, kPreviewOperation, "Chyba", [&] {
        QPrinter printer(QPrinter::HighResolution);
        // The preview and its printer live only inside the lambda. The print request is read out
        // before both are destroyed, and printing happens later, once the preview is closed.
        std::unique_ptr<PrintPreview> preview = MakePreview(printer, mode);
        preview->exec();
        print = preview->PrintRequested();
    });
    Refresh();
    // The preview's print button prints the report, whichever of the two was shown.
    if (print) Print(PrintMode::Report);
}

void SummaryWindow::SavePdf()
{
    EndEditing();
    RunReporting(m_ui, kPrintOperation, "Chyba", [&] {
        // SouborPdf supplies the target path; an empty optional means nothing is written. The PDF
        // always holds the report, not the copy of the table.
        const std::optional<std::string> path = m_form->SouborPdf();
        if (!path) return;
        std::unique_ptr<PagedDocument> job = m_form->Zprava(&m_ui);
        WritePdf(*path, *job);
    });
    Refresh();
}

// --- Closing ---------------------------------------------------------------------------------------

void SummaryWindow::CloseWithoutAsking()
{
    // The flag is set before close(), so the closeEvent it triggers skips the form's question.
    m_closeWithoutAsking = true;
    close();
}

bool SummaryWindow::QueryClose()
{
    // Ending the edit lets an unfinished cell count before the form decides whether the window may
    // close; Refresh then shows any state that decision changed.
    EndEditing();
    const bool mayClose = m_form->MuzeZavrit();
    Refresh();
    return mayClose;
}

void SummaryWindow::closeEvent(QCloseEvent* event)
{
    // An ignored event keeps the window open, and closed is emitted only when the close is
    // accepted.
    if (!m_closeWithoutAsking && !QueryClose()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

}  // namespace belvo::gui
