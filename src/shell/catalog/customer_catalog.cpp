/*
 * Defines the customer catalog and keeps two chart accounts in step with the customers' openings.
 * openKhCatalog opens each table under an alias, and the callbacks set in khDefinition fetch the
 * tables by those same aliases, so the two must change together. The followUp callback reads the
 * two account settings and passes them to rederiveSettingsAccounts, which sums the customers,
 * writes the net openings into each account found and then rolls up the parents.
 */
#include "shell/catalog/customer_catalog.h"

#include <array>

#include "data/account_code.h"
#include "data/account_table.h"
#include "data/customer_tables.h"
#include "data/settings_table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/account_catalog.h"
#include "shell/parent_rollup.h"

namespace quvel::shell {

namespace {

// Remembers a table's current row and puts it back.
class KeepRow {
public:
    // Zero marks that there was no row to return to, because the table stood before its first row
    // or past its last.
    explicit KeepRow(table::Table& table)
        : m_table(table), m_recno(table.eof() || table.bof() ? 0 : table.recno()) {}
    ~KeepRow() {
        // go(0) serves both cases: no row was remembered, or the remembered one can no longer be
        // reached.
        if (m_recno == 0 || !m_table.go(m_recno)) m_table.go(0);
    }
    // A copy would run the destructor a second time and move the table again, so the guard cannot
    // be copied.
    KeepRow(const KeepRow&) = delete;
    KeepRow& operator=(const KeepRow&) = delete;

private:
    table::Table& m_table;
    uint32_t m_recno;
};

text::Decimal positivePart(text::Decimal value) { return value.sign() > 0 ? value : text::Decimal(); }

// One settings account: the nets of its four customer sums written into the account found.
Status setAccountOpenings(table::Table& accounts, std::string_view setting,
                          const std::array<text::Decimal, 4>& sums, std::string_view missingNote,
                          Prompter& prompter) {
    // A blank setting skips the scan and ends in the missing-account note below, instead of being
    // matched against the chart.
    const std::string prefix = text::trimmed(setting);
    bool found = false;
    if (!prefix.empty()) {
        // Takes the first match in the table's active order, so the caller has to set the sotk
        // order beforehand. The loop stops on that row, and the write at the end goes to it.
        for (accounts.goTop(); !accounts.eof(); accounts.skip(1)) {
            if (data::liesUnder(text::trimmed(accounts.getString("sotk")), prefix)) {
                found = true;
                break;
            }
        }
    }
    if (!found) {
        prompter.ThongBao(missingNote);
        // A missing account is reported to the user but is not an error, so the caller goes on to
        // the other account and the roll-up.
        return Status::ok();
    }
    // The names follow the order in which rederiveSettingsAccounts fills the array; changing one
    // side alone would swap debit and credit or mix in foreign amounts.
    const auto& [debit, credit, debitForeign, creditForeign] = sums;
    // The four openings in one write: a sum too wide for its field leaves the account as it was.
    table::RowValues openings;
    // Each pair is netted so that at most one side is above zero: debits of 500 and credits of 200
    // give sdno 300 and sdco 0, and the reverse gives sdno 0 and sdco 300. Zeros are written too,
    // which clears an earlier opening on the other side.
    for (auto [field, value] : {std::pair{"sdno", positivePart(debit - credit)},
                                std::pair{"sdco", positivePart(credit - debit)},
                                std::pair{"sdnont", positivePart(debitForeign - creditForeign)},
                                std::pair{"sdcont", positivePart(creditForeign - debitForeign)}}) {
        openings.names.emplace_back(field);
        openings.values.push_back(value.toFixed(text::Decimal::kScale));
    }
    return accounts.setRow(openings);
}

// Goes through the header, line, sales and purchase tables and stops at the first one with a row
// for the code.
bool customerUsed(CatalogWorkspace& ws, const std::string& code) {
    for (auto alias : {kHeadersAlias, kLinesAlias, kSalesAlias, kPurchasesAlias})
        if (anyRowWhere(ws.at(alias), fieldEquals("makh", code))) return true;
    return false;
}

}  // namespace

Status rederiveSettingsAccounts(table::Table& customers, table::Table& accounts,
                                std::string_view receivable, std::string_view payable,
                                Prompter& prompter) {
    // Index 0 is debit, 1 credit, 2 foreign debit and 3 foreign credit, in both arrays.
    std::array<text::Decimal, 4> receivableSums{}, payableSums{};
    {
        // The inner block ends the guard's life here, so the customers are back on their row
        // before the chart is touched, whatever happens afterwards.
        KeepRow keep(customers);
        for (customers.goTop(); !customers.eof(); customers.skip(1)) {
            receivableSums[0] += customers.getNumber("sdno131");
            receivableSums[1] += customers.getNumber("sdco131");
            receivableSums[2] += customers.getNumber("sdno131nt");
            receivableSums[3] += customers.getNumber("sdco131nt");
            payableSums[0] += customers.getNumber("sdno331");
            payableSums[1] += customers.getNumber("sdco331");
            payableSums[2] += customers.getNumber("sdno331nt");
            payableSums[3] += customers.getNumber("sdco331nt");
        }
    }
    // Restores the chart's row on each return below, after the roll-up has run. It restores the
    // row only; a switch to the sotk order stays in effect.
    KeepRow keep(accounts);
    if (accounts.order() != "sotk")
        if (Status ordered = accounts.setOrder("sotk"); !ordered) return ordered;
    // Only a failed write ends the run here, and then neither the payable account nor the parents
    // are updated.
    if (Status done = setAccountOpenings(
            accounts, receivable, receivableSums,
            text::vni("Taøi khoaûn phaûi thu khaùch haøng chöa xaùc ñònh!"), prompter);
        !done)
        return done;
    if (Status done = setAccountOpenings(
            accounts, payable, payableSums,
            text::vni("Taøi khoaûn phaûi traû nhaø cung caáp chöa xaùc ñònh!"), prompter);
        !done)
        return done;
    // The parents of the two accounts show the new figures at once.
    return rollUpParents(accounts);
}

CatalogDefinition khDefinition() {
    CatalogDefinition d;
    d.name = "KH_DanhMuc";
    d.layout = &data::customerLayout();
    d.alias = std::string(kCustomerAlias);
    d.keyFields = {"makh"};
    d.keyTag = "makh";
    d.title = text::tcvn3("Danh môc kh¸ch hµng (F2-Thªm | F3-Söa  | F8-Xãa  )");
    d.addCaption = text::tcvn3("Thªm m· kh¸ch hµng míi");
    d.editCaption = text::tcvn3("Söa m· kh¸ch hµng");
    d.columns = {
        {"makh", text::vni("Maõ khaùch haøng"), ""},
        {"tenkh", text::vni("Teân khaùch haøng"), ""},
        {"diachi", text::vni("Ñòa chæ"), ""},
        {"dienthoai", text::vni("Ñieän thoaïi"), ""},
        {"sdno131", text::vni("Soá dö nôï 131"), "999,999,999,999"},
        {"sdco131", text::vni("Soá dö coù 131"), "999,999,999,999"},
        {"sdno331", text::vni("Soá dö nôï 331"), "999,999,999,999"},
        {"sdco331", text::vni("Soá dö coù 331"), "999,999,999,999"},
        {"sdno131nt", text::vni("Soá dö nôï 131 N.teä"), "999,999,999.99"},
        {"sdco131nt", text::vni("Soá dö coù 131 N.teä"), "999,999,999.99"},
        {"sdno331nt", text::vni("Soá dö nôï 331 N.teä"), "999,999,999.99"},
        {"sdco331nt", text::vni("Soá dö coù 331 N.teä"), "999,999,999.99"},
        {"dvnt", text::vni("N.teä"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ kh¸ch haøng");
    d.duplicateNote = text::vni("Maõ khaùch haøng ñaõ coù trong danh muïc");
    auto used = [](CatalogWorkspace& ws, const CatalogKey& key) -> CatalogNote {
        if (customerUsed(ws, key[0])) return text::vni("Maõ khaùch haøng ñaõ coù maët trong chöùng töø");
        return std::nullopt;
    };
    // Renaming and deleting share one check and one note, because either would leave voucher rows
    // with a code that no customer has.
    d.inUseOnRename = used;
    d.inUseOnDelete = used;
    d.deleteQuestion = [](const CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa maõ khaùch haøng ") + keyWithoutBlanks(key) +
               text::vni(" khoâng?");
    };
    d.followUp = [](CatalogWorkspace& ws, Prompter& prompter) {
        table::Table& settings = ws.at(kSettingsAlias);
        settings.goTop();
        // Without a settings row both settings are blank, so each account is reported as missing
        // and only the roll-up changes the chart.
        const std::string receivable = settings.eof() ? "" : settings.getString("tk_phaithu");
        const std::string payable = settings.eof() ? "" : settings.getString("tk_phaitra");
        return rederiveSettingsAccounts(ws.at(kCustomerAlias), ws.at(kAccountAlias),
                                        receivable, payable, prompter);
    };
    return d;
}

Result<std::unique_ptr<CatalogPattern>> openKhCatalog(const CatalogPlace& place,
                                                      Prompter& prompter,
                                                      table::Table* lentCustomers) {
    auto ws = std::make_unique<CatalogWorkspace>();
    const auto ro = table::OpenMode::ReadOnly;
    if (Status opened = ws->openCatalog(kCustomerAlias, lentCustomers, place, data::customerLayout(), true);
        !opened)
        return opened;
    // These are the four aliases that customerUsed looks up; a table added to that check must be
    // opened here too.
    if (Status opened = ws->openVouchers(place, {kHeadersAlias, kLinesAlias, kSalesAlias, kPurchasesAlias});
        !opened)
        return opened;
    // The chart is opened for writing because followUp stores openings in it; the settings are
    // only read.
    if (Status opened = ws->openPeriod(kAccountAlias, place, data::accountLayout(),
                                       table::OpenMode::ReadWrite);
        !opened)
        return opened;
    if (Status opened = ws->openPlain(kSettingsAlias, place, data::settingsLayout(), ro); !opened)
        return opened;
    // The workspace moves into the pattern, which the callbacks depend on for their tables. On the
    // earlier error returns it is destroyed together with whatever was already opened.
    return std::make_unique<CatalogPattern>(khDefinition(), std::move(ws), prompter);
}

}  // namespace quvel::shell
