/*
 * Implements the program's user-interface calls with Qt: messages, list and text prompts, file
 * dialogs, login dialogs, tables, a height chooser, the wait cursor and a progress window. Every
 * prompting method first builds a PromptDuringWork guard, which puts the arrow cursor over a
 * pending wait cursor and moves the progress window aside for as long as the prompt lasts. Dialogs
 * parent to the active modal widget, else the active window, else the fallback parent.
 * BeginWait/EndWait and BeginProgress/EndProgress are counted, so only the outermost pair changes
 * the cursor or creates and deletes the progress window. Between them, ReportProgress and
 * PollProgress pump events at a set interval and report whether "Storno" was clicked.
 */
#include "gui/qt_ui.h"

#include <algorithm>
#include <limits>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui/dialogs/table_window.h"
#include "gui/input_hold_back.h"
#include "gui/qt_text.h"
#include "platform/qt/system_info_qt.h"

namespace belvo::gui {

namespace {

// None, and any value outside the listed cases, gives no icon.
QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The buttons shown, the one Enter presses, and the one Esc or closing the box answers with.
struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

// The default is the affirmative button and the escape button is the cancelling one. So for YesNo,
// Esc answers No, and with Ok alone every way out lands on Ok.
ButtonSet ButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    case MessageButtons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel};
    case MessageButtons::RetryCancel:
        return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel};
    case MessageButtons::Ok:
    case MessageButtons::OkOthersToList: break;  // "Ostatní do seznamu" is added on its own
    }
    return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

// Any value other than Ok, Yes, No or Retry counts as Cancel.
Answer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return Answer::Cancel;
    }
}

// The Czech texts of the standard buttons, which the platform's own translations may lack.
void NameButtons(QMessageBox& box)
{
    const std::pair<QMessageBox::StandardButton, const char*> names[] = {
        {QMessageBox::Ok, "OK"},   {QMessageBox::Cancel, "Storno"},  {QMessageBox::Yes, "&Ano"},
        {QMessageBox::No, "&Ne"}, {QMessageBox::Retry, "&Opakovat"},
    };
    // Buttons the box lacks are skipped, because button() returns null for them.
    for (const auto& [which, text] : names)
        if (QAbstractButton* button = box.button(which)) {
            button->setText(QString::fromUtf8(text));
            button->setAccessibleName(AccessibleName(text));
        }
}

// The Czech texts of the buttons of a dialog's button box.
void NameButtons(QDialogButtonBox& box)
{
    const std::pair<QDialogButtonBox::StandardButton, const char*> names[] = {
        {QDialogButtonBox::Ok, "OK"},     {QDialogButtonBox::Cancel, "Storno"}, {QDialogButtonBox::Yes, "&Ano"},
        {QDialogButtonBox::No, "&Ne"},    {QDialogButtonBox::Retry, "&Opakovat"},
    };
    // This is the same renaming as for a message box, applied to the buttons a QDialogButtonBox
    // holds.
    for (const auto& [which, text] : names)
        if (QPushButton* button = box.button(which)) {
            button->setText(QString::fromUtf8(text));
            button->setAccessibleName(AccessibleName(text));
        }
}

// A dialog that asks the user in the middle of long work: the normal cursor over it, and the
// progress window out of its way until it closes. The progress window would otherwise cover the
// dialog and, being modal and the newer window, take the input the dialog waits for.
class PromptDuringWork {
public:
    // waiting is true while a BeginWait is open, and m_arrow records that one override cursor was
    // pushed, so the destructor pops exactly one. The QPointer turns null if the progress window
    // is deleted while the prompt is open, and the destructor then leaves it alone.
    PromptDuringWork(bool waiting, QProgressDialog* progress) : m_arrow(waiting), m_progress(progress)
    {
        if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
        if (m_progress == nullptr) return;
        m_wasShown = m_progress->isVisible();
        // Its own appearance waits too: setting the delay restarts it.
        m_progress->setMinimumDuration(std::numeric_limits<int>::max());
        if (m_wasShown) m_progress->hide();
    }
    // A window that was visible is shown again. One still waiting unseen gets the normal delay
    // back, which counts anew from here.
    ~PromptDuringWork()
    {
        if (m_arrow) QApplication::restoreOverrideCursor();
        if (m_progress == nullptr) return;
        if (m_wasShown)
            m_progress->show();
        else
            m_progress->setMinimumDuration(QtUi::kProgressDelayMs);
    }
    PromptDuringWork(const PromptDuringWork&) = delete;
    PromptDuringWork& operator=(const PromptDuringWork&) = delete;

private:
    bool m_arrow;
    QPointer<QProgressDialog> m_progress;
    bool m_wasShown = false;
};

