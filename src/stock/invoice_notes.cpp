/*
 * Turns one month's invoice headers and lines, held in memory, into the rows of stock notes.
 * readNoteInvoices copies both tables into a NoteInvoices; receiptNotesOf and issueNotesOf each
 * pass that through takenLines, which filters and sorts the lines and marks off each invoice's
 * range, and check the accounts of the invoices found before building a row. The intermediate
 * types hold pointers into the NoteInvoices, so it must stay alive and unchanged while a builder
 * runs. The finished rows own their texts, and storedValues lays them out in the order of the
 * matching list of field names.
 */
#include "stock/invoice_notes.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "ledger/row_write.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "stock/invoice_totals.h"

namespace quvel::stock {

namespace {

using text::Decimal;

// The notes' text widths (NLNK, NLXK).
constexpr size_t kNumberWidth = 4;
constexpr size_t kKindWidth = 12;
constexpr size_t kNameWidth = 40;
constexpr size_t kShortCustomerWidth = 30;
constexpr size_t kCustomerWidth = 60;
constexpr size_t kReasonWidth = 50;
// A limit for checkAccounts, not for cut: a shortened account could read as a different one.
constexpr size_t kAccountWidth = 8;

// The width counts bytes; a text no longer than it comes back whole.
std::string cut(std::string_view text, size_t width) {
    return std::string(text.substr(0, std::min(text.size(), width)));
}

// The last four characters of an invoice's internal number.
std::string noteNumberOf(std::string_view sophieu) {
    // "00123" gives "0123", while a number of four characters or fewer stays as it is. Nothing is
    // trimmed first, so trailing blanks would count among the four.
    return std::string(sophieu.size() > kNumberWidth ? sophieu.substr(sophieu.size() - kNumberWidth)
                                                     : sophieu);
}

std::string shown(std::string_view stored) { return text::trimmed(stored); }

// The value both storedValues overloads put under taikho; it is converted once, on first use.
const std::string& companyStore() {
    static const std::string store = text::vni("Coâng ty");
    return store;
}

// One invoice taken: its header and the range of its lines among the lines taken.
struct TakenInvoice {
    // Never null: it points into the NoteInvoices read or at takenLines' blank header.
    const NoteInvoice* header;
    // Indexes into Taken::lines, with end one past the invoice's last line.
    size_t first, end;
};

// The lines within the groups in the order of their invoices' internal numbers (stored order
// within an invoice), and the invoices they belong to; a line whose header is missing takes a
// blank one.
struct Taken {
    std::vector<const NoteInvoiceLine*> lines;
    std::vector<TakenInvoice> invoices;
};

Taken takenLines(const NoteInvoices& invoices, const GroupRange& groups) {
    // Static because the TakenInvoice entries returned may point at it after this function ends.
    static const NoteInvoice kNoHeader;
    std::unordered_map<std::string, const NoteInvoice*> headers;
    headers.reserve(invoices.headers.size());
    // emplace keeps the first header stored under a number; a later one with the same number is
    // ignored.
    for (const NoteInvoice& h : invoices.headers) headers.emplace(h.sophieu, &h);
    Taken taken;
    // Both bounds are included, so a range whose first group sorts after its second takes nothing.
    for (const NoteInvoiceLine& line : invoices.lines)
        if (line.manhom >= groups.manhom1 && line.manhom <= groups.manhom2)
            taken.lines.push_back(&line);
    // The grouping below needs equal numbers side by side, and the stable sort leaves each
    // invoice's lines in stored order, which becomes their stt.
    std::stable_sort(taken.lines.begin(), taken.lines.end(),
                     [](const NoteInvoiceLine* a, const NoteInvoiceLine* b) {
                         return a->sophieu < b->sophieu;
                     });
    for (size_t at = 0; at < taken.lines.size();) {
        size_t end = at + 1;
        while (end < taken.lines.size() && taken.lines[end]->sophieu == taken.lines[at]->sophieu)
            ++end;
        const auto found = headers.find(taken.lines[at]->sophieu);
        taken.invoices.push_back({found == headers.end() ? &kNoHeader : found->second, at, end});
        at = end;
    }
    return taken;
}

std::string invoiceName(const NoteInvoice& header) { return shown(header.sophieu); }

// The invoice's accounts, refused when one is longer than the notes hold.
Status checkAccounts(const NoteInvoice& header) {
    // Lengths are measured after trimming, so padding in the stored field does not cause a
    // refusal. The debit account is looked at first and the first one too long is the one
    // reported.
    for (auto [what, account] : {std::pair{"nợ", &header.tkno}, std::pair{"có", &header.tkco}})
        if (shown(*account).size() > kAccountWidth)
            return Status::error("Hóa đơn " + invoiceName(header) + ": tài khoản " + what + " \"" +
                                 shown(*account) + "\" dài quá 8 ký tự, phiếu kho không ghi được");
    return Status::ok();
}

// Worked from quantity and price, not from the stored thanhtien, and rounded once at the end: 3 x
// 1333 at 5 % is 379905 / 100 = 3799.05, which gives 3799.
Decimal discounted(const NoteInvoiceLine& line) {
    return (line.soluong * line.dongia * (Decimal(100) - line.ck) / Decimal(100)).rounded(0);
}

// Code and name must both agree, so one code used with two names makes two customers. Two blank
// headers compare equal.
bool sameCustomer(const NoteInvoice& a, const NoteInvoice& b) {
    return shown(a.makh) == shown(b.makh) && shown(a.tenkh) == shown(b.tenkh);
}

// The reason of a note made from a run of invoices: the first invoice's reason, its number and
// the second invoice's number, however many the run holds.
std::string gatheredReason(const std::vector<TakenInvoice>& invoices, size_t first, size_t end) {
    static const std::string kInvoice = text::vni(" hoùa ñôn ");
    std::string reason = shown(invoices[first].header->lydo) + kInvoice +
                         shown(invoices[first].header->sohd);
    // Invoices 12, 13 and 14 in one run give "12,13" after the reason text.
    if (end - first > 1) reason += "," + shown(invoices[first + 1].header->sohd);
    // Cutting comes last, over the whole text, so the numbers at the end are the first to go when
    // the reason is long.
    return cut(reason, kReasonWidth);
}

std::string stored(Decimal value) { return ledger::storedNumber(value); }

}  // namespace

Result<NoteInvoices> readNoteInvoices(table::Table& headers, table::Table& lines) {
    NoteInvoices read;
    // Resolves the names to column positions once, in the order given, so the row loops read by
    // position. A missing field ends the read before a row is copied.
    const auto indices = [](table::Table& t, std::initializer_list<const char*> names)
        -> Result<std::vector<int>> {
        std::vector<int> found;
        for (const char* name : names) {
            const int at = t.fieldIndex(name);
            if (at < 0)
                return Status::error(t.path().string() + ": the table has no field " + name);
            found.push_back(at);
        }
        return found;
    };
    auto h = indices(headers, {"sophieu", "ngay", "sohd", "ngayhd", "makh", "tenkh", "lydo",
                               "tkno", "tkco", "loaict"});
    if (!h) return h.status();
    auto l = indices(lines, {"sophieu", "manhom", "masp", "tensp", "dvt", "soluong", "dongia",
                             "thanhtien", "ck"});
    if (!l) return l.status();
    if (Status s = headers.setOrder(""); !s) return s;
    read.headers.reserve(headers.count());
    for (headers.goTop(); !headers.eof(); headers.skip()) {
        const auto at = [&](size_t i) { return std::string(headers.raw((*h)[i])); };
        // The values fill NoteInvoice by position: the list of names above, these indexes and the
        // struct's members must keep one order. All three kinds are strings, so a swap would still
        // compile.
        read.headers.push_back({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)});
    }
    if (Status s = lines.setOrder(""); !s) return s;
    read.lines.reserve(lines.count());
    for (lines.goTop(); !lines.eof(); lines.skip()) {
        const auto at = [&](size_t i) { return std::string(lines.raw((*l)[i])); };
        const auto number = [&](size_t i) { return lines.getNumber((*l)[i]); };
        // The same positional rule as for the headers; the first five are copied as text and the
        // last four are read as numbers.
        read.lines.push_back({at(0), at(1), at(2), at(3), at(4), number(5), number(6), number(7),
                              number(8)});
    }
    return read;
}

