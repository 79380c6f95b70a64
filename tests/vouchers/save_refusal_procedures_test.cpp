// Every save of a row refuses a value its field cannot hold, writing nothing: the posting lines,
// invoice lines and headers of every kind and the catalogs, each as a new row and as an edit.
// The refusal is a note; the table's rows stay byte for byte as they were, and the next good
// save makes exactly one row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <variant>

#include "data/catalog_tables.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/account_catalog.h"
#include "shell/catalog/activity_catalog.h"
#include "shell/catalog/customer_catalog.h"
#include "shell/catalog/goods_group_catalog.h"
#include "shell/catalog/help_topic_catalog.h"
#include "shell/catalog/standard_entry_catalog.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"
#include "vouchers/header_procedures.h"
#include "vouchers/invoice_kind.h"
#include "vouchers/invoice_procedures.h"
#include "vouchers/line_procedures.h"

namespace quvel::vouchers {
namespace {

using data::VoucherKind;
using shell::CatalogPattern;
using testing::ScriptedPrompter;
using testing::VoucherMonth;
using text::Decimal;

// A value that does not fit one field: an amount or a text, in stored bytes.
struct Spoil {
    // Matched against the field names each save knows. A default Spoil has an empty name, which
    // equals none of them, so the good values stay as they are.
    std::string field;
    std::variant<std::monostate, Decimal, std::string> value;
    // False for the default Spoil `{}`, with which the test asks for a plain good save. The
    // catalog save must ask this before reading the value; the voucher saves are guarded by the
    // field name instead.
    bool given() const { return !std::holds_alternative<std::monostate>(value); }
};

// An amount wider than any numeric field of the voucher tables and catalogs.
const Decimal kWideAmount = *Decimal::parse("9999999999999999999");

// `width` letters "ệ": as many characters as the field holds, twice as many VNI bytes.
std::string tooLongInVni(int width) {
    // The literal is UTF-8 and is encoded to VNI afterwards, where each letter takes two bytes: a
    // width of 10 gives 10 characters and 20 bytes. A save that counted characters would accept
    // it, one that counts stored bytes must not. The size check below proves that premise before
    // the text is used.
    std::string letters;
    for (int i = 0; i < width; ++i) letters += "ệ";
    auto bytes = text::encode(text::Code::Vni, letters);
    EXPECT_TRUE(bytes.isOk());
    EXPECT_GT(bytes.value().size(), static_cast<size_t>(width));
    return bytes.value();
}

// Called after the good values are set, so a matching spoil replaces one of them. If a case pairs
// a text field with an amount, std::get throws and the test fails instead of passing on an
// unspoiled row.
void applyText(const Spoil& spoil, std::string_view field, std::string& into) {
    if (spoil.field == field) into = std::get<std::string>(spoil.value);
}
// The same for numeric fields: the Spoil must hold a Decimal when its name matches.
void applyAmount(const Spoil& spoil, std::string_view field, Decimal& into) {
    if (spoil.field == field) into = std::get<Decimal>(spoil.value);
}

// One save procedure driven headless: it opens what its program opens and saves a new row (Add)
// or the table's first row in its order (Edit) with good values, `spoil` aside.
class RowSave {
  public:
    // The test owns each save through a pointer to this base, so the destructor has to be virtual.
    virtual ~RowSave() = default;
    // The table the save writes to. The test takes its path from here and reads the rows through a
    // second handle.
    virtual table::Table& table() = 0;
    // Called twice on one object, first with the spoil and then with `{}`. An implementation
    // therefore positions its table and prepares a new draft on every call, and keeps nothing from
    // the refused one.
    virtual EditResult save(EditMode mode, const Spoil& spoil) = 0;
};

// The `tkno` and `tkco` values of a good line, in that order, used both for the seeded line and
// for the saved one. They are looked up with at(), which throws for a kind that has no entry, so a
// new voucher kind needs a pair here.
const std::map<VoucherKind, std::pair<std::string, std::string>> kGoodPair = {
    {VoucherKind::PT, {"1111", "5111"}}, {VoucherKind::PC, {"6421", "1111"}},
    {VoucherKind::BC, {"1121", "5111"}}, {VoucherKind::BN, {"6421", "1121"}},
    {VoucherKind::BT, {"131", "5111"}},  {VoucherKind::MT, {"1561", "331"}},
    {VoucherKind::PK, {"6421", "331"}}};

// Holds the open list for the three voucher saves; they differ in the table they write and the
// draft they fill.
class VoucherSave : public RowSave {
  public:
    // The month's rows must be in the files before this runs, because opening the list reads them.
    // The openers below seed first and construct afterwards.
    VoucherSave(VoucherMonth& month, VoucherKind kind, ScriptedPrompter& prompter)
        : m_prompter(prompter) {
        auto opened = VoucherList::open(month.dataFolder(), month.period(), kind);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        if (opened) m_list = std::move(*opened);
    }

