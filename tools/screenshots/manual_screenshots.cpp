#include "manual_screenshots.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/command_line.h"
#include "app/startup.h"
#include "demo_settings.h"
#include "document/belvo_doc.h"
#include "document/element_commands.h"
#include "document/recovery_copy.h"
#include "document/test_ceniku.h"
#include "gui/dialogs/import_report_window.h"
#include "gui/forms/form_dialog.h"
#include "gui/forms/form_view.h"
#include "gui/main/desktop_session.h"
#include "gui/main/main_form.h"
#include "gui/qt_ui.h"
#include "gui/summary/print_preview.h"
#include "gui/summary/summary_window.h"
#include "gui/summary/summary_window_list.h"
#include "materials/delka.h"
#include "materials/dlazba.h"
#include "materials/kusy.h"
#include "platform/http_client.h"
#include "platform/odbc/odbc_database.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/system_info_qt.h"
#include "platform/unattended_ui.h"
#include "proposal/navrh.h"
#include "settings/settings_keys.h"
#include "walls/okna.h"
#include "walls/okno_form.h"
#include "walls/zed.h"
#include "walls/zed_form.h"
#include "walls/zed_sokl.h"
#include "walls/zed_sokl_form.h"
#include "walls/zkoseni.h"
#include "walls/zkoseni_form.h"

namespace belvo::tools {

namespace {

using gui::FormDialog;
using gui::MainWindow;
using gui::QtUi;

// The sizes the pictures are taken at: they read well at the width of the manual's page.
constexpr QSize kWindowSize{1000, 680};
constexpr QSize kWideWindowSize{1366, 760};  // the wall form, two columns beside the tree

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The picture without the empty background around what it shows (the form area beside the tree
// is larger than most forms), with a small margin.
QPixmap Trimmed(const QPixmap& picture, int margin = 8)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return picture;
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == background) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return picture;
    const QRect box = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-margin, -margin, margin, margin);
    return picture.copy(box & image.rect());
}

// Answers as an unattended run would and tells what was asked, except while a picture of the
// Ui's own dialogs is being taken: then the real dialogs of the desktop program show.
class ManualUi : public UnattendedUi {
public:
    explicit ManualUi(QtUi& real) : m_real(real) {}
    void SetLive(bool live) { m_live = live; }
    // The file the next file dialog answers with (the Allplan part list).
    void SetFileToOpen(std::string path) { m_fileToOpen = std::move(path); }

    Answer Message(const std::string& text, const std::string& caption, MessageIcon icon,
                   MessageButtons buttons) override
    {
        if (m_live) return m_real.Message(text, caption, icon, buttons);
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return UnattendedUi::Message(text, caption, icon, buttons);
    }
    std::optional<std::size_t> ChooseFromList(const std::string& title, const std::string& prompt,
                                              const std::vector<std::string>& lines,
                                              std::optional<std::size_t> preselected) override
    {
        if (m_live) return m_real.ChooseFromList(title, prompt, lines, preselected);
        std::fprintf(stderr, "%s: %zu lines\n", title.c_str(), lines.size());
        return UnattendedUi::ChooseFromList(title, prompt, lines, preselected);
    }
    std::optional<std::string> PromptText(const std::string& title, const std::string& prompt,
                                          const std::string& initial) override
    {
        if (m_live) return m_real.PromptText(title, prompt, initial);
        return std::nullopt;
    }
    std::optional<std::string> OpenFileName(const std::string&, const std::string&, const std::string&) override
    {
        std::optional<std::string> path;
        if (!m_fileToOpen.empty()) path = m_fileToOpen;
        m_fileToOpen.clear();
        return path;
    }
    std::optional<Credentials> AskCredentials(const std::string& where) override
    {
        if (m_live) return m_real.AskCredentials(where);
        return std::nullopt;
    }
    void ShowTable(const TableDialog& table) override
    {
        if (m_live) m_real.ShowTable(table);
    }
    std::size_t ChooseHeight(const std::string& prompt, const std::vector<std::string>& lines,
                             std::size_t preselected) override
    {
        if (m_live) return m_real.ChooseHeight(prompt, lines, preselected);
        return preselected;
    }

private:
    QtUi& m_real;
    bool m_live = false;
    std::string m_fileToOpen;
};

class NoWeb : public HttpClient {
public:
    std::unique_ptr<HttpResponse> Get(const HttpRequest&) override
    {
        throw HttpError(HttpError::Stage::Send, "belvo-screenshots does not go to the web");
    }
};

