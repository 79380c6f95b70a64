/*
 * Gives each band kind the words it goes by in messages, such as the layout reader's refusal of a
 * group count in the wrong band.
 */
#include "platform/report/layout.h"

namespace quvel::report {

const char* bandName(BandKind kind) {
    switch (kind) {
        case BandKind::Title:
            return "title";
        case BandKind::PageHeader:
            return "page header";
        case BandKind::GroupHeader:
            return "group header";
        case BandKind::Detail:
            return "detail";
        case BandKind::GroupFooter:
            return "group footer";
        case BandKind::Summary:
            return "summary";
        case BandKind::PageFooter:
            return "page footer";
        case BandKind::Label:
            return "label";
    }
    // Reached only by a value that is no enumerator.
    return "";
}

}  // namespace quvel::report
