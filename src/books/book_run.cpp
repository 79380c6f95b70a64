/*
 * Takes the layout parameters from the context's session, whose month they describe.
 */
#include "books/book_run.h"

#include "shell/reports/report_run.h"

namespace quvel::books {

report::ReportParameters bookParameters(const shell::ShellContext& context) {
    return shell::monthParameters(context.session);
}

}  // namespace quvel::books
