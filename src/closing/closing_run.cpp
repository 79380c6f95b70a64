/*
 * Posts the month's closing entries and reports what it posted and found. The program asks for the
 * date and switches, checks the tables, keeps and tests the date, and then calls
 * postClosingEntries. That function reads the catalog and chart, stages CT and CTCT, removes
 * earlier vouchers, sums the remaining lines, and writes the plan made from those sums. Its steps
 * depend on their order: removal precedes the sums, and header totals follow the last line. Only
 * the commit at the end replaces the month's files, and the report then becomes the final note.
 */
#include "closing/closing_run.h"

#include <map>
#include <set>

#include "closing/closing_entry_table.h"
#include "closing/closing_dialogs.h"
#include "closing/closing_tables.h"
#include "closing/closing_texts.h"
#include "data/account_code.h"
#include "data/account_table.h"
#include "data/settings_table.h"
#include "data/voucher_kind.h"
#include "ledger/header_totals.h"
#include "ledger/line_stamp.h"
#include "ledger/row_write.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/working_month.h"

namespace quvel::closing {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

constexpr int kRefusalNoteMode = 301;
// The final note waits for a key or a click: it carries the run's figures, which a time-out
// would take away before they are read.
constexpr int kFinalNoteMode = 401;

// The one source of the number field and the stamp, so lines, headers and the totals lookup agree
// on the voucher kind.
const data::VoucherKindInfo& otherVoucher() { return data::kindInfo(data::VoucherKind::PK); }

// The month's tables the run reads, opened once before the run writes anything (the date it
// remembers included): a value in them that is not a number or a date refuses the run, the
// store's error naming the file, the row and the field. A missing table is left to the run.
Status checkReadValues(const fs::path& dataFolder, data::Period month) {
    for (std::string_view family : {"CT", "CTCT", "TK"}) {
        const fs::path file = data::periodFile(dataFolder, family, month);
        if (!fs::exists(file)) continue;
        // Opening is the whole check; the table goes out of scope at the end of each pass.
        auto opened = table::Table::open(file);
        if (!opened) return opened.status();
    }
    return Status::ok();
}

// Copies the catalog into memory, so that its table is closed before any staged copy is made.
Result<std::vector<ClosingPair>> readCatalog(const fs::path& dataFolder) {
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, kClosingEntryFile),
                                     &closingEntryLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& btkc = **opened;
    // The pairs reach planClosing in this order, not in the order of the rows in the file.
    btkc.setTemporaryOrder(closingPairOrder());
    std::vector<ClosingPair> pairs;
    for (btkc.goTop(); !btkc.eof(); btkc.skip(1))
        pairs.push_back(
            {btkc.getString("tkno"), btkc.getString("tkco"), btkc.getString("diengiai")});
    if (Status closed = btkc.close(); !closed) return closed;
    return pairs;
}

// D(x) and C(x) of every account over the lines of `ctct`.
Result<AccountSums> sumLines(table::Table& ctct) {
    if (Status physical = ctct.setOrder(""); !physical) return physical;
    const int tkno = ctct.fieldIndex("tkno"), tkco = ctct.fieldIndex("tkco");
    const int stno = ctct.fieldIndex("stno"), stco = ctct.fieldIndex("stco");
    // The positions are looked up once for the whole loop. A negative one means that the field is
    // absent, and the run stops rather than plan from incomplete sums.
    if (tkno < 0 || tkco < 0 || stno < 0 || stco < 0)
        return Status::error(ctct.path().string() +
                             ": the posting lines lack an account or amount");
    AccountSums sums;
    for (ctct.goTop(); !ctct.eof(); ctct.skip(1)) {
        // Each line counts on two accounts: 5211/131 with 100 in both amounts adds 100 to the
        // debit of 5211 and 100 to the credit of 131. The keys go through accountKey, as in
        // readChart, so that addFindings can look up one map with the codes of the other.
        sums[accountKey(ctct.raw(tkno))].debit += ctct.getNumber(stno);
        sums[accountKey(ctct.raw(tkco))].credit += ctct.getNumber(stco);
    }
    return sums;
}