// Writes the pictures and counts what could not be written.
class Album {
public:
    explicit Album(QString directory) : m_directory(std::move(directory)) {}

    void Write(const QPixmap& picture, const QString& name)
    {
        const QString path = QDir(m_directory).filePath(name + QStringLiteral(".png"));
        const bool written = !picture.isNull() && picture.save(path, "PNG");
        std::fprintf(stderr, "%s %s\n", written ? "wrote" : "could not write", path.toUtf8().constData());
        if (!written) ++m_failures;
    }
    void Write(QWidget& widget, const QString& name)
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        Write(widget.grab(), name);
    }
    void Fail(const char* what)
    {
        std::fprintf(stderr, "no picture: %s\n", what);
        ++m_failures;
    }
    int Failures() const { return m_failures; }

private:
    QString m_directory;
    int m_failures = 0;
};

// A modal dialog that a command opens: its picture (none for an empty name), what is done with
// it before (prepare) and how it is left (finish; by default it is closed unanswered).
struct ModalStep {
    QString name;
    std::function<void(QWidget&)> prepare;
    std::function<void(QWidget&)> finish;
};

void CloseDialog(QWidget& dialog)
{
    if (auto* modal = qobject_cast<QDialog*>(&dialog))
        modal->reject();
    else
        dialog.close();
}

void PressButton(QWidget& dialog, const QString& text)
{
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text().remove(u'&') == text) {
            button->click();
            return;
        }
    CloseDialog(dialog);
}

void Accept(QWidget& dialog)
{
    if (auto* modal = qobject_cast<QDialog*>(&dialog)) modal->accept();
}

// Runs `command` with the real dialogs of the Ui and takes the pictures of the modal dialogs it
// opens, in turn; after the last step the Ui answers unattended again. A dialog that does not
// come within a few seconds ends the steps (and is told).
void Photograph(Album& album, ManualUi& ui, std::vector<ModalStep> steps, const std::function<void()>& command)
{
    struct State {
        std::vector<ModalStep> steps;
        std::size_t next = 0;
        int waited = 0;
        QPointer<QWidget> done;
    };
    auto state = std::make_shared<State>();
    state->steps = std::move(steps);
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&album, &ui, &timer, state] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog == state->done) {
            state->waited += 20;
            if (state->waited > 5000) {
                album.Fail(state->steps[state->next].name.toUtf8().constData());
                state->next = state->steps.size();
                ui.SetLive(false);
                timer.stop();
                if (dialog != nullptr) CloseDialog(*dialog);
            }
            return;
        }
        state->waited = 0;
        const ModalStep& step = state->steps[state->next];
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        if (step.prepare) {
            step.prepare(*dialog);
            for (int i = 0; i < 5; ++i) QApplication::processEvents();
        }
        if (!step.name.isEmpty()) album.Write(dialog->grab(), step.name);
        if (++state->next == state->steps.size()) {
            ui.SetLive(false);
            timer.stop();
        }
        state->done = dialog;
        if (step.finish)
            step.finish(*dialog);
        else
            CloseDialog(*dialog);
    });
    ui.SetLive(true);
    timer.start();
    command();
    timer.stop();
    ui.SetLive(false);
    if (state->next < state->steps.size()) album.Fail(state->steps[state->next].name.toUtf8().constData());
}

// A form model shown as its dialog over the window, photographed and closed unsaved.
void WriteFormDialog(Album& album, std::unique_ptr<FormModel> model, QWidget& window, const QString& name)
{
    FormDialog dialog(std::move(model), &window);
    dialog.show();
    Wait(150);
    album.Write(dialog, name);
    dialog.reject();
}

TreeItem ItemNamed(const ProjectTree& tree, const std::string& text, TreeItem under = kNoTreeItem)
{
    for (TreeItem child : tree.Children(under)) {
        if (tree.Text(child) == text) return child;
        if (const TreeItem found = ItemNamed(tree, text, child); found != kNoTreeItem) return found;
    }
    return kNoTreeItem;
}

void Select(CBelvoDoc& doc, TreeItem item)
{
    const TreeItem previous = doc.Tree().Selected();
    doc.Tree().Select(item);
    doc.ZmenaVyberu(item, previous);
    Wait(150);
}

