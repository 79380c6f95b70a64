/*
 * Runs the bulk voucher print from the dialog to the report. The choice is saved first, then the
 * month's header and line tables are purged, read into memory and closed. Each voucher is laid out
 * by appendVoucher, which gathers the rows of the whole run and keeps those of the latest voucher
 * apart. The gathered rows go to the report in one output, while the latest voucher's rows refill
 * two work tables. Most steps return on failure, so later ones can rely on what came before.
 */
#include "books/bulk_print.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "books/book_run.h"
#include "books/bulk_print_kind.h"
#include "books/bulk_print_rows.h"
#include "data/bulk_print_tables.h"
#include "data/customer_tables.h"
#include "data/settings_table.h"
#include "data/voucher_maintenance.h"
#include "data/voucher_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/voucher_number_bound.h"

namespace quvel::books {

namespace {

namespace fs = std::filesystem;

using TablePtr = std::unique_ptr<table::Table>;

// The layout is passed by address, so it has to outlive the table opened with it.
Result<TablePtr> openMonthTable(const fs::path& dataFolder, std::string_view family,
                                data::Period month, const table::RecordLayout& layout,
                                table::OpenMode mode) {
    return table::Table::open(data::periodFile(dataFolder, family, month), &layout, mode);
}

// BienChung.sdmax, the least number of rows of a credit or other voucher.
Result<long> settingsRows(const fs::path& dataFolder) {
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, "BienChung.dbf"),
                                     &data::settingsLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& settings = **opened;
    settings.goTop();
    // An empty settings table counts as 0, which later means that intonghop1 adds no padding rows.
    const long rows = settings.eof() ? 0 : settings.getNumber("sdmax").wholePart();
    // Closed explicitly so that a failure to close reaches the caller.
    if (Status closed = settings.close(); !closed) return closed;
    return rows;
}

// Empties a work table of the data folder (made when missing).
Status emptyWorkTable(const fs::path& dataFolder, const table::RecordLayout& layout) {
    auto work = openBookTable(dataFolder, layout);
    if (!work) return work.status();
    if (Status emptied = (*work)->zap(); !emptied) return emptied;
    return (*work)->close();
}

// The month's customers by code (trailing blanks off): name and address.
Result<std::map<std::string, std::pair<std::string, std::string>>> readCustomers(
    const fs::path& dataFolder, data::Period month) {
    auto opened = openMonthTable(dataFolder, "KHDM", month, data::customerLayout(),
                                 table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& khdm = **opened;
    std::map<std::string, std::pair<std::string, std::string>> customers;
    // try_emplace keeps the first record of a code; a later record with the same code changes
    // nothing.
    for (khdm.goTop(); !khdm.eof(); khdm.skip())
        customers.try_emplace(text::trimRight(khdm.getString("makh")), khdm.getString("tenkh"),
                              khdm.getString("diachi"));
    if (Status closed = khdm.close(); !closed) return closed;
    return customers;
}

// The headers of the kind numbered from `from` to `to` (compared as text), in number order (the
// stored order among equal numbers), each with its customer and its lines in stored order.
Result<std::vector<BulkVoucher>> readVouchers(table::Table& ct, table::Table& ctct,
                                              const fs::path& dataFolder, data::Period month,
                                              const BulkPrintKind& kind, const std::string& from,
                                              const std::string& to) {
    // The same field name is read from headers and lines, and its value is what joins them.
    const std::string field(kind.info->numberField);
    auto customers = readCustomers(dataFolder, month);
    if (!customers) return customers.status();

    std::vector<BulkVoucher> vouchers;
    for (ct.goTop(); !ct.eof(); ct.skip()) {
        const std::string number = ct.getString(field);
        // Text order matches number order only at equal width: between "0005" and "0010" the
        // number "0007" passes and "0011" does not, while an unpadded "9" would sort after "0010".
        // A first bound above the last one selects nothing.
        if (number < from || to < number) continue;
        BulkVoucher voucher;
        voucher.sophieu = number;
        voucher.ngay = ct.getDate("ngay");
        voucher.makh = ct.getString("makh");
        const auto customer = customers->find(text::trimRight(voucher.makh));
        // A blank customer code is left without name and address even if the customer table has a
        // record with a blank code.
        if (customer != customers->end() && !text::trimmed(voucher.makh).empty()) {
            voucher.tenkh = customer->second.first;
            voucher.diachi = customer->second.second;
        }
        voucher.sotien = ct.getNumber("sotien");
        voucher.sotiennt = ct.getNumber("sotiennt");
        voucher.dvnt = ct.getString("dvnt");
        voucher.lydo = ct.getString("lydo");
        voucher.ctkemtheo = ct.getString("ctkemtheo");
        vouchers.push_back(std::move(voucher));
    }
    // The getters hand back plain values, so a field that could not be read is asked about once,
    // after the loop.
    if (Status read = ct.fieldStatus(); !read) return read;
    std::stable_sort(
        vouchers.begin(), vouchers.end(),
        [](const BulkVoucher& a, const BulkVoucher& b) { return a.sophieu < b.sophieu; });

    // Grouping by number lets the line table be scanned once for the whole range instead of once
    // per voucher.
    std::map<std::string, std::vector<BulkLine>> lines;
    for (ctct.goTop(); !ctct.eof(); ctct.skip()) {
        const std::string number = ctct.getString(field);
        if (number < from || to < number) continue;
        lines[number].push_back({ctct.getString("tkno"), ctct.getString("tkco"),
                                 ctct.getString("mahd"), ctct.getNumber("stno"),
                                 ctct.getNumber("stco"), ctct.getString("diengiai")});
    }
    if (Status read = ctct.fieldStatus(); !read) return read;
    // Copied, not moved, because headers that share a number each receive the full set of lines. A
    // header without lines keeps an empty list.
    for (BulkVoucher& voucher : vouchers)
        if (const auto found = lines.find(voucher.sophieu); found != lines.end())
            voucher.lines = found->second;
    return vouchers;
}

bool filled(std::string_view value) { return !text::trimmed(value).empty(); }

}  // namespace

Status in_chungtu(shell::ShellContext& context, report::ReportService& reports,
                  shell::DialogService& dialogs) {
    shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context.prompter, run.month().status());
    const fs::path& dataFolder = context.session.ddata1;
    const data::Period month = *run.month();