// Writes one planned line. The same amount goes into stno and stco, so the line balances, and a
// negative amount keeps its sign on both sides.
Status appendLine(table::Table& ctct, const PlannedLine& line, Date date) {
    const std::string_view number = voucherNumber(line.voucher);
    ledger::RowWrite row;
    row.text(otherVoucher().numberField, number)
        .merge(ledger::lineStamp(otherVoucher(), number, date))
        .text("tkno", line.tkno)
        .text("tkco", line.tkco)
        .number("stno", line.amount)
        .number("stco", line.amount)
        .text("diengiai", line.diengiai);
    return row.appendTo(ctct);
}

// What addFindings needs to know of one row of the chart.
struct ChartAccount {
    bool parent = false;
    Decimal opening;  // sdno - sdco
};

// Loads the month's chart keyed by account. The opening is signed with debit as positive: sdno 100
// and sdco 250 give -150. If two rows have the same key, the later one replaces the earlier.
Result<std::map<std::string, ChartAccount>> readChart(const fs::path& dataFolder,
                                                      data::Period month) {
    auto opened = table::Table::open(data::periodFile(dataFolder, "TK", month),
                                     &data::accountLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& tk = **opened;
    std::map<std::string, ChartAccount> chart;
    for (tk.goTop(); !tk.eof(); tk.skip(1))
        chart[accountKey(tk.getString("sotk"))] = {
            data::isParentKindExactly(text::trimmed(tk.getString("maxl"))),
            tk.getNumber("sdno") - tk.getNumber("sdco")};
    if (Status closed = tk.close(); !closed) return closed;
    return chart;
}

// Goes by the first character after trimming: 5111 and 911 qualify, 421 and a blank code do not.
bool closedByClass(const std::string& code) {
    const std::string trimmed = text::trimmed(code);
    return !trimmed.empty() && trimmed[0] >= '5' && trimmed[0] <= '9';
}

// Takes over what the plan itself can tell; addFindings supplies the rest. The count includes the
// transfers, while negative amounts are gathered from plan.lines only.
ClosingReport reportOf(const ClosingPlan& plan) {
    ClosingReport report;
    report.linesPosted = static_cast<int>(plan.lines.size() + plan.transfers.size());
    for (const PlannedLine& line : plan.lines)
        if (line.amount < Decimal()) report.negativeLines.push_back(line);
    report.unfit = plan.unfit;
    return report;
}

// Adds the findings that need the chart: catalog pairs naming a parent, and accounts still
// carrying a balance. It works on the maps in memory and reads no table, with the sums as they
// stand after planClosing.
void addFindings(ClosingReport& report, const std::vector<ClosingPair>& catalog,
                 const AccountSums& sums, const std::map<std::string, ChartAccount>& chart) {
    // An account that the chart does not hold is not taken for a parent.
    auto isParent = [&](const std::string& code) {
        const auto found = chart.find(accountKey(code));
        return found != chart.end() && found->second.parent;
    };
    for (const ClosingPair& pair : catalog)
        if (isParent(pair.tkno) || isParent(pair.tkco)) report.parents.push_back(pair);

    // Joins the chart's non-parent accounts with those that have movements. An account with only
    // an opening balance and one with only lines are thus both examined, and the set keeps an
    // account found in both from being reported twice.
    std::set<std::string> accounts;
    for (const auto& [code, account] : chart)
        if (!account.parent) accounts.insert(code);
    for (const auto& [code, totals] : sums) accounts.insert(code);
    for (const std::string& code : accounts) {
        if (!closedByClass(code)) continue;
        const auto inChart = chart.find(code);
        // A parent left out above can come back through the sums when lines are posted directly on
        // it, so it is tested again.
        if (inChart != chart.end() && inChart->second.parent) continue;
        // An account outside the chart starts from zero. With opening -20, debit 500 and credit
        // 480 the balance is zero and nothing is reported; with opening 0 the same movements leave
        // 20.
        Decimal balance = inChart == chart.end() ? Decimal() : inChart->second.opening;
        if (const auto moved = sums.find(code); moved != sums.end())
            balance += moved->second.debit - moved->second.credit;
        if (!balance.isZero()) report.leftWithBalance.emplace_back(text::trimmed(code), balance);
    }
}

std::string pairText(const ClosingPair& pair) {
    return text::trimmed(pair.tkno) + "/" + text::trimmed(pair.tkco);
}

// Reads the closing day from the first row of the settings; further rows are ignored.
Result<int> closingDay(const fs::path& dataFolder) {
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, "BienChung.DBF"),
                                     &data::settingsLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& settings = **opened;
    settings.goTop();
    // Without a row there is no day to test the date with, so this is an error and not a day of
    // zero.
    if (settings.eof())
        return Status::error(settings.path().string() + ": the settings table has no row");
    const int day = static_cast<int>(settings.getNumber("ngaykhoaso").wholePart());
    if (Status closed = settings.close(); !closed) return closed;
    return day;
}

}  // namespace

