/*
 * Looks through the texts of one composed page; the pointers handed out point into that page and
 * last only while its list of texts is unchanged.
 */
#include "platform/report/composed_report.h"

#include <algorithm>

namespace quvel::report {

std::vector<const PageText*> Page::textsOf(BandKind band) const {
    std::vector<const PageText*> found;
    for (const PageText& text : texts)
        if (text.band == band) found.push_back(&text);
    return found;
}

bool Page::contains(std::string_view text) const {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const PageText& placed) { return placed.text == text; });
}

}  // namespace quvel::report
