/*
 * Builds a modal preview window: a toolbar of actions sits above a QPrintPreviewWidget, which
 * draws its pages by calling the paint callback given to the constructor. Zoom is kept as a level
 * from 0 to kMaxZoom. Level 0 fits the page in view, and each level above it doubles the scale.
 * UpdateActions sets which actions are enabled from the current page, the page count, the zoom
 * level and the view mode; it runs after every zoom change and every previewChanged signal. The
 * print action only sets m_printRequested and accepts the dialog, so the caller does the printing
 * after exec returns.
 */
#include "gui/summary/print_preview.h"

#include <algorithm>

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/help.h"

namespace belvo::gui {

namespace {

// Level 2 is four times the fitted scale, reached by two zoomIn(2.0) steps from level 0.
constexpr int kMaxZoom = 2;

// The text is copied before remove(), which changes the string in place, so the action keeps its
// mnemonic and only the tooltip loses it: "&Tisk ..." gives the tooltip "Tisk ...".
QAction* AddAction(QToolBar* bar, const QString& text, const QKeySequence& key = {})
{
    QAction* action = bar->addAction(text);
    QString name = text;
    action->setToolTip(name.remove(QLatin1Char('&')));
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
}

}  // namespace

PrintPreview::PrintPreview(QPrinter& printer, std::function<void(QPrinter&)> paint, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Náhled"));
    SetHelpTopic(*this, kPrintPreviewTopic);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setAccessibleName(QStringLiteral("Náhled"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);

    m_pages = new QPrintPreviewWidget(&printer, this);
    m_pages->setAccessibleName(QStringLiteral("Stránky"));
    layout->addWidget(m_pages, 1);
    // The lambda takes ownership of the callback. The widget emits paintRequested each time it
    // needs its pages drawn, so paint can run more than once on the same printer.
    connect(m_pages, &QPrintPreviewWidget::paintRequested, this, [paint = std::move(paint)](QPrinter* target) {
        paint(*target);
    });

    m_print = AddAction(bar, QStringLiteral("&Tisk ..."), QKeySequence::Print);
    m_next = AddAction(bar, QStringLiteral("&Další strana"), QKeySequence(Qt::Key_PageDown));
    m_previous = AddAction(bar, QStringLiteral("&Předchozí strana"), QKeySequence(Qt::Key_PageUp));
    m_onePage = AddAction(bar, QStringLiteral("D&vě strany"));
    m_zoomIn = AddAction(bar, QStringLiteral("Zvě&tšit"), QKeySequence::ZoomIn);
    m_zoomOut = AddAction(bar, QStringLiteral("Zm&enšit"), QKeySequence::ZoomOut);
    m_close = AddAction(bar, QStringLiteral("&Zavřít"));

    connect(m_print, &QAction::triggered, this, [this] {
        m_printRequested = true;
        accept();
    });
    connect(m_next, &QAction::triggered, this, [this] { m_pages->setCurrentPage(m_pages->currentPage() + 1); });
    connect(m_previous, &QAction::triggered, this, [this] { m_pages->setCurrentPage(m_pages->currentPage() - 1); });
    // Switching between single and facing pages changes the layout, so the zoom goes back to fit
    // in view. UpdateActions only enables this action at level 0 when there is more than one page.
    connect(m_onePage, &QAction::triggered, this, [this] {
        m_twoPages = !m_twoPages;
        if (m_twoPages)
            m_pages->setFacingPagesViewMode();
        else
            m_pages->setSinglePageViewMode();
        ZoomTo(0);
    });
    connect(m_zoomIn, &QAction::triggered, this, [this] { ZoomTo(m_zoom + 1); });
    connect(m_zoomOut, &QAction::triggered, this, [this] { ZoomTo(m_zoom - 1); });
    connect(m_close, &QAction::triggered, this, &QDialog::reject);
    connect(m_pages, &QPrintPreviewWidget::previewChanged, this, &PrintPreview::UpdateActions);

    // The preview starts as single, fitted pages; that matches m_twoPages being false and m_zoom
    // being 0.
    m_pages->setSinglePageViewMode();
    m_pages->fitInView();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableSize();
        // The window takes 80% of the width and 90% of the height of the primary screen's free
        // area: 1920×1040 gives 1536×936.
        resize(available.width() * 4 / 5, available.height() * 9 / 10);
    }
    UpdateActions();
}

// The level is clamped first. Going from 0 to 2 calls zoomIn twice, and going from 2 to 1 calls
// zoomOut once. Level 0 always refits instead of stepping down, so it returns to the exact fit
// even after a resize.
void PrintPreview::ZoomTo(int level)
{
    level = std::clamp(level, 0, kMaxZoom);
    if (level == 0) {
        m_pages->fitInView();
    } else if (level > m_zoom) {
        for (int step = m_zoom; step < level; ++step) m_pages->zoomIn(2.0);
    } else {
        for (int step = level; step < m_zoom; ++step) m_pages->zoomOut(2.0);
    }
    m_zoom = level;
    UpdateActions();
}

void PrintPreview::UpdateActions()
{
    const int page = m_pages->currentPage();
    const int pages = m_pages->pageCount();
    // Page numbers start at 1, so Next is enabled while the page is below the count and Previous
    // from page 2 on. With no pages both stay disabled.
    m_next->setEnabled(page < pages);
    m_previous->setEnabled(page > 1);
    m_onePage->setText(m_twoPages ? QStringLiteral("&Jedna strana") : QStringLiteral("D&vě strany"));
    m_onePage->setEnabled(m_zoom == 0 && pages > 1);
    m_zoomIn->setEnabled(m_zoom < kMaxZoom);
    m_zoomOut->setEnabled(m_zoom > 0);
}

}  // namespace belvo::gui
