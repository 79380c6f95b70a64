// Paints composed pages with QPainter onto a paged device: a PDF file, a printer or the print
// preview. The device's origin must be the paper's top left corner (a full-page printer, a PDF
// writer without margins), since the pages place everything from that corner.
#pragma once

#include <QPageLayout>

#include "platform/base/status.h"
#include "platform/report/composed_report.h"

class QPainter;
class QPagedPaintDevice;

namespace quvel::report {

// The paper of a layout with no margins: the pages carry their own.
QPageLayout pageLayoutOf(const PageSetup& page);

// Requires: `painter` is active on the page's device.
void paintPage(QPainter& painter, const Page& page);

// Paints every page of the report onto `device`, which starts a new sheet for each page after the
// first. Fails when the device cannot be painted on (a PDF file that cannot be written).
Status paintReport(const ComposedReport& report, QPagedPaintDevice& device);

}  // namespace quvel::report
