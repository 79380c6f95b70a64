/*
 * Reads VAT invoice lines with the customer and group names that go with them, and builds the
 * sales and purchase lists as rows ready for a table. Lines keep their texts as stored, so flags
 * and codes are trimmed where they are compared. The plain list takes one of the two switch
 * filters and numbers what is kept straight through; the grouped lists share walkGroups, which
 * restarts the numbering in each group and adds a placeholder row for a standard group with
 * nothing to list. vatListValues then turns a row of either kind into field values.
 */
#include "ledger/vat_list.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "ledger/row_write.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

namespace {

using text::Decimal;

bool switchOn(std::string_view flag) { return text::trimmed(flag) == "C"; }
// Only "C" qualifies; a blank or any other mark counts as unqualified in both switch filters.
bool qualifies(const VatInvoiceLine& line) { return text::trimmed(line.khaithue) == "C"; }

// The reading order within a group: the zero-padded date, the series and the number as stored.
bool byDateSeriesNumber(const VatInvoiceLine& a, const VatInvoiceLine& b) {
    // The dates are compared as text, which needs no parsing, so an unreadable date still has a
    // fixed place in the order.
    if (int c = a.ngayhd.compare(b.ngayhd); c != 0) return c < 0;
    if (int c = a.kyhieu.compare(b.kyhieu); c != 0) return c < 0;
    return a.sohd < b.sohd;
}

// A stored date that cannot be read, such as a blank one, gives an empty text and not an error.
std::string dateText(std::string_view stored) {
    const auto date = Date::fromStored(stored);
    return date ? text::formatDate(*date) : std::string();
}

// Does nothing when the caller gave no progress form, so the list builders call it without a test.
void step(VatListProgress& progress, long position, const VatInvoiceLine& line) {
    if (!progress.progress) return;
    progress.progress->step(position, progress.lead + text::trimRight(line.sohd) +
                                          text::vni(" ngaøy: ") + dateText(line.ngayhd));
}

VatListRow invoiceRow(const VatInvoiceLine& line, const VatListNames& names, int stt,
                      const std::string& title) {
    VatListRow row;
    row.stt = stt;
    row.line = line;
    // The name maps are keyed without trailing blanks, so the code is cut the same way here. A
    // code that is not found leaves the names as a new row has them; the invoice is still listed.
    if (auto found = names.customers.find(text::trimRight(line.makh));
        found != names.customers.end()) {
        row.tenkh = found->second.tenkh;
        row.diachi = found->second.diachi;
        row.mst = found->second.mst;
    }
    if (auto found = names.groups.find(text::trimRight(line.manhom)); found != names.groups.end())
        row.tennhom = found->second;
    row.tieude = title;
    return row;
}

// The lines' places ordered by the group key `keyLess`, then by date, series and number; equal
// keys keep the table's order.
template <class KeyLess>
std::vector<size_t> orderedPlaces(const std::vector<VatInvoiceLine>& lines, KeyLess keyLess) {
    std::vector<size_t> places(lines.size());
    std::iota(places.begin(), places.end(), size_t{0});
    std::stable_sort(places.begin(), places.end(), [&](size_t a, size_t b) {
        // Asked both ways round: when neither line's key is less, the keys are equal and the date,
        // series and number decide.
        if (keyLess(lines[a], lines[b])) return true;
        if (keyLess(lines[b], lines[a])) return false;
        return byDateSeriesNumber(lines[a], lines[b]);
    });
    return places;
}

// The grouped walk shared by both lists. `Key` orders the runs; `standards` are the groups that
// stand once each, in ascending order.
template <class Key>
struct GroupedWalk {
    // keyOf, standards and placeholder are needed by the walk; listed and finish may stay empty,
    // which means that every line is written and that a row needs no last touch.
    std::function<Key(const VatInvoiceLine&)> keyOf;
    std::vector<Key> standards;
    std::function<VatListRow(const Key&)> placeholder;
    std::function<bool(const VatInvoiceLine&)> listed;  // a line of the run that is written
    std::function<void(VatListRow&, const VatInvoiceLine&)> finish;
};

// Sorts the lines by key and writes them run by run, slotting in the standard groups that have no
// lines. With the standards -1, 0, 5 and 10 and lines at 5 and 8, the result is a placeholder for
// -1, one for 0, the lines at 5, the lines at 8 and a placeholder for 10. A key outside the
// standards forms a group of its own in its sorted place.
template <class Key>
std::vector<VatListRow> walkGroups(const std::vector<VatInvoiceLine>& lines,
                                   const VatListNames& names, const std::string& title,
                                   const GroupedWalk<Key>& walk, VatListProgress progress) {
    // Each key is built once per line here, so the sort does not call keyOf again at every
    // comparison.
    std::vector<Key> keys;
    keys.reserve(lines.size());
    for (const VatInvoiceLine& line : lines) keys.push_back(walk.keyOf(line));
    std::vector<size_t> places(lines.size());
    std::iota(places.begin(), places.end(), size_t{0});
    std::stable_sort(places.begin(), places.end(), [&](size_t a, size_t b) {
        if (keys[a] != keys[b]) return keys[a] < keys[b];
        return byDateSeriesNumber(lines[a], lines[b]);
    });

    std::vector<VatListRow> rows;
    // Enough for the largest result: each line gives at most one row and each standard at most one
    // placeholder.
    rows.reserve(lines.size() + walk.standards.size());
    std::vector<bool> written(walk.standards.size(), false);
    // Writes the standards still missing below `bound`, or all that are still missing when it is
    // null. They come out in the order of `standards`, which is why that list must be ascending.
    auto placeholdersBelow = [&](const Key* bound) {
        for (size_t i = 0; i < walk.standards.size(); ++i) {
            if (written[i] || (bound && !(walk.standards[i] < *bound))) continue;
            rows.push_back(walk.placeholder(walk.standards[i]));
            written[i] = true;
        }
    };
    size_t at = 0;
    while (at < places.size()) {
        const Key& key = keys[places[at]];
        size_t end = at;
        while (end < places.size() && keys[places[end]] == key) ++end;
        // The bound itself is excluded, so the group about to be written gets no placeholder ahead
        // of its own lines.
        placeholdersBelow(&key);
        int stt = 0;
        for (size_t i = at; i < end; ++i) {
            const VatInvoiceLine& line = lines[places[i]];
            if (walk.listed && !walk.listed(line)) continue;
            // The number grows only for a line that is written, so lines left out make no gaps.
            VatListRow row = invoiceRow(line, names, ++stt, title);
            if (walk.finish) walk.finish(row, line);
            rows.push_back(std::move(row));
        }
        // Marking the standard as written keeps the later calls of placeholdersBelow from adding
        // it again. A group outside the standards whose lines are all left out gives no row at
        // all.
        const auto standard = std::find(walk.standards.begin(), walk.standards.end(), key);
        if (standard != walk.standards.end()) {
            const size_t index = static_cast<size_t>(standard - walk.standards.begin());
            if (stt == 0) rows.push_back(walk.placeholder(key));  // every line left out
            written[index] = true;
        }
        // One step per group: the position is the count of lines passed so far, left-out ones
        // included, and the text names the group's last line.
        step(progress, static_cast<long>(end), lines[places[end - 1]]);
        at = end;
    }
    // The standards above the last key come here; with no lines at all, this writes every one of
    // them.
    placeholdersBelow(nullptr);
    return rows;
}

// The document types of the purchase lines by the first letters of loaihd.
constexpr std::array<std::string_view, 6> kDocumentTypes = {"GTKT", "GTTT", "TKHQ",
                                                            "BLNT", "GNT",  "CT_KHAC"};

}  // namespace

