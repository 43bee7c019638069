// The printing module: Qt's print support, loaded at the first print (PrinterModule.h).
#include "report/PrinterModule.h"
#include "report/SpoolerAnswer.h"

#include <QFontMetrics>
#include <QObject>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <optional>

namespace {

// A job on the system's default printer through Qt's print support (CUPS on Linux).
class PrinterJob final : public PrintJob
{
public:
    PrinterJob(const QPrinterInfo &printer, const QFont &font)
        : m_printer(printer, QPrinter::HighResolution), m_font(font)
    {
        m_printer.setDocName(QString());
    }

    // With no printer at all Qt's printer quietly writes a PDF file instead of printing.
    bool hasPrinter() const
    {
        return m_printer.outputFormat() == QPrinter::NativeFormat
                && !m_printer.printerName().isEmpty();
    }

    bool open() override
    {
        if (!m_painter.begin(&m_printer))
            return false;
        m_painter.setFont(QFont(m_font, &m_printer));
        m_metrics.emplace(m_painter.font(), &m_printer);
        m_area = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
        return true;
    }
    int characterHeight() const override { return m_metrics->height(); }
    int pageWidth() const override { return m_area.width(); }
    int pageHeight() const override { return m_area.height(); }
    int textHeight(const QString &) const override { return m_metrics->height(); }
    int textWidth(const QString &text) const override { return m_metrics->horizontalAdvance(text); }
    bool drawLine(int top, const QString &text) override
    {
        m_painter.drawText(0, top + m_metrics->ascent(), text);
        return m_printer.printerState() != QPrinter::Error;
    }
    bool newPage() override { return m_printer.newPage(); }
    bool close() override
    {
        const bool ended = m_painter.end();
        return ended && m_printer.printerState() != QPrinter::Error && spoolerTookTheJob();
    }

private:
    QPrinter m_printer;
    QFont m_font;
    QPainter m_painter;
    std::optional<QFontMetrics> m_metrics;
    QRect m_area;
};

} // namespace

class QtPrinterModule final : public QObject, public PrinterModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LESOMER_PRINTER_MODULE_IID)
    Q_INTERFACES(PrinterModule)

public:
    std::unique_ptr<PrintJob> defaultPrinterJob(const QFont &font) override
    {
        // Only the default printer: where there is none, Qt's printer would take the first queue
        // the system has, a printer the user never chose.
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (printer.isNull())
            return nullptr;
        auto job = std::make_unique<PrinterJob>(printer, font);
        if (!job->hasPrinter())
            return nullptr;
        return job;
    }
};

#include "PrinterJob.moc"