Result<std::vector<ReceiptNoteLine>> receiptNotesOf(const NoteInvoices& invoices,
                                                    const GroupRange& groups) {
    // The first loop below checks every invoice taken and the second builds, so a refusal comes
    // before a row is made.
    const Taken taken = takenLines(invoices, groups);
    std::unordered_map<std::string, const NoteInvoice*> numbered;
    for (const TakenInvoice& invoice : taken.invoices) {
        const NoteInvoice& h = *invoice.header;
        if (Status s = checkAccounts(h); !s) return s;
        // Invoices 10001 and 20001 both end in 0001 and are refused. The map keeps the earlier
        // header so that the message can name both. Two invoices without headers share the empty
        // number and are refused in the same way.
        const auto [at, fresh] = numbered.emplace(noteNumberOf(h.sophieu), &h);
        if (!fresh)
            return Status::error("Hóa đơn mua hàng " + invoiceName(*at->second) + " và " +
                                 invoiceName(h) + " cho cùng một số phiếu nhập kho " + at->first +
                                 ": phiếu nhập kho không lập được");
    }
    std::vector<ReceiptNoteLine> notes;
    notes.reserve(taken.lines.size());
    for (const TakenInvoice& invoice : taken.invoices) {
        const NoteInvoice& h = *invoice.header;
        for (size_t i = invoice.first; i < invoice.end; ++i) {
            const NoteInvoiceLine& line = *taken.lines[i];
            notes.push_back({noteNumberOf(h.sophieu), long(i - invoice.first + 1), h.ngay, shown(h.tkno),
                             shown(h.tkco), cut(h.loaict, kKindWidth), h.sohd, h.ngayhd,
                             cut(h.tenkh, kCustomerWidth), h.makh, line.masp,
                             cut(line.tensp, kNameWidth), line.dvt, line.soluong, line.dongia,
                             line.thanhtien});
        }
    }
    return notes;
}

