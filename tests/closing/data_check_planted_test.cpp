// The month data check over a demo month of 2000 vouchers, damaged on purpose one fault at a
// time: against what the undamaged month shows, each damaged month adds exactly its planted
// finding (as the recording report service was shown it), its message, or its repair. The
// repairs' questions are answered yes. Then the check run headless on a damaged month, its
// kqkt_tkcon and kqkt_trunghd written as PDFs and read back with pdftotext.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "closing/data_check.h"
#include "closing/entry_checks.h"
#include "closing/voucher_consistency_checks.h"
#include "data/catalog_tables.h"
#include "data/layout_registry.h"
#include "ledger/posting_check.h"
#include "ledger/row_write.h"
#include "platform/base/clock.h"
#include "platform/report/recording_report_service.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "quvel-dataset/run_tool.h"
#include "shell/command_registry.h"
#include "support/command_output.h"
#include "support/demo_months.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::closing {
namespace {

namespace fs = std::filesystem;
using ledger::PostingFault;
using ledger::postingFaultText;

// The tables are opened for this month, and the demo is built for it. PlantedMonth writes the same
// month into the session as text and fixes the clock inside it, so changing one means changing all
// of them.
constexpr data::Period kMonth{3, 2024};

// One row a report was shown, with its report's name; the finding's number left out, since a
// finding planted early renumbers those after it.
struct ShownRow {
    std::string report;
    std::map<std::string, std::string> values;  // field (upper case) -> value, blanks around off

    // Joins the report name and the values into one string, for instance
    // "kqkt_tkcon|KETQUA=...|MACT=MT|...". The map keeps its fields sorted, so the order in which
    // a report declares its columns cannot change the key. Two rows that differ just in STT get
    // the same key, which is why callers count keys in a multiset.
    std::string key() const {
        std::string out = report;
        for (const auto& [field, value] : values)
            if (field != "STT") out += "|" + field + "=" + value;
        return out;
    }
};

// What one run of the check left: the rows shown, the message boxes, and the month's lines and
// chart afterwards.
struct RunRecord {
    std::vector<ShownRow> rows;
    std::vector<std::string> boxes;
    std::vector<std::string> ctct, tk;
};

// Reads the table as it lies on disk, joining the raw bytes of each field with a bar. Padding and
// row order therefore count when two runs are compared: a repair must restore the exact bytes in
// the same place. A table that cannot be opened fails the test and gives an empty list.
std::vector<std::string> tableRows(const fs::path& dataFolder, std::string_view family) {
    std::vector<std::string> rows;
    auto opened = table::Table::open(data::periodFile(dataFolder, family, kMonth));
    EXPECT_TRUE(opened) << opened.message();
    if (!opened) return rows;
    table::Table& t = **opened;
    for (t.goTop(); !t.eof(); t.skip()) {
        std::string row;
        for (int i = 0; i < static_cast<int>(t.fields().size()); ++i)
            row += std::string(t.raw(i)) + "|";
        rows.push_back(row);
    }
    return rows;
}

// A month copied from the demo, the check run over it in the process.
class PlantedMonth {
  public:
    // Works on its own copy of the demo, so the damage never reaches the folder that the other
    // cases copy from. m_root is built from m_temp, which is why m_temp is declared before it.
    explicit PlantedMonth(const fs::path& demoRoot) : m_root(m_temp / "root") {
        fs::copy(demoRoot, m_root, fs::copy_options::recursive);
        shell::setFolders(session, m_root);
        session._th = "03";
        session._nm = "2024";
        session.m_ngaykhoaso = 31;
        session.m_tenct = "Quvel";
    }
    const fs::path& root() const { return m_root; }
    fs::path dataFolder() const { return session.ddata1; }

    RunRecord run() {
        // A case here expects one box at most, so twenty queued answers leave a wide margin.
        // Answering yes is what lets the deletion repairs go ahead.
        for (int i = 0; i < 20; ++i) prompter.queueAnswer(kAnswerYes);
        const Status ran = kiemtra(context, reports);
        EXPECT_TRUE(ran) << ran.message();
        RunRecord record;
        for (const report::ShownReport& shown : reports.shown()) {
            for (const auto& stored : shown.rows) {
                ShownRow row{shown.name, {}};
                // Names are upper-cased and both names and values trimmed, so an Expected can say
                // "SOCT" and "0285" without knowing a report's letter case or column widths. The
                // names and the stored values run in parallel by index.
                for (size_t i = 0; i < shown.fieldNames.size(); ++i)
                    row.values[text::upperAscii(text::trimmed(shown.fieldNames[i]))] =
                        text::trimmed(stored[i]);
                record.rows.push_back(std::move(row));
            }
        }
        for (const auto& box : prompter.boxes()) record.boxes.push_back(box.text);
        // Both tables are read after kiemtra has returned, so the record holds the month with its
        // repairs applied.
        record.ctct = tableRows(dataFolder(), "CTCT");
        record.tk = tableRows(dataFolder(), "TK");
        return record;
    }