// A text too long for a message box (a server's error page): it is shown in a scrollable box.
bool IsLongText(const QString& text)
{
    constexpr int kLongestMessage = 1200;
    constexpr int kMostLines = 20;
    // A text of 1201 characters, or one with 21 line feeds, goes to the scrolling box. Exactly
    // 1200 characters and 20 line feeds still fit a message box.
    return text.size() > kLongestMessage || text.count(QLatin1Char('\n')) > kMostLines;
}

// This mirrors ButtonsOf, for a QDialogButtonBox, which has no default or escape setting.
QDialogButtonBox::StandardButtons BoxButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    case MessageButtons::YesNo: return QDialogButtonBox::Yes | QDialogButtonBox::No;
    case MessageButtons::YesNoCancel: return QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel;
    case MessageButtons::RetryCancel: return QDialogButtonBox::Retry | QDialogButtonBox::Cancel;
    case MessageButtons::Ok:
    case MessageButtons::OkOthersToList: break;  // "Ostatní do seznamu" is added on its own
    }
    return QDialogButtonBox::Ok;
}

// A long message in a dialog with a read-only text that scrolls, and the message's buttons.
Answer LongMessage(QWidget* parent, const QString& text, const QString& caption, MessageButtons buttons)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* view = new QPlainTextEdit(text, &dialog);
    view->setReadOnly(true);
    view->setAccessibleName(caption);
    layout->addWidget(view);
    auto* box = new QDialogButtonBox(BoxButtonsOf(buttons), &dialog);
    NameButtons(*box);
    QPushButton* others = nullptr;
    if (buttons == MessageButtons::OkOthersToList) {
        others = box->addButton(QString::fromUtf8(kOthersToListButton), QDialogButtonBox::ActionRole);
        others->setAccessibleName(QString::fromUtf8(kOthersToListButton));
    }
    layout->addWidget(box);
    const bool okAlone = buttons == MessageButtons::Ok || buttons == MessageButtons::OkOthersToList;
    // Esc or the title bar's close button leaves answer unchanged. So it starts as Ok where Ok is
    // the only way out, and as Cancel otherwise.
    Answer answer = okAlone ? Answer::Ok : Answer::Cancel;
    QObject::connect(box, &QDialogButtonBox::clicked, &dialog, [&](QAbstractButton* button) {
        // The extra button is tested first, because standardButton gives NoButton for it, which
        // would fall into Cancel.
        if (button != nullptr && button == others) {
            answer = Answer::OthersToList;
            dialog.accept();
            return;
        }
        switch (box->standardButton(button)) {
        case QDialogButtonBox::Ok: answer = Answer::Ok; break;
        case QDialogButtonBox::Yes: answer = Answer::Yes; break;
        case QDialogButtonBox::No: answer = Answer::No; break;
        case QDialogButtonBox::Retry: answer = Answer::Retry; break;
        default: answer = Answer::Cancel; break;
        }
        dialog.accept();
    });
    // The box opens at 700×450, large enough to read a page of text.
    dialog.resize(700, 450);
    dialog.exec();
    return answer;
}

}  // namespace

// The number separators are read once, here, and passed to every table window.
QtUi::QtUi(QWidget* fallbackParent)
    : m_fallbackParent(fallbackParent), m_separators(QtSystemInfo().NumberSeparators())
{
}

// If the progress window is still open, it goes with this object. A null QPointer makes the delete
// do nothing.
QtUi::~QtUi() { delete m_progress.data(); }

QWidget* QtUi::DialogParent() const
{
    // A prompt raised from inside another dialog stacks on that dialog rather than on the main
    // window.
    if (QWidget* active = QApplication::activeModalWidget()) return active;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return m_fallbackParent.data();
}