// Writes the form beside the tree, the window made large enough for all of it first (and given
// its size back afterwards), without the empty area around it.
void WriteShownForm(Album& album, MainWindow& window, const QString& name)
{
    const QSize size = window.size();
    if (gui::FormView* editor = window.Form().Editor()) {
        const QSize need = editor->minimumSizeHint();
        const QSize have = window.Form().viewport()->size();
        const QSize grow(std::max(0, need.width() - have.width() + 24),
                         std::max(0, need.height() - have.height() + 24));
        if (!grow.isNull()) {
            window.resize(size + grow);
            Wait(150);
        }
    }
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    album.Write(Trimmed(window.Form().grab()), name);
    if (window.size() != size) {
        window.resize(size);
        Wait(100);
    }
}

// Selects the element named `text` and writes its form; null when the tree has no such element.
CObject* WriteForm(Album& album, CBelvoDoc& doc, MainWindow& window, const std::string& text, const QString& name)
{
    const TreeItem item = ItemNamed(doc.Tree(), text);
    if (item == kNoTreeItem) {
        album.Fail(text.c_str());
        return nullptr;
    }
    Select(doc, item);
    WriteShownForm(album, window, name);
    return doc.Tree().Data(item);
}

gui::SummaryWindow* NewestSummary(MainWindow& window)
{
    return qobject_cast<gui::SummaryWindow*>(window.Summaries().WindowAt(0));
}

void CloseSummaries(MainWindow& window)
{
    while (auto* summary = NewestSummary(window)) {
        summary->CloseWithoutAsking();
        summary->close();
        Wait(50);
    }
}

OtvorVeZdi WallOf(const CZed& zed) { return OtvorVeZdi{zed.Nazev, zed.Sirka, zed.ObjCislo, zed.Otoceni}; }

CCislo Mm(int value) { return CCislo(value); }

// One run over the demo data: the session, its user and the pictures.
class ManualRun {
public:
    ManualRun(const std::string& data, const QString& output, const QString& scratch)
        : m_data(data),
          m_scratch(scratch),
          m_album(output),
          m_settings(QDir(scratch).filePath("Karno.ini").toStdString()),
          m_real(nullptr),
          m_ui(m_real)
    {
        // Settings of a program set up before: the demo price list is the known, default one.
        m_section = ConfigureDemoSettings(m_settings, data + "/demo.dat");
        m_real.SetNumberSeparators(m_system.NumberSeparators());
    }

    int Run();

private:
    CBelvoDoc& Doc() { return m_session->Document(); }
    MainWindow& Window() { return m_session->Window(); }
    // A copy of a demo project in the scratch folder: nothing the run saves reaches the build.
    std::string Copy(const std::string& name)
    {
        const std::string copy = QDir(m_scratch).filePath(QString::fromStdString(name)).toStdString();
        std::filesystem::copy_file(m_data + "/" + name, copy, std::filesystem::copy_options::overwrite_existing);
        return copy;
    }
    CObject* Form(const std::string& element, const QString& name)
    {
        return WriteForm(m_album, Doc(), Window(), element, name);
    }
    void Live(std::vector<ModalStep> steps, const std::function<void()>& command)
    {
        Photograph(m_album, m_ui, std::move(steps), command);
    }

    void Project();
    void Walls();
    void Elements();
    void Summary();
    void ComputationMessages();
    void PriceLists();
    void Others();
    void Garage();

    std::string m_data;
    std::string m_section;  // the settings section of the demo price list
    QString m_scratch;
    Album m_album;
    QtSettingsStore m_settings;
    QtSystemInfo m_system;
    QtUi m_real;
    ManualUi m_ui;
    QtShell m_shell;
    NoWeb m_web;
    OdbcDatabase m_database;
    std::unique_ptr<gui::DesktopSession> m_session;
};

int ManualRun::Run()
{
    m_session = std::make_unique<gui::DesktopSession>(gui::SessionServices{
        m_ui, m_settings, m_system, m_shell, m_web, &m_database, m_scratch.toStdString()});
    DesktopCommandLine line;
    line.projectFile = Copy("demo-dum.kar");
    if (m_session->Start(line)) return 1;
    m_real.SetFallbackParent(&Window());
    Window().resize(kWindowSize);
    Window().show();
    Window().activateWindow();
    Wait(300);

    Project();
    Walls();
    Elements();
    Summary();
    PriceLists();
    Others();
    ComputationMessages();  // changes materials of the house in memory
    Garage();
    return m_album.Failures() == 0 ? 0 : 1;
}

