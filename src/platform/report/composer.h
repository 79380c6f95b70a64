// Composes a report: lays the bands of a layout out over the rows of a source, page by page, into
// the page model that the painters and the tests read. The title opens the first page; every page
// has the page header at its top and the page footer at its foot; a group's header comes before
// its first row and its footer, with the group's sums, after its last; the summary follows the
// last row. A band that does not fit above the page footer starts a new page, and so does the
// header of a group whose level asks for a new page, unless the page holds nothing below its page
// header yet. A source without rows still gives one page with the title, the headers, the summary
// and the footer. Each page is complete once its footer is placed: no band refers to a later page
// (the page number is the page's own), so pages can be handed on one by one.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/base/status.h"
#include "platform/report/composed_report.h"
#include "platform/report/layout.h"
#include "platform/report/page_sink.h"
#include "platform/report/report_parameters.h"
#include "platform/report/row_source.h"

namespace quvel::report {

// Reads the source from its first row. Fails, naming the layout, when the layout names a field
// the source lacks or a parameter that is not given, or when a value cannot be shown in its
// format (a number field holding no number).
Result<ComposedReport> compose(const Layout& layout, RowSource& source,
                               const ReportParameters& parameters = {});

// The same, each page handed to `sink` once complete and then let go: only the page being laid
// out is held. The pages handed on before a failure stand as they were.
Status composePages(const Layout& layout, RowSource& source, const ReportParameters& parameters,
                    PageSink& sink);

// The same as compose with the layout of `reportName` read from the report folder.
Result<ComposedReport> composeNamed(const std::filesystem::path& reportFolder,
                                    std::string_view reportName, RowSource& source,
                                    const ReportParameters& parameters = {});

}  // namespace quvel::report
