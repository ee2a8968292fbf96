/*
 * Carries out the canvas drawing calls of a paged document with QPainter on a printer, a PDF
 * writer or any paint device. Canvas coordinates are hundredths of a millimetre, and PainterCanvas
 * scales the painter from device dots so that callers draw in those units. It also caches fonts
 * keyed by face, height, average width and weight. PrintPages opens the painter, asks the document
 * for its page count, prints each page, and ends both document and painter on every exit. WritePdf
 * runs PrintPages with a QPdfWriter that writes through StreamDevice into an atomic file save.
 * EnsureGuiApplication supplies the QGuiApplication that fonts and painting need.
 */
#include "platform/qt/painter_canvas.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/atomic_file.h"
#include "foundation/errors.h"

namespace belvo {

namespace {

// An inch is 25.4 mm, so 2540 canvas units.
constexpr double kUnitsPerInch = 2540.0;  // hundredths of a millimetre

// The low byte is red, the next green, the next blue, and the top byte is ignored: 0x0000FF gives
// pure red and 0xFF0000 pure blue.
QColor ToColor(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QRectF ToRect(const CanvasRect& box)
{
    // Edges become origin and size: left 100 and right 400 give a width of 300.
    return QRectF(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

int AlignmentFlags(CanvasAlign align)
{
    switch (align) {
    case CanvasAlign::Center: return Qt::AlignHCenter;
    case CanvasAlign::Right: return Qt::AlignRight;
    case CanvasAlign::Left: break;
    }
    return Qt::AlignLeft;
}

// Fonts that differ in any of the four fields get separate cache entries.
QString FontKey(const CanvasFont& font)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(QString::fromStdString(font.face))
        .arg(font.height)
        .arg(font.averageWidth)
        .arg(font.weight);
}

void RegisterSubstitutes()
{
    // Applied only where the named face itself is not installed.
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)done;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, QPaintDevice& device)
    : m_painter(painter),
      m_scaleX(device.logicalDpiX() / kUnitsPerInch),
      m_scaleY(device.logicalDpiY() / kUnitsPerInch),
      m_width(static_cast<int>(std::lround(device.width() / m_scaleX))),
      m_height(static_cast<int>(std::lround(device.height() / m_scaleY)))
{
    RegisterSubstitutes();
    // A transparent background mode keeps text from painting its box behind it.
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    ResetTransform();
}

void PainterCanvas::ResetTransform()
{
    // Every transform starts again from the plain unit scale.
    m_painter.resetTransform();
    m_painter.scale(m_scaleX, m_scaleY);
}

void PainterCanvas::SetOrigin(int x, int y)
{
    ResetTransform();
    // The translation follows the scale, so x and y are in canvas units; each call replaces the
    // previous origin rather than adding to it.
    m_painter.translate(x, y);
}

QFont PainterCanvas::MakeFont(const CanvasFont& font)
{
    RegisterSubstitutes();
    QFont qfont(QString::fromStdString(font.face));
    qfont.setStyleStrategy(QFont::PreferOutline);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    // Weights outside 100 to 900 are clamped before being used as the Qt weight.
    qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
    // Measure at a large size, then choose the size whose ascent plus descent is the cell height.
    constexpr int kProbe = 1000;
    qfont.setPixelSize(kProbe);
    const QFontMetricsF probe(qfont);
    const double cell = probe.ascent() + probe.descent();
    const int height = std::max(1, font.height);
    // If ascent plus descent is 1150 at the probe size, a height of 423 gives 423 × 1000 / 1150 =
    // 367.8, rounded to 368. A font reporting no cell falls back to the height itself.
    const int pixelSize = cell > 0 ? std::max(1, static_cast<int>(std::lround(height * kProbe / cell))) : height;
    qfont.setPixelSize(pixelSize);
    if (font.averageWidth > 0) {
        const double natural = QFontMetricsF(qfont).averageCharWidth();
        if (natural > 0) {
            // The stretch is a percentage: an asked average width of 50 against a natural 100
            // gives 50, kept between 1 and 4000.
            const int stretch = static_cast<int>(std::lround(100.0 * font.averageWidth / natural));
            qfont.setStretch(std::clamp(stretch, 1, 4000));
        }
    }
    return qfont;
}

const QFont& PainterCanvas::Font(const CanvasFont& font)
{
    const QString key = FontKey(font);
    auto it = m_fonts.find(key);
    // Each distinct key is built once, on first use.
    if (it == m_fonts.end()) it = m_fonts.insert(key, MakeFont(font));
    return it.value();
}

void PainterCanvas::DrawText(const std::string& text, const CanvasRect& box, CanvasAlign align,
                             const CanvasFont& font, bool wordWrap)
{
    m_painter.setFont(Font(font));
    // Text is always drawn in black, whatever pen was set before.
    m_painter.setPen(QPen(Qt::black));
    int flags = Qt::AlignTop | AlignmentFlags(align);
    if (wordWrap) flags |= Qt::TextWordWrap;
    m_painter.drawText(ToRect(box), flags, QString::fromStdString(text));
}

int PainterCanvas::WrappedTextHeight(const std::string& text, int width, const CanvasFont& font)
{
    if (text.empty()) return 0;
    const QFontMetricsF metrics(Font(font));
    // The height of 1e9 leaves the text room to wrap without limit, and the width is at least 1.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(1, width), 1e9),
                                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                               QString::fromStdString(text));
    // Rounded up, so 37.2 becomes 38 and the box is never shorter than the text.
    return static_cast<int>(std::ceil(bounds.height()));
}

void PainterCanvas::DrawLine(int x1, int y1, int x2, int y2, const CanvasPen& pen)
{
    QPen qpen(ToColor(pen.color));
    // Lines are never thinner than one canvas unit.
    qpen.setWidthF(std::max(1, pen.width));
    qpen.setStyle(Qt::SolidLine);
    qpen.setCapStyle(Qt::RoundCap);
    m_painter.setPen(qpen);
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterCanvas::DrawImage(const CanvasImage& image, const CanvasRect& box)
{
    QImage decoded;
    // Bytes that do not decode draw nothing and raise no failure; a decoded image is scaled into
    // the box.
    if (!decoded.loadFromData(reinterpret_cast<const uchar*>(image.bytes.data()),
                              static_cast<int>(image.bytes.size())))
        return;
    m_painter.drawImage(ToRect(box), decoded);
}

namespace {

// Draws every page of the document on a paged device; `name` is what a failure names.
// A write-only device over a standard stream, so that the PDF writer writes into the stream of
// an atomic save.
class StreamDevice : public QIODevice {
public:
    // Opened write-only at once, as the PDF writer expects an open device.
    explicit StreamDevice(std::ostream& out) : m_out(out) { open(QIODevice::WriteOnly); }
    qint64 Written() const { return m_written; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        m_out.write(data, static_cast<std::streamsize>(size));
        // A failed stream returns -1, so the writer sees the write as failed; only successful
        // writes count towards Written.
        if (!m_out) return -1;
        m_written += size;
        return size;
    }

private:
    std::ostream& m_out;
    qint64 m_written = 0;
};

void PrintPages(QPagedPaintDevice& device, const std::string& name, PagedDocument& document)
{
    QPainter painter;
    // `name` is what the failure names: a file path, or the printer's output file name.
    if (!painter.begin(&device)) throw FileError(name, "tiskárnu nelze otevřít");
    PainterCanvas canvas(painter, device);
    // Its destructor runs on a normal return and on any throw, including one from Begin. It is
    // declared after `canvas`, so it runs before the canvas is destroyed.
    struct EndJob {
        PagedDocument& doc;
        QPainter& painter;
        ~EndJob()
        {
            doc.End();
            if (painter.isActive()) painter.end();
        }
    } endJob{document, painter};
    const int pages = document.Begin(canvas);
    // A count of 0 or less prints no page.
    for (int page = 1; page <= pages; ++page) {
        // A new page is started before every page but the first.
        if (page > 1 && !device.newPage()) throw FileError(name, "další stránku nelze začít");
        document.PrintPage(canvas, page);
    }
}

}  // namespace

void PrintDocument(QPrinter& printer, PagedDocument& document)
{
    // When printing to a printer rather than a file, the name in a failure is empty.
    PrintPages(printer, printer.outputFileName().toStdString(), document);
}

void WritePdf(const std::string& path, PagedDocument& document)
{
    WriteFileAtomically(path, [&](std::ostream& out) {
        StreamDevice device(out);
        {
            // A PDF writer rather than a printer: it needs no print-system plugin, so writing a
            // PDF works the same on a machine without a print system.
            QPdfWriter writer(&device);
            // 1200 dpi, A4 portrait with 10 mm margins on all sides.
            writer.setResolution(1200);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
            writer.setCreator(QStringLiteral("Belvo"));
            // The writer's scope ends before the byte count is checked, so whatever it writes on
            // destruction is already counted.
            PrintPages(writer, path, document);
        }
        // A PDF of zero bytes ends the save with a FileError.
        if (device.Written() == 0) throw FileError(path, "soubor PDF nelze zapsat");
    });
}

std::unique_ptr<QGuiApplication> EnsureGuiApplication()
{
    // An existing application is used as it is; nullptr means the caller owns nothing.
    if (QCoreApplication* existing = QCoreApplication::instance()) {
        // Fonts and painting need the GUI application; a plain core application cannot become one.
        if (!qobject_cast<QGuiApplication*>(existing))
            throw BelvoError("kreslení potřebuje grafickou aplikaci (QGuiApplication)");
        return nullptr;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Without an explicit platform and without an X or Wayland display, the offscreen platform is
    // chosen; setenv with 0 never overwrites a value already set.
    if (!std::getenv("QT_QPA_PLATFORM") && !(display && *display) && !(wayland && *wayland))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static, because QGuiApplication keeps the argc and argv it was given for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "belvo-cli";
    static char* argv[] = {name, nullptr};
    // The caller owns the new application and must keep it alive while drawing.
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace belvo
