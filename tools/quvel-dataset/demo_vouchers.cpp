#include "quvel-dataset/demo_vouchers.h"

#include <array>
#include <string>
#include <vector>

#include "data/layout_registry.h"
#include "data/period.h"
#include "data/settings_table.h"
#include "platform/base/prompter.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "quvel-dataset/dataset_builder.h"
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
constexpr long long kUsdRate = 25000;

// Answers every question with yes and keeps the last note, so a refusal can be reported.
class RecordingPrompter : public Prompter {
  public:
    std::string lastNote;

  protected:
    int showMessageBox(std::string_view text, std::string_view, int) override {
        lastNote = std::string(text);
        return kAnswerYes;
    }
    void showNote(std::string_view text, int, int, int, int) override {
        lastNote = std::string(text);
    }
    std::unique_ptr<ProgressView> openProgress() override { return nullptr; }
};

struct Customer {
    const char* code;
    const char* name;
    bool foreign;
};
constexpr std::array<Customer, 4> kCustomers = {{{"DEMO01", "Cong ty Demo Mot", false},
                                                 {"DEMO02", "Cong ty Demo Hai", false},
                                                 {"DEMO03", "Cua hang Demo Ba", false},
                                                 {"DEMONN", "Demo Trading Ltd", true}}};

// The goods line and the VAT line of a kind: debit and credit accounts each.
struct Pair {
    const char* debit;
    const char* credit;
};
struct KindPlan {
    Pair goods;
    Pair vat;  // debit empty: the goods line carries the whole amount
};
KindPlan planOf(VoucherKind kind) {
    switch (kind) {
        case VoucherKind::PT:
            return {{"1111", "5111"}, {"1111", "33311"}};
        case VoucherKind::PC:
            return {{"1561", "1111"}, {"1331", "1111"}};
        case VoucherKind::BC:
            return {{"1121", "131"}, {"", ""}};
        case VoucherKind::BN:
            return {{"331", "1121"}, {"", ""}};
        case VoucherKind::BT:
            return {{"131", "5111"}, {"131", "33311"}};
        case VoucherKind::MT:
            return {{"1561", "331"}, {"1331", "331"}};
        case VoucherKind::PK:
            break;
    }
    return {{"6421", "331"}, {"", ""}};
}

Status refused(const RecordingPrompter& prompter, std::string_view what) {
    return Status::error(std::string(what) + " was refused: " + prompter.lastNote);
}

Status addCustomers(const fs::path& dataFolder, data::Period period) {
    auto opened = table::Table::open(data::periodFile(dataFolder, "KHDM", period),
                                     data::findLayout("KHDM"), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& kh = **opened;
    if (Status ordered = kh.setOrder("makh"); !ordered) return ordered;
    for (const Customer& customer : kCustomers) {
        if (kh.seek(text::padRight(customer.code, 15), table::SeekMode::Exact)) continue;
        Status status = kh.append();
        if (status) status = kh.replace("makh", text::padRight(customer.code, 15));
        if (status) status = kh.replace("tenkh", text::padRight(customer.name, 60));
        if (status && customer.foreign) status = kh.replace("khnt", "C");
        if (status && customer.foreign) status = kh.replace("dvnt", "USD");
        if (!status) return status;
    }
    return kh.close();
}

Result<data::Period> workingMonth(const fs::path& dataFolder) {
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, "BienChung.dbf"),
                                     &data::settingsLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    (*opened)->goTop();
    const std::string month = text::trimmed((*opened)->getString("thang"));
    const std::string year = text::trimmed((*opened)->getString("nam"));
    try {
        return data::Period{std::stoi(month), std::stoi(year)};
    } catch (const std::exception&) {
        return Status::error("the settings hold no working month");
    }
}