void ManualRun::Project()
{
    Select(Doc(), Doc().ProjectItem());
    m_album.Write(Window(), QStringLiteral("okno"));
    WriteShownForm(m_album, Window(), QStringLiteral("projekt"));
    Form("Přízemí", QStringLiteral("skupina"));
}

void ManualRun::Walls()
{
    Window().resize(kWideWindowSize);
    Wait(150);
    auto* jih = dynamic_cast<CZed*>(Form("Obvodová zeď jižní", QStringLiteral("zed")));
    FormHost& host = Doc().Forms();
    if (jih != nullptr && !jih->Okna.empty())
        WriteFormDialog(m_album,
                        std::make_unique<OknoForm>(*jih->Okna.front(), jih->Delka, jih->Vyska, WallOf(*jih), host),
                        Window(), QStringLiteral("zed-otvory"));
    else
        m_album.Fail("zed-otvory");

    // The height choice as the wall's form offers it for a height of no whole number of courses;
    // then the form shows the stored values again.
    if (gui::FormView* view = Window().Form().Editor(); view != nullptr && jih != nullptr) {
        FormModel& form = view->Model();
        form.Field(ZedForm::kVyska).text = "2 510";
        Live({{QStringLiteral("vyska"), {}, {}}}, [&] { form.Validate(ZedForm::kVyska); });
        view->Back();
    }

    const TreeItem stity = ItemNamed(Doc().Tree(), "Štítové zdi, 2");
    auto* stit = stity == kNoTreeItem ? nullptr : dynamic_cast<CZed*>(Doc().Tree().Data(stity));
    if (stit != nullptr && !stit->Zkoseni.empty())
        WriteFormDialog(
            m_album, std::make_unique<ZkoseniForm>(*stit->Zkoseni.front(), stit->Delka, stit->Vyska, CCislo(2), host),
            Window(), QStringLiteral("zed-zkoseni"));
    else
        m_album.Fail("zed-zkoseni");

    if (jih != nullptr) {
        // A new bottom section, as "přidat" offers it.
        CZedSokl section;
        section.Nazev = "Sokl";
        section.Volby = kSoklVolbyPrvni;
        section.SirkaModul = jih->Sirka;
        WriteFormDialog(m_album, std::make_unique<ZedSoklForm>(section, 0, host), Window(), QStringLiteral("zed-sokl"));
    }
    Window().resize(kWindowSize);
    Wait(150);
}

void ManualRun::Elements()
{
    Form("Věncovky", QStringLiteral("prvky-delka"));
    Form("Výztuže ložných spár", QStringLiteral("prvky-kusy"));
    Form("Stropní vložky", QStringLiteral("prvky-vlozky"));
    Form("Obklad soklu", QStringLiteral("prvky-pasky"));
    Form("Plot do ulice", QStringLiteral("prvky-tvarovky"));
    auto* dlazba = dynamic_cast<CDlazba*>(Form("Dlažba terasy", QStringLiteral("prvky-dlazba")));

    // The opening and slant dialogs of an element, over the paving.
    if (dlazba != nullptr) {
        FormHost& host = Doc().Forms();
        COkna otvor;
        otvor.Nazev = "Otvor";
        otvor.Sirka = Mm(1000);
        otvor.Vyska = Mm(500);
        otvor.Plocha = Mm(500000);
        otvor.Pocet = CCislo(2);
        WriteFormDialog(m_album, std::make_unique<OknoForm>(otvor, dlazba->Delka, dlazba->Sirka, std::nullopt, host),
                        Window(), QStringLiteral("prvky-otvory"));
        CZkoseni zkoseni;
        zkoseni.Nazev = "Zkoseni";
        zkoseni.Delka = Mm(400);
        zkoseni.Vyska = Mm(200);
        zkoseni.Plocha = Mm(40000);
        auto slant = std::make_unique<ZkoseniForm>(zkoseni, dlazba->Delka, dlazba->Sirka, CCislo(4), host, true);
        WriteFormDialog(m_album, std::move(slant), Window(), QStringLiteral("prvky-zkoseni"));
    }

    // Lintel pieces live only in projects of older programs: one under the first wall.
    const TreeItem wallItem = ItemNamed(Doc().Tree(), "Obvodová zeď jižní");
    if (auto* zed = wallItem == kNoTreeItem ? nullptr : dynamic_cast<CZed*>(Doc().Tree().Data(wallItem))) {
        auto piece = std::make_unique<CKusyPreklady>();
        piece->Nazev = "Překlad";
        piece->ZaklObjCislo = zed->ObjCislo;
        piece->ZaklMaterial = zed->MaterialText;
        piece->SirkaZdi = zed->Sirka;
        piece->PocetOtvoru = CCislo(2);
        piece->Pocet = CCislo(8);
        CKusyPreklady& added = *piece;
        zed->Prvky.push_back(std::move(piece));
        added.VlozDoStromu(Doc().Tree(), wallItem);
        Select(Doc(), added.hItem);
        WriteShownForm(m_album, Window(), QStringLiteral("prvky-preklady"));
    } else {
        m_album.Fail("prvky-preklady");
    }
}