Result<std::vector<VatInvoiceLine>> readVatInvoiceLines(table::Table& lines) {
    // The values index kNames and `at`, so the two lists must keep the same order; kCount stays
    // last because it gives their size.
    enum Field {
        Loaihd,
        Kyhieu,
        Sohd,
        Ngayhd,
        Makh,
        Manhom,
        Tienhang,
        Ts,
        Thuevat,
        Tongcongnt,
        Dvnt,
        Khaithue,
        Ghichu,
        Phanloai,
        kCount
    };
    static constexpr std::array<const char*, kCount> kNames = {
        "loaihd", "kyhieu",  "sohd",       "ngayhd", "makh",     "manhom", "tienhang",
        "ts",     "thuevat", "tongcongnt", "dvnt",   "khaithue", "ghichu", "phanloai"};
    std::array<int, kCount> at{};
    for (int i = 0; i < kCount; ++i) {
        at[i] = lines.fieldIndex(kNames[i]);
        // ghichu and phanloai may be missing and are then read as empty texts; any other missing
        // field refuses the table before a row is read.
        if (at[i] < 0 && i != Ghichu && i != Phanloai)
            return Status::error(lines.path().string() + ": the invoice lines lack the field " +
                                 kNames[i]);
    }
    auto textOf = [&](int field) {
        return at[field] < 0 ? std::string() : std::string(lines.raw(at[field]));
    };
    std::vector<VatInvoiceLine> read;
    read.reserve(lines.count());
    for (lines.goTop(); !lines.eof(); lines.skip()) {
        VatInvoiceLine line;
        line.loaihd = textOf(Loaihd);
        line.kyhieu = textOf(Kyhieu);
        line.sohd = textOf(Sohd);
        line.ngayhd = textOf(Ngayhd);
        line.makh = textOf(Makh);
        line.manhom = textOf(Manhom);
        line.tienhang = lines.getNumber(at[Tienhang]);
        line.ts = lines.getNumber(at[Ts]);
        line.thuevat = lines.getNumber(at[Thuevat]);
        line.tongcongnt = lines.getNumber(at[Tongcongnt]);
        line.dvnt = textOf(Dvnt);
        line.khaithue = textOf(Khaithue);
        line.ghichu = textOf(Ghichu);
        line.phanloai = textOf(Phanloai);
        read.push_back(std::move(line));
    }
    // The getters above return bare values, so the table is asked once, after the walk, whether a
    // field failed.
    if (const Status& status = lines.fieldStatus(); !status) return status;
    return read;
}

