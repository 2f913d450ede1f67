/*
 * A printer for tests that puts nothing on paper. TextRecordingEngine serves as both paint and
 * print engine: it draws nothing, appends the text of each text item to the current page's list,
 * and opens a new list at each newPage. RecordingPrinter installs that engine for both roles and
 * sets an A4 portrait layout, so a test can give it to code that paints a printout and then read
 * pages() to see which texts landed on which page. The engine keeps every property the printer
 * sets and works out its page metrics from the stored layout at 96 dpi.
 */
#pragma once

#include <QMap>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <QTextItem>

#include <climits>

namespace fixture {

// Paints nothing and keeps the texts drawn, page by page.
class TextRecordingEngine : public QPaintEngine, public QPrintEngine {
  public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Begins with one empty page so that text drawn before any newPage has a list to go into;
    // pages.last() needs a non-empty list.
    QList<QStringList> pages{{}};

    bool begin(QPaintDevice*) override {
        active_ = true;
        return true;
    }
    bool end() override {
        active_ = false;
        return true;
    }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    // Only the text is kept; position and font are dropped, so a test can check what a page says
    // but not where.
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        pages.last() << item.text();
    }
    Type type() const override { return QPaintEngine::User; }

    // Properties are stored as given and returned by property; metric depends on this to read the
    // page layout back.
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
        properties_[key] = value;
    }
    QVariant property(PrintEnginePropertyKey key) const override { return properties_.value(key); }
    bool newPage() override {
        pages.append(QStringList());
        return true;
    }
    bool abort() override { return false; }
    QPrinter::PrinterState printerState() const override {
        return active_ ? QPrinter::Active : QPrinter::Idle;
    }
    // Sizes come from the layout's paint rectangle, the page minus its margins: A4 is 210 by 297
    // mm, so the margins of 7, 7, 7 and 15 mm leave 196 by 275 mm.
    int metric(QPaintDevice::PaintDeviceMetric metric) const override {
        constexpr int kDpi = 96;
        const auto layout = property(PPK_QPageLayout).value<QPageLayout>();
        switch (metric) {
        case QPaintDevice::PdmWidth: return layout.paintRectPixels(kDpi).width();
        case QPaintDevice::PdmHeight: return layout.paintRectPixels(kDpi).height();
        case QPaintDevice::PdmWidthMM:
            return qRound(layout.paintRect(QPageLayout::Millimeter).width());
        case QPaintDevice::PdmHeightMM:
            return qRound(layout.paintRect(QPageLayout::Millimeter).height());
        case QPaintDevice::PdmNumColors: return INT_MAX;
        case QPaintDevice::PdmDepth: return 32;
        case QPaintDevice::PdmDevicePixelRatio: return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        // Every other metric, the resolutions among them, reports 96.
        default: return kDpi; // the resolutions
        }
    }

  private:
    bool active_ = false;
    QMap<PrintEnginePropertyKey, QVariant> properties_;
};

// Listed as the first base of RecordingPrinter, so the engine is built before QPrinter and
// destroyed after it.
struct TextRecordingEngineHolder {
    TextRecordingEngine engine;
};

// A printer whose pages are the texts painted on them: what a printout says, without paper.
// The engine is a base of its own, so that it outlives the printer.
class RecordingPrinter : private TextRecordingEngineHolder, public QPrinter {
  public:
    // The engines are set before the layout, so setPageLayout reaches the recording engine's
    // stored properties.
    RecordingPrinter() {
        setEngines(&engine, &engine);
        setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(7, 7, 7, 15), QPageLayout::Millimeter));
    }
    const QList<QStringList>& pages() const { return engine.pages; }
};

} // namespace fixture
