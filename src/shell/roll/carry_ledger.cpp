/*
 * Computes the next month's openings from this month's openings and posting lines. sumPostings
 * reads the lines once and fills three maps, by account and by customer for the receivable and
 * payable accounts. carryPass then runs twice, each time steered by a PassShape naming the table,
 * key and fields, with a callback that fetches the movements of a key from those maps. Within a
 * pass the target's openings are zeroed first, then source rows are netted and written, and only
 * then are parents rolled up. The first error ends the carry, so a failed accounts pass keeps the
 * customers pass from starting.
 */
#include "shell/roll/carry_ledger.h"

#include <array>
#include <unordered_map>

#include "data/account_table.h"
#include "data/customer_tables.h"
#include "data/voucher_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/parent_rollup.h"

namespace quvel::shell {

using text::Decimal;

namespace {

// Movements of one key: local debits and credits, then their foreign-currency twins.
struct Movements {
    Decimal debit, credit, debitForeign, creditForeign;
};

// The keys are trimmed by keyOf, so lookups must use trimmed keys as well.
struct MonthMovements {
    std::unordered_map<std::string, Movements> byAccount;
    std::unordered_map<std::string, Movements> receivableByCustomer;
    std::unordered_map<std::string, Movements> payableByCustomer;
};

Result<MonthMovements> sumPostings(const CarryMonths& months, const LedgerAccounts& accounts) {
    auto lines = openSourceTable(months, data::postingLineLayout());
    if (!lines) return lines.status();
    table::Table& ctct = **lines;
    auto f = fieldIndexes(ctct, {"tkno", "tkco", "stno", "stco", "stnont", "stcont", "makh"});
    if (!f) return f.status();
    const auto [tkno, tkco, stno, stco, stnont, stcont, makh] =
        std::array<int, 7>{(*f)[0], (*f)[1], (*f)[2], (*f)[3], (*f)[4], (*f)[5], (*f)[6]};
    // The settings come as stored, possibly padded, while the lines' accounts are trimmed by
    // keyOf; without this trim a padded setting would match no line.
    const std::string receivable = text::trimRight(accounts.receivable);
    const std::string payable = text::trimRight(accounts.payable);

    MonthMovements sums;
    (void)ctct.setOrder("");  // the physical order is always there
    for (ctct.goTop(); !ctct.eof(); ctct.skip()) {
        const std::string debitAccount = keyOf(ctct, tkno);
        const std::string creditAccount = keyOf(ctct, tkco);
        const Decimal debit = ctct.getNumber(stno), credit = ctct.getNumber(stco);
        const Decimal debitForeign = ctct.getNumber(stnont), creditForeign = ctct.getNumber(stcont);
        // Both sides of a line are booked, each under its own account. A line of 100 with debit
        // account X and the receivable account on credit, for customer C, adds 100 to X's debit,
        // to the receivable account's credit and to C's credit in receivableByCustomer.
        Movements& onDebit = sums.byAccount[debitAccount];
        onDebit.debit += debit;
        onDebit.debitForeign += debitForeign;
        Movements& onCredit = sums.byAccount[creditAccount];
        onCredit.credit += credit;
        onCredit.creditForeign += creditForeign;

        const std::string customer = keyOf(ctct, makh);
        // The two books are tested independently, and so are the two sides. A line with the same
        // account on both sides adds to both the debit and the credit, and if both settings name
        // one account, its lines enter both books.
        for (auto [account, book] : {std::pair{&receivable, &sums.receivableByCustomer},
                                     std::pair{&payable, &sums.payableByCustomer}}) {
            if (debitAccount == *account) {
                Movements& m = (*book)[customer];
                m.debit += debit;
                m.debitForeign += debitForeign;
            }
            if (creditAccount == *account) {
                Movements& m = (*book)[customer];
                m.credit += credit;
                m.creditForeign += creditForeign;
            }
        }
    }
    return sums;
}

// Uses find rather than operator[], so the map stays const and a key without postings yields
// shared zero movements. Its opening is then only netted, not changed in balance.
const Movements& movementsOf(const std::unordered_map<std::string, Movements>& map,
                             const std::string& key) {
    static const Movements kNone;
    auto it = map.find(key);
    return it == map.end() ? kNone : it->second;
}

// The openings of one kind of row: the field names of each pair, local then foreign.
struct PairFields {
    const char* debit;
    const char* credit;
};

// One pass: zero every target opening, then carry each source row in key order.
struct PassShape {
    // Held by reference, so the layout must outlive the shape.
    const table::RecordLayout& layout;
    const char* tag;
    const char* key;
    std::vector<PairFields> pairs;        // in pairs of (local, foreign) per book
    std::vector<std::string> fillBlanks;  // taken from the source only where the target's is blank
    std::string progressText;             // VNI
    bool rollUpParents = false;           // the chart: parents rebuilt from the leaves after
};

// Has to run before any row is carried, or it would wipe the new openings. Since carryPass nets
// from source figures alone, running the carry again over a filled target gives the same openings.
Status zeroOpenings(table::Table& target, const PassShape& shape) {
    RowUpdate zeros;
    for (const PairFields& pair : shape.pairs) {
        zeros.set(pair.debit, Decimal());
        zeros.set(pair.credit, Decimal());
    }
    // Walks by record number, independent of the active order, and passes over numbers that go()
    // refuses.
    for (uint32_t recno = 1; recno <= target.recordCount(); ++recno)
        if (target.go(recno))
            if (Status s = zeros.writeTo(target); !s) return s;
    return Status::ok();
}

// `movementsFor(key)` gives one Movements per book of the shape (one for accounts, two for
// customers), in the order of its pairs.
template <class MovementsFor>
Status carryPass(const CarryMonths& months, const PassShape& shape, Prompter& prompter,
                 MovementsFor movementsFor) {
    auto opened = openSourceTable(months, shape.layout);
    if (!opened) return opened.status();
    table::Table& source = **opened;
    auto openedTarget = openTargetTable(months, shape.layout);
    if (!openedTarget) return openedTarget.status();
    table::Table& target = **openedTarget;
    for (table::Table* t : {&source, &target})
        if (Status s = t->setOrder(shape.tag); !s) return s;
    if (Status s = zeroOpenings(target, shape); !s) return s;

    const int key = source.fieldIndex(shape.key);
    // Resolved on the target, because it is the target's fields that are tested for blanks; the
    // copy looks the same names up in the source.
    auto blanks = fieldIndexes(target, shape.fillBlanks);
    if (key < 0 || !blanks)
        return Status::error(source.path().string() + ": not a table of this kind");

    Progress progress = prompter.startProgress(long(source.count()));
    long position = 0;
    for (source.goTop(); !source.eof(); source.skip()) {
        progress.step(++position, shape.progressText + keyOf(source, key));
        // The full stored bytes serve for the seek and for the key field, while the trimmed form
        // serves the movement maps.
        const std::string keyBytes(source.raw(key));
        const std::vector<Movements> books = movementsFor(keyOf(source, key));

        RowUpdate update;
        update.set(shape.key, keyBytes);
        // Book n uses pairs 2n and 2n + 1, so the shape must hold two pairs for every Movements
        // the callback returns: book 1 of the customers reads pairs 2 and 3.
        for (size_t book = 0; book < books.size(); ++book) {
            const Movements& m = books[book];
            const PairFields& local = shape.pairs[book * 2];
            const PairFields& foreign = shape.pairs[book * 2 + 1];
            const OpeningPair net = netOpening(
                {source.getNumber(local.debit), source.getNumber(local.credit)}, m.debit, m.credit);
            // Foreign amounts are netted on their own, so a row may end with a local debit and a
            // foreign credit.
            const OpeningPair netForeign =
                netOpening({source.getNumber(foreign.debit), source.getNumber(foreign.credit)},
                           m.debitForeign, m.creditForeign);
            update.set(local.debit, net.debit);
            update.set(local.credit, net.credit);
            update.set(foreign.debit, netForeign.debit);
            update.set(foreign.credit, netForeign.credit);
        }
        // Must come before the blank tests, which read the target's current row. When nothing is
        // found that row is not consulted and every fill field is copied.
        const bool found = target.seek(keyBytes, table::SeekMode::Exact);
        for (size_t i = 0; i < shape.fillBlanks.size(); ++i)
            if (!found || isBlankField(target, (*blanks)[i]))
                update.copy(shape.fillBlanks[i], source);
        if (Status s = found ? update.writeTo(target) : update.appendTo(target); !s) return s;
    }
    progress.finish();

    // Waits until every leaf is written. In the loop a parent got only its own opening and the
    // lines posted to its exact number, without its children's movements.
    if (shape.rollUpParents)
        if (Status s = rollUpParents(target); !s) return s;
    if (Status s = target.close(); !s) return s;
    return source.close();
}

}  // namespace

// Opening debit 100 with debits of 50 and credits of 180 leaves -30, returned as debit 0 and
// credit 30. An opening with both sides filled is also reduced to one side.
OpeningPair netOpening(OpeningPair opening, Decimal debits, Decimal credits) {
    const Decimal balance = opening.debit + debits - opening.credit - credits;
    if (balance.sign() > 0) return {balance, Decimal()};
    return {Decimal(), -balance};
}

Status ChuyenSoLieu(const CarryMonths& months, const LedgerAccounts& accounts, Prompter& prompter) {
    auto sums = sumPostings(months, accounts);
    if (!sums) return sums.status();

    const PassShape accountsPass{
        data::accountLayout(),
        "sotk",
        "sotk",
        {{"sdno", "sdco"}, {"sdnont", "sdcont"}},
        {"maxl", "tentk", "dvnt", "tknt"},
        text::vni("Chöông trình ñang chuyeån soá dö taøi khoaûn: "),
        true};
    // One Movements per account matches the two pairs of this shape.
    if (Status s = carryPass(months, accountsPass, prompter,
                             [&](const std::string& account) {
                                 return std::vector<Movements>{movementsOf(sums->byAccount, account)};
                             });
        !s)
        return s;

    const PassShape customersPass{
        data::customerLayout(),
        "makh",
        "makh",
        {{"sdno131", "sdco131"},
         {"sdno131nt", "sdco131nt"},
         {"sdno331", "sdco331"},
         {"sdno331nt", "sdco331nt"}},
        {"tenkh", "diachi", "mst", "dvnt", "khnt", "dienthoai"},
        text::vni("Chöông trình ñang chuyeån soá dö  coâng nôï: ")};
    // The receivable book must come first because the shape lists the sdno131 pairs before the
    // sdno331 ones; swapping them would post each book to the other's fields.
    return carryPass(months, customersPass, prompter, [&](const std::string& customer) {
        return std::vector<Movements>{movementsOf(sums->receivableByCustomer, customer),
                                      movementsOf(sums->payableByCustomer, customer)};
    });
}

}  // namespace quvel::shell
