/*
 * Five passes over one month, each taking its tables from a shared CheckMonth and its dialogs from
 * a Prompter. Two walk the posting lines and gather rows in the same result table before
 * previewing it, one fills the cash work tables from a ledger block, and two, the restamp and the
 * chart check, may write. Those two first work out in memory what differs, ask before deleting,
 * get a copy through forRepair, back it up when rows are to go, and then edit by record number
 * with a checkpoint after each change. A failed Status ends a pass at once; a finding does not.
 */
#include "closing/entry_checks.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "closing/voucher_consistency_checks.h"
#include "data/account_code.h"
#include "ledger/balance_month.h"
#include "ledger/cash_book.h"
#include "ledger/check_result_row.h"
#include "ledger/field_positions.h"
#include "ledger/ledger_row.h"
#include "ledger/line_stamp.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"

namespace quvel::closing {

namespace {

namespace fs = std::filesystem;
using data::VoucherKind;
using data::VoucherKindInfo;
using ledger::FieldPositions;
using text::Decimal;

constexpr std::string_view kBackupFolder = "BAK";
constexpr std::string_view kBackupPrefix = "KIEMTRA_";

// A note that waits for a key or a click, so that it is read before the next pass's previews.
constexpr int kNoteMode = 301;

// The restamp's order of kinds.
constexpr std::array<VoucherKind, 7> kRestampKinds = {
    VoucherKind::PT, VoucherKind::PC, VoucherKind::BT, VoucherKind::MT,
    VoucherKind::BC, VoucherKind::BN, VoucherKind::PK};

// Our own texts, written as Unicode and stored as VNI.
std::string vniOf(std::string_view utf8) {
    // A text that cannot be encoded comes back as its UTF-8 bytes, so the question or note still
    // has words in it.
    auto bytes = text::encode(text::Code::Vni, utf8);
    return bytes ? *bytes : std::string(utf8);
}

// The label shown beside the progress count: the kind trimmed, the number with its stored blanks.
// A loaict of "PT" and a soct of "0012" give "PT 0012".
std::string lineKey(const table::Table& lines, int loaict, int soct) {
    return text::trimmed(lines.raw(loaict)) + " " + std::string(lines.raw(soct));
}

// The backup folder as the data folder holds it, in whatever case; "BAK" when there is none.
fs::path backupFolder(const fs::path& dataFolder) {
    // With the error code, a data folder that cannot be opened gives an empty walk instead of an
    // exception, and the default name below is used.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dataFolder, error))
        if (strcasecmp(entry.path().filename().c_str(), kBackupFolder.data()) == 0)
            return entry.path();
    return dataFolder / kBackupFolder;
}

// Callers run this before their first deletion. A failure here must stop them, since the rows
// about to go would otherwise have no copy.
Status backUp(const fs::path& dataFolder, const table::Table& table) {
    const fs::path target = checkBackupFile(dataFolder, table.path());
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // create_directories reports no error when the folder already exists, so the result is judged
    // by the error code and by a directory really being there, not by the returned bool.
    if (error || !fs::is_directory(target.parent_path()))
        return Status::error(target.parent_path().string() + ": cannot make the backup folder" +
                             (error ? ": " + error.message() : std::string()));
    return table::copyTableFile(table.path(), target);
}

// ---- the restamp

// A posting line's stamp as stored bytes.
struct Stamp {
    // Kept as raw bytes with their blanks: the defaulted comparison is exact, so a stamp that
    // differs in padding alone counts as changed.
    std::string loaict, soct, sapxep, ngayct;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};

// One posting line as the restamp sees it: its numbers, its stamp as stored and as the walk
// leaves it, and the last kind that stamped it.
struct StampedLine {
    uint32_t recno = 0;
    std::array<std::string, 7> numbers;  // by VoucherKind
    Stamp stored, now;
    const VoucherKindInfo* kind = nullptr;
    Date date;
    // Set when a filled number finds no header in its own kind, and not cleared again if another
    // kind of the same line does find one.
    bool headerless = false;
};

// Pads on the right and does not cut: "A" at width 2 becomes "A ", while text already at or past
// the width comes back whole.
std::string padded(std::string_view text, size_t width) {
    std::string result(text);
    if (result.size() < width) result.append(width - result.size(), ' ');
    return result;
}

}  // namespace

const std::string& standardEntryFindingText() {
    static const std::string text = text::vni("Buùt toaùn chöa coù trong danh muïc! ");
    return text;
}

const std::string& debtCustomerFindingText() {
    static const std::string text = text::vni("Chöùng töø coâng nôï chöa coù maõ khaùch haøng!");
    return text;
}

// The fixed text is VNI already and the account number is stored bytes, so the two are joined
// without another encoding.
std::string missingKindMessage(std::string_view storedSotk) {
    return text::vni("Taøi khoaûn chöa coù maõ xöû lyù meï, hoaëc con: ") + std::string(storedSotk);
}

std::string noCashAccountNote() {
    return vniOf("Thông số chung chưa có tài khoản tiền mặt: không lập sổ quỹ để kiểm tra");
}

std::string unknownCashAccountNote(std::string_view cashAccount) {
    return vniOf("Tài khoản tiền mặt " + text::trimmed(cashAccount) +
                 " không có trong danh mục tài khoản: không lập sổ quỹ để kiểm tra");
}

std::string deleteHeaderlessLinesQuestion(size_t lines) {
    return vniOf("Có " + std::to_string(lines) +
                 " dòng chi tiết không có chứng từ tổng hợp. Xóa các dòng này? (bảng chi tiết "
                 "được sao vào BAK trước khi xóa)");
}

// Foreign-currency openings count too, so a row with zero in both local amounts can still hold a
// balance.
bool BlankChartRow::holdsBalance() const {
    return !sdno.isZero() || !sdco.isZero() || !sdnont.isZero() || !sdcont.isZero();
}

std::string deleteBlankChartRowsQuestion(const std::vector<BlankChartRow>& rows) {
    // The sentence is built in Unicode and encoded once at the end. That is why the stored name is
    // decoded from VNI before it is put in.
    std::string shown =
        "Danh mục tài khoản có " + std::to_string(rows.size()) + " dòng không có số tài khoản.";
    for (const BlankChartRow& row : rows) {
        // The opening count covers all the blank rows, but only those with a balance are named.
        // With three rows, of which record 12 alone has a debit of 500, the text says 3 and then
        // describes row 12.
        if (!row.holdsBalance()) continue;
        shown += " Dòng " + std::to_string(row.recno) + " \"" +
                 text::decode(text::Code::Vni, text::trimRight(row.tentk)) +
                 "\" có số dư đầu: nợ " + text::formatNumber(row.sdno, 0) + ", có " +
                 text::formatNumber(row.sdco, 0);
        if (!row.sdnont.isZero() || !row.sdcont.isZero())
            shown += ", nợ ngoại tệ " + text::formatNumber(row.sdnont, 2) + ", có ngoại tệ " +
                     text::formatNumber(row.sdcont, 2);
        shown += ".";
    }
    shown += " Xóa các dòng này? (bảng tài khoản được sao vào BAK trước khi xóa)";
    return vniOf(shown);
}

// The name depends on the table's file name alone, so repeated checks of one month aim at the same
// backup file.
fs::path checkBackupFile(const fs::path& dataFolder, const fs::path& tableFile) {
    return table::resolveTableFile(backupFolder(dataFolder),
                                   std::string(kBackupPrefix) + tableFile.filename().string());
}

Status checkStandardEntries(CheckMonth& month, Prompter& prompter) {
    // The catalog's credit accounts by debit account, blanks around each off.
    std::unordered_map<std::string, std::vector<std::string>> catalog;
    {
        table::Table& entries = month.standardEntries();
        FieldPositions field(entries);
        const int tkno = field("tkno"), tkco = field("tkco");
        if (Status missing = field.status(); !missing) return missing;
        // One debit account may stand on several catalog rows, so its credit accounts are
        // collected in a list instead of replacing one another.
        for (entries.goTop(); !entries.eof(); entries.skip())
            catalog[text::trimmed(entries.raw(tkno))].push_back(text::trimmed(entries.raw(tkco)));
    }
    const auto covered = [&](const std::string& tkno, const std::string& tkco) {
        const auto found = catalog.find(tkno);
        if (found == catalog.end()) return false;
        return std::any_of(
            found->second.begin(), found->second.end(),
            [&](const std::string& credit) { return data::liesUnder(credit, tkco); });
    };

    table::Table& lines = month.ctct();
    FieldPositions field(lines);
    const int loaict = field("loaict"), soct = field("soct"), ngayct = field("ngayct"),
              diengiai = field("diengiai"), tkno = field("tkno"), tkco = field("tkco"),
              stno = field("stno"), stco = field("stco");
    if (Status missing = field.status(); !missing) return missing;
    static const std::string message =
        text::vni("Chöông trình ñang kieåm tra buùt toaùn coù trong danh muïc?: ");
    Findings& found = month.findings(ResultTable::Kqkt);
    long count = 0, position = 0;
    {
        // The inner block ends the progress display before the preview opens.
        Progress progress = prompter.startProgress(static_cast<long>(lines.count()));
        for (lines.goTop(); !lines.eof(); lines.skip()) {
            progress.step(++position, message + lineKey(lines, loaict, soct));
            if (covered(text::trimmed(lines.raw(tkno)), text::trimmed(lines.raw(tkco)))) continue;
            ledger::CheckResultRow row;
            row.stt = ++count;
            row.mact = text::trimRight(lines.raw(loaict));
            row.soct = text::trimRight(lines.raw(soct));
            // A stored date that cannot be read becomes an empty Date, so the finding is still
            // listed.
            row.ngayct = Date::fromStored(lines.raw(ngayct)).value_or(Date());
            row.noidung = text::trimRight(lines.raw(diengiai));
            row.tkno = text::trimRight(lines.raw(tkno));
            row.tkco = text::trimRight(lines.raw(tkco));
            row.stno = lines.getNumber(stno);
            row.stco = lines.getNumber(stco);
            row.ketqua = standardEntryFindingText();
            found.add(row);
        }
    }
    return month.showFindings(ResultTable::Kqkt, "kqkt_buttoandm");
}

Status checkCashBalance(CheckMonth& month, Prompter& prompter) {
    // Both work tables are emptied before anything can return early; otherwise a blank or unknown
    // cash account would leave the rows of an earlier book in them.
    if (Status emptied = ledger::refillRows(month.ledgerWork(), std::vector<ledger::LedgerRow>{});
        !emptied)
        return emptied;
    if (Status emptied = ledger::refillRows(month.cashBook(), std::vector<ledger::CashBookRow>{});
        !emptied)
        return emptied;
    const std::string cash = text::trimmed(month.settings().tk_thuchi);
    if (cash.empty()) {
        prompter.ThongBao1(noCashAccountNote(), kNoteMode);
        return Status::ok();
    }
    // The book's month is read by folder and period, not through the tables that month holds open.
    auto period = ledger::readBookMonth(month.session().ddata1, month.period());
    if (!period) return period.status();
    const auto account = ledger::cashBookAccount(*period, cash);
    if (!account) {
        prompter.ThongBao1(unknownCashAccountNote(cash), kNoteMode);
        return Status::ok();
    }
    const std::vector<ledger::LedgerRow> block = ledger::cashBookLedgerRows(
        *period, *account, ledger::CashBookKind::Cash, ledger::BookCurrency::Local);
    if (Status filled = ledger::refillRows(month.ledgerWork(), block); !filled) return filled;
    std::vector<ledger::CashBookRow> rows;
    // An account without ledger rows skips the booking; rows stays empty and the cash book is
    // refilled with nothing.
    if (!block.empty()) {
        Progress progress = prompter.startProgress();
        rows = ledger::cashBookRows(block, ledger::CashBookKind::Cash, "", progress);
    }
    // This has to follow the booking, since the running balance needs the whole block. Balances of
    // 500, 0, -200 and 300 leave the rows with 0 and -200. The ledger work table keeps the full
    // block.
    std::erase_if(rows, [](const ledger::CashBookRow& row) { return row.tonlk > Decimal(); });
    if (Status filled = ledger::refillRows(month.cashBook(), rows); !filled) return filled;
    return month.showTable(month.cashBook(), "soquy");
}

// Works in three steps: read all lines into memory, work out each line's new stamp kind by kind,
// then write the differences. No line is written until all kinds are done, so a missing header
// field stops the pass with nothing changed.
Status restampLines(CheckMonth& month, Prompter& prompter) {
    table::Table& ctct = month.ctct();
    FieldPositions field(ctct);
    std::array<int, 7> number{};
    // Field positions are stored by the enum's value, the same index used for a line's numbers
    // below, so the kinds' values must stay within 0 to 6.
    for (const VoucherKindInfo& kind : data::voucherKinds())
        number[static_cast<size_t>(kind.kind)] = field(kind.numberField);
    const int loaict = field("loaict"), soct = field("soct"), sapxep = field("sapxep"),
              ngayct = field("ngayct");
    if (Status missing = field.status(); !missing) return missing;
    std::vector<StampedLine> lines;
    lines.reserve(ctct.count());
    for (ctct.goTop(); !ctct.eof(); ctct.skip()) {
        StampedLine line;
        line.recno = ctct.recno();
        for (size_t k = 0; k < number.size(); ++k) line.numbers[k] = ctct.raw(number[k]);
        line.stored = {std::string(ctct.raw(loaict)), std::string(ctct.raw(soct)),
                       std::string(ctct.raw(sapxep)), std::string(ctct.raw(ngayct))};
        // The new stamp starts as the stored one, so a line that no kind claims compares equal and
        // is left alone.
        line.now = line.stored;
        lines.push_back(std::move(line));
    }

    table::Table& ct = month.ct();
    size_t headerless = 0;
    // The order matters for a line with several filled numbers: each kind that finds a header
    // overwrites the stamp. With PT and PC both matched, the line ends as PC, which comes later.
    for (VoucherKind which : kRestampKinds) {
        const VoucherKindInfo& kind = data::kindInfo(which);
        const size_t k = static_cast<size_t>(which);
        // The date of the first header of each number of the kind.
        std::unordered_map<std::string, Date> headers;
        {
            FieldPositions headerField(ct);
            const int headerNumber = headerField(kind.numberField), ngay = headerField("ngay");
            if (Status missing = headerField.status(); !missing) return missing;
            for (ct.goTop(); !ct.eof(); ct.skip()) {
                const std::string_view stored = ct.raw(headerNumber);
                if (isFilledNumber(stored))
                    headers.emplace(std::string(stored),
                                    Date::fromStored(ct.raw(ngay)).value_or(Date()));
            }
        }
        std::vector<size_t> walk;
        for (size_t i = 0; i < lines.size(); ++i)
            if (isFilledNumber(lines[i].numbers[k])) walk.push_back(i);
        // Sorting by number orders the progress messages only; each line's stamp depends on its
        // own number and the header map.
        std::stable_sort(walk.begin(), walk.end(), [&](size_t a, size_t b) {
            return lines[a].numbers[k] < lines[b].numbers[k];
        });
        const std::string message = text::vni("Chöông trình ñang kieåm tra phieáu ") +
                                    std::string(checkKindWord(kind)) + ": ";
        Progress progress = prompter.startProgress(static_cast<long>(walk.size()));
        long position = 0;
        for (size_t i : walk) {
            StampedLine& line = lines[i];
            progress.step(++position,
                          message + text::trimmed(line.now.loaict) + " " + line.now.soct);
            const auto header = headers.find(line.numbers[k]);
            // The count goes up once per line, even when several kinds lack a header, so the
            // question gives the number of lines and not of misses.
            if (header == headers.end()) {
                if (!line.headerless) ++headerless;
                line.headerless = true;
                continue;
            }
            line.kind = &kind;
            line.date = header->second;
            // Codes are padded to two characters so that they can equal the stored bytes; without
            // this an unchanged line could look changed and be rewritten.
            line.now = {padded(kind.lineCode, 2), line.numbers[k], padded(kind.sortCode, 2),
                        header->second.toStored()};
        }
    }

    // The question is put only when there is something to delete. After a refusal the headerless
    // lines stay, and any that another kind has stamped are still rewritten.
    const bool deleting =
        headerless > 0 && prompter.confirm(deleteHeaderlessLinesQuestion(headerless));
    const auto restamped = [](const StampedLine& line) {
        return line.kind && line.now != line.stored;
    };
    // Returning before forRepair keeps a month with nothing to change free of a working copy.
    if (!deleting && std::none_of(lines.begin(), lines.end(), restamped)) return Status::ok();
    auto repaired = month.forRepair(ctct);
    if (!repaired) return repaired.status();
    table::Table& copy = **repaired;
    if (deleting)
        if (Status saved = backUp(month.session().ddata1, copy); !saved) return saved;
    for (const StampedLine& line : lines) {
        // Deletion goes first: a line marked headerless by one kind is deleted even if another
        // kind gave it a stamp.
        const bool deleted = deleting && line.headerless;
        if ((!deleted && !restamped(line)) || !copy.go(line.recno)) continue;
        Status written = deleted ? copy.deleteCurrent()
                                 : ledger::stampLine(copy, *line.kind, line.now.soct, line.date);
        if (written) written = month.checkpoint();
        if (!written) return written;
    }
    return Status::ok();
}

Status checkDebtCustomers(CheckMonth& month, Prompter& prompter) {
    const std::string receivable = text::trimmed(month.settings().tk_phaithu);
    const std::string payable = text::trimmed(month.settings().tk_phaitra);
    table::Table& lines = month.ctct();
    FieldPositions field(lines);
    const int loaict = field("loaict"), soct = field("soct"), ngayct = field("ngayct"),
              diengiai = field("diengiai"), tkno = field("tkno"), tkco = field("tkco"),
              stno = field("stno"), stco = field("stco"), makh = field("makh");
    if (Status missing = field.status(); !missing) return missing;
    const auto onDebt = [&](std::string_view account) {
        const std::string number = text::trimmed(account);
        return data::liesUnder(number, receivable) || data::liesUnder(number, payable);
    };
    static const std::string message =
        text::vni("Chöông trình ñang kieåm tra caùc  chöùng töø coâng nôï: ");
    Findings& found = month.findings(ResultTable::Kqkt);
    long position = 0;
    {
        Progress progress = prompter.startProgress(static_cast<long>(lines.count()));
        for (lines.goTop(); !lines.eof(); lines.skip()) {
            progress.step(++position, message + lineKey(lines, loaict, soct));
            if (!text::trimmed(lines.raw(makh)).empty()) continue;
            ledger::CheckResultRow row;
            row.mact = text::trimRight(lines.raw(loaict));
            row.soct = text::trimRight(lines.raw(soct));
            row.ngayct = Date::fromStored(lines.raw(ngayct)).value_or(Date());
            row.noidung = text::trimRight(lines.raw(diengiai));
            row.tkno = text::trimRight(lines.raw(tkno));
            row.tkco = text::trimRight(lines.raw(tkco));
            row.stno = lines.getNumber(stno);
            row.stco = lines.getNumber(stco);
            row.ketqua = debtCustomerFindingText();
            if (onDebt(lines.raw(tkno))) found.add(row);
            if (onDebt(lines.raw(tkco))) found.add(row);
        }
    }
    return month.showFindings(ResultTable::Kqkt, "kqkt_makh_cn", CheckMonth::AfterShow::Keep);
}

Status checkChart(CheckMonth& month, Prompter& prompter) {
    table::Table& tk = month.tk();
    FieldPositions field(tk);
    const int sotk = field("sotk"), tentk = field("tentk"), maxl = field("maxl"),
              sdno = field("sdno"), sdco = field("sdco"), sdnont = field("sdnont"),
              sdcont = field("sdcont");
    if (Status missing = field.status(); !missing) return missing;
    std::vector<BlankChartRow> blank;
    for (tk.goTop(); !tk.eof(); tk.skip()) {
        if (!text::trimmed(tk.raw(sotk)).empty()) continue;
        blank.push_back({tk.recno(), std::string(tk.raw(tentk)), tk.getNumber(sdno),
                         tk.getNumber(sdco), tk.getNumber(sdnont), tk.getNumber(sdcont)});
    }
    // The staged copy is requested only after a yes; on a refusal the blank rows stay and the kind
    // check below still goes over them.
    if (!blank.empty() && prompter.confirm(deleteBlankChartRowsQuestion(blank))) {
        auto repaired = month.forRepair(tk);
        if (!repaired) return repaired.status();
        table::Table& copy = **repaired;
        if (Status saved = backUp(month.session().ddata1, copy); !saved) return saved;
        // All rows are marked before the pack, because packing renumbers records and the record
        // numbers gathered above would then point at other rows.
        for (const BlankChartRow& row : blank) {
            if (!copy.go(row.recno)) continue;
            Status deleted = copy.deleteCurrent();
            if (deleted) deleted = month.checkpoint();
            if (!deleted) return deleted;
        }
        Status packed = copy.pack();
        if (packed) packed = month.checkpoint();
        if (!packed) return packed;
    }

    // The chart as it now stands: the staged copy after a deletion (same fields, same places).
    table::Table& chart = month.tk();
    static const std::string message =
        text::vni("Chöông trình ñang kieåm tra danh muïc taøi khoaûn?: ");
    Progress progress = prompter.startProgress(static_cast<long>(chart.count()));
    long position = 0;
    for (chart.goTop(); !chart.eof(); chart.skip()) {
        progress.step(++position, message + text::trimmed(chart.raw(sotk)));
        // The number is padded to 8 characters for the message. Blank-numbered rows kept after a
        // refusal are tested here too.
        if (text::trimmed(chart.raw(maxl)).empty())
            prompter.ThongBao(missingKindMessage(padded(chart.raw(sotk), 8)));
    }
    return Status::ok();
}

}  // namespace quvel::closing
