// Paints composed pages with QPainter onto a paged device: a PDF file, a printer or the print
// preview. The device's origin must be the paper's top left corner (a full-page printer, a PDF
// writer without margins), since the pages place everything from that corner.
#pragma once

#include <QPageLayout>
#include <QPainter>
#include <string>

#include "platform/base/status.h"
#include "platform/report/composed_report.h"
#include "platform/report/page_sink.h"

class QPagedPaintDevice;

namespace quvel::report {

// The paper of a layout with no margins: the pages carry their own.
QPageLayout pageLayoutOf(const PageSetup& page);

// Requires: `painter` is active on the page's device.
void paintPage(QPainter& painter, const Page& page);

// Paints pages onto a paged device as they come, each after the first on a new sheet, and keeps
// none of them: the composer's sink for a PDF file, and the loop of paintReport.
class DevicePainter : public PageSink {
  public:
    // Requires: `device` outlives the painter. `reportName` names the report in the messages.
    DevicePainter(QPagedPaintDevice& device, std::string reportName);

    Status take(Page&& page) override { return paint(page); }
    Status paint(const Page& page);
    // Every page of a report already composed, stopping at a failure.
    void paintAll(const ComposedReport& report);
    // Ends the painting of the pages so far (nothing when none was painted); afterwards status()
    // tells whether every page reached the device.
    void finish();
    const Status& status() const { return m_status; }

  private:
    QPagedPaintDevice& m_device;
    std::string m_reportName;
    QPainter m_painter;
    long m_pages = 0;
    Status m_status;
};

// Paints every page of the report onto `device`, which starts a new sheet for each page after the
// first. Fails when the device cannot be painted on (a PDF file that cannot be written).
Status paintReport(const ComposedReport& report, QPagedPaintDevice& device);

}  // namespace quvel::report