  protected:
    ScriptedPrompter& m_prompter;
    // Owns the tables that table() hands out by reference, so those references last only as long
    // as this object.
    std::unique_ptr<VoucherList> m_list;
};

// Saves one posting line. The kind is kept besides being passed to the base, as the good pair
// depends on it.
class LineSave : public VoucherSave {
  public:
    LineSave(VoucherMonth& month, VoucherKind kind, ScriptedPrompter& prompter)
        : VoucherSave(month, kind, prompter), m_kind(kind) {}
    table::Table& table() override { return m_list->ctct(); }
    EditResult save(EditMode mode, const Spoil& spoil) override {
        // Edit takes the row the table stands on, so the first row is chosen again before each
        // draft.
        m_list->ctct().goTop();
        auto draft = prepareLine(*m_list, mode);
        EXPECT_TRUE(draft.has_value());
        if (!draft) return EditResult::Refused;
        // These are set for Edit as well as Add, so a refusal can come only from the spoil. "VN"
        // is a customer the fixture adds.
        draft->tkno = kGoodPair.at(m_kind).first;
        draft->tkco = kGoodPair.at(m_kind).second;
        draft->makh = "VN";
        draft->diengiai = "Thu tien";
        draft->stno = draft->stco = 100;
        // Both amounts, as in the form: the balance test passes and the store has the last word.
        if (spoil.field == "stno") draft->stno = draft->stco = std::get<Decimal>(spoil.value);
        // Text is spoiled last; set earlier, it would be overwritten by the good value above.
        applyText(spoil, "diengiai", draft->diengiai);
        return saveLine(*m_list, *draft, m_prompter);
    }

  private:
    VoucherKind m_kind;
};

// Saves one invoice line. The list hands its invoice table out as a pointer, and allCases() builds
// these cases only for kinds that have invoices, so it can be dereferenced here.
class InvoiceSave : public VoucherSave {
  public:
    using VoucherSave::VoucherSave;
    table::Table& table() override { return *m_list->ctcthd(); }
    EditResult save(EditMode mode, const Spoil& spoil) override {
        m_list->ctcthd()->goTop();
        auto draft = prepareInvoice(*m_list, mode);
        EXPECT_TRUE(draft.has_value());
        if (!draft) return EditResult::Refused;
        // The seeded invoice has number "1", so an added one does not repeat it.
        draft->sohd = "2";
        draft->kyhieu = "AA/24";
        draft->tienhang = 100;
        draft->thuevat = 10;
        applyAmount(spoil, "tienhang", draft->tienhang);
        applyText(spoil, "kyhieu", draft->kyhieu);
        return saveInvoice(*m_list, *draft, m_prompter, "t");
    }
};

// Saves a voucher header. The field of the number differs by kind, so its name is asked from the
// list.
class HeaderSave : public VoucherSave {
  public:
    using VoucherSave::VoucherSave;
    table::Table& table() override { return m_list->ct(); }
    EditResult save(EditMode mode, const Spoil& spoil) override {
        // Headers are taken from the bottom of the list; the opener seeds a single voucher, so
        // this is also the first one. followCurrent() comes after the move, to bring the lines and
        // invoices to the voucher now current.
        m_list->ct().goBottom();
        m_list->followCurrent();
        auto draft = prepareHeader(*m_list, mode, m_prompter);
        EXPECT_TRUE(draft.has_value());
        if (!draft) return EditResult::Refused;
        // The same day as the seeded voucher, so an edit leaves the date alone.
        draft->ngay = Date(2024, 3, 10);
        draft->lydo = "Thu tien";
        draft->ctkemtheo = "Hoa don";
        applyText(spoil, "ctkemtheo", draft->ctkemtheo);
        // With no spoil the number stays as prepareHeader() gave it. The spoiled "12345" is one
        // character longer than the four of the seeded "0001".
        applyText(spoil, m_list->numberField(), draft->number);
        return saveHeader(*m_list, *draft, m_prompter);
    }
};

// A catalog: its program's pattern, a new key for Add, the fields a new row needs.
class CatalogSave : public RowSave {
  public:
    // Takes over the opened catalog and starts its list in maintenance mode, before beginEdit() is
    // first called.
    CatalogSave(Result<std::unique_ptr<CatalogPattern>> opened,
                std::vector<std::pair<std::string, std::string>> newRow)
        : m_newRow(std::move(newRow)) {
        EXPECT_TRUE(opened.isOk()) << opened.message();
        if (!opened) return;
        m_catalog = std::move(opened.value());
        EXPECT_TRUE(m_catalog->startList(shell::ListMode::Maintenance).isOk());
    }
    table::Table& table() override { return m_catalog->table(); }
    // Fields are set by name in the edit's variables. For Add the new row's fields go in first and
    // the spoil second, so a spoil can replace the key itself: Customers_LongKey sets `makh` to
    // "KH99" and then to the 30-byte text. For Edit the row keeps its own values apart from the
    // spoil.
    EditResult save(EditMode mode, const Spoil& spoil) override {
        m_catalog->table().goTop();
        auto edit = m_catalog->beginEdit(mode);
        EXPECT_TRUE(edit.has_value());
        if (!edit) return EditResult::Refused;
        if (mode == EditMode::Add)
            for (const auto& [field, bytes] : m_newRow) edit->variables.setText(field, bytes);
        // Without this test the good save would reach std::get on an empty variant and throw.
        if (spoil.given()) {
            if (auto* amount = std::get_if<Decimal>(&spoil.value))
                edit->variables.setNumber(spoil.field, *amount);
            else
                edit->variables.setText(spoil.field, std::get<std::string>(spoil.value));
        }
        return m_catalog->save(*edit);
    }

