/*
 * Builds the report parameters for a book over a range of months: the company's own, plus a title
 * from the two months in the settings, which must therefore be stored beforehand.
 */
#include "rangereports/range_book_output.h"

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::rangereports {

Result<report::ReportParameters> monthRangeParameters(const shell::ShellContext& context) {
    const std::filesystem::path& dataFolder = context.session.ddata1;
    auto from = shell::readSettingText(dataFolder, "tuthang");
    if (!from) return from.status();
    auto to = shell::readSettingText(dataFolder, "denthang");
    if (!to) return to.status();
    report::ReportParameters parameters = shell::companyParameters(context.session);
    // Settings of "03/2024" and "06/2024" end the title with "03/2024 -> 06/2024".
    parameters.set("kybc",
                   text::vni("Töø thaùng ") + text::trimmed(*from) + " -> " + text::trimmed(*to));
    return parameters;
}

}  // namespace quvel::rangereports
