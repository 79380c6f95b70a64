#include "platform/report/pdf_export.h"

#include <QPdfWriter>
#include <QString>
#include <system_error>

#include "platform/report/page_painter.h"

namespace quvel::report {
namespace {

constexpr int kResolution = 600;  // dots per inch for positions; text stays vector text

}  // namespace

Status writePdf(const ComposedReport& report, const std::filesystem::path& file) {
    std::filesystem::path partial = file;
    partial += ".part";
    {
        QPdfWriter writer(QString::fromStdString(partial.string()));
        writer.setResolution(kResolution);
        writer.setPageLayout(pageLayoutOf(report.page));
        writer.setTitle(QString::fromStdString(std::filesystem::path(report.name).stem().string()));
        if (Status painted = paintReport(report, writer); !painted) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return Status::error("PDF file " + file.string() +
                                 " cannot be written: " + painted.message());
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return Status::error("PDF file " + file.string() +
                             " cannot be written: " + error.message());
    }
    return Status::ok();
}

}  // namespace quvel::report