    auto start = inChungtuFromSettings(dataFolder);
    if (!start) return tellFailure(context, "Không đọc được thông số đã chọn: ", start.status());
    // Cleared before asking, so that a true value afterwards comes from the dialog.
    start->btv = false;
    InChungtu chosen = dialogs.ask(*start);
    if (!chosen.btv) return Status::ok();
    // Both bounds are padded before they are saved and compared, since readVouchers compares them
    // as text.
    chosen.tuso1 = shell::voucherNumberBound(chosen.tuso1);
    chosen.denso1 = shell::voucherNumberBound(chosen.denso1);
    if (Status saved = saveInChungtu(dataFolder, chosen); !saved)
        return tellFailure(context, "Không ghi được thông số đã chọn: ", saved);
    // Tested after the save, so even an incomplete choice is what the dialog opens with next time.
    // Leaving here also comes before any table is purged.
    const BulkPrintKind* kind = findBulkPrintKind(chosen.loaict1);
    if (!filled(chosen.loaict1) || !filled(chosen.tuso1) || !filled(chosen.denso1) || !kind)
        return Status::ok();

    // Stays 0 for the cash and bank kinds, whose layout has a fixed number of caption rows and
    // takes no minimum from the settings.
    long sdmax = 0;
    if (kind->family == BulkFamily::Described) {
        auto rows = settingsRows(dataFolder);
        if (!rows) return tellFailure(context, "Không đọc được thông số: ", rows.status());
        sdmax = *rows;
    }

    // Opened for writing because the purge below removes rows; the same open tables are then read.
    auto ct = openMonthTable(dataFolder, "CT", month, data::voucherHeaderLayout(),
                             table::OpenMode::ReadWrite);
    if (!ct) return tellFailure(context, "Không mở được chứng từ của tháng: ", ct.status());
    auto ctct = openMonthTable(dataFolder, "CTCT", month, data::postingLineLayout(),
                               table::OpenMode::ReadWrite);
    if (!ctct) return tellFailure(context, "Không mở được chứng từ của tháng: ", ctct.status());

    // The purge, whatever the range selects: the lines, the work tables, then the headers.
    Status purged = data::purgeBlankVoucherRows(**ctct);
    // Each step runs only while purged is still good, so the first failure skips the rest and is
    // the one reported. The headers are therefore left alone when the lines or a work table could
    // not be emptied.
    for (const auto* layout : {&data::bulkPrintRowsLayout(), &data::bulkPrintLinesLayout(),
                               &data::bulkPrintVoucherLayout()})
        if (purged) purged = emptyWorkTable(dataFolder, *layout);
    if (purged) purged = data::purgeBlankVoucherRows(**ct);
    if (!purged) return tellFailure(context, "Không dọn được chứng từ của tháng: ", purged);

    auto vouchers =
        readVouchers(**ct, **ctct, dataFolder, month, *kind, chosen.tuso1, chosen.denso1);
    if (!vouchers)
        return tellFailure(context, "Không đọc được chứng từ của tháng: ", vouchers.status());
    // From here on the vouchers live in memory, and neither month table is needed for the layout
    // or the report.
    if (Status closed = (*ctct)->close(); !closed)
        return tellFailure(context, "Không đóng được chứng từ của tháng: ", closed);
    if (Status closed = (*ct)->close(); !closed)
        return tellFailure(context, "Không đóng được chứng từ của tháng: ", closed);

    BulkPrintRun laidOut;
    {
        // The enclosing block ends the life of progress before the work tables are refilled and
        // the report is shown.
        Progress progress = context.prompter.startProgress(static_cast<long>(vouchers->size()));
        long visited = 0;
        for (const BulkVoucher& voucher : *vouchers) {
            progress.step(++visited, text::vni(kind->progressText) + voucher.sophieu);
            // The vouchers arrive in number order, and this order becomes both their position and
            // their place in the report.
            appendVoucher(laidOut, *kind, voucher, sdmax);
        }
    }

    // These two tables receive only the last voucher of the run. When none was selected they stay
    // empty, as the purge step left them.
    if (laidOut.vouchers > 0) {
        if (Status s = refillBookTable(context, data::bulkPrintLinesLayout(), laidOut.lastLines);
            !s)
            return s;
        if (Status s =
                refillBookTable(context, data::bulkPrintVoucherLayout(), laidOut.lastFinished);
            !s)
            return s;
    }
    // A range without vouchers still goes through the output with no rows, and the noData text set
    // here is what tells the user.
    shell::ReportOutput output = bookOutput(kind->report, bookParameters(context));
    output.noData = noDataMessage();
    return outputBook(context, reports, data::bulkPrintRowsLayout(), laidOut.rows, output);
}

void registerBulkPrintPrograms(shell::ProgramHost& host) {
    // The closure holds a pointer to the host and reads its services at each start.
    shell::ProgramHost* h = &host;
    host.context.registry.addProgram("in_chungtu", shell::dialogFieldNames<InChungtu>(),
                                     [h] { return in_chungtu(h->context, h->reports, h->dialogs); });
}

}  // namespace quvel::books
