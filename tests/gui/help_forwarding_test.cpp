// The manual opens at an anchor through a page of its own that sends the browser on: the
// desktop's openers drop the "#anchor" of a local file's URL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QUrl>

#include "platform/qt/qt_shell.h"
#include "support/temp_dir.h"

namespace belvo {
namespace {

// Receives what the desktop would be asked to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // Any QDesktopServices::openUrl of a file URL in this process now calls the slot named "open"
    // instead of a desktop program.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Unregistering keeps later tests from sending URLs to a destroyed object.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

QString Read(const QString& path)
{
    QFile file(path);
    // Gives an empty string when the file cannot be read, so the checks on its content fail.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(ManualAtAnAnchor, OpensAPageThatLeadsToTheAnchor)
{
    const test::TempDir folder;
    // The non-ASCII name makes the URL percent-encoded; the expected text below is built the same
    // way, with FullyEncoded.
    const std::string manual = folder.File("příručka.html");
    test::TempDir::WriteBytes(manual, "<html><h2 id=\"zed\">Zeď</h2></html>");
    OpenedUrls opened;
    QtShell shell;

    ASSERT_TRUE(shell.OpenInViewerAt(manual, "zed"));
    ASSERT_EQ(opened.urls.size(), 1u);
    ASSERT_TRUE(opened.urls[0].isLocalFile());
    // The URL opened is the forwarding page, a separate local file, not the manual.
    const QString page = Read(opened.urls[0].toLocalFile());
    QUrl target = QUrl::fromLocalFile(QString::fromStdString(manual));
    target.setFragment(QStringLiteral("zed"));
    const QString url = target.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(url.endsWith(QStringLiteral(".html#zed"))) << url.toStdString();
    // The page sends the browser on at once with a zero-second meta refresh and also offers a
    // link, both to the manual's URL with the fragment.
    EXPECT_TRUE(page.contains(QStringLiteral("http-equiv=\"refresh\" content=\"0; url=") + url + u'"'))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<a href=\"") + url + u'"')) << page.toStdString();

    // Another anchor gets its own page; no anchor opens the manual itself.
    ASSERT_TRUE(shell.OpenInViewerAt(manual, "prvky-kusy"));
    ASSERT_TRUE(shell.OpenInViewerAt(manual, ""));
    ASSERT_EQ(opened.urls.size(), 3u);
    // Each anchor gets its own page, so two requests for different anchors open different files.
    EXPECT_NE(opened.urls[1], opened.urls[0]);
    EXPECT_TRUE(Read(opened.urls[1].toLocalFile()).contains(QStringLiteral(".html#prvky-kusy")));
    // With an empty anchor the manual's own path is opened, with no page in between.
    EXPECT_EQ(opened.urls[2].toLocalFile().toStdString(), manual);
}

TEST(ManualAtAnAnchor, AMissingManualOpensNothing)
{
    const test::TempDir folder;
    OpenedUrls opened;
    QtShell shell;
    EXPECT_FALSE(shell.OpenInViewerAt(folder.File("chybí.html"), "zed"));
    // An empty path is refused in the same way as a missing file.
    EXPECT_FALSE(shell.OpenInViewerAt("", "zed"));
    EXPECT_TRUE(opened.urls.empty());
}

TEST(ManualAtAnAnchor, TheForwardingPageEscapesTheAddress)
{
    const std::string page = QtShell::ForwardingPage("file:///a\"b/<c>&d.html#x");
    // The quote, the angle brackets and the ampersand become entities, so the address cannot end
    // the attribute or start a tag.
    EXPECT_NE(page.find("url=file:///a&quot;b/&lt;c&gt;&amp;d.html#x\""), std::string::npos) << page;
    EXPECT_EQ(page.find("<c>"), std::string::npos) << page;
}

}  // namespace
}  // namespace belvo

#include "help_forwarding_test.moc"
