// What the lists and header forms of the seven voucher kinds add to the table of kinds in
// data/voucher_kind.h: the program and form names, the list title and the header form's
// captions, the words that name the kind in its notes, and the column headers and labels that
// differ between kinds. Texts are written as the screen shows their stored bytes read as
// Windows-1252 characters (titles and captions TCVN3, labels, headers and notes VNI); convert
// them with text::tcvn3() and text::vni().
#pragma once

#include <string_view>

#include "data/voucher_kind.h"

namespace quvel::vouchers {

struct ListKind {
    data::VoucherKind kind;
    std::string_view program;          // the list program, "cn_phieuthu"
    std::string_view listForm;         // the list screen's form, "CN_PHIEUTHU"
    std::string_view listTitle;        // TCVN3: the list screen's caption with its key legend
    std::string_view addCaption;       // TCVN3: the header form's caption when adding
    std::string_view editCaption;      // TCVN3: ... and when editing
    std::string_view kindWords;        // VNI: "phieáu thu", the kind in its notes and its question
    std::string_view shortNumberNote;  // VNI: the header form's note on a number under 4 digits
    // VNI headers of the voucher grid's number and reason columns and of the line grid's
    // foreign-amount column; whether the line grid shows the activity column.
    std::string_view numberHeader;
    std::string_view reasonHeader;
    std::string_view foreignAmountHeader;
    bool activityColumn;
    // VNI labels of the header form.
    std::string_view customerCodeLabel;
    std::string_view customerNameLabel;
    std::string_view reasonLabel;
    // The other voucher may stay without a customer: a blank code opens no lookup.
    bool customerOptional;
};

const ListKind& listKind(data::VoucherKind kind);

}  // namespace quvel::vouchers