// Both maps are keyed by the code without trailing blanks, as invoiceRow looks it up. emplace does
// not overwrite, so of several rows with the same code the first one read gives the names.
Result<VatListNames> readVatListNames(table::Table& customers, table::Table& groups) {
    VatListNames names;
    for (customers.goTop(); !customers.eof(); customers.skip())
        names.customers.emplace(
            text::trimRight(customers.getString("makh")),
            VatListNames::Customer{customers.getString("tenkh"), customers.getString("diachi"),
                                   customers.getString("mst")});
    if (const Status& status = customers.fieldStatus(); !status) return status;
    for (groups.goTop(); !groups.eof(); groups.skip())
        names.groups.emplace(text::trimRight(groups.getString("manhom")),
                             groups.getString("tennhom"));
    if (const Status& status = groups.fieldStatus(); !status) return status;
    return names;
}

// Opens the three tables read-only and stops at the first failure, giving back that status and no
// partial source. The line table lives in a block of its own, so it is closed and released before
// the other two are opened.
Result<VatListSource> readVatListSource(const std::filesystem::path& lineFile,
                                        const std::filesystem::path& customerFile,
                                        const std::filesystem::path& groupFile) {
    VatListSource source;
    {
        auto lines = table::Table::open(lineFile, nullptr, table::OpenMode::ReadOnly);
        if (!lines) return lines.status();
        auto read = readVatInvoiceLines(**lines);
        if (!read) return read.status();
        source.lines = std::move(*read);
        if (Status closed = (*lines)->close(); !closed) return closed;
    }
    auto customers = table::Table::open(customerFile, nullptr, table::OpenMode::ReadOnly);
    if (!customers) return customers.status();
    auto groups = table::Table::open(groupFile, nullptr, table::OpenMode::ReadOnly);
    if (!groups) return groups.status();
    auto names = readVatListNames(**customers, **groups);
    if (!names) return names.status();
    source.names = std::move(*names);
    if (Status closed = (*customers)->close(); !closed) return closed;
    if (Status closed = (*groups)->close(); !closed) return closed;
    return source;
}