    // The order of these members matters: context is initialised from the five declared above it,
    // so it has to stay below them.
    shell::Session session;
    testing::ScriptedPrompter prompter;
    testing::RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2024, 3, 31)};
    shell::ShellContext context{session, prompter, frame, registry, clock};
    report::RecordingReportService reports;

  private:
    testing::TempDir m_temp;
    fs::path m_root;
};

// ---- the damage ----

std::unique_ptr<table::Table> openTable(const fs::path& file, std::string_view stem) {
    // Opens for writing with the layout registered under `stem`. A failure is reported and gives
    // null, which callers check before use; an ASSERT is not possible here because the function
    // returns a value.
    auto opened = table::Table::open(file, data::findLayout(stem), table::OpenMode::ReadWrite);
    EXPECT_TRUE(opened) << opened.message();
    return opened ? std::move(*opened) : nullptr;
}

std::unique_ptr<table::Table> openMonthTable(const PlantedMonth& m, std::string_view family) {
    return openTable(data::periodFile(m.dataFolder(), family, kMonth), family);
}

// Trims the right side alone, so a padded character field compares equal to a bare "1331". Blanks
// on the left stay, which is why amounts are read through text::trimmed instead.
std::string field(const table::Table& t, std::string_view name) {
    return text::trimRight(t.getString(name));
}

// Goes to the first row for which `pick` holds; fails the test when there is none.
bool goToFirst(table::Table& t, const std::function<bool(const table::Table&)>& pick) {
    // On success the table is left standing on the chosen row, and the callers rely on that: they
    // read or change the current row straight afterwards.
    for (t.goTop(); !t.eof(); t.skip())
        if (pick(t)) return true;
    ADD_FAILURE() << "no row to damage in " << t.path();
    return false;
}

// The first row of `family` that `pick` chooses gets `change`; gives the row's value of `echo`.
std::string editFirst(const PlantedMonth& m, std::string_view family,
                      const std::function<bool(const table::Table&)>& pick,
                      const std::function<void(table::Table&)>& change,
                      std::string_view echo = "soct") {
    auto t = openMonthTable(m, family);
    if (!t || !goToFirst(*t, pick)) return {};
    // The change comes before the echo is read, so echoing a field that `change` writes gives the
    // new value. A `change` that writes nothing turns this function into a plain lookup, and some
    // cases use it that way.
    change(*t);
    // A table without the echoed field gives an empty string rather than a failure, so callers
    // that ignore the result need not name another field.
    const std::string value = t->fieldIndex(echo) >= 0 ? field(*t, echo) : std::string();
    EXPECT_TRUE(t->close());
    return value;
}

void set(table::Table& t, std::string_view name, std::string_view bytes) {
    const Status written = t.replace(name, bytes);
    EXPECT_TRUE(written) << written.message();
}

// Cases that move a line to another account pair add the pair here first. Without it the line
// would also be listed in kqkt_buttoandm, and the test, which wants the exact number of added
// rows, would fail. The catalog is opened by a plain name rather than through periodFile, as it is
// not a table of one month.
void addCatalogPair(const PlantedMonth& m, const std::string& tkno, const std::string& tkco) {
    auto t = openTable(table::resolveTableFile(m.dataFolder(), "BUTTOAN_DM.DBF"), "BUTTOAN_DM");
    // A failed ASSERT leaves just this helper; the case that called it carries on, with the
    // failure recorded.
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->appendRow({{"tkno", "tkco"}, {tkno, tkco}}));
    ASSERT_TRUE(t->close());
}

void appendRow(const PlantedMonth& m, std::string_view family, const table::RowValues& row) {
    auto t = openMonthTable(m, family);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->appendRow(row));
    ASSERT_TRUE(t->close());
}