void ManualRun::Summary()
{
    Select(Doc(), Doc().ProjectItem());
    // The computation asks which of the mortars that suit a brick to take: the first question
    // is photographed, the others get the preselected line.
    Live({{QStringLiteral("navrh-alternativy"), {}, {}}}, [&] { Doc().OnPrehledCelkem(); });
    Wait(300);
    gui::SummaryWindow* summary = NewestSummary(Window());
    if (summary == nullptr) {
        m_album.Fail("navrh-okno");
        return;
    }
    summary->resize(1000, 680);
    summary->SelectTab(CPrehledForm::kItemTab);
    m_album.Write(*summary, QStringLiteral("navrh-okno"));
    summary->SelectTab(CPrehledForm::kPalletTab);
    m_album.Write(*summary, QStringLiteral("navrh-obaly"));
    summary->SelectTab(CPrehledForm::kItemTab);

    Live({{QStringLiteral("navrh-doprava"), {}, {}}}, [&] { summary->TransportButton()->click(); });
    const auto message = [](QWidget& dialog) {
        if (auto* text = dialog.findChild<QPlainTextEdit*>())
            text->setPlainText(QStringLiteral("Děkujeme za poptávku.\nCeny platí do konce měsíce."));
    };
    Live({{QStringLiteral("navrh-poselstvi"), message, {}}}, [&] { summary->Actions().message->trigger(); });
    {
        QPrinter printer(QPrinter::HighResolution);
        std::unique_ptr<gui::PrintPreview> preview =
            summary->MakePreview(printer, gui::SummaryWindow::PrintMode::Report);
        preview->resize(900, 820);
        preview->show();
        Wait(300);
        m_album.Write(*preview, QStringLiteral("tisk-nahled"));
        preview->close();
    }
    // Saved into the project under the name offered, then shown as its page beside the tree.
    Live({{QStringLiteral("navrh-ulozit"), {}, Accept}}, [&] { summary->Actions().save->trigger(); });
    CloseSummaries(Window());
    if (!Doc().Navrhy().empty()) {
        Select(Doc(), Doc().Navrhy().back()->hItem);
        WriteShownForm(m_album, Window(), QStringLiteral("navrh-ulozeny"));
    } else {
        m_album.Fail("navrh-ulozeny");
    }
    Select(Doc(), Doc().ProjectItem());
}

void ManualRun::PriceLists()
{
    // The demo price list as a user keeps it (the pictures show the path; nothing loads it here).
    WriteText(m_settings, m_section, keys::CenikFileName, "/home/novak/Belvo/ceniky/CZ-demo.dat");
    const auto filter = [](QWidget& view) {
        view.resize(1000, 360);
        if (auto* field = view.findChild<QLineEdit*>()) field->setText(QStringLiteral("cihla 30"));
    };
    Live({{QStringLiteral("cenik-seznam"), filter, {}}}, [&] { Doc().OnZobrazCenik(); });
    Live({{QStringLiteral("cenik-vyber"), {}, {}}}, [&] { Doc().OnZmenaCeniku(); });
    Live({{QStringLiteral("cenik-databaze"), {}, {}}}, [&] { Doc().OnNactiZDatabaze(); });
    Live({{QStringLiteral("cenik-internet"), {}, {}}},
         [&] { m_ui.AskCredentials("http://ceniky.example.invalid/belvo/Karno-CZ-Kc.dat"); });
    Live({{QStringLiteral("nastaveni"), {}, {}}}, [&] { Doc().OnSetup(); });
}