// The switches are read once and captured by value, so the filter stays usable after `switches` is
// gone. Only the rates 0, 5 and 10 have a switch: a line at 8 passes the rate tests whatever is
// set. ts4 lets the unqualified lines through as well, but does not bring back a line whose rate
// is switched off.
VatLineFilter salesSwitchFilter(const KhoangDaura& switches) {
    const bool rate0 = switchOn(switches.ts1), rate5 = switchOn(switches.ts2),
               rate10 = switchOn(switches.ts3), unqualified = switchOn(switches.ts4);
    return [=](const VatInvoiceLine& line) {
        if (line.ts == Decimal(0) && !rate0) return false;
        if (line.ts == Decimal(5) && !rate5) return false;
        if (line.ts == Decimal(10) && !rate10) return false;
        return unqualified || qualifies(line);
    };
}

VatLineFilter purchaseSwitchFilter(const KhoangDauvao& switches) {
    // In the order of kDocumentTypes: types[i] is the switch of the i-th type.
    const std::array<bool, 6> types = {switchOn(switches.bc1), switchOn(switches.bc2),
                                       switchOn(switches.bc3), switchOn(switches.bc4),
                                       switchOn(switches.bc5), switchOn(switches.bc6)};
    const bool unqualified = switchOn(switches.bc7), onlyUnqualified = switchOn(switches.bc8);
    return [=](const VatInvoiceLine& line) {
        const std::string code = text::trimmed(line.loaihd);
        // A type that is off drops the codes beginning with its letters, so "GTKT1" goes with
        // "GTKT". A code that begins with none of the six is not held back here.
        for (size_t i = 0; i < kDocumentTypes.size(); ++i)
            if (!types[i] && code.starts_with(kDocumentTypes[i])) return false;
        // With bc7 and bc8 both off, only qualified lines stay; bc7 alone keeps both kinds; both
        // on keep only the unqualified ones; bc8 without bc7 keeps none.
        if (!unqualified && !qualifies(line)) return false;
        return !(onlyUnqualified && qualifies(line));
    };
}

std::vector<VatListRow> plainVatList(const std::vector<VatInvoiceLine>& lines,
                                     const VatListNames& names, const std::string& title,
                                     const VatLineFilter& keep, VatListProgress progress) {
    // No key is ever less than another, so all lines form one group ordered by date, series and
    // number.
    const auto places =
        orderedPlaces(lines, [](const VatInvoiceLine&, const VatInvoiceLine&) { return false; });
    std::vector<VatListRow> rows;
    rows.reserve(lines.size());
    long position = 0;
    for (size_t place : places) {
        const VatInvoiceLine& line = lines[place];
        // The step comes before the filter, so the position runs over all lines, dropped ones too.
        // The row number below comes from the rows kept so far: if the second of three lines is
        // dropped, the third becomes row 2.
        step(progress, ++position, line);
        if (keep && !keep(line)) continue;
        rows.push_back(invoiceRow(line, names, static_cast<int>(rows.size()) + 1, title));
    }
    return rows;
}