// A copy of the first row `pick` chooses, with some fields changed.
table::RowValues copyOf(const PlantedMonth& m, std::string_view family,
                        const std::function<bool(const table::Table&)>& pick,
                        const std::map<std::string, std::string>& changes) {
    // The keys of `changes` have to be in upper case, since each field name is upper-cased before
    // the lookup. A key that matches no field is passed over without a word, so a misspelt one
    // would give an unchanged copy. When no row is chosen the result is an empty row.
    auto t = openMonthTable(m, family);
    table::RowValues row;
    if (!t || !goToFirst(*t, pick)) return row;
    row = t->row();
    for (size_t i = 0; i < row.names.size(); ++i) {
        const auto changed = changes.find(text::upperAscii(row.names[i]));
        if (changed != changes.end()) row.values[i] = changed->second;
    }
    EXPECT_TRUE(t->close());
    return row;
}

// The credit purchase's VAT line on 1331 against the payable account 331, with a supplier.
bool purchaseVatLine(const table::Table& t) {
    return field(t, "loaict") == "MT" && field(t, "tkno") == "1331" && field(t, "tkco") == "331" &&
           !field(t, "makh").empty();
}
// A bank credit note's line on 1121 against the receivable account 131, with a customer.
bool bankReceiptLine(const table::Table& t) {
    return field(t, "loaict") == "BC" && field(t, "tkno") == "1121" && field(t, "tkco") == "131" &&
           !field(t, "makh").empty();
}
bool otherVoucher(const table::Table& t, std::string_view number) {
    return field(t, "sophieuk") == number;
}

// The cash account's closing balance: its opening and every line on it.
text::Decimal closingCash(const PlantedMonth& m) {
    // Takes the opening as debit less credit, then adds what lines debit to 1111 and subtracts
    // what they credit. With an opening of 100, debits of 30 and credits of 50 it gives 80, and a
    // further payment of 80 brings the cash to exactly zero. The two tests are separate ifs, so a
    // line with 1111 on both sides counts on both.
    text::Decimal balance;
    auto tk = openMonthTable(m, "TK");
    for (tk->goTop(); !tk->eof(); tk->skip())
        if (field(*tk, "sotk") == "1111")
            balance = balance + tk->getNumber("sdno") - tk->getNumber("sdco");
    auto ctct = openMonthTable(m, "CTCT");
    for (ctct->goTop(); !ctct->eof(); ctct->skip()) {
        if (field(*ctct, "tkno") == "1111") balance = balance + ctct->getNumber("stno");
        if (field(*ctct, "tkco") == "1111") balance = balance - ctct->getNumber("stco");
    }
    return balance;
}

// ---- the cases ----

// A row the damaged month must show beyond the undamaged month's: the report and some fields.
struct Expected {
    // The fields named here must match; whatever else the shown row holds is left unchecked.
    std::string report;
    std::map<std::string, std::string> values;  // field (upper case) -> value
};

// What a case expects beyond the undamaged month.
struct Outcome {
    std::vector<Expected> rows;
    std::vector<std::string> boxes;
    // Set where the repair should undo the damage completely. It stays false where the damage
    // itself remains in the lines after the run.
    bool sameLinesAfter = false;  // the repair leaves CTCT as the undamaged month's run does
    bool sameChartAfter = false;  // the same for TK
};

// Leaves `boxes` empty, which is a check in itself: a case built this way also fails if the run
// shows a message box.
Outcome found(std::vector<Expected> rows) {
    Outcome outcome;
    outcome.rows = std::move(rows);
    return outcome;
}
Outcome told(std::string box) {
    Outcome outcome;
    outcome.boxes = {std::move(box)};
    return outcome;
}

struct PlantCase {
    // `plant` damages the month and returns what the run should then show. It has to be called
    // before run(), and its expectations may hold values read from the rows it picked, such as a
    // voucher number.
    const char* name;
    std::function<Outcome(PlantedMonth&)> plant;
};

// MACT is fixed at MT because the cases using this helper damage a line chosen by purchaseVatLine,
// which accepts no other kind.
Expected tkcon(PostingFault fault, std::string soct, std::string tkno, std::string tkco) {
    return {"kqkt_tkcon",
            {{"KETQUA", postingFaultText(fault)},
             {"MACT", "MT"},
             {"SOCT", soct},
             {"TKNO", tkno},
             {"TKCO", tkco}}};
}

