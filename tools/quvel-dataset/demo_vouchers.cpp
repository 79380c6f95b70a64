#include "quvel-dataset/demo_vouchers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/layout_registry.h"
#include "data/period.h"
#include "data/settings_table.h"
#include "platform/base/prompter.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/demo_assets.h"
#include "quvel-dataset/demo_company.h"
#include "quvel-dataset/demo_employees.h"
#include "quvel-dataset/demo_goods_invoices.h"
#include "quvel-dataset/demo_stock.h"
#include "quvel-dataset/field_writer.h"
#include "quvel-dataset/recording_prompter.h"
#include "shell/unfinished_writes.h"
#include "vouchers/header_procedures.h"
#include "vouchers/invoice_procedures.h"
#include "vouchers/line_procedures.h"
#include "vouchers/voucher_list.h"

namespace quvel::dataset {

namespace {

namespace fs = std::filesystem;
using data::VoucherKind;
using text::Decimal;

constexpr int kMaxPerKind = 9999;
// The seed of the one generator behind every choice: the same seed, the same demo month.
constexpr std::uint32_t kDemoSeed = 20240301;
constexpr int kLastDay = 28;  // vouchers are dated from the 1st to here, in number order
// A purchase invoice's document type: a VAT invoice. The sales side takes the settings' form.
constexpr const char* kPurchaseInvoiceType = "GTKT";

// One posting line: debit and credit accounts and the line's description (UTF-8).
struct Posting {
    const char* debit;
    const char* credit;
    const char* text;
};

// What a voucher records: its reason (UTF-8) and the goods line, with a VAT line beside it
// when vat.debit is set (else the goods line carries the whole amount). Only a voucher that
// posts its VAT carries an invoice, of the goods group `group`.
struct Scenario {
    VoucherKind kind;
    const char* reason;
    Posting goods;
    Posting vat;
    const char* group = nullptr;
};

constexpr Posting kNoVat{nullptr, nullptr, nullptr};
constexpr const char* kVatOnSales = "Thuế GTGT đầu ra";
constexpr const char* kVatOnPurchases = "Thuế GTGT được khấu trừ";

constexpr std::array<Scenario, 22> kScenarios = {{
    {VoucherKind::PT,
     "Thu tiền bán hàng",
     {"1111", "5111", "Doanh thu bán hàng hóa"},
     {"1111", "33311", kVatOnSales}, "HH10"},
    {VoucherKind::PT,
     "Thu tiền bán lẻ hàng hóa tại cửa hàng",
     {"1111", "5111", "Bán lẻ hàng hóa thu tiền mặt"},
     {"1111", "33311", kVatOnSales}, "HH10"},
    {VoucherKind::PT,
     "Thu tiền dịch vụ lắp đặt, bảo trì",
     {"1111", "5113", "Doanh thu cung cấp dịch vụ"},
     {"1111", "33311", kVatOnSales}, "DV10"},
    {VoucherKind::PT,
     "Thu tiền bán phế liệu thanh lý",
     {"1111", "711", "Thu nhập khác từ bán phế liệu"},
     kNoVat},
    {VoucherKind::PC,
     "Chi tiền mua hàng hóa nhập kho",
     {"1561", "1111", "Mua hàng hóa nhập kho"},
     {"1331", "1111", kVatOnPurchases}, "HH10"},
    {VoucherKind::PC,
     "Chi mua văn phòng phẩm",
     {"6423", "1111", "Văn phòng phẩm dùng cho quản lý"},
     {"1331", "1111", kVatOnPurchases}, "HH10"},
    {VoucherKind::PC,
     "Chi công tác phí theo hóa đơn",
     {"6428", "1111", "Vé máy bay, khách sạn đi công tác Đà Nẵng"},
     {"1331", "1111", kVatOnPurchases}, "DV10"},
    {VoucherKind::PC,
     "Chi trả lãi vay ngân hàng",
     {"635", "1111", "Lãi vay vốn lưu động tháng này"},
     kNoVat},
    {VoucherKind::PC,
     "Chi nộp phạt vi phạm hợp đồng",
     {"811", "1111", "Tiền phạt chậm giao hàng"},
     kNoVat},
    {VoucherKind::BC,
     "Thu tiền hàng qua ngân hàng",
     {"1121", "131", "Khách hàng chuyển khoản trả tiền hàng"},
     kNoVat},
    {VoucherKind::BC,
     "Khách hàng thanh toán công nợ bằng chuyển khoản",
     {"1121", "131", "Thu nợ tiền hàng tháng trước"},
     kNoVat},
    {VoucherKind::BN,
     "Chuyển khoản trả tiền hàng cho nhà cung cấp",
     {"331", "1121", "Trả tiền mua hàng"},
     kNoVat},
    {VoucherKind::BN,
     "Thanh toán công nợ qua ngân hàng",
     {"331", "1121", "Trả nợ người bán bằng ủy nhiệm chi"},
     kNoVat},
    {VoucherKind::BT,
     "Bán hàng chưa thu tiền",
     {"131", "5111", "Doanh thu bán hàng hóa"},
     {"131", "33311", kVatOnSales}, "HH10"},
    {VoucherKind::BT,
     "Cung cấp dịch vụ bảo trì, khách hàng chưa trả",
     {"131", "5113", "Doanh thu dịch vụ bảo trì định kỳ"},
     {"131", "33311", kVatOnSales}, "DV10"},
    {VoucherKind::MT,
     "Mua hàng hóa chưa thanh toán",
     {"1561", "331", "Nhập kho hàng hóa mua chịu"},
     {"1331", "331", kVatOnPurchases}, "HH10"},
    {VoucherKind::MT,
     "Mua nguyên vật liệu nhập kho",
     {"152", "331", "Nhập kho nguyên liệu, vật liệu"},
     {"1331", "331", kVatOnPurchases}, "HH10"},
    {VoucherKind::PK,
     "Thanh toán tạm ứng công tác phí",
     {"6428", "141", "Quyết toán tạm ứng công tác phí"},
     kNoVat},
    {VoucherKind::PK,
     "Trích khấu hao tài sản cố định",
     {"6424", "2141", "Khấu hao TSCĐ dùng cho quản lý"},
     kNoVat},
    {VoucherKind::PK,
     "Chi phí dịch vụ mua ngoài chưa thanh toán",
     {"6427", "331", "Cước điện thoại, internet tháng này"},
     kNoVat},
    {VoucherKind::PK,
     "Xuất kho hàng hóa bán cho khách",
     {"632", "1561", "Giá vốn hàng hóa đã bán"},
     kNoVat},
    {VoucherKind::PK,
     "Chiết khấu thương mại cho khách hàng",
     {"5211", "131", "Chiết khấu thương mại theo hợp đồng"},
     kNoVat},
}};

// With the stock side every line on a stock account comes from a note, so the scenarios that
// would post one directly are replaced by these, each drawn where its original would be.
constexpr std::array<std::pair<const char*, Scenario>, 4> kWithStock = {{
    {"Chi tiền mua hàng hóa nhập kho",
     {VoucherKind::PC,
      "Chi tiền thuê sửa chữa thiết bị",
      {"6427", "1111", "Sửa chữa, bảo dưỡng thiết bị văn phòng"},
      {"1331", "1111", kVatOnPurchases},
      "DV10"}},
    {"Mua hàng hóa chưa thanh toán",
     {VoucherKind::MT,
      "Thuê dịch vụ bảo trì chưa thanh toán",
      {"6427", "331", "Bảo trì hệ thống điều hòa"},
      {"1331", "331", kVatOnPurchases},
      "DV10"}},
    {"Mua nguyên vật liệu nhập kho",
     {VoucherKind::MT,
      "Thuê vận chuyển chưa thanh toán",
      {"6427", "331", "Cước vận chuyển hàng hóa"},
      {"1331", "331", kVatOnPurchases},
      "DV10"}},
    {"Xuất kho hàng hóa bán cho khách",
     {VoucherKind::PK,
      "Chi phí sửa chữa chưa thanh toán",
      {"6427", "331", "Sửa chữa văn phòng làm việc"},
      kNoVat}},
}};

// With the asset side the month's depreciation comes only from the asset files.
constexpr std::array<std::pair<const char*, Scenario>, 1> kWithAssets = {{
    {"Trích khấu hao tài sản cố định",
     {VoucherKind::PK,
      "Chi phí bảo hiểm tài sản chưa thanh toán",
      {"6427", "331", "Phí bảo hiểm tài sản tháng này"},
      kNoVat}},
}};

const Scenario& replaced(const Scenario& scenario, bool stock, bool assets) {
    if (stock)
        for (const auto& [original, replacement] : kWithStock)
            if (std::string_view(original) == scenario.reason) return replacement;
    if (assets)
        for (const auto& [original, replacement] : kWithAssets)
            if (std::string_view(original) == scenario.reason) return replacement;
    return scenario;
}

// A scenario with its texts in the bytes their fields store.
struct StoredScenario {
    const Scenario* scenario;
    std::string reason, goodsText, vatText;
};

// Every scenario's texts, checked to fit before anything is written; `stock`, `assets`: with
// the stock or asset side's replacements.
Result<std::vector<StoredScenario>> storedScenarios(bool stock, bool assets) {
    std::vector<StoredScenario> stored;
    for (const Scenario& original : kScenarios) {
        const Scenario& scenario = replaced(original, stock, assets);
        StoredScenario s{&scenario, {}, {}, {}};
        auto reason = storedText("CT", "lydo", scenario.reason);
        if (!reason) return reason.status();
        s.reason = std::move(*reason);
        auto goods = storedText("CTCT", "diengiai", scenario.goods.text);
        if (!goods) return goods.status();
        s.goodsText = std::move(*goods);
        if (scenario.vat.debit) {
            auto vat = storedText("CTCT", "diengiai", scenario.vat.text);
            if (!vat) return vat.status();
            s.vatText = std::move(*vat);
        }
        stored.push_back(std::move(s));
    }
    return stored;
}

// The partners a kind deals with: customers for sales and receipts, suppliers for the rest.
PartnerRole roleOf(VoucherKind kind) {
    switch (kind) {
        case VoucherKind::PT:
        case VoucherKind::BC:
        case VoucherKind::BT:
            return PartnerRole::Customer;
        default:
            return PartnerRole::Supplier;
    }
}

// What one voucher is made of, drawn from the generator. A dollar partner's bank vouchers go
// through the dollar account.
struct VoucherPlan {
    const StoredScenario* scenario;
    const DemoPartner* partner;
    Date date;
    long long goods;  // before VAT
    Posting goodsLine, vatLine;

