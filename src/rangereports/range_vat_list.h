// The VAT invoice lists over a range of months: the range is asked with khoang_thang (every month
// of it must have its tables), the invoice lines of its months gathered into HDDRTH or HDDVTH and
// the customers into KHTH, and the list filled into BK_02GTGT titled "Töø thaùng MM/YYYY ->
// MM/YYYY" (the range the settings just kept), with each line's customer from KHTH and goods group
// from NHOMDM. The sales lists carry each invoice's note (a cancelled invoice's "Huûy"); the
// purchase lists leave it blank. Both kinds print with the layout bk_02gtgt_nt or bk_03gtgt_nt in
// preview and then with the printer prompt (or give the no-data message), and copy the table into
// the export folder as bk_02gtgt or bk_03gtgt, also when it is empty.
//
// - bk_02gtgt_nt, bk_03gtgt_nt: the plain list of the month's lists (by date, series and number,
//   thinned by the switches of khoang_daura or khoang_dauvao, numbered 1 to n). The layout switch
//   opens on BINHTHUONG and whatever it says, the plain list is the one made.
// - bk_02gtgt_nhom, bk_03gtgt_nhom: the lines of a range of goods groups asked with khoang_nhom,
//   group after group in code order, each group's lines by date, series and number, numbered
//   through the whole list; no switch thins them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/vat_list.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::rangereports {

// Cancel, a refused or blank range, a month without data, Cancel in the switch or group dialog
// and a blank switch end the run quietly (the gathered tables kept), nothing listed or copied; a
// blank group code ends it so too, after the message blankGroupNote gives. A failure (a table that cannot be read or written, a report that cannot be shown, an
// export copy that cannot be made) is shown and returned.
Status bk_02gtgt_nt(shell::ShellContext& context, report::ReportService& reports,
                    shell::DialogService& dialogs);
Status bk_03gtgt_nt(shell::ShellContext& context, report::ReportService& reports,
                    shell::DialogService& dialogs);
Status bk_02gtgt_nhom(shell::ShellContext& context, report::ReportService& reports,
                      shell::DialogService& dialogs);
Status bk_03gtgt_nhom(shell::ShellContext& context, report::ReportService& reports,
                      shell::DialogService& dialogs);

// The note of an OK in khoang_nhom with a group code left blank, naming the blank box or boxes;
// none when both codes are given.
std::optional<std::string> blankGroupNote(std::string_view from, std::string_view to);

// One goods group of the catalog, its code as stored.
struct VatGoodsGroup {
    std::string manhom, tennhom;
};

// The group list: the groups whose codes, blank-padded to 15 characters, lie from `from` to `to`
// (both included, compared as texts), in code order; for each, the lines whose manhom (trailing
// blanks off) is its code, by date, series and number; stt runs 1 to n over the whole list. A
// line whose group is blank or in no catalog row is in no list. The progress has one step per
// group in the range, saying `lead` + its code.
std::vector<ledger::VatListRow> groupVatList(const std::vector<ledger::VatInvoiceLine>& lines,
                                             const ledger::VatListNames& names,
                                             const std::vector<VatGoodsGroup>& groups,
                                             const std::string& from, const std::string& to,
                                             const std::string& title, Progress* progress = nullptr,
                                             const std::string& lead = {});

}  // namespace quvel::rangereports