void ManualRun::Others()
{
    // The offer of a recovery copy, as the start of the program makes it.
    RecoveryFile copy;
    copy.header.path = "/home/novak/stavby/Rodinný dům Zahradní.kar";
    copy.header.title = "Rodinný dům Zahradní.kar";
    copy.header.time = "12.3.2025 14:30";
    Live({{QStringLiteral("projekt-obnova"), {}, {}}}, [&] {
        m_ui.Message(RecoveryQuestion(copy), kRecoveryCaption, MessageIcon::Question, MessageButtons::YesNo);
    });

    // An Allplan part list with lines that match nothing in the demo price list.
    const QString partList = QDir(m_scratch).filePath(QStringLiteral("strop.csv"));
    QFile csv(partList);
    if (csv.open(QIODevice::WriteOnly)) {
        csv.write("Pozice;Název;Typ;Délka;Šířka;Výška;Počet;Atyp;Délka2\r\n"
                  "1;SN KARNO;;4750;120;250;6\r\n"
                  "2;SN KARNO;;4830;120;250;2\r\n"
                  "3;SV VELTO;;500;250;190;40\r\n"
                  "4;KSP KARNO;KSP 30;3000;1200;300;1\r\n");
        csv.close();
    }
    Select(Doc(), Doc().ProjectItem());
    m_ui.SetFileToOpen(partList.toStdString());
    ImportAllplan(Doc());
    Wait(200);
    if (auto* report = Window().findChild<gui::ImportReportWindow*>()) {
        report->resize(640, 320);
        m_album.Write(*report, QStringLiteral("import"));
        report->close();
    } else {
        m_album.Fail("import");
    }
    Doc().OnEditUndo();
    Wait(100);

    Live({{QStringLiteral("o-programu"), {}, {}}}, [&] { Window().Action("about")->trigger(); });
}

void ManualRun::ComputationMessages()
{
    // Three elements of the terrace whose materials the price list lacks (as after a change of
    // price list): the computation of the group tells of each.
    int code = 1;
    const TreeItem group = ItemNamed(Doc().Tree(), "Terasa a okolí");
    if (group == kNoTreeItem) {
        m_album.Fail("navrh-zpravy");
        return;
    }
    const auto lacking = [&](auto* element, const std::string& name) {
        if (element == nullptr) return;
        element->ObjCislo = "99900" + std::to_string(code++);
        element->MaterialText = element->ObjCislo + " " + name + " (starý ceník)";
    };
    const auto data = [&](const char* name) {
        const TreeItem item = ItemNamed(Doc().Tree(), name);
        return item == kNoTreeItem ? nullptr : Doc().Tree().Data(item);
    };
    lacking(dynamic_cast<CDlazba*>(data("Dlažba terasy")), "Dlaždice");
    lacking(dynamic_cast<CDelka*>(data("Trativodky kolem domu")), "Trativodka");
    lacking(dynamic_cast<CDelka*>(data("Plotová stříška")), "Stříška plotová");
    Live({{QStringLiteral("cenik-chybi"), [](QWidget& view) { view.resize(1000, 240); }, {}}}, [&] {
        TestCeniku(m_ui, Doc().Projekty(), Doc().Cenik().materials, m_system.NumberSeparators());
    });
    Select(Doc(), group);
    const auto others = [](QWidget& dialog) { PressButton(dialog, QString::fromUtf8(kOthersToListButton)); };
    Live({{QStringLiteral("navrh-zprava"), {}, others},
          {QStringLiteral("navrh-zpravy"), [](QWidget& view) { view.resize(1000, 240); }, {}}},
         [&] { Doc().OnPrehledVyber(false); });
    CloseSummaries(Window());
}

void ManualRun::Garage()
{
    if (!Window().OpenProject(Copy("demo-garaz.kar"))) {
        m_album.Fail("demo-garaz.kar");
        return;
    }
    Wait(300);
    Form("Komín", QStringLiteral("prvky-cihly"));
    Form("Nosné překlady průvlaku", QStringLiteral("prvky-kusy-vyber"));
    Form("Strop dílny", QStringLiteral("prvky-hurdis"));
}

}  // namespace

int WriteManualScreenshots(const std::string& buildData, const QString& output)
{
    QDir().mkpath(output);
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;
    // The demo database as a data source of the build's own ODBC configuration.
    qputenv("ODBCSYSINI", QByteArray::fromStdString(buildData + "/odbc"));
    qputenv("ODBCINI", QByteArray::fromStdString(buildData + "/odbc/odbc.ini"));
    ManualRun run(buildData, output, scratch.path());
    return run.Run();
}

}  // namespace belvo::tools