    long long vat() const { return goods / 10; }
    bool withVat() const { return vatLine.debit != nullptr; }
    // The goods line carries the VAT too when the voucher posts none.
    long long goodsAmount() const { return withVat() ? goods : goods + vat(); }
};

// The money accounts whose balance never falls to zero: cash, the bank in dong and in dollars.
constexpr std::array<const char*, 3> kMoneyAccounts = {"1111", "1121", "1122"};

const char* throughDollarBank(const char* account, bool foreign) {
    return foreign && std::string_view(account) == "1121" ? kDemoDollarBank.data() : account;
}

class Planner {
  public:
    explicit Planner(const std::vector<StoredScenario>& scenarios)
        : m_scenarios(scenarios), m_random(kDemoSeed) {}

    // The `nth` voucher of `kind` out of `count`: every fourth one goes to a partner dealing in
    // dollars, so each kind has foreign lines.
    VoucherPlan plan(VoucherKind kind, int nth, int count, data::Period period) {
        std::vector<const StoredScenario*> scenarios;
        for (const auto& s : m_scenarios)
            if (s.scenario->kind == kind) scenarios.push_back(&s);
        std::vector<const DemoPartner*> partners;
        const bool foreign = nth % 4 == 3;
        for (const auto& p : demoPartners())
            if (p.role == roleOf(kind) && p.foreign == foreign) partners.push_back(&p);
        VoucherPlan plan;
        plan.scenario = scenarios[next() % scenarios.size()];
        plan.partner = partners[next() % partners.size()];
        plan.date = Date(period.year, period.month, 1 + nth * kLastDay / count);
        plan.goods = 50'000LL * (2 + next() % 399);  // 100.000 to 20.000.000
        const Scenario& scenario = *plan.scenario->scenario;
        auto through = [&](const Posting& posting) {
            if (!posting.debit) return posting;
            return Posting{throughDollarBank(posting.debit, foreign),
                           throughDollarBank(posting.credit, foreign), posting.text};
        };
        plan.goodsLine = through(scenario.goods);
        plan.vatLine = through(scenario.vat);
        return plan;
    }