// One voucher of the list's kind: header, lines closed, invoice closed.
Status addVoucher(vouchers::VoucherList& list, int serial, data::Period period,
                  RecordingPrompter& prompter) {
    const VoucherKind kind = list.kind().kind;
    const Customer& customer = kCustomers[static_cast<size_t>(serial) % kCustomers.size()];
    auto header = vouchers::prepareHeader(list, vouchers::EditMode::Add, prompter);
    if (!header) return refused(prompter, "a new voucher");
    header->ngay = Date(period.year, period.month, 1 + serial % 28);
    header->makh = customer.code;
    header->lydo = "Chung tu demo " + std::to_string(serial + 1);
    if (vouchers::saveHeader(list, *header, prompter) != vouchers::kSaved)
        return refused(prompter, "voucher " + header->number);

    const KindPlan plan = planOf(kind);
    const long long goods = 100000LL * (1 + serial % 37);
    const long long vat = plan.vat.debit[0] ? goods / 10 : 0;
    auto addLine = [&](Pair pair, long long amount) -> Status {
        auto line = vouchers::prepareLine(list, vouchers::EditMode::Add);
        if (!line) return Status::error("no line could be added to voucher " + header->number);
        line->tkno = pair.debit;
        line->tkco = pair.credit;
        line->stno = line->stco = amount;
        line->makh = customer.code;
        line->diengiai = "Dinh khoan demo";
        list.seekCustomer(customer.code);
        if (customer.foreign) {
            line->stnont = line->stcont = Decimal(amount) / Decimal(kUsdRate);
            line->stnont = line->stcont = line->stnont.rounded(2);
            line->tygia = kUsdRate;
            line->dvnt = "USD";
        }
        if (vouchers::saveLine(list, *line, prompter) != vouchers::kSaved)
            return refused(prompter, "a line of voucher " + header->number);
        return Status::ok();
    };
    const long long goodsLine = plan.vat.debit[0] ? goods : goods + goods / 10;
    if (Status status = addLine(plan.goods, goodsLine); !status) return status;
    if (vat != 0)
        if (Status status = addLine(plan.vat, vat); !status) return status;
    if (Status status = vouchers::closeLines(list); !status) return status;

    if (!list.ctcthd()) return Status::ok();
    auto invoice = vouchers::prepareInvoice(list, vouchers::EditMode::Add);
    if (!invoice) return Status::error("no invoice could be added to voucher " + header->number);
    invoice->sohd = std::to_string(1000000 + serial).substr(0, 7);
    invoice->kyhieu = "DM/24";
    invoice->tienhang = goods;
    invoice->ts = 10;
    invoice->thuevat = goods / 10;
    if (customer.foreign) {
        invoice->tongcongnt = (Decimal(goods + goods / 10) / Decimal(kUsdRate)).rounded(2);
        invoice->dvnt = "USD";
    }
    if (vouchers::saveInvoice(list, *invoice, prompter, "") != vouchers::kSaved)
        return refused(prompter, "the invoice of voucher " + header->number);
    return vouchers::closeInvoices(list);
}

}  // namespace

Status fillDemoMonth(const fs::path& root, int vouchers) {
    const auto kinds = data::voucherKinds();
    if (vouchers < 0 || vouchers > kMaxPerKind * static_cast<int>(kinds.size()))
        return Status::error("--vouchers: between 0 and " +
                             std::to_string(kMaxPerKind * kinds.size()));
    const fs::path dataFolder = root / std::string(kDataFolder);
    auto period = workingMonth(dataFolder);
    if (!period) return period.status();
    if (Status status = addCustomers(dataFolder, *period); !status) return status;

    RecordingPrompter prompter;
    for (const auto& kind : kinds) {
        auto opened = vouchers::VoucherList::open(dataFolder, *period, kind.kind);
        if (!opened) return opened.status();
        const int index = static_cast<int>(&kind - kinds.data());
        for (int serial = index; serial < vouchers; serial += static_cast<int>(kinds.size())) {
            if (Status status = addVoucher(**opened, serial, *period, prompter); !status) {
                (*opened)->close();
                return status;
            }
        }
        if (Status closed = (*opened)->close(); !closed) return closed;
    }
    return Status::ok();
}

}  // namespace quvel::dataset
