/*
 * Opens files in the desktop's viewer and starts a calculator program. To reach an anchor inside a
 * file, OpenInViewerAt writes a small HTML page that forwards to the file's URL with the fragment,
 * and opens that page instead; the pages sit in a temporary folder the shell owns, so they last as
 * long as the shell.
 */
#include "platform/qt/qt_shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace belvo {

QtShell::QtShell() = default;
QtShell::~QtShell() = default;

bool QtShell::OpenInViewer(const std::string& path)
{
    const QFileInfo file(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (path.empty() || !file.exists()) return false;
    // The desktop's services belong to the GUI application; without one there is nobody to ask.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

std::string QtShell::ForwardingPage(const std::string& url)
{
    // Escaping keeps quotes and ampersands in the URL inside the attribute; arg fills all three %1
    // places.
    const QString escaped = QString::fromStdString(url).toHtmlEscaped();
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                          "<meta http-equiv=\"refresh\" content=\"0; url=%1\">\n"
                          "<title>Belvo</title></head>\n<body><p><a href=\"%1\">%1</a></p></body></html>\n")
        .arg(escaped)
        .toStdString();
}

bool QtShell::OpenInViewerAt(const std::string& path, const std::string& fragment)
{
    if (fragment.empty()) return OpenInViewer(path);
    const QFileInfo file(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (path.empty() || !file.exists()) return false;
    // The folder is made on the first anchored open and deleted, pages included, with the shell.
    if (m_pages == nullptr) m_pages = std::make_unique<QTemporaryDir>();
    if (!m_pages->isValid()) return false;

    QUrl target = QUrl::fromLocalFile(file.absoluteFilePath());
    target.setFragment(QString::fromStdString(fragment));
    // One page per anchor, named by its letters and digits only.
    QString name = QString::fromStdString(fragment);
    // Only ASCII letters, digits and hyphens stay: "kap 3.2" becomes "kap32", so fragments
    // differing only in other characters share and overwrite one page.
    name.removeIf([](QChar c) { return !(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-'; });
    // QSaveFile replaces the page only on commit, so the viewer never opens a half-written page.
    QSaveFile page(m_pages->filePath(QStringLiteral("k-") + name.left(64) + QStringLiteral(".html")));
    const std::string text = ForwardingPage(target.toString(QUrl::FullyEncoded).toStdString());
    if (!page.open(QIODevice::WriteOnly) || page.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !page.commit())
        return false;
    return OpenInViewer(page.fileName().toStdString());
}

bool QtShell::StartCalculator()
{
    // The first listed program that is found and starts wins.
    for (const char* name : kCalculatorPrograms) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(name));
        if (!program.isEmpty() && QProcess::startDetached(program, {})) return true;
    }
    return false;
}

}  // namespace belvo