Answer QtUi::Message(const std::string& text, const std::string& caption, MessageIcon icon, MessageButtons buttons)
{
    const PromptDuringWork aside(m_waitDepth > 0, m_progress);
    // Long texts skip the message box, but the guard built above still applies to them.
    if (IsLongText(MessageText(text))) return LongMessage(DialogParent(), MessageText(text), Qs(caption), buttons);
    QMessageBox box(DialogParent());
    box.setWindowTitle(Qs(caption));
    box.setTextFormat(Qt::PlainText);  // texts come from files and users: never markup
    box.setText(MessageText(text));
    box.setIcon(IconOf(icon));
    const ButtonSet set = ButtonsOf(buttons);
    box.setStandardButtons(set.buttons);
    box.setDefaultButton(set.defaultButton);
    box.setEscapeButton(set.escapeButton);
    NameButtons(box);
    QPushButton* others = nullptr;
    if (buttons == MessageButtons::OkOthersToList) {
        others = box.addButton(QString::fromUtf8(kOthersToListButton), QMessageBox::ActionRole);
        others->setAccessibleName(QString::fromUtf8(kOthersToListButton));
    }
    // exec returns the standard button pressed. The extra button is an ActionRole button, so it is
    // told apart through clickedButton.
    const int pressed = box.exec();
    if (others != nullptr && box.clickedButton() == others) return Answer::OthersToList;
    return AnswerOf(pressed);
}