std::vector<PlantCase> plantCases() {
    return {
        {"a line on an account the chart lacks",
         [](PlantedMonth& m) {
             // The pair goes into the standard-entry catalog while 1339 stays out of the chart, so
             // the missing account is the one finding left.
             addCatalogPair(m, "1339", "331");
             const auto soct = editFirst(m, "CTCT", purchaseVatLine,
                                         [](table::Table& t) { set(t, "tkno", "1339"); });
             return found({tkcon(PostingFault::DebitMissing, soct, "1339", "331")});
         }},
        {"a line on a parent account",
         [](PlantedMonth& m) {
             // 133 is the parent of 1331, the account the line was on. The new pair is registered
             // so that posting to a parent is the line's single fault.
             addCatalogPair(m, "133", "331");
             const auto soct = editFirst(m, "CTCT", purchaseVatLine,
                                         [](table::Table& t) { set(t, "tkno", "133"); });
             return found({tkcon(PostingFault::DebitParent, soct, "133", "331")});
         }},
        {"an unbalanced line",
         [](PlantedMonth& m) {
             std::string stno;
             // Raises the credit amount by one and leaves the debit alone, so a line of 500
             // becomes 500 against 501. STNO is read beforehand and expected unchanged in the
             // finding.
             const auto soct = editFirst(m, "CTCT", purchaseVatLine, [&](table::Table& t) {
                 stno = text::trimmed(t.getString("stno"));
                 ASSERT_TRUE(t.replace("stco", t.getNumber("stno") + text::Decimal(1)));
             });
             Expected row = tkcon(PostingFault::Unbalanced, soct, "1331", "331");
             row.values["STNO"] = stno;
             return found({row});
         }},
        {"a line with equal accounts",
         [](PlantedMonth& m) {
             addCatalogPair(m, "331", "331");
             const auto soct = editFirst(m, "CTCT", purchaseVatLine,
                                         [](table::Table& t) { set(t, "tkno", "331"); });
             return found({tkcon(PostingFault::SameAccounts, soct, "331", "331")});
         }},
        {"a repeated sales invoice number",
         [](PlantedMonth& m) {
             // Kept with its padding, so the bytes written into the second invoice are the same as
             // those in the first; it is trimmed later for the comparison with the report.
             std::string first;
             editFirst(
                 m, "HDDR", [](const table::Table&) { return true; },
                 [&](table::Table& t) { first = t.getString("sohd"); }, "sohd");
             // Skips invoices that already carry the first number and renumbers the next one, so
             // exactly two rows share it. The soct echoed here belongs to that second invoice and
             // tells its finding from the first.
             const auto second = editFirst(
                 m, "HDDR", [&](const table::Table& t) { return t.getString("sohd") != first; },
                 [&](table::Table& t) { set(t, "sohd", first); }, "soct");
             const std::string text = text::vni("Truøng soá hoùa ñôn ñaàu ra!(xem laïi)");
             const std::string sohd = text::trimmed(first);
             return found({{"kqkt_trunghd", {{"SOHD", sohd}, {"KETQUA", text}}},
                           {"kqkt_trunghd", {{"SOHD", sohd}, {"KETQUA", text}, {"SOCT", second}}}});
         }},
        {"a repeated other voucher number",
         [](PlantedMonth& m) {
             // With no changes given, the copy is an exact double of header 0285, added at the end
             // of CT.
             appendRow(m, "CT",
                       copyOf(m, "CT",
                              [](const table::Table& t) { return otherVoucher(t, "0285"); }, {}));
             // The two texts differ by the blank before the exclamation mark: the first row of the
             // pair has it, the second does not. Values are compared exactly, so both spellings
             // are needed.
             const std::string text = text::vni("Truøng soá phieáu TH ! (söûa laïi)");
             const std::string next = text::vni("Truøng soá phieáu TH! (söûa laïi)");
             return found({{"kqkt_trung", {{"MACT", "TH"}, {"SOCT", "0285"}, {"KETQUA", text}}},
                           {"kqkt_trung", {{"MACT", "TH"}, {"SOCT", "0285"}, {"KETQUA", next}}}});
         }},
        {"a gap in the other vouchers' numbers",
         [](PlantedMonth& m) {
             // Number 0287 straight after 0285 leaves 0286 unused, hence SOTRONG of 1. The finding
             // takes two rows: the voucher before the gap with an empty KETQUA, then the one after
             // it with a blank MACT and the message.
             appendRow(m, "CT", {{"sophieuk", "ngay", "lydo"}, {"0287", "20240328", "Ket chuyen"}});
             return found({{"kqkt_trong", {{"MACT", "TH"}, {"SOCT", "0285"}, {"KETQUA", ""}}},
                           {"kqkt_trong",
                            {{"MACT", ""},
                             {"SOCT", "0287"},
                             {"SOTRONG", "1"},
                             {"KETQUA", text::vni("Soá phieáu TH khoâng lieân tuïc!")}}}});
         }},
        {"mixed merge tags with the workstation catalog present",
         [](PlantedMonth& m) {
             // The table is created with one field and no rows; for this case it is enough that
             // the file is there.
             table::RecordLayout layout;
             layout.stem = "MAYDM";
             layout.fields = {{"mamay", table::FieldType::Character, 3, 0}};
             auto made = table::Table::create(m.dataFolder() / "MAYDM.DBF", layout);
             EXPECT_TRUE(made) << made.message();
             // The second line of the first receipt with two or more lines gets another tag.
             std::map<std::string, int> lines;
             // Counts lines per receipt while walking the table and stops at the first receipt to
             // reach two. For lines of 0001, 0002, 0002 it stops at the third and picks 0002.
             // Lines with an empty sophieut belong to other kinds of voucher and are not counted.
             std::string number;
             {
                 auto t = openMonthTable(m, "CTCT");
                 for (t->goTop(); !t->eof() && number.empty(); t->skip())
                     if (!field(*t, "sophieut").empty() && ++lines[field(*t, "sophieut")] == 2)
                         number = field(*t, "sophieut");
                 EXPECT_TRUE(t->close());
             }
             editFirst(
                 m, "CTCT",
                 [&, seen = 0](const table::Table& t) mutable {
                     // The counter moves just for lines of this receipt, since && skips it for the
                     // others, so the predicate holds at the receipt's second line. The count
                     // lives inside the lambda, which is why it is mutable.
                     return field(t, "sophieut") == number && ++seen == 2;
                 },
                 [](table::Table& t) { set(t, "uutien", "001"); });
             const std::string text =
                 text::vni("Phieáu thu naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn!");
             Outcome outcome;
             // Every other line of that receipt keeps the first line's blank tag and is listed.
             auto t = openMonthTable(m, "CTCT");
             bool first = true;
             for (t->goTop(); !t->eof(); t->skip()) {
                 // Leaves out other receipts and the line that was just given tag 001; the lines
                 // that remain are those the report should list.
                 if (field(*t, "sophieut") != number || field(*t, "uutien") == "001") continue;
                 Expected row{"kqkt_maychu",
                              {{"TKNO", field(*t, "tkno")}, {"TKCO", field(*t, "tkco")}}};
                 if (first) {
                     // Kind, number and message are expected on the first listed row; for the rows
                     // after it just the account pair is checked.
                     row.values.insert({{"MACT", "PT"}, {"SOCT", number}, {"KETQUA", text}});
                     first = false;
                 }
                 outcome.rows.push_back(row);
             }
             EXPECT_TRUE(t->close());
             return outcome;
         }},
        {"a receipt's amount against its invoices",
         [](PlantedMonth& m) {
             // A lookup with an empty change: it finds a receipt that at least one invoice refers
             // to, so that the header changed next has invoices to be compared with.
             const auto number = editFirst(
                 m, "HDDR", [](const table::Table& t) { return !field(t, "sophieut").empty(); },
                 [](table::Table&) {}, "sophieut");
             editFirst(
                 m, "CT", [&](const table::Table& t) { return field(t, "sophieut") == number; },
                 [](table::Table& t) {
                     // One more than the invoices add up to, and that difference is what
                     // THANHTIEN3 should show.
                     ASSERT_TRUE(t.replace("sotien", t.getNumber("sotien") + text::Decimal(1)));
                 });
             return found(
                 {{"kqkt_sotien_hoadon", {{"MACT", "PT"}, {"SOCT", number}, {"THANHTIEN3", "1"}}}});
         }},
        {"unbalanced openings",
         [](PlantedMonth& m) {
             // Adding one to a single credit opening is enough to tip the totals. The outcome is a
             // message box and no report row.
             editFirst(
                 m, "TK", [](const table::Table& t) { return field(t, "sotk") == "2141"; },
                 [](table::Table& t) {
                     ASSERT_TRUE(t.replace("sdco", t.getNumber("sdco") + text::Decimal(1)));
                 });
             return told(unbalancedOpeningsMessage());
         }},
        {"a number against its date",
         [](PlantedMonth& m) {
             // Only the header's date changes. The lines of the voucher take their ngayct from the
             // header when the check restamps them, so they may differ from the undamaged month
             // afterwards and sameLinesAfter is left false.
             editFirst(
                 m, "CT", [](const table::Table& t) { return otherVoucher(t, "0284"); },
                 [](table::Table& t) { set(t, "ngay", "20240329"); });
             return found(
                 {{"kqkt_soct_ngay",
                   {{"MACT", "TH"},
                    {"SOCT", "0284"},
                    {"NGAYCT", "20240329"},
                    {"KETQUA", text::vni("Phieáu TH coù soá vaø ngaøy khoâng hôïp lyù!")}}}});
         }},
        {"a line without its header",
         [](PlantedMonth& m) {
             // Both the link to the header and the stamped number become 0999, a bank credit note
             // that does not exist. The line is appended at the end, so deleting it gives back the
             // undamaged month's rows in their order.
             appendRow(
                 m, "CTCT",
                 copyOf(m, "CTCT", bankReceiptLine, {{"SOPHIEUBC", "0999"}, {"SOCT", "0999"}}));
             Outcome outcome =
                 found({{"kqkt_chitietco",
                         {{"MACT", "BC"}, {"SOCT", "0999"}, {"TKNO", "1121"}, {"TKCO", "131"}}}});
             outcome.boxes = {deleteHeaderlessLinesQuestion(1)};
             outcome.sameLinesAfter = true;
             return outcome;
         }},
        {"a pair the standard-entry catalog lacks",
         [](PlantedMonth& m) {
             // Here the new pair is deliberately not added to the catalog. No kqkt_tkcon row is
             // expected beside it, so 1332 has to be an account the chart has and allows posting
             // to.
             const auto soct = editFirst(m, "CTCT", purchaseVatLine,
                                         [](table::Table& t) { set(t, "tkno", "1332"); });
             return found({{"kqkt_buttoandm",
                            {{"MACT", "MT"},
                             {"SOCT", soct},
                             {"TKNO", "1332"},
                             {"TKCO", "331"},
                             {"KETQUA", text::trimRight(standardEntryFindingText())}}}});
         }},
        {"cash down to exactly zero",
         [](PlantedMonth& m) {
             // Taken before the payment is added, so the payment equals the whole balance and
             // leaves zero, not a negative amount.
             const text::Decimal cash = closingCash(m);
             const std::string amount = ledger::storedNumber(cash);
             appendRow(
                 m, "CT",
                 {{"sophieuk", "ngay", "lydo", "sotien"}, {"0286", "20240328", "Chi", amount}});
             // The line is written to be faultless in other respects: equal debit and credit, a
             // stamp that agrees with its header, and number 0286, which follows 0285 without a
             // gap. A slip in any of these would bring extra findings.
             appendRow(m, "CTCT",
                       {{"sophieuk", "loaict", "sapxep", "soct", "ngayct", "tkno", "tkco", "stno",
                         "stco", "diengiai"},
                        {"0286", "TH", "07", "0286", "20240328", "6421", "1111", amount, amount,
                         "Chi het quy"}});
             return found({{"soquy", {{"LOAICT", "TH"}, {"STCO", text::trimmed(amount)}}}});
         }},
        {"a stale stamp",
         [](PlantedMonth& m) {
             // Overwrites the stamp but leaves sophieubc, the link to the header, from which the
             // right stamp can be worked out again. The repair is silent: no row and no box are
             // expected, just lines equal to the undamaged month's.
             editFirst(m, "CTCT", bankReceiptLine, [](table::Table& t) {
                 set(t, "loaict", "PT");
                 set(t, "soct", "9999");
                 set(t, "sapxep", "03");
             });
             Outcome outcome;
             outcome.sameLinesAfter = true;
             return outcome;
         }},
        {"a receivable line without a customer",
         [](PlantedMonth& m) {
             const auto soct =
                 editFirst(m, "CTCT", bankReceiptLine, [](table::Table& t) { set(t, "makh", ""); });
             return found({{"kqkt_makh_cn",
                            {{"MACT", "BC"},
                             {"SOCT", soct},
                             {"TKNO", "1121"},
                             {"TKCO", "131"},
                             {"KETQUA", debtCustomerFindingText()}}}});
         }},
        {"a chart row without a number",
         [](PlantedMonth& m) {
             // The row has a kind and a name but no number, and the question is rebuilt from the
             // same name. Appended last, it leaves the chart as it was once deleted.
             appendRow(m, "TK", {{"sotk", "maxl", "tentk"}, {"", "Con", "Dong trong"}});
             BlankChartRow blank;
             blank.tentk = "Dong trong";
             Outcome outcome = told(deleteBlankChartRowsQuestion({blank}));
             outcome.sameChartAfter = true;
             return outcome;
         }},
        {"a chart row without a kind",
         [](PlantedMonth& m) {
             appendRow(m, "TK", {{"sotk", "maxl", "tentk"}, {"9991", "", "Chua phan loai"}});
             // The message carries the account number at its padded width: four digits and four
             // blanks.
             return told(missingKindMessage("9991    "));
         }},
    };
}