  private:
    // The generator's own output, which the standard fixes for a seed (the distributions it
    // leaves to each library).
    std::uint32_t next() { return static_cast<std::uint32_t>(m_random()); }

    const std::vector<StoredScenario>& m_scenarios;
    std::mt19937 m_random;
};

// The money account a line pays from (its credit) or nothing.
const char* paidFrom(const Posting& line) {
    for (const char* account : kMoneyAccounts)
        if (line.credit && std::string_view(line.credit) == account) return account;
    return nullptr;
}

// Lowers the payments that would take a money account to zero or below: in date order, each
// pays at most what the opening and the receipts of the earlier days leave (a receipt of the
// same day may stand after it in the book). The goods amount stays a multiple of 50.000 when
// it can, else of 1.000.
Status keepMoneyAboveZero(std::vector<std::vector<VoucherPlan>>& plans) {
    std::map<std::pair<std::string, Date>, long long> receipts;  // by account and day
    std::vector<VoucherPlan*> payments;
    for (auto& kind : plans)
        for (VoucherPlan& plan : kind) {
            for (const char* account : kMoneyAccounts) {
                if (std::string_view(plan.goodsLine.debit) == account)
                    receipts[{account, plan.date}] += plan.goodsAmount();
                if (plan.withVat() && std::string_view(plan.vatLine.debit) == account)
                    receipts[{account, plan.date}] += plan.vat();
            }
            if (paidFrom(plan.goodsLine)) payments.push_back(&plan);
        }
    std::stable_sort(payments.begin(), payments.end(),
                     [](const VoucherPlan* a, const VoucherPlan* b) { return a->date < b->date; });
    std::map<std::string, long long> paid;
    for (VoucherPlan* plan : payments) {
        const std::string account = paidFrom(plan->goodsLine);
        long long available = demoOpeningDebit(account) - paid[account];
        for (const auto& [key, amount] : receipts)
            if (key.first == account && key.second < plan->date) available += amount;
        // Goods g pay g + g / 10 in all; the balance must stay above zero.
        for (long long step : {50'000LL, 1'000LL}) {
            const long long steps = (available - 1) / (step + step / 10);
            if (plan->goods + plan->vat() < available) break;
            if (steps >= 1) plan->goods = step * steps;
        }
        if (plan->goods + plan->vat() >= available)
            return Status::error("the demo's " + account + " would fall to zero on " +
                                 plan->date.toStored() + "; fewer vouchers are needed");
        paid[account] += plan->goods + plan->vat();
    }
    return Status::ok();
}

// Whether a saved voucher answered "saved", the answer 0 of every save.
template <class Answer>
bool saved(Answer answer) {
    return static_cast<int>(answer) == 0;
}

Status refused(const RecordingPrompter& prompter, std::string_view what) {
    return Status::error(std::string(what) +
                         " was refused: " + text::decode(text::Code::Vni, prompter.lastNote));
}

// The settings' working month and closing day.
struct WorkingMonth {
    data::Period period;
    int closingDay = 31;
};

Result<WorkingMonth> workingMonth(const fs::path& dataFolder) {
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, kSettingsFile),
                                     &data::settingsLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    (*opened)->goTop();
    if ((*opened)->eof()) return Status::error("the settings hold no working month");
    const std::string month = text::trimmed((*opened)->getString("thang"));
    const std::string year = text::trimmed((*opened)->getString("nam"));
    auto period = data::parsePeriod(month, year);
    if (!period) return Status::error("the settings hold no working month: " + period.message());
    const long long closingDay = (*opened)->getNumber("ngaykhoaso").wholePart();
    return WorkingMonth{*period, closingDay >= 1 && closingDay <= 31 ? int(closingDay) : 31};
}

// What one voucher posts: its reason and lines (texts as stored), and the invoice of a voucher
// that posts its VAT on a kind that carries one: its goods, VAT and goods group, and whether it
// is a purchase.
struct DraftLine {
    std::string debit, credit;
    std::string text;
    long long amount;
};
struct VoucherDraft {
    const DemoPartner* partner = nullptr;  // none: the voucher and its lines name no partner
    Date date;
    std::string reason;
    std::vector<DraftLine> lines;
    bool invoiced = false;
    long long invoiceGoods = 0, invoiceVat = 0;
    const char* group = nullptr;
    bool purchase = false;
};

VoucherDraft draftOf(const VoucherPlan& plan) {
    const Scenario& scenario = *plan.scenario->scenario;
    VoucherDraft draft{plan.partner,
                       plan.date,
                       plan.scenario->reason,
                       {},
                       plan.withVat(),
                       plan.goods,
                       plan.vat(),
                       scenario.group,
                       roleOf(scenario.kind) == PartnerRole::Supplier};
    draft.lines.push_back(
        {plan.goodsLine.debit, plan.goodsLine.credit, plan.scenario->goodsText, plan.goodsAmount()});
    if (plan.withVat())
        draft.lines.push_back(
            {plan.vatLine.debit, plan.vatLine.credit, plan.scenario->vatText, plan.vat()});
    return draft;
}

// One voucher of the list's kind: header, lines closed, invoice closed.
Status addVoucher(vouchers::VoucherList& list, const VoucherDraft& draft, int serial,
                  RecordingPrompter& prompter) {
    const std::string code(draft.partner ? draft.partner->code : "");
    const bool foreign = draft.partner && draft.partner->foreign;
    auto header = vouchers::prepareHeader(list, vouchers::EditMode::Add, prompter);
    if (!header) return refused(prompter, "a new voucher");
    header->ngay = draft.date;
    header->makh = code;
    header->lydo = draft.reason;
    if (!saved(vouchers::saveHeader(list, *header, prompter)))
        return refused(prompter, "voucher " + header->number);

    for (const DraftLine& posting : draft.lines) {
        auto line = vouchers::prepareLine(list, vouchers::EditMode::Add);
        if (!line) return Status::error("no line could be added to voucher " + header->number);
        line->tkno = posting.debit;
        line->tkco = posting.credit;
        line->stno = line->stco = posting.amount;
        line->makh = code;
        line->diengiai = posting.text;
        if (!code.empty()) list.seekCustomer(code);
        if (foreign) {
            line->stnont = line->stcont =
                (Decimal(posting.amount) / Decimal(kDemoUsdRate)).rounded(2);
            line->tygia = kDemoUsdRate;
            line->dvnt = "USD";
        }
        if (!saved(vouchers::saveLine(list, *line, prompter)))
            return refused(prompter, "a line of voucher " + header->number);
    }
    if (Status status = vouchers::closeLines(list); !status) return status;

    // Only a voucher that posts its VAT has an invoice, so the VAT lists agree with 33311 and 133.
    if (!list.ctcthd() || !draft.invoiced) return Status::ok();
    auto invoice = vouchers::prepareInvoice(list, vouchers::EditMode::Add);
    if (!invoice) return Status::error("no invoice could be added to voucher " + header->number);
    invoice->sohd = std::to_string(1000000 + serial).substr(0, 7);
    invoice->kyhieu = "DM/24";
    if (draft.purchase) invoice->loaihd = kPurchaseInvoiceType;
    invoice->manhom = draft.group;
    invoice->tienhang = draft.invoiceGoods;
    invoice->ts = 10;
    invoice->thuevat = draft.invoiceVat;
    if (foreign) {
        invoice->tongcongnt =
            (Decimal(draft.invoiceGoods + draft.invoiceVat) / Decimal(kDemoUsdRate)).rounded(2);
        invoice->dvnt = "USD";
    }
    if (!saved(vouchers::saveInvoice(list, *invoice, prompter, "")))
        return refused(prompter, "the invoice of voucher " + header->number);
    return vouchers::closeInvoices(list);
}

// The voucher of a stock note, and its kind: a bought receipt is a purchase on credit with its
// VAT and invoice; a receipt from production and every issue are other vouchers.
struct StockVoucherTexts {
    std::string bought, made, issued, boughtLine, madeLine, issuedLine, vatLine;
};

Result<StockVoucherTexts> stockVoucherTexts() {
    StockVoucherTexts t;
    const struct {
        const char* stem;
        const char* field;
        const char* utf8;
        std::string* into;
    } texts[] = {
        {"CT", "lydo", "Mua vật tư, hàng hóa nhập kho", &t.bought},
        {"CT", "lydo", "Nhập kho thành phẩm từ sản xuất", &t.made},
        {"CT", "lydo", "Xuất kho vật tư, hàng hóa", &t.issued},
        {"CTCT", "diengiai", "Nhập kho theo phiếu nhập ", &t.boughtLine},
        {"CTCT", "diengiai", "Thành phẩm nhập kho theo phiếu nhập ", &t.madeLine},
        {"CTCT", "diengiai", "Xuất kho theo phiếu xuất ", &t.issuedLine},
        {"CTCT", "diengiai", kVatOnPurchases, &t.vatLine},
    };
    for (const auto& text : texts) {
        auto bytes = storedText(text.stem, text.field, text.utf8);
        if (!bytes) return bytes.status();
        *text.into = text::trimRight(*bytes);
    }
    return t;
}

std::pair<VoucherKind, VoucherDraft> stockDraft(const DemoStockNote& note,
                                                const StockVoucherTexts& t) {
    VoucherDraft draft;
    draft.date = note.date;
    if (!note.receipt) {
        draft.reason = t.issued;
        draft.lines.push_back({note.contraAccount, note.stockAccount, t.issuedLine + note.number,
                               note.value});
        return {VoucherKind::PK, draft};
    }
    if (!note.partner) {
        draft.reason = t.made;
        draft.lines.push_back({note.stockAccount, note.contraAccount, t.madeLine + note.number,
                               note.value});
        return {VoucherKind::PK, draft};
    }
    draft.partner = note.partner;
    draft.reason = t.bought;
    draft.invoiced = true;
    draft.group = "HH10";
    draft.purchase = true;
    draft.invoiceGoods = note.value;
    draft.invoiceVat = note.value / 10;
    draft.lines.push_back({note.stockAccount, note.contraAccount, t.boughtLine + note.number,
                           note.value});
    draft.lines.push_back({"1331", note.contraAccount, t.vatLine, draft.invoiceVat});
    return {VoucherKind::MT, draft};
}

// The vouchers of the month's stock notes, after the month's other vouchers of each kind.
Status addStockVouchers(const fs::path& dataFolder, data::Period period,
                        const std::vector<DemoStockNote>& notes, int firstSerial,
                        RecordingPrompter& prompter) {
    auto texts = stockVoucherTexts();
    if (!texts) return texts.status();
    int serial = firstSerial;
    for (VoucherKind kind : {VoucherKind::MT, VoucherKind::PK}) {
        auto opened = vouchers::VoucherList::open(dataFolder, period, kind);
        if (!opened) return opened.status();
        for (const DemoStockNote& note : notes) {
            auto [noteKind, draft] = stockDraft(note, *texts);
            if (noteKind != kind) continue;
            if (Status status = addVoucher(**opened, draft, serial++, prompter); !status) {
                static_cast<void>((*opened)->close());  // the refusal is the news
                return status;
            }
        }
        if (Status closed = (*opened)->close(); !closed) return closed;
    }
    return Status::ok();
}

// The latest date of the month's vouchers of `kind` (the blank date when there are none).
Result<Date> latestDate(const fs::path& dataFolder, data::Period period, VoucherKind kind) {
    auto opened = table::Table::open(data::periodFile(dataFolder, "CT", period), nullptr,
                                     table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& ct = **opened;
    const std::string numberField(data::kindInfo(kind).numberField);
    Date latest;
    for (ct.goTop(); !ct.eof(); ct.skip(1))
        if (!text::trimmed(ct.getString(numberField)).empty() && latest < ct.getDate("ngay"))
            latest = ct.getDate("ngay");
    return latest;
}

// The vouchers of the month's asset files, after the month's other vouchers: in date order,
// none dated before the kind's last voucher, so that the numbers follow the dates.
Status addAssetVouchers(const fs::path& dataFolder, data::Period period,
                        std::vector<DemoAssetVoucher> assetVouchers, RecordingPrompter& prompter) {
    auto latest = latestDate(dataFolder, period, VoucherKind::PK);
    if (!latest) return latest.status();
    std::stable_sort(assetVouchers.begin(), assetVouchers.end(),
                     [](const DemoAssetVoucher& a, const DemoAssetVoucher& b) { return a.date < b.date; });
    std::vector<VoucherDraft> drafts;
    for (const DemoAssetVoucher& voucher : assetVouchers) {
        VoucherDraft draft;
        draft.partner = voucher.supplier;
        draft.date = std::max(voucher.date, *latest);
        auto reason = storedText("CT", "lydo", voucher.reason);
        if (!reason) return reason.status();
        draft.reason = text::trimRight(*reason);
        for (const DemoAssetLine& line : voucher.lines) {
            auto bytes = storedText("CTCT", "diengiai", line.text);
            if (!bytes) return bytes.status();
            draft.lines.push_back({line.debit, line.credit, text::trimRight(*bytes), line.amount});
        }
        drafts.push_back(std::move(draft));
    }
    if (drafts.empty()) return Status::ok();
    auto opened = vouchers::VoucherList::open(dataFolder, period, VoucherKind::PK);
    if (!opened) return opened.status();
    for (const VoucherDraft& draft : drafts)
        if (Status status = addVoucher(**opened, draft, 0, prompter); !status) {
            static_cast<void>((*opened)->close());  // the refusal is the news
            return status;
        }
    return (*opened)->close();
}

}  // namespace

Status fillDemoMonth(const fs::path& root, int vouchers, DemoStockSize stock, int assets,
                     int employees) {
    const auto kinds = data::voucherKinds();
    if (vouchers < 0 || vouchers > kMaxPerKind * static_cast<int>(kinds.size()))
        return Status::error("--vouchers: between 0 and " +
                             std::to_string(kMaxPerKind * kinds.size()));
    if (stock.lines < 0 || stock.lines > kMaxStockLines)
        return Status::error("--stock: between 1 and " + std::to_string(kMaxStockLines) +
                             " lines");
    if (stock.lines > 0 && (stock.items < kMinStockItems || stock.items > kMaxStockItems))
        return Status::error("--items: between " + std::to_string(kMinStockItems) + " and " +
                             std::to_string(kMaxStockItems));
    if (stock.goodsInvoices < 0 || stock.goodsInvoices > kMaxGoodsInvoices ||
        (stock.goodsInvoices > 0 && stock.lines == 0))
        return Status::error("--goods-invoices: between 1 and " +
                             std::to_string(kMaxGoodsInvoices) + ", with --stock");
    if (assets < 0 || assets > kMaxDemoAssets)
        return Status::error("--assets: between 1 and " + std::to_string(kMaxDemoAssets));
    if (employees < 0 || employees > kMaxDemoEmployees)
        return Status::error("--employees: between 1 and " + std::to_string(kMaxDemoEmployees));
    const fs::path dataFolder = root / std::string(kDataFolder);
    if (!table::tableExists(dataFolder, kSettingsFile))
        return Status::error(dataFolder.string() + " holds no data set (no settings table)");
    auto lock = table::FolderLock::acquire(dataFolder);
    if (!lock) return Status::error(lock.message() + "; nothing was changed");
    if (Status settled = shell::settleUnfinishedWrites(dataFolder); !settled) return settled;

    auto working = workingMonth(dataFolder);
    if (!working) return working.status();
    const data::Period* period = &working->period;
    auto scenarios = storedScenarios(stock.lines > 0, assets > 0);
    if (!scenarios) return scenarios.status();
    if (Status status = writeDemoPartners(dataFolder, *period); !status) return status;
    std::vector<DemoItem> items;
    std::map<std::string, long long> openings;
    if (stock.lines > 0) {
        auto written = writeDemoItems(dataFolder, *period, stock.items);
        if (!written) return written.status();
        items = std::move(*written);
        openings = stockOpenings(items);
    }
    DemoAssets assetSide;
    if (assets > 0) {
        auto written = writeDemoAssets(dataFolder, *period, working->closingDay, assets);
        if (!written) return written.status();
        assetSide = std::move(*written);
        openings.insert(assetSide.openings.begin(), assetSide.openings.end());
    }
    if (Status status = writeDemoOpenings(dataFolder, *period, openings); !status) return status;
    if (employees > 0)
        if (auto written = writeDemoEmployees(dataFolder, *period, employees); !written)
            return written.status();

    // Every voucher is drawn first, so that the payments can be held to the money there is.
    Planner planner(*scenarios);
    const int kindCount = static_cast<int>(kinds.size());
    std::vector<std::vector<VoucherPlan>> plans(kinds.size());
    for (const auto& kind : kinds) {
        const int index = static_cast<int>(&kind - kinds.data());
        const int count = (vouchers - index + kindCount - 1) / kindCount;
        for (int serial = index; serial < vouchers; serial += kindCount)
            plans[index].push_back(planner.plan(kind.kind, serial / kindCount, count, *period));
    }
    if (Status held = keepMoneyAboveZero(plans); !held) return held;

    RecordingPrompter prompter;
    for (const auto& kind : kinds) {
        auto opened = vouchers::VoucherList::open(dataFolder, *period, kind.kind);
        if (!opened) return opened.status();
        const int index = static_cast<int>(&kind - kinds.data());
        for (size_t nth = 0; nth < plans[index].size(); ++nth) {
            const int serial = index + static_cast<int>(nth) * kindCount;
            if (Status status = addVoucher(**opened, draftOf(plans[index][nth]), serial, prompter);
                !status) {
                static_cast<void>((*opened)->close());  // the refusal is the news
                return status;
            }
        }
        if (Status closed = (*opened)->close(); !closed) return closed;
    }
    if (stock.lines > 0) {
        auto notes = writeDemoNotes(dataFolder, *period, items, stock.lines);
        if (!notes) return notes.status();
        if (Status s = addStockVouchers(dataFolder, *period, *notes, vouchers, prompter); !s)
            return s;
    }
    if (Status s = addAssetVouchers(dataFolder, *period, assetSide.vouchers, prompter); !s)
        return s;
    if (stock.goodsInvoices == 0) return Status::ok();
    return writeDemoGoodsInvoices(dataFolder, *period, items, stock.goodsInvoices);
}

}  // namespace quvel::dataset