// Groups by the tax rate and applies no filter: listed stays unset, so unqualified lines appear
// too. The placeholder carries only its rate.
std::vector<VatListRow> groupedSalesList(const std::vector<VatInvoiceLine>& lines,
                                         const VatListNames& names, const std::string& title,
                                         VatListProgress progress) {
    GroupedWalk<Decimal> walk;
    walk.keyOf = [](const VatInvoiceLine& line) { return line.ts; };
    walk.standards = {Decimal(-1), Decimal(0), Decimal(5), Decimal(10)};
    walk.placeholder = [](const Decimal& rate) {
        VatListRow row;
        row.placeholder = true;
        row.line.ts = rate;
        return row;
    };
    return walkGroups(lines, names, title, walk, std::move(progress));
}

std::vector<VatListRow> groupedPurchaseList(const std::vector<VatInvoiceLine>& lines,
                                            const VatListNames& names, const std::string& title,
                                            bool leaveOutUnlisted, VatListProgress progress) {
    GroupedWalk<std::string> walk;
    // phanloai is compared exactly as stored, blanks included. When the table lacks the field, all
    // lines share the empty key, which sorts before "01", and the four placeholders follow them.
    walk.keyOf = [](const VatInvoiceLine& line) { return line.phanloai; };
    walk.standards = {"01", "02", "03", "04"};
    walk.placeholder = [](const std::string& phanloai) {
        VatListRow row;
        row.placeholder = true;
        row.phanloai = phanloai;
        return row;
    };
    if (leaveOutUnlisted)
        walk.listed = [](const VatInvoiceLine& line) {
            // Only "K" is left out; a line with a blank mark stays, although the switch filters
            // would count it as unqualified.
            return text::trimmed(line.khaithue) != "K";
        };
    // vatListValues takes phanloai from the row and not from its line, so it has to be copied over
    // here.
    walk.finish = [](VatListRow& row, const VatInvoiceLine& line) { row.phanloai = line.phanloai; };
    return walkGroups(lines, names, title, walk, std::move(progress));
}

// Names and values are matched by position, so a field added to one list must go to the same place
// in the other. The numbers pass through storedNumber, while the texts go as the row holds them.
table::RowValues vatListValues(const VatListRow& row) {
    static const std::vector<std::string> kFields = {
        "stt",        "loaihd",  "kyhieu",   "sohd",   "ngayhd",   "tenkh", "diachi",
        "mst",        "tennhom", "tienhang", "ts",     "thuevat",  "makh",  "manhom",
        "tongcongnt", "dvnt",    "khaithue", "ghichu", "phanloai", "tieude"};
    const VatInvoiceLine& line = row.line;
    table::RowValues values;
    values.names = kFields;
    values.values = {storedNumber(row.stt),
                     line.loaihd,
                     line.kyhieu,
                     line.sohd,
                     line.ngayhd,
                     row.tenkh,
                     row.diachi,
                     row.mst,
                     row.tennhom,
                     storedNumber(line.tienhang),
                     storedNumber(line.ts),
                     storedNumber(line.thuevat),
                     line.makh,
                     line.manhom,
                     storedNumber(line.tongcongnt),
                     line.dvnt,
                     line.khaithue,
                     line.ghichu,
                     row.phanloai,
                     row.tieude};
    return values;
}

// The month and year are trimmed but not reformatted: " 3" and "2024" give "Tháng 3 năm 2024" in
// VNI bytes, and "03" keeps its zero.
std::string vatMonthTitle(std::string_view thang, std::string_view nam) {
    return text::vni("Thaùng ") + text::trimmed(thang) + text::vni(" naêm ") + text::trimmed(nam);
}

// The months "1" and "3" give "Từ tháng 1 -> 3" in VNI bytes; their order is not checked.
std::string vatRangeTitle(std::string_view tuthang, std::string_view denthang) {
    return text::vni("Töø thaùng ") + text::trimmed(tuthang) + " -> " + text::trimmed(denthang);
}

}  // namespace quvel::ledger
