// laigop, the gross profit of the working month per item: for each item of the month's catalog
// NLDM (in code order) issued with a positive quantity, the quantity, the cost (thanhtien) and
// the sales amount (doanhso, carried only by the issue lines made from sales invoices) of its
// issue lines of NLXK, the gross profit doanhso - thanhtien and the margin in percent of the
// sales. The rows go into LAIGOP and the layout laigop of DREPORT_inhd shows them in preview
// only; a month without issue lines ends with a note, a month without a positive issue shows
// nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "shell/program_host.h"
#include "stock/stock_balance.h"

namespace quvel::stock {

// An item's issue lines summed.
struct IssueSums {
    text::Decimal soluong, thanhtien, doanhso;
};

// The sums of the issue lines (NLXK) per item code without trailing blanks.
std::map<std::string, IssueSums> issueSums(table::Table& issues);

// laigop * 100 / doanhso to two decimals, rounded half away from zero; 0 when doanhso is 0 (an
// item issued only by notes entered by hand has no sales to measure against).
text::Decimal grossMargin(text::Decimal laigop, text::Decimal doanhso);

// LAIGOP's rows in `items`' order: one per item whose summed quantity is above 0, stt 1, 2, 3 ...
std::vector<table::RowValues> grossProfitRows(const std::vector<BalanceItem>& items,
                                              const std::map<std::string, IssueSums>& sums,
                                              const BalanceStep& step = {});

// The program. Every failure is shown and returned.
Status laigop(const shell::ProgramHost& host);

// Registers laigop, without dialog fields.
// Requires: `host` and everything it refers to outlive the registry's use of it.
void registerGrossProfitProgram(shell::ProgramHost& host);

}  // namespace quvel::stock
