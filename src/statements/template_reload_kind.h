// The closed table of the statement templates that the reload replaces from a workbook: for
// each reload kind (CDKT, KQKD, LCTT, TMBC, TKQT, NSNN, matched in that order), the template
// table, the workbook's file name in the data folder, whether the last three rows go too, the
// confirmation (VNI), the list procedure's name and title (TCVN3) and the list's columns with
// their headings (VNI). The workbook's name comes from here only, never from typed text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::statements {

struct TemplateListColumn {
    std::string field;
    std::string heading;  // VNI
};

struct TemplateKind {
    std::string kind;      // "CDKT"
    const table::RecordLayout* layout = nullptr;
    std::string workbook;  // "CDKT.xls"
    bool dropsLastThree = false;
    std::string confirmation;  // VNI
    std::string listName;      // "CDKT_DanhMuc_Browse"
    std::string listTitle;     // TCVN3
    std::vector<TemplateListColumn> columns;
};

// The six kinds, in the order a choice is matched.
const std::vector<TemplateKind>& templateKinds();

// The first kind that the trimmed choice begins with (CDKT48 gives CDKT, KQKD_MAU2 KQKD,
// LCTT_GT LCTT); null when none does.
const TemplateKind* matchTemplateKind(std::string_view choice);

}  // namespace quvel::statements
