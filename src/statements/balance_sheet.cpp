/*
 * Builds the balance sheet from the trial balance and the customer balances and hands it to the
 * report output. balanceSheet refills the trial balance, and computeBalanceSheetOfRange puts the
 * customer sums into it, reads the template lines, computes them in memory and writes the figures
 * back to the same table. The trial balance rows are shared and changed on the way, so they are
 * saved only after that step. The report then reads the stored table, not the lines in memory.
 */
#include "statements/balance_sheet.h"

#include <filesystem>
#include <optional>

#include "data/account_code.h"
#include "data/customer_tables.h"
#include "data/statement_tables.h"
#include "data/trial_balance_tables.h"
#include "ledger/field_positions.h"
#include "ledger/trial_balance_report.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"
#include "statements/statement_template.h"

namespace quvel::statements {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

// Accounts are padded to this width before a prefix is cut from them, so a bound of up to eight
// characters always meets a text of its own length.
constexpr int kAccountWidth = 8;
constexpr std::string_view kExportName = "CTKT.dbf";

// The sums of the leaf rows of an account range.
struct RangeSums {
    Decimal debitOpening, creditOpening, debitClosing, creditClosing;
};

// The account's first `length` characters, the account blank-padded to its field's width (a
// shorter account compares with its blanks, as the stored field does).
std::string accountHead(const std::string& account, size_t length) {
    return text::padRight(account, kAccountWidth).substr(0, length);
}

// Each bound is compared with as many characters of the account as the bound itself has. From
// "131" to "138" therefore takes in "1388", whose head is "138", while a lower bound of "1311"
// leaves out account "131", whose head is "131" and a blank.
RangeSums rangeSums(const std::vector<ledger::TrialBalanceRow>& rows, const std::string& from,
                    const std::string& to) {
    RangeSums sums;
    for (const ledger::TrialBalanceRow& row : rows) {
        // Only leaf rows count; a parent row added to its own sub-accounts would count the same
        // money twice.
        if (!data::isLeafKind(row.maxl)) continue;
        if (accountHead(row.sotk, from.size()) < from) continue;
        if (accountHead(row.sotk, to.size()) > to) continue;
        sums.debitOpening += row.nodk;
        sums.creditOpening += row.codk;
        sums.debitClosing += row.nock;
        sums.creditClosing += row.cock;
    }
    return sums;
}

// Matches the start of the note, so text after the code does no harm, but a blank before it
// prevents the match.
bool coded(const BalanceSheetLine& line, std::string_view code) {
    return line.ghichu.starts_with(code);
}

// The first line in stored order coded `code`; null when there is none.
BalanceSheetLine* firstCoded(std::vector<BalanceSheetLine>& lines, std::string_view code) {
    for (BalanceSheetLine& line : lines)
        if (coded(line, code)) return &line;
    return nullptr;
}

// Both ends must be filled, unlike hasLineRange below, where one is enough.
bool hasAccounts(const BalanceSheetLine& line) {
    return !text::trimmed(line.tutk).empty() && !text::trimmed(line.dentk).empty();
}

bool hasLineRange(const BalanceSheetLine& line) {
    return !text::trimmed(line.tumaso).empty() || !text::trimmed(line.denmaso).empty();
}

// The opening and closing figures of one line travel together, so each rule below treats both
// columns alike.
struct Figures {
    Decimal opening, closing;
    Figures& operator+=(const Figures& other) {
        opening += other.opening;
        closing += other.closing;
        return *this;
    }
};

Figures figuresOf(const BalanceSheetLine& line) { return {line.sddk, line.sdck}; }
void setFigures(BalanceSheetLine& line, const Figures& figures) {
    line.sddk = figures.opening;
    line.sdck = figures.closing;
}

// The sum of the lines whose trimmed code is one of `codes`.
Figures sumOfCodes(const std::vector<BalanceSheetLine>& lines,
                   std::initializer_list<std::string_view> codes) {
    // Codes must match in full here, and every line that carries a wanted code is added, not just
    // the first.
    Figures sum;
    for (const BalanceSheetLine& line : lines) {
        const std::string code = text::trimmed(line.maso);
        for (std::string_view wanted : codes)
            if (code == wanted) sum += figuresOf(line);
    }
    return sum;
}

}  // namespace

