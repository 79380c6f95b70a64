// The branches of the statement run for the cash-flow statements: LCTT (direct) and LCTT_GT
// (indirect). Each refills BANG_CDPS over the gathered months, computes its lines
// (cash_flow.h), writes sotien into its template table, tells the closing-cash adjustment when
// there is one, previews its layout (lctt, lctt_gt; preview only) and copies the table into the
// export folder under its own name.
//
// The indirect statement also recomputes what it reads: the full income statement of the range
// into KQKD (with its pair rows in SOCAI_CT), and the balance sheet of the range into CDKT, from
// this BANG_CDPS and the customers' closings the gathering put into KHTH, so its lines 09 to 11
// belong to the chosen range whatever balance sheet ran before. Neither is shown nor copied;
// BANG_CDPS keeps the plain trial balance of the range.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/text/decimal.h"
#include "statements/statement_run.h"

namespace quvel::statements {

// The message shown before the preview when the adjustment is not zero (VNI): its amount and
// the line it went to.
std::string cashAdjustmentMessage(text::Decimal adjustment, std::string_view line);

// The branches; a failure is shown and returned.
Status lctt(StatementRun& run);
Status lcttGt(StatementRun& run);

}  // namespace quvel::statements