bool closingDateFits(Date date, data::Period working, int closingDay) {
    return shell::inWorkingMonth(date, working, closingDay);
}

// Any return before the commit leaves the month's files as they were, since all writes go to the
// staged copies.
Result<ClosingReport> postClosingEntries(const fs::path& dataFolder, data::Period month, Date date,
                                         ClosingSwitches switches, shell::StagingFaults faults) {
    // The same switches choose what is removed and what is planned. Vouchers of a family not
    // chosen stay in the tables, and their lines enter the sums like any others.
    std::vector<ClosingFamily> families;
    if (switches.businessResult) families.push_back(ClosingFamily::BusinessResult);
    if (switches.productionCost) families.push_back(ClosingFamily::ProductionCost);

    // The catalog and the chart are read before staging, so a failure in either ends the run
    // before any copy is made.
    auto catalog = readCatalog(dataFolder);
    if (!catalog) return catalog.status();
    auto chart = readChart(dataFolder, month);
    if (!chart) return chart.status();
    auto staged = StagedMonth::open(dataFolder, month, {"CT", "CTCT"}, faults);
    if (!staged) return staged.status();
    StagedMonth& tables = **staged;
    table::Table& ct = tables.at("CT");
    table::Table& ctct = tables.at("CTCT");
    // Must come before the sums. If 5111 has a credit of 1000 and an earlier run debited it with
    // 1000, its balance would read zero and the revenue rule would post nothing, although the old
    // line was about to go.
    if (Status removed = removeClosingVouchers(ct, families, tables); !removed) return removed;
    if (Status removed = removeClosingVouchers(ctct, families, tables); !removed) return removed;

    auto sums = sumLines(ctct);
    if (!sums) return sums.status();
    const ClosingPlan plan = planClosing(*catalog, *sums, switches);

    // The checkpoint after each append lets a planted fault stop the run between any two writes.
    auto append = [&](const std::vector<PlannedLine>& lines) -> Status {
        for (const PlannedLine& line : lines) {
            if (Status written = appendLine(ctct, line, date); !written) return written;
            if (Status written = tables.checkpoint(); !written) return written;
        }
        return Status::ok();
    };
    if (Status written = append(plan.lines); !written) return written;
    std::vector<std::pair<ClosingVoucher, uint32_t>> headers;
    for (ClosingVoucher voucher : plan.headers) {
        ledger::RowWrite header;
        header.text(otherVoucher().numberField, voucherNumber(voucher)).date("ngay", date);
        if (Status written = header.appendTo(ct); !written) return written;
        // The row number is kept so that the total can be written later. No row is deleted and no
        // table packed after this point, so the number stays good.
        headers.emplace_back(voucher, ct.recno());
        if (Status written = tables.checkpoint(); !written) return written;
    }
    // The transfers follow every other line, but they too must be in CTCT before the totals below
    // are taken.
    if (Status written = append(plan.transfers); !written) return written;
    // The totals are read back from the lines in CTCT and not from the plan. They come last
    // because a header written before the transfers could otherwise miss an amount.
    for (const auto& [voucher, recno] : headers) {
        auto totals = ledger::lineTotals(ctct, otherVoucher(), voucherNumber(voucher));
        if (!totals) return totals.status();
        // After the appends the table stands on the last header, so each header must be made
        // current before writeTo changes it.
        if (!ct.go(recno))
            return Status::error(ct.path().string() + ", row " + std::to_string(recno) +
                                 ": the generated header is gone");
        if (Status written = ledger::RowWrite().number("sotien", totals->amount).writeTo(ct);
            !written)
            return written;
        if (Status written = tables.checkpoint(); !written) return written;
    }
    // A bad field status in either table stops the run here, while the month's files are still
    // untouched.
    for (table::Table* table : {&ct, &ctct})
        if (Status read = table->fieldStatus(); !read) return read;

    // Built before the commit but returned only after it succeeds, so the caller never announces
    // entries that were not saved.
    ClosingReport report = reportOf(plan);
    addFindings(report, *catalog, *sums, *chart);
    if (Status committed = tables.commit(); !committed) return committed;
    return report;
}