class DataCheckPlantedTest : public ::testing::Test {
  protected:
    // The demo and the undamaged run are made once for the whole suite, the demo first because the
    // run copies it. The record is held by value, so it outlives the month it came from.
    static void SetUpTestSuite() {
        s_demo = new testing::DemoMonths(kMonth, 1, 2000);
        PlantedMonth clean(s_demo->root());
        s_clean = new RunRecord(clean.run());
    }
    static void TearDownTestSuite() {
        delete s_clean;
        delete s_demo;
    }
    static testing::DemoMonths* s_demo;
    static RunRecord* s_clean;
};
testing::DemoMonths* DataCheckPlantedTest::s_demo = nullptr;
RunRecord* DataCheckPlantedTest::s_clean = nullptr;

// An expected field has to be present in the row, even when its expected value is empty: a report
// without a KETQUA column does not satisfy KETQUA "".
bool matches(const ShownRow& row, const Expected& expected) {
    if (row.report != expected.report) return false;
    for (const auto& [name, value] : expected.values) {
        const auto found = row.values.find(name);
        if (found == row.values.end() || found->second != value) return false;
    }
    return true;
}

TEST_F(DataCheckPlantedTest, EachPlantedFaultAddsExactlyItsFindingMessageOrRepair) {
    // The undamaged month is clean: it shows nothing, asks nothing and names no account
    // without a kind.
    EXPECT_TRUE(s_clean->rows.empty()) << s_clean->rows.front().key();
    EXPECT_TRUE(s_clean->boxes.empty());
    std::multiset<std::string> cleanKeys;
    for (const ShownRow& row : s_clean->rows) cleanKeys.insert(row.key());

    for (const PlantCase& c : plantCases()) {
        SCOPED_TRACE(c.name);
        PlantedMonth m(s_demo->root());
        const Outcome expected = c.plant(m);
        const RunRecord damaged = m.run();

        // The rows shown beyond the undamaged month's, and none of its rows missing.
        std::multiset<std::string> left = cleanKeys;
        std::vector<const ShownRow*> added;
        for (const ShownRow& row : damaged.rows) {
            // Erases one occurrence per shown row, not all equal ones. If the undamaged month
            // showed a key once and the damaged one shows it twice, the second counts as added.
            const auto found = left.find(row.key());
            if (found != left.end())
                left.erase(found);
            else
                added.push_back(&row);
        }
        EXPECT_TRUE(left.empty()) << left.size() << " rows of the undamaged month are missing, "
                                  << (left.empty() ? "" : *left.begin());
        // Stops the test on a wrong count, so cases later in the list are not run after such a
        // failure. It also guarantees that added.front() below exists whenever a row is expected.
        ASSERT_EQ(added.size(), expected.rows.size())
            << (added.empty() ? std::string() : added.front()->key());
        std::vector<bool> used(added.size(), false);
        for (const Expected& want : expected.rows) {
            bool found = false;
            // Each expectation takes the first unused row that fits, with no going back. A loose
            // expectation listed before a stricter one can take the stricter one's row, so for the
            // repeated invoice number the first invoice has to be shown ahead of the second.
            for (size_t i = 0; i < added.size() && !found; ++i)
                if (!used[i] && matches(*added[i], want)) used[i] = found = true;
            EXPECT_TRUE(found) << want.report << " " << want.values.begin()->second
                               << "; added first: " << added.front()->key();
        }
        // Compares the full list, so a missing box, an extra one, a different text or another
        // order fails.
        EXPECT_EQ(damaged.boxes, expected.boxes);
        if (expected.sameLinesAfter) {
            EXPECT_EQ(damaged.ctct, s_clean->ctct);
        }
        if (expected.sameChartAfter) {
            EXPECT_EQ(damaged.tk, s_clean->tk);
        }
    }
}

