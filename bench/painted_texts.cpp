/*
 * Records the texts a window paints and replays them in a window that has nothing else to draw.
 * The window is rendered into a paint device whose engine keeps visible text items and ignores
 * every other drawing call. The resulting list can be returned directly, or go to a file and back
 * through QDataStream, where writer and reader must agree on the order and width of the fields.
 * Positions are stored in device coordinates and fonts as strings, so the replay needs neither the
 * original widgets nor their transforms.
 */
#include "painted_texts.h"

#include <QDataStream>
#include <QFile>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTextItem>
#include <QWidget>

namespace bench {

namespace {

// Keeps the text items it is given that show on the window, clipped or
// not, and draws nothing else.
class TextRecordingEngine : public QPaintEngine {
public:
    // Claims every feature, so that QPainter hands it transformed texts as
    // texts rather than as outlines.
    explicit TextRecordingEngine(QRect window) : QPaintEngine(AllFeatures), window_(window) {}
    QList<PaintedText> texts;

    // QPainter refuses to paint on a device whose engine returns false here.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    // `at` is the left end of the baseline in the painter's coordinates, so the box starts one
    // ascent higher: with y = 30 and an ascent of 12 its top is at 18. Box and position are mapped
    // to the device before they are compared or stored.
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QTransform toDevice = painter()->deviceTransform();
        const QFontMetricsF metrics(item.font());
        const QRectF box(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(item.text()), metrics.height());
        QRegion shown(window_);
        // An empty system clip means that none is set; intersecting with it would drop every text.
        if (!systemClip().isEmpty()) {
            shown &= systemClip();
        }
        if (painter()->hasClipping()) {
            // The painter reports its clip in logical coordinates, while `shown` is in device
            // coordinates.
            shown &= toDevice.map(painter()->clipRegion());
        }
        // The box is widened to whole pixels, and touching the visible region is enough: a partly
        // clipped text is kept in full.
        if (shown.intersects(toDevice.mapRect(box).toAlignedRect())) {
            texts.append({toDevice.map(at), item.font().toString(), item.text()});
        }
    }
    Type type() const override { return User; }

private:
    QRect window_;
};

class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QWidget* window) : engine(window->rect()), window_(window) {}
    TextRecordingEngine engine;

    // The base class asks for a mutable engine from a const method. The cast is sound as long as
    // the recorder itself is not a const object, as in paintedWindow().
    QPaintEngine* paintEngine() const override { return const_cast<TextRecordingEngine*>(&engine); }

protected:
    // The window's own measures, so that its texts are laid out as on screen.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return window_->width();
        case PdmHeight:
            return window_->height();
        case PdmWidthMM:
            return window_->widthMM();
        case PdmHeightMM:
            return window_->heightMM();
        case PdmDpiX:
            return window_->logicalDpiX();
        case PdmDpiY:
            return window_->logicalDpiY();
        case PdmPhysicalDpiX:
            return window_->physicalDpiX();
        case PdmPhysicalDpiY:
            return window_->physicalDpiY();
        case PdmDevicePixelRatio:
            return qRound(window_->devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            // Carries the ratio as a scaled integer, so that a fractional one survives: 1.5 is
            // rounded to 2 in the case above, but not here.
            return qRound(window_->devicePixelRatio() * devicePixelRatioFScale());
        case PdmNumColors:
            return window_->colorCount();
        case PdmDepth:
            return window_->depth();
        }
        return 0;
    }

private:
    QWidget* window_;
};

}  // namespace

PaintedWindow paintedWindow(QWidget* window)
{
    TextRecorder recorder(window);
    // Paints the window and its children before returning, so the list is complete when it is
    // copied out on the next line.
    window->render(&recorder);
    return {window->size(), recorder.engine.texts};
}

bool saveTexts(const PaintedWindow& window, const QString& file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream stream(&out);
    // The count is written as qint64 whatever the platform's list size type, and loadTexts() reads
    // the same width.
    stream << window.size << qint64(window.texts.size());
    for (const PaintedText& text : window.texts) {
        stream << text.at << text.font << text.text;
    }
    return stream.status() == QDataStream::Ok;
}

PaintedWindow loadTexts(const QString& file)
{
    QFile in(file);
    PaintedWindow window;
    if (!in.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened gives an empty list, which callers can test for as "no
        // texts".
        return window;
    }
    QDataStream stream(&in);
    qint64 count = 0;
    stream >> window.size >> count;
    // The status check ends the loop at the first read error, so a count larger than the file's
    // content is not followed to its end.
    for (qint64 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        PaintedText text;
        stream >> text.at >> text.font >> text.text;
        window.texts.append(text);
    }
    return window;
}

TextWindow::TextWindow(const PaintedWindow& painted)
{
    for (const PaintedText& text : painted.texts) {
        // Fonts are parsed once here, which keeps that work out of every paint.
        QFont font;
        font.fromString(text.font);
        texts_.append({text.at, font, text.text});
    }
    resize(painted.size);
}

void TextWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const Text& text : texts_) {
        painter.setFont(text.font);
        // Drawing at a point places the baseline there, which matches what the recorder stored.
        painter.drawText(text.at, text.text);
    }
}

}  // namespace bench
