// Record layouts of the small catalogs that serve every month: NHOMDM (goods and service groups
// with their VAT rate), HOATDONG (cash-flow activities), BUTTOAN_DM (standard debit and credit
// pairs with their description), GIUPDO (help topics) and BUTTOANKC (the account pairs of the
// month-end closing, which the closing subsystem maintains and posts from).
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& goodsGroupLayout();     // NHOMDM, tag manhom
const table::RecordLayout& activityLayout();       // HOATDONG, tag mahd
const table::RecordLayout& standardEntryLayout();  // BUTTOAN_DM, no stored tag
const table::RecordLayout& helpTopicLayout();      // GIUPDO, tag muc
const table::RecordLayout& closingEntryLayout();   // BUTTOANKC, tag tkno

// Debit account followed by credit account: the temporary order in which BUTTOAN_DM is kept
// (at most one row per pair) and in which its in-use tests read CTCT.
const table::TagDef& accountPairOrder();

}  // namespace quvel::data