TEST_F(DataCheckPlantedTest, TheRepairsKeepTheirOwnBackupsAndASecondRunFindsNoneOfThem) {
    PlantedMonth m(s_demo->root());
    appendRow(m, "CTCT",
              copyOf(m, "CTCT", bankReceiptLine, {{"SOPHIEUBC", "0999"}, {"SOCT", "0999"}}));
    appendRow(m, "TK", {{"sotk", "maxl", "tentk"}, {"", "Con", "Dong trong"}});
    const RunRecord first = m.run();
    EXPECT_EQ(first.ctct, s_clean->ctct);
    EXPECT_EQ(first.tk, s_clean->tk);
    const fs::path lines = data::periodFile(m.dataFolder(), "CTCT", kMonth);
    EXPECT_TRUE(fs::exists(checkBackupFile(m.dataFolder(), lines)));

    // Copies the folder that was just repaired, and brings a new prompter and report service, so
    // the boxes and rows of the first run are not mixed with those of the second.
    PlantedMonth again(m.root());
    const RunRecord second = again.run();
    EXPECT_TRUE(second.boxes.empty());
    EXPECT_EQ(second.ctct, s_clean->ctct);
}

// ---- headless, with PDFs ----

TEST_F(DataCheckPlantedTest, HeadlessTheDamagedMonthsReportsAreWrittenAsPdfsAndReadBack) {
    PlantedMonth m(s_demo->root());
    addCatalogPair(m, "1339", "331");
    editFirst(m, "CTCT", purchaseVatLine, [](table::Table& t) { set(t, "tkno", "1339"); });
    std::string sohd;
    // Reads the first purchase invoice's number without changing it; the next call gives that
    // number to the first invoice that has a different one.
    editFirst(
        m, "HDDV", [](const table::Table&) { return true; },
        [&](table::Table& t) { sohd = t.getString("sohd"); });
    editFirst(
        m, "HDDV", [&](const table::Table& t) { return t.getString("sohd") != sohd; },
        [&](table::Table& t) { set(t, "sohd", sohd); });
    // And the faults of the other three reports of the first five passes.
    for (const PlantCase& c : plantCases()) {
        const std::string name = c.name;
        if (name == "a repeated other voucher number" ||
            name == "a gap in the other vouchers' numbers" ||
            name == "mixed merge tags with the workstation catalog present")
            (void)c.plant(m);
    }

    const fs::path pdfFolder = m.root() / "pdf";
    std::ostringstream out, err;
    const int exit = dataset::runTool({"run", "--root", m.root().string(), "kiemtra", "--answer",
                                       "1", "--pdf", pdfFolder.string()},
                                      out, err, dataset::builtInResources());
    ASSERT_EQ(exit, 0) << err.str();
    EXPECT_NE(out.str().find("kqkt_tkcon.pdf"), std::string::npos) << out.str();

    // The tool's exit code and its output have been checked by now, so a machine without pdftotext
    // still tests that much before the rest is skipped.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The final "-" sends the text to standard output, where runCommand collects it, and -layout
    // keeps the columns of a row on one line.
    const auto read = [](const fs::path& pdf) {
        const testing::CommandOutcome text =
            testing::runCommand("pdftotext", {"-layout", "-enc", "UTF-8", pdf.string(), "-"});
        EXPECT_EQ(text.exitStatus, 0) << text.output;
        return text.output;
    };
    const std::string tkcon = read(pdfFolder / "kqkt_tkcon.pdf");
    for (const std::string word :
         {"KẾT QUẢ KIỂM TRA BÚT TOÁN", "Tài khoản NỢ không tồn tại", "1339"})
        EXPECT_NE(tkcon.find(word), std::string::npos) << word << "\n" << tkcon;

    // Sales invoices repeat nothing: the one preview is the purchases'.
    ASSERT_TRUE(fs::exists(pdfFolder / "kqkt_trunghd.pdf"));
    EXPECT_FALSE(fs::exists(pdfFolder / "kqkt_trunghd_2.pdf"));
    const std::string trunghd = read(pdfFolder / "kqkt_trunghd.pdf");
    for (const std::string& word :
         std::vector<std::string>{"KẾT QUẢ KIỂM TRA SỐ HÓA ĐƠN",
                                  "Trùng số hóa đơn đầu vào!(xem lại)", text::trimmed(sohd)})
        EXPECT_NE(trunghd.find(word), std::string::npos) << word << "\n" << trunghd;
    // The other layouts compose too.
    const std::pair<const char*, const char*> others[] = {
        {"kqkt_trung.pdf", "Trùng số phiếu TH ! (sửa lại)"},
        {"kqkt_trong.pdf", "Số phiếu TH không liên tục!"},
        {"kqkt_maychu.pdf", "Phiếu thu này đã bị máy chủ thêm chi tiết định khoản!"},
    };
    for (const auto& [file, words] : others) {
        const std::string shown = read(pdfFolder / file);
        EXPECT_NE(shown.find(words), std::string::npos) << file << "\n" << shown;
    }
    // Two rows of the one repeated number.
    size_t count = 0;
    // Counts the finding text, which stands once in each row. The report's title is in capitals
    // and does not match, so two hits mean two rows.
    for (size_t at = trunghd.find("Trùng số"); at != std::string::npos;
         at = trunghd.find("Trùng số", at + 1))
        ++count;
    EXPECT_EQ(count, 2u);
}

}  // namespace
}  // namespace quvel::closing
