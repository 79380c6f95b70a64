/*
 * Enters a month of purchase and sales invoices through the invoice programs' save calls. After
 * the printing setting is written, one InvoiceWriter works through the purchases and then the
 * sales, opening and closing the invoice tables once for each side. For every invoice it picks a
 * partner and a date, saves the header, then plans and saves lines one at a time, and last has the
 * totals written. Both sides draw from the same random engine, so a change to the purchases also
 * changes the sales that follow.
 */
#include "quvel-dataset/demo_goods_invoices.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <tuple>

#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/demo_company.h"
#include "quvel-dataset/field_writer.h"
#include "quvel-dataset/recording_prompter.h"
#include "stock/goods_invoices.h"

namespace quvel::dataset {

namespace {

namespace fs = std::filesystem;
using stock::InvoiceSide;
using text::Decimal;

// Apart from the vouchers' and the stock notes' seeds, so that those stay the same with or
// without invoices.
constexpr std::uint32_t kInvoiceSeed = 20240330;

constexpr std::array<long long, 3> kRates = {10, 5, 0};
// Discounts in tenths of a per cent; most lines have none.
constexpr std::array<long long, 10> kDiscountTenths = {0, 0, 0, 0, 0, 15, 25, 33, 50, 100};

// The planned invoice with two lines of one amount, the line of the higher group entered first,
// so that the largest line's item is the lower group's.
constexpr int kEqualLinesInvoice = 1;

// A header text of a partner as the side's header table stores it.
struct PartnerTexts {
    const DemoPartner* partner;
    std::string code, name, address, taxCode;
};

// Converts the texts of each partner with this role once, before any invoice is entered. `stem`
// names the table the bytes must suit. write() draws an index into the result, so each role needs
// at least one partner.
Result<std::vector<PartnerTexts>> partnersOf(PartnerRole role, std::string_view stem) {
    std::vector<PartnerTexts> found;
    for (const DemoPartner& partner : demoPartners()) {
        if (partner.role != role) continue;
        PartnerTexts texts{&partner, std::string(partner.code), {}, {}, {}};
        // Each tuple points at the member of `texts` that takes the converted bytes, so `texts`
        // may be moved into the list only after this loop.
        for (auto [field, utf8, bytes] :
             {std::tuple{"tenkh", partner.name, &texts.name},
              std::tuple{"diachi", partner.address, &texts.address},
              std::tuple{"mst", partner.taxCode, &texts.taxCode}}) {
            auto stored = storedText(stem, field, utf8);
            if (!stored) return stored.status();
            *bytes = std::move(*stored);
        }
        found.push_back(std::move(texts));
    }
    return found;
}

// Closes the settings table again before InvoiceWriter::write reads the invoice settings, so that
// the new value is there to be read. A table without a row is an error; none is added.
Status setInvoicePrinting(const fs::path& dataFolder) {
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, kSettingsFile),
                                     &data::settingsLayout(), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& settings = **opened;
    settings.goTop();
    if (settings.eof()) return Status::error(settings.path().string() + " holds no settings row");
    if (Status s = settings.replace("sdmayin_hd", "C"); !s)
        return Status::error(settings.path().string() + ", sdmayin_hd: " + s.message());
    return settings.close();
}

// One line as the line form leaves it on OK.
struct PlannedLine {
    const DemoItem* item;
    Decimal soluong, dongia, ck;
};

// Keeps a reference to the items and hands out pointers into them, so the caller's vector must
// stay alive and unchanged while invoices are written.
class InvoiceWriter {
  public:
    InvoiceWriter(const std::vector<DemoItem>& items, data::Period period)
        : m_items(items), m_period(period), m_random(kInvoiceSeed) {}

    Status write(const fs::path& dataFolder, InvoiceSide side, int count) {
        const stock::InvoiceSideInfo& info = stock::invoiceSide(side);
        auto partners = partnersOf(
            side == InvoiceSide::Purchase ? PartnerRole::Supplier : PartnerRole::Customer,
            info.headerFamily);
        if (!partners) return partners.status();
        auto settings = stock::readInvoiceSettings(dataFolder);
        if (!settings) return settings.status();
        auto opened = stock::GoodsInvoices::open(dataFolder, m_period, side, *settings);
        if (!opened) return opened.status();
        stock::GoodsInvoices& invoices = **opened;
        const int days = Date::daysInMonth(m_period.year, m_period.month);
        for (int k = 0; k < count; ++k) {
            const PartnerTexts& partner = (*partners)[next() % partners->size()];
            // Spreads the invoices evenly: with 10 invoices in 30 days, k = 0, 1 and 9 give days
            // 1, 4 and 28. As k stays below count, the day never passes the end of the month.
            int day = 1 + static_cast<int>(static_cast<long long>(k) * days / count);
            // Moves a sales date by up to two days either way; the clamp keeps it in the month.
            if (side == InvoiceSide::Sales) day = std::clamp(day + static_cast<int>(next() % 5) - 2, 1, days);
            if (Status s = enterInvoice(invoices, side, k, partner, Date(m_period.year, m_period.month, day));
                !s) {
                static_cast<void>(invoices.close());  // the refusal is the news
                return s;
            }
        }
        return invoices.close();
    }

