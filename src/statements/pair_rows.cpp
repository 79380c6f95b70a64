/*
 * Condenses posting lines into pair rows, the sums of a catalogued account against each counter
 * account, and stores them in the ledger work table. refillPairRows drives the work: it reads the
 * postings into memory, lets buildPairRows call pairRowsOf for each account marked with the code,
 * and writes the rows through ledgerRowValues. The same posting can stand in the rows of a parent
 * and of an account under it, which is why sumByAccountPrefix leaves out the lower rows when it
 * adds across accounts.
 */
#include "statements/pair_rows.h"

#include <map>
#include <tuple>

#include "data/account_code.h"
#include "data/book_tables.h"
#include "data/range_tables.h"
#include "data/statement_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/report_run.h"

namespace quvel::statements {

namespace {

using text::Decimal;

// A parent account 511 takes postings on 511 and on 5111; an account that is not a parent takes
// only its own number.
bool belongsTo(const StatementAccount& account, std::string_view number) {
    return account.parent ? data::liesUnder(number, account.sotk)
                          : data::isSameAccount(number, account.sotk);
}

struct PairSums {
    Decimal stno, stco;
};

}  // namespace

std::vector<PairRow> pairRowsOf(const StatementAccount& account,
                                const std::vector<PostingAmounts>& lines) {
    // Keyed by the trimmed debit account followed by the trimmed credit account (the order of
    // the rows), then by the pair itself, so that two pairs whose joined codes read alike stay
    // two rows.
    std::map<std::tuple<std::string, std::string, std::string>, PairSums> pairs;
    for (const PostingAmounts& line : lines) {
        if (!belongsTo(account, line.tkno) && !belongsTo(account, line.tkco)) continue;
        // Debit 111 with credit 331 and debit 1113 with credit 31 both join to 111331; the
        // separate codes in the key keep them apart.
        PairSums& sums = pairs[{line.tkno + line.tkco, line.tkno, line.tkco}];
        sums.stno += line.stno;
        sums.stco += line.stco;
    }
    std::vector<PairRow> rows;
    rows.reserve(pairs.size());
    for (const auto& [key, sums] : pairs) {
        const std::string& tkno = std::get<1>(key);
        const std::string& tkco = std::get<2>(key);
        // The sides are tested again from the key, since the sums do not record which side
        // matched. The answer depends on the two codes alone, so it holds for every line added
        // into the pair.
        const bool debitSide = belongsTo(account, tkno);
        const bool creditSide = belongsTo(account, tkco);
        PairRow row;
        row.sotk = account.sotk;
        row.tentk = account.tentk;
        // For account 511, a posting with debit 111 and credit 511 of 500 gives counter account
        // 111, stno 0 and stco 500. When both sides belong, as with debit 5111 and credit 5112
        // under parent 511, a single row carries both amounts and its counter account is the
        // credit one, 5112.
        row.tkdu = debitSide ? tkco : tkno;
        row.stno = debitSide ? sums.stno : Decimal();
        row.stco = creditSide ? sums.stco : Decimal();
        row.parentAccount = account.parent;
        rows.push_back(std::move(row));
    }
    return rows;
}

// The field positions are looked up once before the loop, and a negative one means the table lacks
// the field. The codes are trimmed here because pairRowsOf joins them as they stand.
Result<std::vector<PostingAmounts>> readPostingAmounts(table::Table& lines) {
    const int tkno = lines.fieldIndex("tkno");
    const int tkco = lines.fieldIndex("tkco");
    const int stno = lines.fieldIndex("stno");
    const int stco = lines.fieldIndex("stco");
    if (tkno < 0 || tkco < 0 || stno < 0 || stco < 0)
        return Status::error(lines.path().string() +
                             ": the posting lines lack one of tkno, tkco, stno, stco");
    std::vector<PostingAmounts> out;
    out.reserve(lines.count());
    for (lines.goTop(); !lines.eof(); lines.skip(1))
        out.push_back({text::trimmed(lines.raw(tkno)), text::trimmed(lines.raw(tkco)),
                       lines.getNumber(stno), lines.getNumber(stco)});
    return out;
}

Result<std::vector<PairRow>> buildPairRows(table::Table& catalog, std::string_view code,
                                           const std::vector<PostingAmounts>& lines,
                                           Progress& progress) {
    // Account order keeps all rows of one account next to each other, which sumByAccountPrefix
    // counts on when it collects parents.
    if (Status ordered = catalog.setOrder("sotk"); !ordered) return ordered;
    static const std::string message =
        text::vni("Chöông trình ñang laäp soå caùi toång hôïp taøi khoaûn: ");
    progress.setUpper(static_cast<long>(catalog.count()));
    std::vector<PairRow> rows;
    long position = 0;
    for (catalog.goTop(); !catalog.eof(); catalog.skip(1)) {
        StatementAccount account{text::trimmed(catalog.getString("sotk")),
                                 catalog.getString("tentk"),
                                 data::isParentKind(catalog.getString("maxl"))};
        // The step comes before the test of the mark, so skipped accounts move the progress too
        // and it ends at the catalog's record count.
        progress.step(++position, message + account.sotk);
        // Only the beginning of ghichu is compared, so blanks or further text after the code do
        // not keep an account out.
        if (!catalog.getString("ghichu").starts_with(code)) continue;
        std::vector<PairRow> own = pairRowsOf(account, lines);
        rows.insert(rows.end(), std::make_move_iterator(own.begin()),
                    std::make_move_iterator(own.end()));
    }
    if (!catalog.fieldStatus()) return catalog.fieldStatus();
    return rows;
}

// The amounts go to the table without decimals, but `rows` keeps its Decimal values, so sums taken
// from the pair rows do not use the shortened figures. The parent mark has no column here and
// lives only in memory.
std::vector<table::RowValues> ledgerRowValues(const std::vector<PairRow>& rows) {
    const std::vector<std::string> names = {"sotk", "tentk", "tkdu", "stno", "stco"};
    std::vector<table::RowValues> out;
    out.reserve(rows.size());
    for (const PairRow& row : rows)
        out.push_back(
            {names, {row.sotk, row.tentk, row.tkdu, row.stno.toFixed(0), row.stco.toFixed(0)}});
    return out;
}

// If parent 511 has a credit of 500 and 5111 under it has 200 of the same postings, prefix 511
// gives 500 and not 700. Without a parent row both would count, since an ordinary 511 holds only
// postings on its own number. An empty counterPrefix takes every counter account.
Decimal sumByAccountPrefix(const std::vector<PairRow>& rows, std::string_view accountPrefix,
                           std::string_view counterPrefix, PairSide side) {
    // The picked parent accounts: a row of an account strictly under one of them repeats
    // postings that the parent's rows hold already.
    std::vector<std::string_view> parents;
    // The parents are gathered in a pass of their own, whatever their counter accounts, before
    // anything is added. The views point into `rows`, which does not change during the call.
    for (const PairRow& row : rows)
        if (row.parentAccount && data::liesUnder(row.sotk, accountPrefix) &&
            (parents.empty() || parents.back() != row.sotk))
            parents.push_back(row.sotk);
    auto underAnother = [&parents](std::string_view account) {
        // The length test keeps a parent from ruling itself out, because 511 also begins with 511.
        for (std::string_view parent : parents)
            if (parent.size() < account.size() && data::liesUnder(account, parent)) return true;
        return false;
    };
    Decimal sum;
    for (const PairRow& row : rows) {
        if (!data::liesUnder(row.sotk, accountPrefix) || !data::liesUnder(row.tkdu, counterPrefix))
            continue;
        if (underAnother(row.sotk)) continue;
        sum += side == PairSide::Debit ? row.stno : row.stco;
    }
    return sum;
}

Result<std::vector<PairRow>> refillPairRows(const std::filesystem::path& dataFolder,
                                            std::string_view code, Prompter& prompter) {
    // The postings are held in memory because each picked account goes through all of them again;
    // their table is closed before the catalog is opened.
    std::vector<PostingAmounts> lines;
    {
        auto opened = table::openOrCreate(dataFolder, data::rangePostingLineLayout(),
                                          table::OpenMode::ReadOnly);
        if (!opened) return opened.status();
        auto read = readPostingAmounts(**opened);
        if (!read) return read.status();
        lines = std::move(*read);
        if (Status closed = (*opened)->close(); !closed) return closed;
    }
    std::vector<PairRow> rows;
    {
        auto catalog = table::openOrCreate(dataFolder, data::statementAccountLayout(),
                                           table::OpenMode::ReadOnly);
        if (!catalog) return catalog.status();
        Progress progress = prompter.startProgress();
        auto built = buildPairRows(**catalog, code, lines, progress);
        if (!built) return built.status();
        rows = std::move(*built);
        if (Status closed = (*catalog)->close(); !closed) return closed;
    }
    // The work table is opened only once all rows are built, so a failure while reading the
    // postings or the catalog leaves its former contents alone.
    auto work =
        table::openOrCreate(dataFolder, data::ledgerRowsLayout(), table::OpenMode::ReadWrite);
    if (!work) return work.status();
    if (Status filled = shell::refillWorkTable(**work, ledgerRowValues(rows)); !filled)
        return filled;
    if (Status closed = (*work)->close(); !closed) return closed;
    return rows;
}

}  // namespace quvel::statements