std::optional<std::size_t> QtUi::ChooseFromList(const std::string& title, const std::string& prompt,
                                                const std::vector<std::string>& lines,
                                                std::optional<std::size_t> preselected)
{
    // A list box and "OK"; Esc and closing the window leave it without a choice.
    const PromptDuringWork aside(m_waitDepth > 0, m_progress);
    QDialog dialog(DialogParent());
    dialog.setWindowTitle(Qs(title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    if (!prompt.empty()) {
        auto* label = new QLabel(MessageText(prompt), &dialog);
        label->setBuddy(list);
        layout->addWidget(label);
    }
    list->setAccessibleName(prompt.empty() ? Qs(title) : AccessibleName(prompt));
    for (const std::string& line : lines) list->addItem(Qs(line));
    // A preselection outside the list falls back to the first row; for example, 5 with three lines
    // picks row 0.
    if (!lines.empty()) list->setCurrentRow(preselected && *preselected < lines.size() ? static_cast<int>(*preselected) : 0);
    // As wide as the longest line, within reason.
    list->setMinimumWidth(std::min(list->sizeHintForColumn(0) + 40, 900));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    NameButtons(*buttons);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    list->setFocus();
    // With no lines, currentRow is -1, so even OK returns no choice.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
    return static_cast<std::size_t>(list->currentRow());
}

std::optional<std::string> QtUi::PromptText(const std::string& title, const std::string& prompt,
                                            const std::string& initial)
{
    const PromptDuringWork aside(m_waitDepth > 0, m_progress);
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle(Qs(title));
    dialog.setLabelText(MessageText(prompt));
    dialog.setTextValue(Qs(initial));
    dialog.setOkButtonText("OK");
    dialog.setCancelButtonText("Storno");
    // Cancel gives nullopt, while OK with an empty field gives an empty string, so the caller can
    // tell the two apart.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return Us(dialog.textValue());
}

std::optional<std::string> QtUi::OpenFileName(const std::string& title, const std::string& filter,
                                              const std::string& initialPath)
{
    const PromptDuringWork aside(m_waitDepth > 0, m_progress);
    const QString path = QFileDialog::getOpenFileName(DialogParent(), Qs(title), Qs(initialPath), Qs(filter));
    // An empty path from the file dialog means it was cancelled.
    if (path.isEmpty()) return std::nullopt;
    return Us(path);
}

std::optional<std::string> QtUi::SaveFileName(const std::string& title, const std::string& filter,
                                              const std::string& initialPath)
{
    const PromptDuringWork aside(m_waitDepth > 0, m_progress);
    const QString path = QFileDialog::getSaveFileName(DialogParent(), Qs(title), Qs(initialPath), Qs(filter));
    if (path.isEmpty()) return std::nullopt;
    return Us(path);
}

namespace {

// The login dialog: a note saying what it is for, the refusal of the last attempt when there was
// one, the user name (filled in when known) and the password (not echoed), and a "remember" box
// where the caller offers it.
std::optional<Credentials> LoginDialog(QWidget* parent, const QString& title, const QString& note,
                                       const std::string& failure, const std::string& knownUser, RememberOffer offer)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* layout = new QFormLayout(&dialog);
    auto* noteLabel = new QLabel(note, &dialog);
    noteLabel->setWordWrap(true);
    layout->addRow(noteLabel);
    if (!failure.empty()) {
        // The driver's own words: why the last attempt was refused.
        auto* refusal = new QLabel(MessageText(failure), &dialog);
        refusal->setWordWrap(true);
        refusal->setTextFormat(Qt::PlainText);
        refusal->setTextInteractionFlags(Qt::TextSelectableByMouse);
        refusal->setAccessibleName("Důvod");
        layout->addRow(refusal);
    }
    auto* user = new QLineEdit(Qs(knownUser), &dialog);
    auto* password = new QLineEdit(&dialog);
    password->setEchoMode(QLineEdit::Password);
    user->setAccessibleName("Uživatel");
    password->setAccessibleName("Heslo");
    auto* userLabel = new QLabel("&Uživatel", &dialog);
    auto* passwordLabel = new QLabel("&Heslo", &dialog);
    userLabel->setBuddy(user);
    passwordLabel->setBuddy(password);
    layout->addRow(userLabel, user);
    layout->addRow(passwordLabel, password);
    QCheckBox* remember = nullptr;
    if (offer != RememberOffer::None) {
        remember = new QCheckBox(offer == RememberOffer::Keyring ? "&Zapamatovat si heslo v klíčence systému"
                                                                 : "&Zapamatovat si heslo do ukončení programu",
                                 &dialog);
        // The box's Qt text goes back to std::string so that AccessibleName can strip the '&'
        // marks and the surrounding blanks.
        remember->setAccessibleName(AccessibleName(Us(remember->text())));
        layout->addRow(remember);
        if (offer == RememberOffer::ThisSession) {
            auto* session = new QLabel("Klíčenka systému (Secret Service) není dostupná, heslo proto nikam "
                                       "uloženo nebude.",
                                       &dialog);
            session->setWordWrap(true);
            layout->addRow(session);
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    NameButtons(*buttons);
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    (knownUser.empty() ? user : password)->setFocus();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // remember is null when no box was offered, and the answer is then false.
    return Credentials{Us(user->text()), Us(password->text()), remember && remember->isChecked()};
}

}  // namespace

std::optional<Credentials> QtUi::AskCredentials(const std::string& where)
{
    const PromptDuringWork aside(m_waitDepth > 0, m_progress);
    // No earlier failure, no known user and no remember box, so the focus starts on the user
    // field.
    return LoginDialog(DialogParent(), "Přihlášení", QStringLiteral("Jméno a heslo pro ") + MessageText(where) + QLatin1Char(':'),
                       {}, {}, RememberOffer::None);
}

std::optional<Credentials> QtUi::AskLogin(const LoginRequest& request)
{
    const PromptDuringWork aside(m_waitDepth > 0, m_progress);
    return LoginDialog(DialogParent(), "Přihlášení k databázi",
                       QStringLiteral("Jméno a heslo pro ") + MessageText(request.where) + QLatin1Char(':'),
                       request.failure, request.user, request.remember);
}

void QtUi::ShowTable(const TableDialog& table)
{
    const PromptDuringWork aside(m_waitDepth > 0, m_progress);
    TableWindow window(table, m_separators, DialogParent());
    window.exec();
}

std::size_t QtUi::ChooseHeight(const std::string& prompt, const std::vector<std::string>& lines, std::size_t preselected)
{
    const PromptDuringWork aside(m_waitDepth > 0, m_progress);
    QDialog dialog(DialogParent());
    dialog.setWindowTitle("Validace");
    auto* layout = new QVBoxLayout(&dialog);
    auto* note = new QLabel(MessageText(prompt), &dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* list = new QListWidget(&dialog);
    list->setAccessibleName(MessageText(prompt));
    QFont fixed = list->font();
    fixed.setFamily("monospace");  // the heights are right-aligned numbers
    list->setFont(fixed);
    for (const std::string& line : lines) list->addItem(Qs(line));
    // A preselection outside the list selects the first row. With no lines, currentRow stays -1,
    // and preselected is returned as given.
    if (!lines.empty()) list->setCurrentRow(static_cast<int>(preselected < lines.size() ? preselected : 0));
    // Every line is read whole: the wall's heights carry a note of their courses.
    list->setMinimumWidth(std::min(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                                       list->verticalScrollBar()->sizeHint().width() + 8,
                                   900));
    layout->addWidget(list);
    auto* ok = new QPushButton("&Ok", &dialog);
    ok->setAccessibleName("Ok");
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    list->setFocus();
    // Esc and closing the window choose too: the form needs a height.
    dialog.exec();
    const int row = list->currentRow();
    return row < 0 ? preselected : static_cast<std::size_t>(row);
}

void QtUi::BeginWait()
{
    // Only the first of nested calls sets the cursor; for example, two BeginWait calls and one
    // EndWait keep it.
    if (m_waitDepth++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtUi::EndWait()
{
    // An EndWait without a matching BeginWait is ignored.
    if (m_waitDepth == 0) return;
    if (--m_waitDepth == 0) QApplication::restoreOverrideCursor();
}

void QtUi::BeginProgress(const std::string& text)
{
    // Nested calls are only counted: the outermost call's window serves them all.
    if (m_progressDepth++ > 0) return;
    // From now on only the work's own windows take input: nothing else can start meanwhile.
    m_holdBack = std::make_unique<InputHoldBack>();
    // Shown only when the work lasts more than a moment; until then it waits unseen.
    auto* progress = new QProgressDialog(MessageText(text), QStringLiteral("Storno"), 0, 0, DialogParent());
    progress->setWindowTitle(QStringLiteral("Belvo"));
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setMinimumDuration(kProgressDelayMs);
    // With auto close and auto reset off, reaching the maximum neither hides nor resets the
    // window; only EndProgress removes it.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setAccessibleName(MessageText(text));
    // setValue starts the countdown of the minimum duration.
    progress->setValue(0);
    m_progress = progress;
    m_sinceUpdate.start();
    // The busy arrow: the program works, and "Storno" can be clicked.
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

bool QtUi::ReportProgress(std::uint64_t done, std::uint64_t total)
{
    if (m_progress == nullptr) return false;
    // The bar changes only once an interval has passed. ReportProgress leaves the clock running,
    // so the PollProgress call after it sees the same elapsed time, processes events and restarts
    // the clock.
    if (m_sinceUpdate.elapsed() >= kProgressIntervalMs) {
        if (total > 0) {
            constexpr int kSteps = 1000;
            m_progress->setMaximum(kSteps);
            // The value is scaled to 1000 steps. For example, done 250 of total 400 gives 250 ×
            // 1000 / 400 = 625, and a done past total counts as total, giving 1000.
            m_progress->setValue(static_cast<int>(std::min<std::uint64_t>(done, total) * kSteps / total));
        } else {
            m_progress->setMaximum(0);  // how much there is to do is not known
        }
    }
    return PollProgress();
}

bool QtUi::PollProgress()
{
    if (m_progress == nullptr) return false;
    if (m_sinceUpdate.elapsed() >= kProgressIntervalMs) {
        m_sinceUpdate.restart();
        // The click on "Storno" and the window's painting arrive here; other input is held back.
        QCoreApplication::processEvents();
    }
    // The window is checked again after processing events, since the QPointer turns null if the
    // window was deleted meanwhile.
    return m_progress != nullptr && m_progress->wasCanceled();
}

void QtUi::EndProgress()
{
    // Unmatched ends are ignored. Only the outermost end restores the busy cursor, deletes the
    // window and lifts the input hold-back.
    if (m_progressDepth == 0) return;
    if (--m_progressDepth > 0) return;
    QApplication::restoreOverrideCursor();
    delete m_progress.data();
    m_holdBack.reset();
}

}  // namespace belvo::gui
