// The fill of the VAT invoice lists over lines made in code: the plain list's order, switches
// and numbering, the grouped sales list by rate and the grouped purchase list by class with their
// placeholder rows, the particulars copied from the catalogs, the row as BK_02GTGT's fields, and
// the titles. Each case is a table: the lines given, the switches, and the rows expected written
// as "stt:sohd" for an invoice row and "[key]" for a placeholder.
#include "ledger/vat_list.h"

#include <gtest/gtest.h>

#include "data/vat_list_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/temp_dir.h"

namespace quvel::ledger {
namespace {

using text::Decimal;

// The cases fill this by position, and all fields but ts are texts, so swapping two of them would
// still compile and quietly change the cases. The defaults make an invoice at 10% with khaithue C
// in class 01, so a case spells out just what it varies.
struct Line {
    const char* sohd;
    int ts = 10;
    const char* ngayhd = "20240310";
    const char* kyhieu = "AA/24";
    const char* khaithue = "C";
    const char* loaihd = "GTKT3/001";
    const char* phanloai = "01";
};

// Pads the codes with blanks to fixed widths, so "9" becomes seven characters. The lists must
// therefore sort, match and look up padded values, as the cases expect of them.
VatInvoiceLine invoice(const Line& given) {
    VatInvoiceLine line;
    line.loaihd = text::padRight(given.loaihd, 12);
    line.kyhieu = text::padRight(given.kyhieu, 10);
    line.sohd = text::padRight(given.sohd, 7);
    line.ngayhd = given.ngayhd;
    line.makh = text::padRight("KH01", 15);
    line.manhom = text::padRight("HH10", 15);
    line.ts = Decimal(given.ts);
    line.tienhang = Decimal(1000);
    // The goods are worth 1000, so a rate of 5 gives 5 * 10 = 50 of tax. The guard keeps rate -1
    // from giving a tax of -10.
    line.thuevat = Decimal(given.ts > 0 ? given.ts * 10 : 0);
    line.khaithue = text::padRight(given.khaithue, 1);
    line.phanloai = text::padRight(given.phanloai, 2);
    return line;
}

// Keeps the order given. Many cases give their lines out of order on purpose, so the expected rows
// prove the sorting.
std::vector<VatInvoiceLine> invoices(const std::vector<Line>& given) {
    std::vector<VatInvoiceLine> lines;
    for (const Line& line : given) lines.push_back(invoice(line));
    return lines;
}

// "3:0012" an invoice row, "[5]" a sales placeholder (its rate), "[02]" a purchase one (its class).
std::vector<std::string> shape(const std::vector<VatListRow>& rows) {
    std::vector<std::string> out;
    for (const VatListRow& row : rows) {
        if (row.placeholder) {
            // The class is tested first because a purchase placeholder carries rate 0 and would
            // otherwise print as "[0]". A sales placeholder has no class and falls through to its
            // rate.
            out.push_back("[" + (row.phanloai.empty() ? row.line.ts.toFixed(0) : row.phanloai) +
                          "]");
        } else {
            // The trim undoes the padding of sohd. The number is printed as the row holds it, so a
            // run that restarts at 1 or leaves a gap shows up in the comparison.
            out.push_back(std::to_string(row.stt) + ":" + text::trimRight(row.line.sohd));
        }
    }
    return out;
}

// With empty catalogs the particulars stay blank, which shape does not look at. The tables below
// thus test order and numbering alone.
const VatListNames kNoNames;
const std::string kTitle = "T";

// The grouped rows stand before the switches because groupedSalesList takes no switches; the
// switches bear on the plain rows alone.
struct SalesCase {
    const char* what;
    std::vector<Line> lines;
    std::vector<std::string> grouped;
    KhoangDaura switches;
    std::vector<std::string> plain;
};

// In the cases below, ts1, ts2 and ts3 govern rates 0, 5 and 10, and ts4 the lines that do not
// qualify. K drops and C keeps. Rate -1 has no rate switch, but ts4 can still drop such a line
// through its khaithue.
KhoangDaura sales(const char* ts1, const char* ts2, const char* ts3, const char* ts4) {
    KhoangDaura s;
    s.ts1 = ts1, s.ts2 = ts2, s.ts3 = ts3, s.ts4 = ts4;
    return s;
}

// Runs both sales layouts over the same lines. The grouped list restarts its numbers for each rate
// and holds the place of an absent rate among -1, 0, 5 and 10, while the plain list numbers what
// the filter leaves in one sequence.
TEST(SalesVatList, EdgeCases) {
    // Empty braces for the switches mean the defaults of KhoangDaura, under which the cases using
    // them lose no line. In the case of odd rates, 3 falls between 0 and 5, 8 between 5 and 10,
    // and 20 after 10. Such a rate gets a run when it has lines but no placeholder when it has
    // none. With equal date and series "10" precedes "9", since the numbers are compared as text.
    const std::vector<SalesCase> cases = {
        {"no invoices", {}, {"[-1]", "[0]", "[5]", "[10]"}, {}, {}},
        {"only 10%",
         {{"0002", 10, "20240312"}, {"0001", 10, "20240305"}},
         {"[-1]", "[0]", "[5]", "1:0001", "2:0002"},
         {},
         {"1:0001", "2:0002"}},
        {"-1 and 10%",
         {{"0003", 10}, {"0001", -1, "20240302"}, {"0002", -1, "20240301"}},
         {"1:0002", "2:0001", "[0]", "[5]", "1:0003"},
         {},
         {"1:0002", "2:0001", "3:0003"}},
        {"ts2 K drops the 5% from the plain list only, numbered without a gap",
         {{"0001", 0, "20240301"},
          {"0002", 5, "20240302"},
          {"0003", 10, "20240303"},
          {"0004", 5, "20240304"},
          {"0005", 0, "20240305"}},
         {"[-1]", "1:0001", "2:0005", "1:0002", "2:0004", "1:0003"},
         sales("C", "K", "C", "C"),
         {"1:0001", "2:0003", "3:0005"}},
        {"ts1 and ts3 K drop rates 0 and 10",
         {{"0001", 0, "20240301"}, {"0002", 5, "20240302"}, {"0003", 10, "20240303"}},
         {"[-1]", "1:0001", "1:0002", "1:0003"},
         sales("K", "C", "K", "C"),
         {"1:0002"}},
        {"-1 stays whatever the rate switches say",
         {{"0001", -1, "20240301"}, {"0002", 0, "20240302"}},
         {"1:0001", "1:0002", "[5]", "[10]"},
         sales("K", "K", "K", "C"),
         {"1:0001"}},
        {"ts4 K drops what does not qualify, a blank khaithue too; the grouped list keeps them",
         {{"0001", -1, "20240301", "AA/24", "K"},
          {"0002", 10, "20240302", "AA/24", " "},
          {"0003", 10, "20240303", "AA/24", "C"}},
         {"1:0001", "[0]", "[5]", "1:0002", "2:0003"},
         sales("C", "C", "C", "K"),
         {"1:0003"}},
        {"a rate outside the four: a run of its own at its place, never dropped by ts1 to ts3",
         {{"0001", 8, "20240301"},
          {"0002", 10, "20240302"},
          {"0003", 3, "20240303"},
          {"0004", 20, "20240304"},
          {"0005", 8, "20240305"}},
         {"[-1]", "[0]", "1:0003", "[5]", "1:0001", "2:0005", "1:0002", "1:0004"},
         sales("K", "K", "K", "C"),
         {"1:0001", "2:0003", "3:0004", "4:0005"}},
        {"equal dates: by series, then by number, as texts",
         {{"9", 10, "20240310", "AB/24"},
          {"10", 10, "20240310", "AB/24"},
          {"0002", 10, "20240310", "AA/24"},
          {"0001", 10, "20240311", "AA/24"},
          {"0003", 10, "20240309", "ZZ/24"}},
         {"[-1]", "[0]", "[5]", "1:0003", "2:0002", "3:10", "4:9", "5:0001"},
         {},
         {"1:0003", "2:0002", "3:10", "4:9", "5:0001"}},
    };
    for (const SalesCase& c : cases) {
        // Names the case in any failure of the loop body, as the expectations themselves show
        // nothing but the rows.
        SCOPED_TRACE(c.what);
        const auto lines = invoices(c.lines);
        EXPECT_EQ(shape(groupedSalesList(lines, kNoNames, kTitle)), c.grouped);
        // The filter must run before the numbering: with ts2 K the invoices 0001, 0003 and 0005
        // come out as 1, 2 and 3, not as 1, 3 and 5.
        EXPECT_EQ(shape(plainVatList(lines, kNoNames, kTitle, salesSwitchFilter(c.switches))),
                  c.plain);
    }
}

// Unlike SalesCase, the switches stand before both expected lists, because bc7 bears on the
// grouped purchase list too. The two structs are filled by position, so a case cannot be moved
// from one table to the other unchanged.
struct PurchaseCase {
    const char* what;
    std::vector<Line> lines;
    KhoangDauvao switches;
    std::vector<std::string> plain;
    std::vector<std::string> grouped;  // with bc7 as in `switches`
};

// Starts from the presets of KhoangDauvao and overwrites the switches named by number. The numbers
// run from 1 to 8; any other would index outside the array, and nothing here checks it.
KhoangDauvao purchases(std::initializer_list<std::pair<int, const char*>> changes) {
    KhoangDauvao s;
    // The pointers lead into the local s, so the loop writes to the struct that is returned: {7,
    // "K"} goes through fields[6] to bc7.
    std::string* fields[] = {&s.bc1, &s.bc2, &s.bc3, &s.bc4, &s.bc5, &s.bc6, &s.bc7, &s.bc8};
    for (auto [number, value] : changes) *fields[number - 1] = value;
    return s;
}

// Puts the class right after the number because the purchase cases vary it most, then maps the
// arguments back to the field order of Line. Documents left at the default date tie on date and
// series, so their numbers decide the order.
Line doc(const char* sohd, const char* phanloai, const char* khaithue = "C",
         const char* loaihd = "GTKT3/001", const char* ngayhd = "20240310") {
    return {sohd, 10, ngayhd, "AA/24", khaithue, loaihd, phanloai};
}

// Runs both purchase layouts. The grouped list goes by class, with a placeholder for each of 01 to
// 04 that has no line left, and of the switches it heeds bc7 alone.
TEST(PurchaseVatList, EdgeCases) {
    // The layouts read khaithue differently. In the presets case the grouped list drops K but
    // keeps the blank 0003, while the plain list drops both. bc8 works the other way round from
    // bc7: at C it removes the qualified lines, so bc7 K with bc8 C leaves the plain list empty.
    // Document types match by their beginning after leading blanks: "  GTKT01" goes and "XGTKT"
    // stays. "CT" also stays when "CT_KHAC" is dropped, since the whole code must be there.
    const std::vector<PurchaseCase> cases = {
        {"no lines", {}, {}, {}, {"[01]", "[02]", "[03]", "[04]"}},
        {"class 01 only",
         {doc("0002", "01", "C", "GTKT", "20240311"), doc("0001", "01")},
         {},
         {"1:0001", "2:0002"},
         {"1:0001", "2:0002", "[02]", "[03]", "[04]"}},
        {"class 04 only", {doc("0001", "04")}, {}, {"1:0001"}, {"[01]", "[02]", "[03]", "1:0001"}},
        {"class 02 only",
         {doc("0001", "02"), doc("0002", "02", "C", "GTKT", "20240311")},
         {},
         {"1:0001", "2:0002"},
         {"[01]", "1:0001", "2:0002", "[03]", "[04]"}},
        {"presets: a class all of whose lines are K stands as its placeholder; a blank khaithue "
         "is listed grouped but dropped from the plain list",
         {doc("0001", "01", "K"), doc("0002", "01", "K", "GTKT", "20240311"),
          doc("0003", "02", " "), doc("0004", "02", "C", "GTKT", "20240312"),
          doc("0005", "03", "K"), doc("0006", "03", "C", "GTKT", "20240313")},
         {},
         {"1:0004", "2:0006"},
         {"[01]", "1:0003", "2:0004", "1:0006", "[04]"}},
        {"bc7 C lists the K lines in both layouts",
         {doc("0001", "01", "K"), doc("0002", "01", "C", "GTKT", "20240311")},
         purchases({{7, "C"}}),
         {"1:0001", "2:0002"},
         {"1:0001", "2:0002", "[02]", "[03]", "[04]"}},
        {"bc7 K and bc8 C: nothing left in the plain list",
         {doc("0001", "01", "K"), doc("0002", "01", "C", "GTKT", "20240311"),
          doc("0003", "02", " ")},
         purchases({{7, "K"}, {8, "C"}}),
         {},
         {"1:0002", "1:0003", "[03]", "[04]"}},
        {"bc7 C and bc8 C: only the unqualified lines, numbered from 1",
         {doc("0001", "01", "C"), doc("0002", "01", "K", "GTKT", "20240311"),
          doc("0003", "02", " ", "GTKT", "20240312")},
         purchases({{7, "C"}, {8, "C"}}),
         {"1:0002", "2:0003"},
         {"1:0001", "2:0002", "1:0003", "[03]", "[04]"}},
        {"bc1 K drops GTKT with a suffix or after blanks, never a code that begins otherwise",
         {doc("0001", "01", "C", "GTKT"), doc("0002", "01", "C", "GTKT3/001", "20240311"),
          doc("0003", "01", "C", "  GTKT01", "20240312"),
          doc("0004", "01", "C", "XGTKT", "20240313"), doc("0005", "01", "C", "GTTT", "20240314"),
          doc("0006", "01", "C", "", "20240315")},
         purchases({{1, "K"}}),
         {"1:0004", "2:0005", "3:0006"},
         {"1:0001", "2:0002", "3:0003", "4:0004", "5:0005", "6:0006", "[02]", "[03]", "[04]"}},
        {"bc2 to bc6 each drop their own type",
         {doc("0001", "01", "C", "GTTT"), doc("0002", "01", "C", "TKHQ", "20240311"),
          doc("0003", "01", "C", "BLNT", "20240312"), doc("0004", "01", "C", "GNT", "20240313"),
          doc("0005", "01", "C", "CT_KHAC", "20240314"), doc("0006", "01", "C", "CT", "20240315"),
          doc("0007", "01", "C", "GTKT", "20240316")},
         purchases({{2, "K"}, {3, "K"}, {4, "K"}, {5, "K"}, {6, "K"}}),
         {"1:0006", "2:0007"},
         {"1:0001", "2:0002", "3:0003", "4:0004", "5:0005", "6:0006", "7:0007", "[02]", "[03]",
          "[04]"}},
        {"classes outside the four: runs of their own in text order, a blank one first",
         {doc("0001", "05"), doc("0002", "  "), doc("0003", "02"), doc("0004", "05", "K")},
         {},
         {"1:0001", "2:0002", "3:0003"},
         {"1:0002", "[01]", "1:0003", "[03]", "[04]", "1:0001"}},
        {"equal dates: by series, then by number, as texts",
         {{"9", 10, "20240310", "AB/24"},
          {"10", 10, "20240310", "AB/24"},
          {"0002", 10, "20240310", "AA/24"}},
         {},
         {"1:0002", "2:10", "3:9"},
         {"1:0002", "2:10", "3:9", "[02]", "[03]", "[04]"}},
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = invoices(c.lines);
        EXPECT_EQ(shape(plainVatList(lines, kNoNames, kTitle, purchaseSwitchFilter(c.switches))),
                  c.plain);
        // The grouped list takes a plain flag in place of the switches, so the caller must compare
        // bc7 with K itself. A bc7 holding anything else gives false and lists the K lines.
        EXPECT_EQ(shape(groupedPurchaseList(lines, kNoNames, kTitle,
                                            text::trimmed(c.switches.bc7) == "K")),
                  c.grouped);
    }
}

// One line has its customer and group in the catalogs and the other has neither, so a single list
// shows the copied particulars, the blank ones and the placeholders side by side.
TEST(VatListRows, InvoiceRowsCopyTheLineAndItsParticularsPlaceholdersOnlyTheirKey) {
    VatListNames names;
    // The catalog keys are the bare codes, whereas the line holds "KH01" padded to 15 characters.
    // The fill has to bridge that difference for the names to be found.
    names.customers["KH01"] = {text::vni("Coâng ty A"), text::vni("Haø Noäi"), "0101234567"};
    names.groups["HH10"] = text::vni("Haøng hoùa thueá 10%");
    std::vector<VatInvoiceLine> lines = invoices({{"0001", 10}, {"0002", 5}});
    lines[0].ghichu = text::vni("Huûy");
    lines[1].makh = text::padRight("NOBODY", 15);
    lines[1].manhom = text::padRight("NOGROUP", 15);

    const auto rows = groupedSalesList(lines, names, kTitle);
    // An ASSERT, because the checks below index up to rows[3]. The 5% line comes before the 10%
    // one, so rows[2] is the line with unknown codes.
    ASSERT_EQ(shape(rows), (std::vector<std::string>{"[-1]", "[0]", "1:0002", "1:0001"}));
    const VatListRow& first = rows[3];
    EXPECT_EQ(first.tenkh, text::vni("Coâng ty A"));
    EXPECT_EQ(first.diachi, text::vni("Haø Noäi"));
    EXPECT_EQ(first.mst, "0101234567");
    EXPECT_EQ(first.tennhom, text::vni("Haøng hoùa thueá 10%"));
    EXPECT_EQ(first.tieude, kTitle);
    EXPECT_EQ(first.line.ghichu, text::vni("Huûy"));
    EXPECT_EQ(first.phanloai, "");  // only the grouped purchase list writes the class
    EXPECT_EQ(rows[2].tenkh, "");   // missing from the catalogs: blank, no message
    EXPECT_EQ(rows[2].tennhom, "");

    // Finds a value by its field name, so the checks do not depend on the order of the fields. A
    // missing name is reported as a failure of its own; the empty text returned could otherwise
    // pass where a blank is expected.
    auto field = [](const table::RowValues& values, const char* name) {
        for (size_t i = 0; i < values.names.size(); ++i)
            if (values.names[i] == name) return values.values[i];
        ADD_FAILURE() << name;
        return std::string();
    };
    const table::RowValues invoiceValues = vatListValues(first);
    // One value for each of the twenty members that the widest-row test below fills. A field added
    // to the list has to be counted here and given a value there.
    EXPECT_EQ(invoiceValues.names.size(), 20u);
    EXPECT_EQ(field(invoiceValues, "stt"), "1");
    EXPECT_EQ(field(invoiceValues, "ts"), "10");
    EXPECT_EQ(field(invoiceValues, "ngayhd"), "20240310");
    EXPECT_EQ(field(invoiceValues, "ghichu"), text::vni("Huûy"));
    // A placeholder carries its key and nothing else. The loop covers every field by name, so a
    // new numeric field that prints as "0" must join the list of zeros or it fails the check for
    // blanks.
    const table::RowValues placeholder = vatListValues(rows[0]);
    for (size_t i = 0; i < placeholder.names.size(); ++i) {
        const std::string& name = placeholder.names[i];
        if (name == "ts")
            EXPECT_EQ(placeholder.values[i], "-1");
        else if (name == "stt" || name == "tienhang" || name == "thuevat" || name == "tongcongnt")
            EXPECT_EQ(placeholder.values[i], "0") << name;
        else
            EXPECT_EQ(text::trimmed(placeholder.values[i]), "") << name;
    }

    // The same particulars for the purchase layout: an invoice row carries its class too, and a
    // placeholder has class 02, rate 0 and no title.
    const auto classes = groupedPurchaseList(invoices({{"0001", 10}}), names, kTitle, true);
    ASSERT_EQ(classes.size(), 4u);
    EXPECT_EQ(classes[0].phanloai, "01");
    EXPECT_EQ(field(vatListValues(classes[1]), "phanloai"), "02");
    EXPECT_EQ(field(vatListValues(classes[1]), "ts"), "0");
    EXPECT_EQ(field(vatListValues(classes[1]), "tieude"), "");
}

// The range title trims its bounds, which come with blanks around them here.
TEST(VatListTitles, MonthAndRange) {
    EXPECT_EQ(vatMonthTitle("03", "2024"), text::vni("Thaùng 03 naêm 2024"));
    const std::string range = vatRangeTitle(" 01/2024 ", "12/2024  ");
    EXPECT_EQ(range, text::vni("Töø thaùng 01/2024 -> 12/2024"));
    // The size counts bytes. In VNI each accented letter of this title takes one byte, which gives
    // 29; as UTF-8 the three of them would take two each and make 32.
    EXPECT_EQ(range.size(), 29u);
}

// Every field a row names is one of BK_02GTGT's, and the sources' values at their full widths
// fit it: the longest codes and names, the widest amounts, a range's title.
TEST(VatListRows, TheWidestRowFitsTheWorkTable) {
    // Declared before the table and so destroyed after it, which keeps the folder in being for as
    // long as the table may hold its file.
    testing::TempDir folder;
    auto work = table::Table::create(folder / "BK_02GTGT.DBF", data::vatListLayout());
    ASSERT_TRUE(work) << work.message();
    VatListRow row;
    row.stt = 20000;
    row.line.loaihd = std::string(12, 'L');
    row.line.kyhieu = std::string(10, 'K');
    row.line.sohd = "9999999";
    row.line.ngayhd = "20241231";
    row.line.makh = std::string(15, 'M');
    row.line.manhom = std::string(15, 'N');
    // A minus sign and a decimal point take a place in a stored number just as digits do, so the
    // widest negative, whole and fractional amounts are tried in separate fields.
    row.line.tienhang = *Decimal::parse("-99999999999999");
    row.line.ts = Decimal(-1);
    row.line.thuevat = *Decimal::parse("999999999999999");
    row.line.tongcongnt = *Decimal::parse("999999999999.99");
    row.line.dvnt = "USD";
    row.line.khaithue = "K";
    row.line.ghichu = text::vni("Huûy");
    row.tenkh = std::string(60, 'T');
    row.diachi = std::string(60, 'D');
    row.mst = std::string(16, '9');
    row.tennhom = std::string(25, 'G');
    row.phanloai = "04";
    row.tieude = vatRangeTitle("01/2024", "12/2024");
    // An ASSERT, since the checks below read back the row that this call stores.
    ASSERT_TRUE((*work)->appendRow(vatListValues(row)));
    const table::RowValues stored = (*work)->row();
    // The table returns as many fields as the list writes, so the layout has no column that the
    // list would leave unfilled.
    EXPECT_EQ(stored.names.size(), vatListValues(row).names.size());
    EXPECT_EQ(text::trimRight((*work)->getString("tieude")), row.tieude);
    EXPECT_EQ((*work)->getString("ghichu"), text::vni("Huûy"));
    // Read back as a number, which shows that both decimals survived storage at the full width.
    EXPECT_EQ((*work)->getNumber("tongcongnt"), row.line.tongcongnt);
    EXPECT_EQ((*work)->getNumber("ts"), Decimal(-1));
    EXPECT_TRUE((*work)->close());
}

}  // namespace
}  // namespace quvel::ledger
