// The three catalog list reports of the menu: dmkh (the working month's customers and
// suppliers), dmtk (the working month's chart of accounts) and dmnhom (the goods groups). Each
// asks for a range of codes, remembers it in the settings, fills its work table (DMKH, DMTK,
// DMNHOM in the data folder) in code order with a running number, shows the report of the same
// name in preview and then the printer prompt; dmkh and dmtk then copy the work table into the
// export folder "d:\qv2007\bc_xls" (mapped under the program root). The menu is disabled while
// a list runs and rebuilt on every way out; every table is closed on every way out.
//
// Cancel, and a range with an empty end, end the run quietly. A failure (a table that cannot be
// opened or written, a report that cannot be shown, an export copy that fails) is shown in a
// message box and returned.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "platform/table/table.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::shell {

// The catalog each list is made from: KHDM of the month, TK of the month, NHOMDM.
enum class CatalogList { Customers, Accounts, GoodsGroups };

struct CodeRange {
    std::string from, to;  // both ends included
};

// The rows of a list: every row of the catalog file whose code lies in `range` (codes compared
// as stored, padded to the code's width), in code order, each with its running number `stt` from
// 1 and the list's fields as stored (numbers as digits): makh, tenkh, diachi, mst, dienthoai;
// sotk, tentk, maxl; manhom, tennhom, ts. A progress form steps once per row, counted against
// every stored row of the catalog, with the list's message and the row's code.
Result<std::vector<table::RowValues>> catalogListRows(const std::filesystem::path& catalogFile,
                                                      CatalogList list, const CodeRange& range,
                                                      Prompter& prompter);

Status dmkh(ShellContext& context, report::ReportService& reports, DialogService& dialogs);
Status dmtk(ShellContext& context, report::ReportService& reports, DialogService& dialogs);
Status dmnhom(ShellContext& context, report::ReportService& reports, DialogService& dialogs);

}  // namespace quvel::shell
