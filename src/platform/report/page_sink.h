// Where the composer hands a report's pages, one at a time and in order, as each is completed: a
// list of pages kept whole (the preview, the tests) or a device painting each page and letting it
// go (the PDF file), so that a long report never holds more than the page being laid out.
#pragma once

#include "platform/base/status.h"
#include "platform/report/composed_report.h"

namespace quvel::report {

class PageSink {
  public:
    virtual ~PageSink() = default;
    // A failure stops the composition, which returns it.
    virtual Status take(Page&& page) = 0;
};

}  // namespace quvel::report