Result<std::vector<IssueNoteLine>> issueNotesOf(const NoteInvoices& invoices,
                                                const GroupRange& groups) {
    const Taken taken = takenLines(invoices, groups);
    for (const TakenInvoice& invoice : taken.invoices)
        if (Status s = checkAccounts(*invoice.header); !s) return s;
    std::vector<IssueNoteLine> notes;
    notes.reserve(taken.lines.size());
    // The number given to the note before this one; the next is counted from it and not from the
    // invoice's own number.
    std::string previous;
    for (size_t first = 0; first < taken.invoices.size();) {
        size_t end = first + 1;
        // Only neighbours in number order are gathered: customers A, A, B, A make three notes, the
        // last A apart from the first two.
        while (end < taken.invoices.size() &&
               sameCustomer(*taken.invoices[end].header, *taken.invoices[first].header))
            ++end;
        // The first note keeps its invoice's number; every later one takes the next.
        std::string sophieu = noteNumberOf(taken.invoices[first].header->sophieu);
        if (first > 0) {
            // Runs that start at invoices 00007 and 00012 become notes 0007 and 0008. No next
            // number within the width means the refusal below.
            std::optional<std::string> next = nextNumber(previous, int(kNumberWidth));
            if (!next)
                return Status::error("Hóa đơn " + invoiceName(*taken.invoices[first].header) +
                                     ": phiếu xuất kho sẽ mang số quá 9999, phiếu xuất kho không "
                                     "lập được");
            sophieu = std::move(*next);
        }
        previous = sophieu;
        const std::string reason = gatheredReason(taken.invoices, first, end);
        // Declared outside the invoice loop so that numbering runs on through the note: invoices
        // of 2 and 3 lines give 1 to 5.
        long stt = 0;
        for (size_t in = first; in < end; ++in) {
            // Date, accounts and customer code come from each line's own invoice, so they can
            // differ within one note; number and reason are the run's.
            const NoteInvoice& h = *taken.invoices[in].header;
            const std::string customer = shown(h.tenkh);
            for (size_t i = taken.invoices[in].first; i < taken.invoices[in].end; ++i) {
                const NoteInvoiceLine& line = *taken.lines[i];
                // The customer's name goes in twice, at 30 characters for nguoinhan and 60 for
                // bophan.
                notes.push_back({sophieu, ++stt, h.ngay, shown(h.tkno), shown(h.tkco),
                                 cut(customer, kShortCustomerWidth), cut(customer, kCustomerWidth),
                                 reason, h.makh, line.masp, cut(line.tensp, kNameWidth), line.dvt,
                                 line.soluong, line.dongia, line.thanhtien, discounted(line)});
            }
        }
        first = end;
    }
    return notes;
}

// Must match storedValues(ReceiptNoteLine) place by place: 17 names, with taikho tenth, where
// companyStore() stands.
const std::vector<std::string>& receiptNoteFields() {
    static const std::vector<std::string> names{
        "sophieu", "stt",  "ngay", "no",   "co",   "loaict", "soct",    "ngayct",   "cua",
        "taikho",  "makh", "masp", "tensp", "dvt", "soluong", "dongia", "thanhtien"};
    return names;
}

std::vector<std::string> storedValues(const ReceiptNoteLine& l) {
    return {l.sophieu, stored(l.stt), l.ngay,   l.no,    l.co,  l.loaict,      l.soct,
            l.ngayct,  l.cua,         companyStore(), l.makh, l.masp, l.tensp, l.dvt,
            stored(l.soluong), stored(l.dongia), stored(l.thanhtien)};
}

// Must match storedValues(IssueNoteLine) place by place: 17 names, with taikho ninth and doanhso
// last.
const std::vector<std::string>& issueNoteFields() {
    static const std::vector<std::string> names{
        "sophieu", "stt",  "ngay", "no",    "co",  "nguoinhan", "bophan", "lydoxuat", "taikho",
        "makh",    "masp", "tensp", "dvt", "soluong", "dongia", "thanhtien", "doanhso"};
    return names;
}

std::vector<std::string> storedValues(const IssueNoteLine& l) {
    return {l.sophieu, stored(l.stt),  l.ngay,  l.no,  l.co,  l.nguoinhan, l.bophan, l.lydoxuat,
            companyStore(), l.makh, l.masp, l.tensp, l.dvt, stored(l.soluong), stored(l.dongia),
            stored(l.thanhtien), stored(l.doanhso)};
}

}  // namespace quvel::stock
