/*
 * Writes a report to a PDF through a temporary file beside the target. Both writePdf forms share
 * writePages, which sets up the writer and painter, and differ in the callback that supplies
 * pages: one paints finished pages, the other lets the composer feed the painter directly. The
 * temporary file is renamed on success and removed on failure.
 */
#include "platform/report/pdf_export.h"

#include <QPdfWriter>
#include <QString>
#include <functional>
#include <system_error>

#include "platform/report/composer.h"
#include "platform/report/page_painter.h"

namespace quvel::report {
namespace {

constexpr int kResolution = 600;  // dots per inch for positions; text stays vector text

Status cannotWrite(const std::filesystem::path& file, const std::string& why) {
    return Status::error("PDF file " + file.string() + " cannot be written: " + why);
}

// Writes the pages `paintPages` hands the painter into `file`. What `paintPages` returns beyond
// the painter's own failures (a composition that stopped) is returned as it is.
Status writePages(const std::string& name, const PageSetup& setup,
                  const std::filesystem::path& file,
                  const std::function<Status(DevicePainter&)>& paintPages) {
    // "a.pdf" is written as "a.pdf.part" in the same directory, so the rename need not cross file
    // systems.
    std::filesystem::path partial = file;
    partial += ".part";
    Status outcome;
    {
        // The inner scope destroys the painter, then the writer, before the file is renamed or
        // removed.
        QPdfWriter writer(QString::fromStdString(partial.string()));
        writer.setResolution(kResolution);
        writer.setPageLayout(pageLayoutOf(setup));
        writer.setTitle(QString::fromStdString(std::filesystem::path(name).stem().string()));
        DevicePainter painter(writer, name);
        const Status painted = paintPages(painter);
        painter.finish();
        // The painter's failure goes first because it concerns the output and gets the file's name
        // added; a composition failure passes through unchanged.
        if (!painter.status())
            outcome = cannotWrite(file, painter.status().message());
        else
            outcome = painted;
    }
    std::error_code error;
    if (outcome) std::filesystem::rename(partial, file, error);
    if (outcome && error) outcome = cannotWrite(file, error.message());
    if (!outcome) {
        // A separate code, so a failed removal does not replace the outcome being returned.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
    }
    return outcome;
}

}  // namespace

Status writePdf(const ComposedReport& report, const std::filesystem::path& file) {
    return writePages(report.name, report.page, file, [&](DevicePainter& painter) {
        // Painting failures stay in the painter's status, which writePages checks after this
        // returns.
        painter.paintAll(report);
        return Status::ok();
    });
}

Status writePdf(const Layout& layout, RowSource& rows, const ReportParameters& parameters,
                const std::filesystem::path& file) {
    return writePages(layout.fileName, layout.page, file, [&](DevicePainter& painter) {
        return composePages(layout, rows, parameters, painter);
    });
}

}  // namespace quvel::report