// Overwrites the four balances of one receivable and one payable row with the customers' sums,
// which keep debit and credit apart. The first row in the given order that lies under the account
// is taken; when there is none, that part changes nothing.
void putCustomerBalances(std::vector<ledger::TrialBalanceRow>& rows, std::string_view receivable,
                         std::string_view payable, const CustomerBalances& customers) {
    const auto firstBeginning = [&](std::string_view account) -> ledger::TrialBalanceRow* {
        const std::string prefix = text::trimmed(account);
        for (ledger::TrialBalanceRow& row : rows)
            if (data::liesUnder(text::trimmed(row.sotk), prefix)) return &row;
        return nullptr;
    };
    if (ledger::TrialBalanceRow* row = firstBeginning(receivable)) {
        row->nodk = customers.sdno131;
        row->codk = customers.sdco131;
        row->nock = customers.sdno131ck;
        row->cock = customers.sdco131ck;
    }
    if (ledger::TrialBalanceRow* row = firstBeginning(payable)) {
        row->nodk = customers.sdno331;
        row->codk = customers.sdco331;
        row->nock = customers.sdno331ck;
        row->cock = customers.sdco331ck;
    }
}

// Works in passes whose order matters: own figures from accounts, then the CPTT and BHTT
// adjustments, then ranges of line codes, then the two totals. Each pass reads figures that the
// earlier ones have finished.
void computeBalanceSheet(std::vector<BalanceSheetLine>& lines,
                         const std::vector<ledger::TrialBalanceRow>& trialBalance,
                         const CustomerBalances& customers, Progress& progress) {
    // Figures left in `lines` by an earlier run must not survive, since a line with neither
    // accounts nor a range is not set again and has to show zero.
    for (BalanceSheetLine& line : lines) line.sddk = line.sdck = Decimal();

    // Every line's own figures, in stored order; the partners NMTT, TTNB and TTTT take theirs
    // from the line that writes them.
    const std::string note = text::vni("Chöông trình ñang laäp baûng caân ñoái keá toaùn: ");
    progress.setUpper(static_cast<long>(lines.size()));
    // Held back until the loop is over: a BHTT line with accounts sets its own figures when its
    // turn comes, which would wipe out an amount added before.
    Figures addedToBhtt;
    // The pointers stay valid because `lines` is not resized in this function.
    std::vector<BalanceSheetLine*> subtractingCptt;
    long position = 0;
    for (BalanceSheetLine& line : lines) {
        progress.step(++position, note + line.maso);
        // This also applies to coded lines: a PTKH line without both accounts writes neither
        // itself nor its partner.
        if (!hasAccounts(line)) continue;
        const std::string from = text::trimmed(line.tutk), to = text::trimmed(line.dentk);
        const RangeSums sums = rangeSums(trialBalance, from, to);
        const Figures debit{sums.debitOpening, sums.debitClosing};
        const Figures credit{sums.creditOpening, sums.creditClosing};
        // The customers' debit side goes to this line and their credit side to NMTT. The trial
        // balance sums are not used here; the accounts only have to be filled in.
        if (coded(line, "PTKH")) {
            setFigures(line, {customers.sdno131, customers.sdno131ck});
            if (BalanceSheetLine* partner = firstCoded(lines, "NMTT"))
                setFigures(*partner, {customers.sdco131, customers.sdco131ck});
        } else if (coded(line, "PTNB")) {
            // The mirror of PTKH: the credit side of the payables stays here and the debit side
            // goes to TTNB.
            setFigures(line, {customers.sdco331, customers.sdco331ck});
            if (BalanceSheetLine* partner = firstCoded(lines, "TTNB"))
                setFigures(*partner, {customers.sdno331, customers.sdno331ck});
        } else if (coded(line, "PTTT")) {
            // Credit and debit are shown on two lines, not netted, here from the trial balance
            // sums.
            setFigures(line, credit);
            if (BalanceSheetLine* partner = firstCoded(lines, "TTTT")) setFigures(*partner, debit);
        } else if (coded(line, "BHPT")) {
            // Only the credit side stays on the line; the debit sides of all BHPT lines are
            // gathered for BHTT.
            setFigures(line, credit);
            addedToBhtt += debit;
        } else if (coded(line, "TSNH")) {
            setFigures(line, {sums.debitOpening - sums.creditOpening,
                              sums.debitClosing - sums.creditClosing});
            // The CPTT line may come later in stored order, so its figures are taken off after the
            // loop.
            subtractingCptt.push_back(&line);
        } else if (coded(line, "NMTT") || coded(line, "TTNB") || coded(line, "TTTT")) {
            // written by its partner
        } else if (from.substr(0, 3) <= "299") {
            // The first three characters of the lower account, compared as text, choose the sign.
            // A line from "1388" gives "138" and shows debit minus credit: 500 - 120 = 380.
            setFigures(line, {sums.debitOpening - sums.creditOpening,
                              sums.debitClosing - sums.creditClosing});
        } else {
            // From "300" on the credit side is the positive one: account "331" with credit 500 and
            // debit 120 shows 380, and a debit surplus shows as negative.
            setFigures(line, {sums.creditOpening - sums.debitOpening,
                              sums.creditClosing - sums.debitClosing});
        }
    }
    // The partners' figures from every line's own: the first CPTT line's (taken before BHTT's
    // addition, which cannot reach it) and the BHPT lines' debit sides.
    const BalanceSheetLine* cptt = firstCoded(lines, "CPTT");
    // Without a CPTT line the amount is zero and the subtraction below changes nothing.
    const Figures prepaid = cptt ? figuresOf(*cptt) : Figures{};
    // A TSNH line with a net of 900 and a CPTT figure of 150 ends at 750.
    for (BalanceSheetLine* line : subtractingCptt) {
        line->sddk -= prepaid.opening;
        line->sdck -= prepaid.closing;
    }
    // Added to what the line already has, so a BHTT line without accounts shows just the gathered
    // debit sides.
    if (BalanceSheetLine* bhtt = firstCoded(lines, "BHTT")) {
        bhtt->sddk += addedToBhtt.opening;
        bhtt->sdck += addedToBhtt.closing;
    }

    // The ranges of line codes, each over the detail lines of its range.
    std::vector<std::optional<Figures>> ranged(lines.size());
    // Sums are kept aside in `ranged` and stored after the loop. A line with a range loses its
    // account figures even when no code falls in the range, because the sum is then zero, not
    // absent.
    for (size_t i = 0; i < lines.size(); ++i) {
        const BalanceSheetLine& line = lines[i];
        if (!hasLineRange(line)) continue;
        const std::string from = text::trimmed(line.tumaso), to = text::trimmed(line.denmaso);
        Figures sum;
        for (const BalanceSheetLine& other : lines) {
            // Lines that are sums themselves are left out, so a wide range does not count a
            // subtotal together with its details.
            if (hasLineRange(other)) continue;
            const std::string code = text::trimmed(other.maso);
            // Text comparison with both ends included: "110" to "119" takes "111" and also "1115".
            // With a blank upper end no filled code matches; with a blank lower end everything up
            // to the upper end does.
            if (code >= from && code <= to) sum += figuresOf(other);
        }
        ranged[i] = sum;
    }
    for (size_t i = 0; i < lines.size(); ++i)
        if (ranged[i]) setFigures(lines[i], *ranged[i]);

    // The totals after all ranges.
    const Figures assets = sumOfCodes(lines, {"100", "200"});
    // Both sums are taken before a total line is written, and after the ranges are stored, since
    // the lines they add may get their figures from a range.
    const Figures sources = sumOfCodes(lines, {"300", "400"});
    for (BalanceSheetLine& line : lines) {
        if (coded(line, "TCTS"))
            setFigures(line, assets);
        else if (coded(line, "TCNV"))
            setFigures(line, sources);
    }
}