  private:
    std::uint32_t next() { return static_cast<std::uint32_t>(m_random()); }

    // The items a side deals in, in a drawn order: purchases of one stock account (materials and
    // packaging, or goods), sales of finished goods and goods.
    // `twoGroups`: purchases of materials and packaging.
    std::vector<const DemoItem*> candidates(InvoiceSide side, bool twoGroups) {
        std::vector<const DemoItem*> found;
        // The draw stands before the `||`, so it is taken for sales and for `twoGroups` as well
        // and the later draws do not depend on either. 152 is the one account that two item groups
        // share, 01 and 04.
        const char* account = next() % 2 || twoGroups ? "152" : "1561";
        // The `||` belongs to the last branch of the conditional: a purchase compares the account
        // alone, a sale accepts either group.
        for (const DemoItem& item : m_items)
            if (side == InvoiceSide::Purchase ? item.account == account
                                              : item.group == "02" || item.group == "03")
                found.push_back(&item);
        // Shuffles by hand, from the back, because the result of std::shuffle may differ between
        // library implementations. Lists of one item or none are left alone.
        for (size_t i = found.size(); i > 1; --i) std::swap(found[i - 1], found[next() % i]);
        return found;
    }

    Decimal discount() {
        // A tenth of a per cent is 100,000 millionths: 15 gives 1,500,000 millionths, which is
        // 1.5.
        return Decimal::fromMillionths(kDiscountTenths[next() % kDiscountTenths.size()] * 100'000);
    }

    // A purchase line: near the item's unit cost, in tens of dong; quarter kilograms.
    PlannedLine purchaseLine(const DemoItem& item) {
        // 5 to 50 units, and for kg up to three quarters more.
        Decimal soluong(5 + next() % 46);
        if (item.unit == "kg") soluong += Decimal::fromMillionths((next() % 4) * 250'000);
        // The integer divisions cut to tens: a unit cost of 23,000 at 97 per cent gives 22,310.
        // Very cheap items are held at 10.
        const long long price = item.unitCost * (95 + next() % 16) / 100 / 10 * 10;
        return {&item, soluong, Decimal(std::max(10LL, price)), discount()};
    }

    // A sales line at the item's sale price, taking at most a sixth of the stock figure.
    std::optional<PlannedLine> salesLine(const DemoItem& item, Decimal figure) {
        // Less than one whole unit gives no line and takes no draw. With 50 held the quantity is 1
        // to 8; with 4 held, 4 / 6 is 0 and the max makes it 1.
        const long long held = figure.wholePart();
        if (held < 1) return std::nullopt;
        const long long soluong = 1 + static_cast<long long>(next()) % std::max(1LL, held / 6);
        return PlannedLine{&item, Decimal(soluong), Decimal(item.salePrice), discount()};
    }

    Status enterInvoice(stock::GoodsInvoices& invoices, InvoiceSide side, int k,
                        const PartnerTexts& partner, Date date) {
        const bool purchase = side == InvoiceSide::Purchase;
        const std::string kind = purchase ? "purchase invoice " : "sales invoice ";
        std::optional<stock::HeaderEdit> edit =
            invoices.beginHeader(shell::EditMode::Add, m_prompter);
        if (!edit) return Status::error(kind + std::to_string(k + 1) + ": no header could be added");
        shell::RecordVariables& v = edit->header;
        const std::string sophieu = text::trimmed(v.text("sophieu"));
        // A purchase takes its supplier's number; a sales invoice the one proposed.
        if (sophieu.empty() || (!purchase && text::trimmed(v.text("sohd")).empty()))
            return Status::error(kind + std::to_string(k + 1) + ": no number was proposed");
        const std::string where = kind + sophieu;

        std::vector<std::pair<const char*, std::string>> utf8;
        if (purchase) {
            // The cast comes before the minus because the drawn number is unsigned and would wrap.
            // In sohd the last character of the partner's code, which must be a digit, gives the
            // millions: code ending 3 and k = 7 make 3004107.
            v.setDate("ngayhd", date.addDays(-static_cast<long>(next() % 4)));
            // The supplier's own numbering.
            v.setText("sohd", std::to_string(1'000'000 * (partner.code.back() - '0') + 4'100 + k));
            utf8 = {{"lydo", "Mua hàng nhập kho"}, {"loaict", "Hóa đơn GTGT"}, {"tkco", "331"}};
        } else {
            if (text::trimmed(v.text("soseri")).empty()) utf8.emplace_back("soseri", "AA/24E");
            utf8.insert(utf8.end(), {{"lydo", "Xuất bán hàng hóa"}, {"tkno", "131"}, {"tkco", "5111"}});
        }
        utf8.emplace_back("httt", next() % 3 ? "Chuyển khoản" : "Tiền mặt");
        utf8.emplace_back("taikho", "Kho công ty");
        for (const auto& [field, value] : utf8) {
            auto bytes = storedText(stock::invoiceSide(side).headerFamily, field, value);
            if (!bytes) return bytes.status();
            v.setText(field, *bytes);
        }
        v.setDate("ngay", date);
        // These four come from partnersOf already in stored form and must not be converted again.
        v.setText("makh", partner.code);
        v.setText("tenkh", partner.name);
        v.setText("diachi", partner.address);
        v.setText("mst", partner.taxCode);
        v.setNumber("ts", kRates[k % kRates.size()]);

        const bool equalLines = k == kEqualLinesInvoice;
        // Chosen before the header is saved, because a purchase header's tkno is the account its
        // items share.
        std::vector<const DemoItem*> items = candidates(side, equalLines);
        if (purchase) v.setText("tkno", items.empty() ? "152" : items.front()->account);
        if (invoices.saveHeader(*edit, m_prompter) != shell::EditResult::Saved)
            return refused(where);

        // Gives 04 before 01 for a purchase and 03 before 02 for a sale; the stable sort keeps the
        // drawn order within a group.
        if (equalLines)  // the higher group's item first
            std::stable_sort(items.begin(), items.end(), [](const DemoItem* a, const DemoItem* b) {
                return a->group > b->group;
            });
        const size_t wanted = equalLines ? 2 : 2 + next() % 4;
        invoices.showLinesOf(sophieu);
        std::vector<PlannedLine> lines;
        for (const DemoItem* item : items) {
            if (lines.size() == wanted) break;
            std::optional<PlannedLine> line;
            if (purchase) {
                line = purchaseLine(*item);
            } else {
                // The figure the form shows on leaving the item code.
                line = salesLine(*item, invoices.stockFigure(item->code, date, sophieu));
            }
            // An item without stock to sell is passed over, so an invoice may end with fewer lines
            // than wanted.
            if (!line) continue;
            // The second line must be of another group and, for a sale, have stock for the first
            // line's quantity. Copying quantity and price makes the amounts equal, such as 5 *
            // 20,000 twice; the discount stays the line's own.
            if (equalLines && !lines.empty()) {
                if (lines.front().item->group == item->group) continue;
                if (!purchase && invoices.stockFigure(item->code, date, sophieu) < lines.front().soluong)
                    continue;
                line->soluong = lines.front().soluong;
                line->dongia = lines.front().dongia;  // typed over the default
            }
            if (Status s = enterLine(invoices, sophieu, *line, where + ", line " +
                                                                  std::to_string(lines.size() + 1));
                !s)
                return s;
            lines.push_back(*line);
        }
        invoices.showLinesOf("");
        // Runs after the last line is saved, and also when no item gave a line.
        if (Status s = invoices.writeTotals(sophieu); !s)
            return Status::error(where + ", totals: " + s.message());
        return Status::ok();
    }

    Status enterLine(stock::GoodsInvoices& invoices, const std::string& sophieu,
                     const PlannedLine& planned, const std::string& where) {
        std::optional<stock::InvoiceLineEdit> edit = invoices.beginLine(shell::EditMode::Add, sophieu);
        if (!edit) return Status::error(where + ": no line could be added");
        const DemoItem& item = *planned.item;
        shell::RecordVariables& v = edit->line;
        v.setText("masp", item.code);
        v.setText("manhom", item.group);
        v.setText("tensp", item.name);
        v.setText("dvt", item.unit);
        v.setNumber("soluong", planned.soluong);
        v.setNumber("dongia", planned.dongia);
        // As the forms work them out on leaving the quantity and the price.
        v.setNumber("thanhtien", (planned.soluong * planned.dongia).rounded(0));
        v.setNumber("trongluong", stock::lineWeight(planned.soluong, Decimal(item.grams)));
        // The discount stands in its own field; thanhtien above is quantity times price with
        // nothing taken off.
        v.setNumber("ck", planned.ck);
        if (invoices.saveLine(*edit, m_prompter) != shell::EditResult::Saved) return refused(where);
        return Status::ok();
    }

    // Call it straight after the refused save, while lastNote still holds that refusal. The note
    // is in VNI and is decoded for the message.
    Status refused(const std::string& what) const {
        return Status::error(what + " was refused: " + text::decode(text::Code::Vni, m_prompter.lastNote));
    }

    const std::vector<DemoItem>& m_items;
    data::Period m_period;
    std::mt19937 m_random;
    RecordingPrompter m_prompter;
};

}  // namespace

Status writeDemoGoodsInvoices(const fs::path& dataFolder, data::Period period,
                              const std::vector<DemoItem>& items, int invoices) {
    if (invoices < 1 || invoices > kMaxGoodsInvoices)
        return Status::error("--goods-invoices: between 1 and " +
                             std::to_string(kMaxGoodsInvoices));
    if (Status s = setInvoicePrinting(dataFolder); !s) return s;
    InvoiceWriter writer(items, period);
    // Purchases come first, and an error there leaves the sales unstarted.
    for (InvoiceSide side : {InvoiceSide::Purchase, InvoiceSide::Sales})
        if (Status s = writer.write(dataFolder, side, invoices); !s) return s;
    return Status::ok();
}

}  // namespace quvel::dataset