// Always gives the number of lines; each list appears only when it has something to show. Every
// literal passes through ownText, because the note is one string of VNI bytes and must not mix
// encodings. A negative line reads like " 5111/5211 -30;", with no decimals.
std::string closingNote(const ClosingReport& report) {
    std::string note = closingDoneNote();
    note += ownText("\nSố dòng đã ghi: ") + std::to_string(report.linesPosted);
    if (!report.negativeLines.empty()) {
        note += ownText("\nDòng có số tiền âm:");
        for (const PlannedLine& line : report.negativeLines)
            note += " " + pairText({line.tkno, line.tkco, {}}) + " " +
                    text::formatNumber(line.amount, 0) + ";";
    }
    if (!report.unfit.empty()) {
        note += ownText("\nCặp tài khoản không theo quy tắc nào:");
        for (const ClosingPair& pair : report.unfit) note += " " + pairText(pair) + ";";
    }
    if (!report.parents.empty()) {
        note += ownText("\nCặp có tài khoản mẹ:");
        for (const ClosingPair& pair : report.parents) note += " " + pairText(pair) + ";";
    }
    if (!report.leftWithBalance.empty()) {
        note += ownText("\nTài khoản loại 5 đến 9 còn số dư:");
        for (const auto& [account, balance] : report.leftWithBalance)
            note += " " + account + " " + text::formatNumber(balance, 0) + ";";
    }
    return note;
}

Status thuchien_buttoan_kctd(shell::ShellContext& context, shell::DialogService& dialogs,
                             shell::StagingFaults faults) {
    shell::ProgramRun run(context);
    Prompter& prompter = context.prompter;
    const std::string& title = context.session.m_tenct;
    if (!run.month()) return shell::tellFailure(prompter, run.month().status(), title);
    const fs::path& dataFolder = context.session.ddata1;

    KhoangNgayKc values;
    // The date kept by the previous run is offered as the dialog's starting value.
    auto remembered = shell::readSettingDate(dataFolder, "tungay");
    if (!remembered) return shell::tellFailure(prompter, remembered.status(), title);
    values.ngay1 = *remembered;
    values = dialogs.ask(values);
    const ClosingSwitches switches{switchedOn(values.loaikc1), switchedOn(values.loaikc2)};
    if (!values.btv || (!switches.businessResult && !switches.productionCost)) return Status::ok();

    if (Status read = checkReadValues(dataFolder, *run.month()); !read)
        return shell::tellFailure(prompter, read, title);
    // Because this precedes the date test, the next dialog offers even a refused date again.
    if (Status kept = shell::writeSettings(dataFolder, {{"tungay", values.ngay1}}); !kept)
        return shell::tellFailure(prompter, kept, title);
    auto day = closingDay(dataFolder);
    if (!day) return shell::tellFailure(prompter, day.status(), title);
    // A refused date is answered with a note and is not a failure, so the program ends with ok.
    if (!closingDateFits(values.ngay1, *run.month(), *day)) {
        prompter.ThongBao1(dateOutsideMonthNote(), kRefusalNoteMode);
        return Status::ok();
    }
    auto report = postClosingEntries(dataFolder, *run.month(), values.ngay1, switches, faults);
    if (!report) return shell::tellFailure(prompter, report.status(), title);
    prompter.ThongBao1(closingNote(*report), kFinalNoteMode);
    return Status::ok();
}

}  // namespace quvel::closing
