/*
 * Checks the posting lines of a range against its chart of accounts and reports what it finds. The
 * chart is read once into a map, each line is tested against it, and one result row is made per
 * fault. The findings of the gathering step are added behind with continued numbers, and the whole
 * list is written to the result table, which is previewed when it has rows. Faults are data in the
 * result; a failed Status means that a table could not be read, written or shown.
 */
#include "ledger/posting_check.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "data/range_tables.h"
#include "data/trial_balance_tables.h"
#include "ledger/balance_month.h"
#include "ledger/field_positions.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/report_run.h"

namespace quvel::ledger {

namespace {

namespace fs = std::filesystem;
using Kind = ConsolidationFinding::Kind;

// Converted on the first call and kept, since the text is used again for every line while the
// progress is open.
const std::string& progressText() {
    static const std::string text = text::vni("Chöông trình ñang kieåm tra buùt toaùn laàn 1: ");
    return text;
}

// Our own texts, written as Unicode and stored as VNI.
std::string vniOf(std::string_view utf8) {
    auto bytes = text::encode(text::Code::Vni, utf8);
    // If the text cannot be encoded, its UTF-8 bytes are used as they are, so a finding keeps some
    // text.
    return bytes ? *bytes : std::string(utf8);
}

std::string findingText(const ConsolidationFinding& finding) {
    // Used only by the two kinds that speak of a later month; the others name the first month in
    // their own words.
    const std::string month = data::monthText(finding.month) + "/" + data::yearText(finding.month);
    switch (finding.kind) {
        case Kind::DuplicateAccount:
            return vniOf("Số tài khoản trùng ở tháng đầu: bỏ dòng này");
        case Kind::DuplicateCustomer:
            return vniOf("Mã khách hàng trùng ở tháng đầu: bỏ dòng này");
        case Kind::BlankAccount:
            return vniOf("Dòng tài khoản không có số: bỏ dòng này");
        case Kind::BlankCustomer:
            return vniOf("Dòng khách hàng không có mã: bỏ dòng này");
        case Kind::LaterAccount:
            return vniOf("Tài khoản mới từ tháng " + month + ": số dư đầu bằng 0");
        case Kind::LaterCustomer:
            return vniOf("Khách hàng mới từ tháng " + month + ": số dư đầu bằng 0");
    }
    // Reached only by a value outside the kinds above; the switch has no default.
    return {};
}

// Tells whether a finding's code is an account number, which decides if it may stand in the
// account column of the result.
bool isAccountFinding(Kind kind) {
    return kind == Kind::DuplicateAccount || kind == Kind::BlankAccount ||
           kind == Kind::LaterAccount;
}

// The chart's accounts by number (trailing blanks off), each with whether it is a parent; the
// first row of a number that stands twice decides.
Result<std::unordered_map<std::string, bool>> chartKinds(table::Table& chart) {
    FieldPositions field(chart);
    const int sotk = field("sotk"), maxl = field("maxl");
    // The positions are looked up first and checked together here, before the first raw() uses
    // them.
    if (Status missing = field.status(); !missing) return missing;
    std::unordered_map<std::string, bool> kinds;
    // emplace ignores a number already in the map, so the chart's current order decides which row
    // of a repeated number counts.
    for (chart.goTop(); !chart.eof(); chart.skip())
        kinds.emplace(text::trimRight(chart.raw(sotk)), isParentKind(chart.raw(maxl)));
    return kinds;
}

Result<std::unique_ptr<table::Table>> openWork(const fs::path& dataFolder,
                                               const table::RecordLayout& layout,
                                               table::OpenMode mode) {
    // A work table that is not there yet is created, so a first run has something to open.
    return table::openOrCreate(dataFolder, layout, mode);
}

}  // namespace

const std::string& postingFaultText(PostingFault fault) {
    // Indexed by the numeric value of PostingFault, so the texts must stand in the order of its
    // enumerators, and a new fault needs its text here.
    static const std::array<std::string, 6> texts = {
        text::vni("Taøi khoaûn NÔÏ khoâng toàn taïi"),
        text::vni("Taøi khoaûn NÔÏ phaûi laø tk Con!"),
        text::vni("Taøi khoaûn COÙ khoâng toàn taïi"),
        text::vni("Taøi khoaûn COÙ phaûi laø tk Con!"),
        text::vni("Soá tieàn taøi khoaûn NÔÏ, COÙ khoâng caân baèng"),
        text::vni("Taøi khoaûn NÔÏ truøng vôùi Taøi khoaûn COÙ"),
    };
    return texts[static_cast<size_t>(fault)];
}

Result<std::vector<CheckResultRow>> checkPostingLines(table::Table& lines, table::Table& chart,
                                                      Progress& progress) {
    // The map saves a search in the chart for each of the two accounts of a line.
    auto kinds = chartKinds(chart);
    if (!kinds) return kinds.status();
    FieldPositions field(lines);
    const int loaict = field("loaict"), soct = field("soct"), ngayct = field("ngayct"),
              diengiai = field("diengiai"), tkno = field("tkno"), tkco = field("tkco"),
              stno = field("stno"), stco = field("stco");
    if (Status missing = field.status(); !missing) return missing;

    // The kind's test of one side: missing, a parent, or a leaf (nothing to say).
    const auto judge = [&](std::string_view account, PostingFault missing,
                           PostingFault parent) -> std::optional<PostingFault> {
        const std::string number = text::trimRight(account);
        // A blank account counts as missing, even if the chart has a row with a blank number.
        if (text::trimmed(number).empty()) return missing;
        const auto found = kinds->find(number);
        if (found == kinds->end()) return missing;
        if (found->second) return parent;
        return std::nullopt;
    };

    // The total is the table's record count, and `position` counts the rows visited.
    progress.setUpper(static_cast<long>(lines.count()));
    std::vector<CheckResultRow> rows;
    long position = 0;
    for (lines.goTop(); !lines.eof(); lines.skip()) {
        ++position;
        // The message is put together only while the progress is open, which spares the work on
        // long tables.
        if (progress.isOpen())
            progress.step(position, progressText() + text::trimRight(lines.raw(loaict)) + " " +
                                        std::string(lines.raw(soct)));
        // The slots fix the order of a line's faults: debit account, credit account, balance, same
        // account. A line with both accounts blank and amounts 100 and 90 fills all four and gives
        // four rows.
        std::optional<PostingFault> faults[4];
        faults[0] = judge(lines.raw(tkno), PostingFault::DebitMissing, PostingFault::DebitParent);
        faults[1] = judge(lines.raw(tkco), PostingFault::CreditMissing, PostingFault::CreditParent);
        const text::Decimal debit = lines.getNumber(stno), credit = lines.getNumber(stco);
        if (debit != credit) faults[2] = PostingFault::Unbalanced;
        // Independent of the tests above: two equal accounts are reported even when that account
        // is missing or a parent.
        if (lines.raw(tkno) == lines.raw(tkco)) faults[3] = PostingFault::SameAccounts;
        for (const auto& fault : faults) {
            if (!fault) continue;
            CheckResultRow row;
            // Counts result rows, not lines: a second line with two faults after a first with one
            // gets the numbers 2 and 3.
            row.stt = static_cast<long>(rows.size()) + 1;
            row.mact = text::trimRight(lines.raw(loaict));
            row.soct = text::trimRight(lines.raw(soct));
            // A stored date that cannot be read becomes the default Date, and the row is still
            // reported.
            row.ngayct = Date::fromStored(lines.raw(ngayct)).value_or(Date());
            row.noidung = text::trimRight(lines.raw(diengiai));
            row.tkno = text::trimRight(lines.raw(tkno));
            row.tkco = text::trimRight(lines.raw(tkco));
            row.stno = debit;
            row.stco = credit;
            // The only field that differs, besides stt, between the rows of one line.
            row.ketqua = postingFaultText(*fault);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<CheckResultRow> gatheringFindingRows(const std::vector<ConsolidationFinding>& findings,
                                                 long firstNumber) {
    std::vector<CheckResultRow> rows;
    for (const ConsolidationFinding& finding : findings) {
        CheckResultRow row;
        // firstNumber is the function's own copy, so counting it up does not reach the caller.
        row.stt = firstNumber++;
        row.noidung = finding.code.empty() ? finding.name : finding.code + " " + finding.name;
        // A customer code is left out of the account column; it is seen only in noidung.
        if (isAccountFinding(finding.kind)) row.tkno = finding.code;
        row.stno = finding.debit;
        row.stco = finding.credit;
        row.ketqua = findingText(finding);
        rows.push_back(std::move(row));
    }
    return rows;
}

Result<std::vector<CheckResultRow>> rangePostingCheck(
    const shell::Session& session, Prompter& prompter, report::ReportService& reports,
    const std::vector<ConsolidationFinding>& findings) {
    std::vector<CheckResultRow> rows;
    {
        // The two source tables and the progress live in this inner block and are released at its
        // end, before the result table is opened for writing.
        auto lines =
            openWork(session.ddata1, data::rangePostingLineLayout(), table::OpenMode::ReadOnly);
        if (!lines) return lines.status();
        auto chart =
            openWork(session.ddata1, data::rangeAccountLayout(), table::OpenMode::ReadOnly);
        if (!chart) return chart.status();
        // Sets the order in which chartKinds reads the chart.
        if (Status ordered = (*chart)->setOrder("sotk"); !ordered) return ordered;
        Progress progress = prompter.startProgress();
        auto checked = checkPostingLines(**lines, **chart, progress);
        if (!checked) return checked.status();
        rows = std::move(*checked);
    }
    // Numbering goes on where the lines stopped: after 7 rows the first finding is number 8.
    std::vector<CheckResultRow> more =
        gatheringFindingRows(findings, static_cast<long>(rows.size()) + 1);
    rows.insert(rows.end(), more.begin(), more.end());

    // Opened only after the check has succeeded, so a failed check leaves the result table as it
    // was.
    auto work = openWork(session.ddata1, data::checkResultLayout(), table::OpenMode::ReadWrite);
    if (!work) return work.status();
    std::vector<table::RowValues> values;
    values.reserve(rows.size());
    for (const CheckResultRow& row : rows) values.push_back(checkResultValues(row));
    // Runs with an empty list as well, so that a run with no faults does not leave the previous
    // run's rows in place.
    if (Status filled = shell::refillWorkTable(**work, values); !filled) return filled;
    // Without rows nothing is shown, and the caller learns it from the empty result.
    if (!rows.empty()) {
        report::ShowOptions options;
        options.mode = report::ShowMode::PreviewOnly;
        options.parameters = shell::companyParameters(session);
        if (Status shown =
                shell::showWorkTable(reports, session.drepo, "kqkt_tkcon", **work, options);
            !shown)
            return shown;
    }
    // Closed by hand so that a failure in closing is returned instead of being lost when the
    // pointer goes away.
    if (Status closed = (*work)->close(); !closed) return closed;
    return rows;
}

}  // namespace quvel::ledger
