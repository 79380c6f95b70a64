// The notes, messages and questions of the voucher lists and header forms, as stored VNI bytes.
// The kind-specific ones put the kind's words ("phieáu thu", "phieáu BT" ...) into one wording
// shared by all seven kinds.
#pragma once

#include <string>
#include <string_view>

#include "vouchers/list_kind.h"

namespace quvel::vouchers {

std::string filterModeMessage();  // adding or renumbering while a filter is in force
std::string dateOutsideMonthNote();
std::string todayMessage(std::string_view shownToday);  // + today as dd/mm/yyyy
std::string numberRangeFullMessage();  // no four-digit number after 9999

std::string noNumberNote(const ListKind& kind);
std::string numberTakenNote(const ListKind& kind);
std::string hasLinesNote(const ListKind& kind);
std::string hasInvoicesNote(const ListKind& kind);
// `number` as stored; its surrounding blanks are left out.
std::string deleteQuestion(const ListKind& kind, std::string_view number);

}  // namespace quvel::vouchers