// Any kind other than "CDKT48", a blank one included, gives the common layout.
std::string balanceSheetLayoutName(std::string_view kind) {
    return text::trimmed(kind) == "CDKT48" ? "cdkt48" : "cdkt";
}

namespace {

// Adds up eight columns over all rows of the customer work table; an empty table gives zeros.
Result<CustomerBalances> readCustomerBalances(const StatementRun& run) {
    auto opened = openWorkTable(run, data::customerRangeLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& khth = **opened;
    CustomerBalances sums;
    struct Field {
        const char* name;
        Decimal CustomerBalances::*sum;
    };
    // Ties each column name to its member, so a further sum needs an entry here besides its
    // member.
    static constexpr Field kFields[] = {
        {"sdno131", &CustomerBalances::sdno131},     {"sdco131", &CustomerBalances::sdco131},
        {"sdno131ck", &CustomerBalances::sdno131ck}, {"sdco131ck", &CustomerBalances::sdco131ck},
        {"sdno331", &CustomerBalances::sdno331},     {"sdco331", &CustomerBalances::sdco331},
        {"sdno331ck", &CustomerBalances::sdno331ck}, {"sdco331ck", &CustomerBalances::sdco331ck},
    };
    ledger::FieldPositions field(khth);
    int positions[std::size(kFields)];
    for (size_t i = 0; i < std::size(kFields); ++i) positions[i] = field(kFields[i].name);
    // Checked once after all lookups and before the first row, so no position of a missing field
    // is used.
    if (Status missing = field.status(); !missing) return missing;
    for (khth.goTop(); !khth.eof(); khth.skip())
        for (size_t i = 0; i < std::size(kFields); ++i)
            sums.*(kFields[i].sum) += khth.getNumber(positions[i]);
    if (Status closed = khth.close(); !closed) return closed;
    return sums;
}

// sddk and sdck are not read, because computeBalanceSheet clears them first.
Result<std::vector<BalanceSheetLine>> readLines(table::Table& cdkt) {
    std::vector<BalanceSheetLine> lines;
    for (cdkt.goTop(); !cdkt.eof(); cdkt.skip()) {
        BalanceSheetLine line;
        line.maso = text::trimRight(cdkt.getString("maso"));
        line.ghichu = text::trimRight(cdkt.getString("ghichu"));
        line.tumaso = text::trimRight(cdkt.getString("tumaso"));
        line.denmaso = text::trimRight(cdkt.getString("denmaso"));
        line.tutk = text::trimRight(cdkt.getString("tutk"));
        line.dentk = text::trimRight(cdkt.getString("dentk"));
        lines.push_back(std::move(line));
    }
    // Field errors are gathered by the table and asked for once, after the rows; the lines are
    // dropped if there was one.
    if (Status read = cdkt.fieldStatus(); !read) return read;
    return lines;
}

// Pairs rows and lines by position alone, so the table must still be in the order in which
// readLines went through it.
Status writeFigures(table::Table& cdkt, const std::vector<BalanceSheetLine>& lines) {
    size_t i = 0;
    for (cdkt.goTop(); !cdkt.eof() && i < lines.size(); cdkt.skip(), ++i) {
        if (Status s = cdkt.replace("sddk", lines[i].sddk); !s) return s;
        if (Status s = cdkt.replace("sdck", lines[i].sdck); !s) return s;
    }
    return Status::ok();
}

}  // namespace

// Changes the caller's `trialBalance` too: the customer balances put into it remain there, so that
// it can be saved in agreement with the sheet.
Result<std::vector<BalanceSheetLine>> computeBalanceSheetOfRange(
    const StatementRun& run, std::vector<ledger::TrialBalanceRow>& trialBalance) {
    auto customers = readCustomerBalances(run);
    if (!customers) return customers.status();
    auto receivable = shell::readSettingText(run.dataFolder(), "tk_phaithu");
    if (!receivable) return receivable.status();
    auto payable = shell::readSettingText(run.dataFolder(), "tk_phaitra");
    if (!payable) return payable.status();
    // Must come before computeBalanceSheet, whose account ranges may include the two rows changed
    // here.
    putCustomerBalances(trialBalance, *receivable, *payable, *customers);

    auto opened =
        openTemplate(run.dataFolder(), data::balanceSheetLayout(), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& cdkt = **opened;
    auto lines = readLines(cdkt);
    if (!lines) return lines.status();
    {
        // The block ends the life of `progress` before the table is written.
        Progress progress = run.prompter().startProgress();
        computeBalanceSheet(*lines, trialBalance, *customers, progress);
    }
    if (Status written = writeFigures(cdkt, *lines); !written) return written;
    // A failure to close counts as a failure of the whole step, since the report opens this table
    // again.
    if (Status closed = cdkt.close(); !closed) return closed;
    return lines;
}

// Each step runs only if the one before it succeeded, and a failure goes to the user with its own
// lead text.
Status balanceSheet(StatementRun& run) {
    Prompter& prompter = run.prompter();
    const shell::Session& session = run.session();
    const auto failure = [&](std::string_view lead, const Status& status) {
        return shell::tellFailure(run.context, lead, status);
    };

    auto trialBalance = refillTrialBalance(run);
    if (!trialBalance)
        return failure("Không lập được bảng cân đối số phát sinh: ", trialBalance.status());
    // Only the status matters here: the computed lines are dropped, as the report takes them from
    // the table.
    if (auto lines = computeBalanceSheetOfRange(run, *trialBalance); !lines)
        return failure("Không lập được bảng cân đối kế toán: ", lines.status());
    // Saved only now, because the step above has put the customer balances into these rows.
    if (Status written = ledger::writeTrialBalance(run.dataFolder(), *trialBalance); !written)
        return failure("Không ghi được bảng cân đối số phát sinh: ", written);

    auto opened =
        openTemplate(run.dataFolder(), data::balanceSheetLayout(), table::OpenMode::ReadOnly);
    if (!opened) return failure("Không mở được bảng cân đối kế toán: ", opened.status());
    shell::ReportOutput output;
    // Only the layout depends on the kind; the figures are computed the same way for both.
    output.reportName = balanceSheetLayoutName(run.kind);
    output.parameters = statementParameters(run);
    output.exportFolder = shell::kReportExportFolder;
    output.exportName = kExportName;
    output.leads.close = "Không đóng được bảng cân đối kế toán: ";
    return shell::outputReport(prompter, session, run.reports, **opened, {}, output);
}

}  // namespace quvel::statements