  private:
    std::unique_ptr<CatalogPattern> m_catalog;
    // Used for Add alone; on Edit these keys would rename the existing row.
    std::vector<std::pair<std::string, std::string>> m_newRow;
};

// Every physical row of a table file as it is on disk; a deleted row shows as "deleted".
std::vector<std::string> rowsOnDisk(const std::filesystem::path& file) {
    // A handle of its own, so the comparison is made on what reached the file and not on what the
    // save's table holds in memory.
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened.isOk()) << opened.message();
    std::vector<std::string> rows;
    if (!opened) return rows;
    table::Table& t = **opened;
    // Record numbers start at 1. No order is set on this handle, so rows come in file order and a
    // row that moved would show as a difference.
    for (uint32_t recno = 1; recno <= t.recordCount(); ++recno) {
        if (!t.go(recno)) {
            rows.push_back("deleted");
            continue;
        }
        std::string joined;
        // The separator keeps neighbouring values apart: "a", "bc" and "ab", "c" would otherwise
        // join to the same text.
        for (const auto& value : t.row().values) joined += value + "|";
        rows.push_back(joined);
    }
    return rows;
}

using Opener = std::function<std::unique_ptr<RowSave>(VoucherMonth&, ScriptedPrompter&)>;

// One test of the suite. The cases are built before any month exists, so a case carries a function
// that makes its save and not the save itself.
struct SaveCase {
    std::string name;
    Opener open;
    EditMode mode;
    // Applied to the first save of the test; the second one runs without it.
    Spoil spoil;
};

// GoogleTest finds this overload by the argument's type and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

// Seeds a voucher with one line, so that Edit has a row to take. Its amounts are 5 on both sides
// while the good save writes 100, so a write that slipped through would change the row. The kind
// is captured by value because the function runs long after this call returns.
Opener lines(VoucherKind kind) {
    return [kind](VoucherMonth& month, ScriptedPrompter& prompter) -> std::unique_ptr<RowSave> {
        month.addVoucher(kind, "0001", "20240312");
        month.addLine(kind, "0001",
                      {{"tkno", kGoodPair.at(kind).first},
                       {"tkco", kGoodPair.at(kind).second},
                       {"makh", "VN"},
                       {"stno", "5"},
                       {"stco", "5"}});
        return std::make_unique<LineSave>(month, kind, prompter);
    };
}

// Seeds a voucher with one invoice, numbered "1", for Edit to take and for Add to stand beside.
Opener invoices(VoucherKind kind) {
    return [kind](VoucherMonth& month, ScriptedPrompter& prompter) -> std::unique_ptr<RowSave> {
        month.addVoucher(kind, "0001", "20240312");
        month.addInvoice(kind, "0001", {{"sohd", "1"}, {"tienhang", "100"}});
        return std::make_unique<InvoiceSave>(month, kind, prompter);
    };
}

// Seeds one voucher whose `lydo` is "Cu"; the good values replace it with "Thu tien", so even a
// partial write of the refused save would show.
Opener headers(VoucherKind kind) {
    return [kind](VoucherMonth& month, ScriptedPrompter& prompter) -> std::unique_ptr<RowSave> {
        month.addVoucher(kind, "0001", "20240310", {{"lydo", "Cu"}});
        return std::make_unique<HeaderSave>(month, kind, prompter);
    };
}

// Turns a catalog's open function into an Opener. Both arguments are captured by copy, since the
// result is kept in the case list and called later. No rows are seeded here; the fixture supplies
// those it adds.
template <class Open>
Opener catalog(Open open, std::vector<std::pair<std::string, std::string>> newRow) {
    return [open, newRow](VoucherMonth& month,
                          ScriptedPrompter& prompter) -> std::unique_ptr<RowSave> {
        const shell::CatalogPlace place{month.dataFolder(), month.period()};
        return std::make_unique<CatalogSave>(open(place, prompter), newRow);
    };
}

// Builds the whole list: each voucher kind with its lines, headers and, where it has them,
// invoices, then the catalogs one by one.
std::vector<SaveCase> allCases() {
    std::vector<SaveCase> cases;
    // Adds the case twice, as Add and as Edit. GoogleTest uses the name as part of the test's
    // name, so it must be unique and hold only letters, digits and underscores.
    auto both = [&cases](const std::string& name, const Opener& open, const Spoil& spoil) {
        cases.push_back({name + "_Add", open, EditMode::Add, spoil});
        cases.push_back({name + "_Edit", open, EditMode::Edit, spoil});
    };
    for (const auto& kind : data::voucherKinds()) {
        const std::string code(kind.code);
        both("Line" + code + "_WideAmount", lines(kind.kind), {"stno", kWideAmount});
        // The width passed here is in characters; 85 of them come to 170 stored bytes.
        both("Line" + code + "_LongText", lines(kind.kind), {"diengiai", tooLongInVni(85)});
        both("Header" + code + "_LongText", headers(kind.kind), {"ctkemtheo", tooLongInVni(60)});
        both("Header" + code + "_LongNumber", headers(kind.kind),
             {std::string(kind.numberField), std::string("12345")});
        // The invoice cases would dereference a table that such a kind does not have.
        if (!invoiceKind(kind.kind)) continue;
        both("Invoice" + code + "_WideAmount", invoices(kind.kind), {"tienhang", kWideAmount});
        both("Invoice" + code + "_LongText", invoices(kind.kind), {"kyhieu", tooLongInVni(10)});
    }
    const std::string leaf = text::vni("Con");
    auto accounts = catalog(
        [](const shell::CatalogPlace& p, Prompter& q) { return shell::openTaikhoanCatalog(p, q); },
        {{"sotk", "9991"}, {"maxl", leaf}});
    both("Accounts_WideAmount", accounts, {"sdno", kWideAmount});
    both("Accounts_LongText", accounts, {"tentk", tooLongInVni(60)});
    auto customers = catalog(
        [](const shell::CatalogPlace& p, Prompter& q) { return shell::openKhCatalog(p, q); },
        {{"makh", "KH99"}});
    both("Customers_WideAmount", customers, {"sdno131", kWideAmount});
    both("Customers_LongText", customers, {"tenkh", tooLongInVni(60)});
    // Spoils the key field, which for Add replaces the "KH99" given above.
    both("Customers_LongKey", customers, {"makh", tooLongInVni(15)});
    auto groups = catalog(
        [](const shell::CatalogPlace& p, Prompter& q) { return shell::openNhomCatalog(p, q); },
        {{"manhom", "ZZ99"}});
    // This field is narrow enough that 100 is already refused, so the very wide amount is not
    // needed.
    both("GoodsGroups_WideRate", groups, {"ts", Decimal(100)});
    both("GoodsGroups_LongText", groups, {"tennhom", tooLongInVni(25)});
    auto activities = catalog(
        [](const shell::CatalogPlace& p, Prompter& q) { return shell::openHoatdongCatalog(p, q); },
        {{"mahd", "Z9"}});
    both("Activities_LongText", activities, {"tenhd", tooLongInVni(60)});
    // A new entry is given both accounts, and the pair differs from the codes used for the voucher
    // lines.
    auto entries = catalog(
        [](const shell::CatalogPlace& p, Prompter& q) { return shell::openButtoanCatalog(p, q); },
        {{"tkno", "9991"}, {"tkco", "9992"}});
    both("StandardEntries_LongText", entries, {"diengiai", tooLongInVni(45)});
    auto topics = catalog(
        [](const shell::CatalogPlace& p, Prompter& q) { return shell::openMucCatalog(p, q); },
        {{"muc", "Z9"}});
    both("HelpTopics_LongText", topics, {"tieude", tooLongInVni(80)});
    return cases;
}

// Gives each test a month of its own, so the rows one case writes cannot reach another.
class SaveRefusalTest : public ::testing::TestWithParam<SaveCase> {
  protected:
    // Supplies the customer "VN" that the line saves name, and a help topic so that the topic
    // catalog has a row to edit.
    SaveRefusalTest() {
        m_month.setClosingDay(31);
        m_month.addCustomer("VN", "Domestic");
        m_month.addCustomer("KH01", "Mot");
        addHelpTopic("A1", "Mot");
    }
    // The help topics are one table for every month.
    void addHelpTopic(const std::string& key, const std::string& title) {
        // The handle is local and is released on return, before the test opens the same table
        // through its catalog. This is a separate void method because the ASSERT macros return
        // from the function they stand in, which a constructor does not allow.
        auto opened = table::Table::open(
            table::resolveTableFile(m_month.dataFolder(), data::helpTopicLayout().stem + ".DBF"),
            &data::helpTopicLayout(), table::OpenMode::ReadWrite);
        ASSERT_TRUE(opened.isOk()) << opened.message();
        ASSERT_TRUE((*opened)->appendRow({{"muc", "tieude"}, {key, title}}).isOk());
    }
    VoucherMonth m_month;
    ScriptedPrompter m_prompter;
};

TEST_P(SaveRefusalTest, AValueThatDoesNotFitIsRefusedAndNothingIsWritten) {
    const SaveCase& c = GetParam();
    // Runs the case's seeding and opening together; the rows are in place only from here on.
    std::unique_ptr<RowSave> save = c.open(m_month, m_prompter);
    const std::filesystem::path file = save->table().path();
    // Taken after the list is open, because opening can itself remove or mark rows. Taken earlier,
    // the snapshot would blame the save for that.
    const std::vector<std::string> before = rowsOnDisk(file);
    // Edit needs an existing row; Add may start from an empty table.
    ASSERT_FALSE(before.empty() && c.mode == EditMode::Edit);

    EXPECT_EQ(save->save(c.mode, c.spoil), EditResult::Refused);
    EXPECT_EQ(rowsOnDisk(file), before);
    // The refusal must not have put a box in front of the user; it is given as a note alone.
    EXPECT_TRUE(m_prompter.boxes().empty());
    // An ASSERT, since back() below must not be called on an empty list.
    ASSERT_FALSE(m_prompter.notes().empty());
    EXPECT_EQ(m_prompter.notes().back().mode, 301);
    // The store's refusal names the field.
    EXPECT_NE(
        text::upperAscii(m_prompter.notes().back().text).find(text::upperAscii(c.spoil.field)),
        std::string::npos)
        << m_prompter.notes().back().text;

    // Remembered so that a failing good save prints its own note and not the one left by the
    // refusal.
    const size_t notes = m_prompter.notes().size();
    // The same object is used again on purpose: a refusal has to leave the open tables fit for
    // another save.
    ASSERT_EQ(save->save(c.mode, {}), EditResult::Saved)
        << (m_prompter.notes().size() > notes ? m_prompter.notes().back().text : "");
    const std::vector<std::string> after = rowsOnDisk(file);
    // One row more for Add, the same number for Edit. An extra row left by the refused attempt
    // would already have failed the comparison above.
    EXPECT_EQ(after.size(), before.size() + (c.mode == EditMode::Add ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(EverySave, SaveRefusalTest, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<SaveCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace quvel::vouchers
