/*
 * Fills a month's fixed-asset register with generated files and works out the account openings and
 * vouchers that go with them. writeDemoAssets checks the chart, adds the catalogs and opens the
 * register; then an empty register gets old and new files, while a carried one gets outputs, cost
 * changes, disposals and a few purchases. AssetWriter does this work: it saves files through the
 * register's own edit and save, and notes in Postings what each change means for the ledger. The
 * random choices come from one generator seeded by the period, so adding, dropping or moving a
 * draw changes the data that follows it. Openings and department charges are read back from the
 * saved files at the end, not from the plans.
 */
#include "quvel-dataset/demo_assets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <set>

#include "data/account_table.h"
#include "data/fixed_asset_tables.h"
#include "fixedassets/asset_register.h"
#include "fixedassets/depreciation_defaults.h"
#include "fixedassets/monthly_depreciation.h"
#include "fixedassets/rolled_depreciation.h"
#include "ledger/row_write.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "quvel-dataset/demo_catalog_rows.h"
#include "quvel-dataset/field_writer.h"
#include "quvel-dataset/recording_prompter.h"
#include "shell/roll/carry_fixed_assets.h"

namespace quvel::dataset {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

// Apart from the vouchers' and the stock's seeds, so that neither changes with the assets.
constexpr std::uint32_t kAssetSeed = 20240322;
// A day that exists in each month, February included, so the depreciation voucher's date is valid
// for any period.
constexpr int kLastDay = 28;
// These accounts, with those of kGroups and kDepartments, are the ones the vouchers and openings
// use. An account added here must also go into the list in checkAccounts, or a chart without it is
// noticed too late.
constexpr const char* kAccumulated = "2141";
constexpr const char* kPayable = "331";
constexpr const char* kConstruction = "2412";  // the cost changes' source
constexpr const char* kOtherExpenses = "811";  // what is left of a disposed cost

// A group's account is where the cost of its files is posted. The way there is asset code, then
// manhom, then this table (see readCodes), so each group named in kKinds needs an entry here.
constexpr std::array<DemoAssetGroup, 4> kGroups = {{
    {"01", "Nhà cửa, vật kiến trúc", "2111"},
    {"02", "Máy móc, thiết bị", "2112"},
    {"03", "Phương tiện vận tải, truyền dẫn", "2113"},
    {"04", "Thiết bị, dụng cụ quản lý", "2114"},
}};

// Departments may share an expense account; their charges are then added up. An account other than
// 6274, 6414 and 6424 also needs a text in Postings::vouchers(), whose at() throws for an account
// it does not know.
constexpr std::array<DemoDepartment, 6> kDepartments = {{
    {"01", "Phân xưởng cơ khí", "6274"},
    {"02", "Phân xưởng lắp ráp", "6274"},
    {"03", "Phòng kinh doanh", "6414"},
    {"04", "Cửa hàng giới thiệu sản phẩm", "6414"},
    {"05", "Phòng hành chính tổng hợp", "6424"},
    {"06", "Phòng kế toán", "6424"},
}};

// A grouped asset code of the catalog, with the ranges its files are drawn from.
struct AssetKind {
    const char* code;
    const char* name;  // UTF-8
    const char* unit;  // UTF-8
    const char* group;
    long long lowestCost, highestCost;  // per unit, in steps of 100.000
    // At least two years: a second-hand file is booked for between 12 months and half its life, so
    // half the shortest life must not fall below 12. Three years give 36 months and a range of 12
    // to 18.
    int shortestYears, longestYears;
    int mostUnits;
    bool declining;  // may be depreciated by the declining balance
    bool byOutput;   // may be depreciated by output
};

// At least one kind must be declining and at least one byOutput, since fillEmptyRegister asks
// planFile for a file of each method and the choice is made among the kinds that allow it.
constexpr std::array<AssetKind, 14> kKinds = {{
    {"NX001", "Nhà xưởng sản xuất khung thép", "căn", "01", 1'800'000'000, 3'600'000'000, 10, 10, 1,
     false, false},
    {"NK001", "Nhà kho thành phẩm", "căn", "01", 900'000'000, 1'500'000'000, 8, 10, 1, false,
     false},
    {"VP001", "Văn phòng làm việc hai tầng", "căn", "01", 1'200'000'000, 2'000'000'000, 10, 10, 1,
     false, false},
    {"MT001", "Máy tiện CNC", "chiếc", "02", 350'000'000, 800'000'000, 5, 8, 2, true, true},
    {"MP001", "Máy phay đứng", "chiếc", "02", 180'000'000, 450'000'000, 5, 8, 2, true, true},
    {"MN001", "Máy nén khí trục vít", "chiếc", "02", 60'000'000, 150'000'000, 4, 6, 3, true, false},
    {"DC001", "Dây chuyền sơn tĩnh điện", "bộ", "02", 700'000'000, 1'400'000'000, 7, 10, 1, true,
     true},
    {"XT001", "Xe tải thùng 5 tấn", "chiếc", "03", 600'000'000, 900'000'000, 6, 10, 2, true, false},
    {"XN001", "Xe nâng hàng chạy điện", "chiếc", "03", 250'000'000, 500'000'000, 5, 8, 2, true,
     false},
    {"OT001", "Ô tô chở người 7 chỗ", "chiếc", "03", 800'000'000, 1'200'000'000, 6, 10, 1, true,
     false},
    {"MV001", "Máy vi tính xách tay", "bộ", "04", 18'000'000, 35'000'000, 3, 4, 5, false, false},
    {"PT001", "Máy photocopy đa chức năng", "chiếc", "04", 45'000'000, 90'000'000, 3, 5, 2, false,
     false},
    {"DH001", "Máy điều hòa không khí", "bộ", "04", 15'000'000, 40'000'000, 3, 6, 4, false, false},
    {"CM001", "Hệ thống camera giám sát", "bộ", "04", 40'000'000, 120'000'000, 3, 5, 1, false,
     false},
}};

constexpr std::array<const char*, 4> kCountries = {"Việt Nam", "Nhật Bản", "Đức", "Hàn Quốc"};

// Pads with zeros on the left: 7 becomes "0007". A number of four digits or more comes back as it
// is.
std::string fourDigits(int number) {
    const std::string digits = std::to_string(number);
    return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

// Rounds to the nearest whole, halves upwards, for a numerator that is not negative and a positive
// denominator: 7 / 2 becomes (14 + 2) / 4 = 4, and 5 / 3 becomes (10 + 3) / 6 = 2. The doubling is
// done in 128 bits so that a large numerator does not overflow there.
long long roundedDivision(long long numerator, long long denominator) {
    return static_cast<long long>((__int128(numerator) * 2 + denominator) /
                                  (__int128(denominator) * 2));
}

long long whole(const Decimal& value) { return value.wholePart(); }

const AssetKind* kindOf(std::string_view code) {
    for (const AssetKind& kind : kKinds)
        if (code == kind.code) return &kind;
    return nullptr;
}

// ---- the catalogs ----

Status writeCatalogs(const fs::path& dataFolder) {
    std::vector<CatalogRow> departments, groups, codes;
    for (const DemoDepartment& d : kDepartments)
        departments.push_back({std::string(d.code), {{"tenbophan", std::string(d.name)}}});
    for (const DemoAssetGroup& g : kGroups)
        groups.push_back({std::string(g.code), {{"tennhom", std::string(g.name)}}});
    // manhom ties the code to its group; readCodes later follows it to the asset account.
    for (const AssetKind& k : kKinds)
        codes.push_back({k.code, {{"tentscd", k.name}, {"dvt", k.unit}, {"manhom", k.group}}});
    if (Status s = addCatalogRows(dataFolder, data::departmentLayout(), "mabophan", "MABOPHAN",
                                  departments);
        !s)
        return s;
    if (Status s = addCatalogRows(dataFolder, data::assetGroupLayout(), "manhom", "MANHOM", groups);
        !s)
        return s;
    return addCatalogRows(dataFolder, data::assetCodeLayout(), "matscd", "MATSCD", codes);
}

// The installed methods must be there: the files name them.
Status checkMethods(table::Table& methods) {
    // The codes are gathered trimmed, because a table field may be padded with blanks. The three
    // codes looked for are the ones planFile gives out.
    std::set<std::string> held;
    for (methods.goTop(); !methods.eof(); methods.skip(1))
        held.insert(text::trimmed(methods.getString("mappkh")));
    for (const char* code : {"01", "02", "03"})
        if (!held.count(code))
            return Status::error(methods.path().string() + " lacks the depreciation method " +
                                 code);
    return Status::ok();
}

// Every account the vouchers and openings name, as a leaf of the month's chart.
Status checkAccounts(const fs::path& dataFolder, data::Period period) {
    std::vector<std::string> accounts = {kAccumulated, kPayable, kConstruction, kOtherExpenses};
    for (const DemoAssetGroup& g : kGroups) accounts.emplace_back(g.account);
    for (const DemoDepartment& d : kDepartments) accounts.emplace_back(d.expenseAccount);
    auto opened = table::Table::open(data::periodFile(dataFolder, "TK", period),
                                     &data::accountLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& tk = **opened;
    // seek() looks the account up in this order, so it has to be set before the loop.
    if (Status s = tk.setOrder("sotk"); !s) return s;
    static const std::string kLeaf = text::vni("Con");
    for (const std::string& account : accounts) {
        const table::FieldDef* field = data::accountLayout().field("sotk");
        // An exact seek needs the key at the field's full width: in a field of 8 characters "331"
        // is looked up with five blanks behind it.
        if (!tk.seek(text::padRight(account, field ? field->width : 0), table::SeekMode::Exact))
            return Status::error(tk.path().string() + ": the chart has no account " + account);
        // maxl holds the word in the VNI code, so it is compared with kLeaf in that code, not with
        // UTF-8 text.
        if (text::trimRight(tk.getString("maxl")) != kLeaf)
            return Status::error(tk.path().string() + ", account " + account +
                                 ": the assets post only to leaf accounts");
    }
    return Status::ok();
}

// ---- the files ----

// The month's depreciation as the check works it out from the file's fields, and the values
// that follow from it.
void chargeMonth(shell::RecordVariables& v) {
    const auto rules = fixedassets::monthlyDepreciation(fixedassets::depreciationInputsOf(v),
                                                        fixedassets::DepreciationPass::CheckFirst);
    // When the rules give no amount, the khkn already in the record stays as it is.
    if (rules.khkn) v.setNumber("khkn", *rules.khkn);
    // The value before this month's charge: a cost of 36,000,000 with 10,000,000 accumulated
    // leaves 26,000,000, whatever khkn is. gtclcks comes last because carriedValue() works from
    // the record as the lines above have left it.
    v.setNumber("gtcl", v.number("thanhtien") - v.number("hmlkktcq"));
    v.setNumber("gtclcks", fixedassets::register_rules::carriedValue(v));
}

// A file as planned, before it is saved.
struct PlannedFile {
    const AssetKind* kind = nullptr;
    const DemoDepartment* department = nullptr;
    std::string mappkh = "01";
    long long units = 1;
    // For all units together, not per unit.
    long long cost = 0;
    int life = 0;              // months
    // For an old file this is also its age, from which save() works out the dates. A second-hand
    // file has months booked too, yet is dated in the current month.
    int booked = 0;            // months booked before this one (by the company or the seller)
    bool bought = false;       // bought this month
    bool used = false;         // bought second-hand
    long long costChange = 0;  // this month's dc_ng
    bool disposed = false;
    // Zero means the file is not depreciated by output; bookedFigures and save() test this field,
    // not mappkh.
    long long design = 0;  // design output, method "03"
    // Set for method "02" only, and zero otherwise.
    Decimal tylekh, hesodc;
};

// The generator behind the plans: its own output, which the standard fixes for a seed.
class Draw {
  public:
    explicit Draw(std::uint32_t seed) : m_random(seed) {}
    std::uint32_t next() { return static_cast<std::uint32_t>(m_random()); }
    // Both ends are included, and low must not exceed high. The plain remainder is used because
    // the standard distributions may give different numbers from one library to another. A range
    // of one value, such as 1 to 1, still uses up a draw. The span has to fit in 32 bits.
    long long between(long long low, long long high) {
        return low + static_cast<long long>(next() % static_cast<std::uint32_t>(high - low + 1));
    }

  private:
    std::mt19937 m_random;
};

// A month's output of a file by output: about the design output spread over its life.
long long outputOf(long long design, long long life, Draw& draw) {
    // Works in whole numbers from left to right: a design of 100,000 over 60 months gives 1,666,
    // and with a draw of 95 that becomes 158,270 / 100 = 1,582. A life of zero gives 0 and takes
    // no draw.
    return life > 0 ? design / life * draw.between(80, 120) / 100 : 0;
}

// `method`: the file's method whatever the draw gives ("02" and "03" on a kind that allows it).
PlannedFile planFile(Draw& draw, bool bought, bool used, std::string_view method = {}) {
    PlannedFile file;
    std::vector<const AssetKind*> kinds;
    // With no method asked for, all kinds are open; "02" leaves the declining ones and "03" those
    // by output.
    for (const AssetKind& kind : kKinds)
        if ((method != "02" || kind.declining) && (method != "03" || kind.byOutput))
            kinds.push_back(&kind);
    file.kind = kinds[draw.next() % kinds.size()];
    file.department = &kDepartments[draw.next() % kDepartments.size()];
    file.bought = bought;
    file.used = used;
    const AssetKind& kind = *file.kind;
    file.units = draw.between(1, kind.mostUnits);
    // The price is drawn in whole steps. MT001 runs from 350,000,000 to 800,000,000, which is
    // 4,500 steps; step 1,234 makes 473,400,000 a unit, and two units cost 946,800,000.
    const long long steps = (kind.highestCost - kind.lowestCost) / 100'000;
    file.cost = file.units * (kind.lowestCost + draw.between(0, steps) * 100'000);
    file.life = 12 * static_cast<int>(draw.between(kind.shortestYears, kind.longestYears));
    // Of the six outcomes, 0 gives "03" and 1 gives "02", each only on a kind that allows it; the
    // rest stay with "01". The draw is taken even when the caller has fixed the method, which then
    // overrides it.
    const std::uint32_t drawn = draw.next() % 6;
    if (kind.byOutput && drawn == 0) file.mappkh = "03";
    if (kind.declining && drawn == 1) file.mappkh = "02";
    if (!method.empty()) file.mappkh = std::string(method);
    if (file.mappkh == "03") file.design = 1000 * draw.between(50, 200);
    // An old file gets between one month and one month less than its life, so it has a past and is
    // not yet fully booked: 1 to 35 for a life of 36 months. A new purchase stays at zero.
    if (used)
        file.booked = static_cast<int>(draw.between(12, file.life / 2));
    else if (!bought)
        file.booked = static_cast<int>(draw.between(1, file.life - 1));
    fixedassets::DepreciationInputs inputs;
    inputs.mappkh = file.mappkh;
    inputs.sothangkh = file.life;
    // The register's own defaults for this method and life; when there is none, the figure is
    // zero.
    if (file.mappkh == "02") {
        file.tylekh = fixedassets::defaultRate(inputs).tylekh.value_or(Decimal());
        file.hesodc = fixedassets::defaultCoefficient(inputs).value_or(Decimal());
    }
    return file;
}

// The file's figures at the start of this month: booked month after month from its first as the
// month roll books them, each month charged by the depreciation rules.
shell::AssetFigures bookedFigures(const PlannedFile& file, Draw& draw) {
    // Starts from the file as new, with the whole cost still to be depreciated. A file with no
    // booked months skips the loop and comes back like this.
    shell::AssetFigures f;
    f.soluong = file.units;
    f.thanhtien = file.cost;
    f.sothangkh = file.life;
    f.gtcl = file.cost;
    const auto charge = [&](shell::AssetFigures& figures) {
        shell::CarriedAsset asset;
        asset.mappkh = file.mappkh;
        asset.figures = figures;
        asset.tylekh = file.tylekh;
        asset.hesodc = file.hesodc;
        asset.sanluongtk = file.design;
        // Each past month gets an output of its own, so a file by output takes one draw for every
        // month booked.
        if (file.design > 0) asset.sanluonght = outputOf(file.design, file.life, draw);
        figures.khkn = fixedassets::rolledDepreciation(asset).value_or(Decimal());
    };
    // The charge must come before the carry, which takes the month's figures, khkn among them, and
    // returns those the next month begins with. The current month is not charged here; chargeMonth
    // does that on the record.
    for (int month = 0; month < file.booked; ++month) {
        charge(f);
        f = shell::carryAsset(f, {}, shell::AssetFigures{});
    }
    return f;
}

Date dateIn(data::Period period, int monthsBefore, int day) {
    int month = period.month - monthsBefore, year = period.year;
    // Goes back over as many year ends as needed: 20 months before March 2024 starts at month -17,
    // then -5 in 2023, then 7 in 2022, so July 2022. The day is not adjusted and must exist in the
    // month reached; save() passes 2 to 26.
    while (month < 1) {
        month += 12;
        --year;
    }
    return Date(year, month, day);
}

// What each saved file and disposal posts, gathered for the vouchers.
class Postings {
  public:
    explicit Postings(data::Period period) : m_period(period) {}

    void bought(const shell::RecordVariables& v, const std::string& account,
                const DemoPartner* supplier) {
        const std::string mahoso = text::trimmed(v.text("mahoso"));
        const long long cost = whole(v.number("thanhtien"));
        // Depreciation that came with a second-hand asset; a new one has none, and this also
        // decides the voucher's wording.
        const long long brought = whole(v.number("hmlkktcq"));
        DemoAssetVoucher voucher;
        voucher.date = v.date("ngayhd");
        voucher.supplier = supplier;
        voucher.reason = brought > 0 ? "Mua tài sản cố định đã qua sử dụng"
                                     : "Mua tài sản cố định chưa thanh toán";
        // The two lines together bring the asset account to its full cost. For an asset of
        // 900,000,000 with 300,000,000 already depreciated, 600,000,000 goes against 331 and
        // 300,000,000 against 2141.
        voucher.lines.push_back(
            {account, kPayable, "Nguyên giá TSCĐ hồ sơ " + mahoso, cost - brought});
        if (brought > 0)
            voucher.lines.push_back(
                {account, kAccumulated, "Hao mòn lũy kế TSCĐ hồ sơ " + mahoso, brought});
        m_vouchers.push_back(std::move(voucher));
    }

    void costChange(const std::string& mahoso, const std::string& account, long long change) {
        DemoAssetVoucher voucher;
        voucher.date = Date(m_period.year, m_period.month, 15);
        voucher.reason = "Nâng cấp tài sản cố định";
        voucher.lines.push_back(
            {account, kConstruction, "Tăng nguyên giá TSCĐ hồ sơ " + mahoso, change});
        m_vouchers.push_back(std::move(voucher));
    }

    void disposal(const std::string& mahoso, const std::string& account, Date date, long long cost,
                  long long depreciation) {
        DemoAssetVoucher voucher;
        voucher.date = date;
        voucher.reason = "Thanh lý tài sản cố định";
        // The two amounts add up to the cost given up. At a cost of 50,000,000 with 20,000,000
        // depreciated, 2141 takes 20,000,000 and 811 takes 30,000,000; a fully depreciated asset
        // has no 811 line. Here the asset account stands second, since its cost goes out.
        if (depreciation > 0)
            voucher.lines.push_back(
                {kAccumulated, account, "Hao mòn TSCĐ thanh lý hồ sơ " + mahoso, depreciation});
        if (cost - depreciation > 0)
            voucher.lines.push_back({kOtherExpenses, account,
                                     "Giá trị còn lại TSCĐ thanh lý hồ sơ " + mahoso,
                                     cost - depreciation});
        m_vouchers.push_back(std::move(voucher));
    }

    // The month's depreciation, each department's on its expense account.
    void charged(const std::string& expenseAccount, long long khkn) {
        // Amounts are added up per account, so two departments on 6274 end in one voucher line.
        // Charging the same file twice would double it.
        m_charged[expenseAccount] += khkn;
    }

    std::vector<DemoAssetVoucher> vouchers() const {
        // Works on a copy, so calling it again gives the same list without a second depreciation
        // voucher.
        std::vector<DemoAssetVoucher> all = m_vouchers;
        DemoAssetVoucher month;
        month.date = Date(m_period.year, m_period.month, kLastDay);
        month.reason = "Trích khấu hao tài sản cố định tháng " + data::monthText(m_period) + "/" +
                       data::yearText(m_period);
        const std::map<std::string, const char*> texts = {
            {"6274", "Khấu hao TSCĐ bộ phận sản xuất"},
            {"6414", "Khấu hao TSCĐ bộ phận bán hàng"},
            {"6424", "Khấu hao TSCĐ dùng cho quản lý"}};
        // The map keeps the accounts sorted, which fixes the order of the lines. When nothing was
        // charged there are no lines and the voucher is left out.
        for (const auto& [account, amount] : m_charged)
            if (amount > 0)
                month.lines.push_back({account, kAccumulated, texts.at(account), amount});
        if (!month.lines.empty()) all.push_back(std::move(month));
        return all;
    }

  private:
    data::Period m_period;
    std::vector<DemoAssetVoucher> m_vouchers;
    std::map<std::string, long long> m_charged;
};

class AssetWriter {
  public:
    // Keeps a reference to the register, which has to stay open while the writer is used.
    // readCodes() must run before a file is saved or disposed of, because both look up accounts in
    // what it gathers.
    AssetWriter(fixedassets::AssetRegister& assets, data::Period period)
        : m_assets(assets),
          m_period(period),
          m_draw(kAssetSeed + period.year * 12 + period.month),
          m_postings(period) {
        // Only domestic suppliers sell assets here. save() picks one by a remainder over this
        // list, so there must be at least one.
        for (const auto& partner : demoPartners())
            if (partner.role == PartnerRole::Supplier && !partner.foreign)
                m_suppliers.push_back(&partner);
    }

    // The group accounts by asset code, from the catalog as it stands.
    void readCodes() {
        // Goes through the whole catalog, not just kKinds, because a carried file may have a code
        // that was there before. A code whose group is not in kGroups gets no entry, and
        // accountOf() reports it when it is needed.
        table::Table& codes = m_assets.assetCodes();
        for (codes.goTop(); !codes.eof(); codes.skip(1)) {
            const std::string group = text::trimmed(codes.getString("manhom"));
            for (const DemoAssetGroup& g : kGroups)
                if (group == g.code)
                    m_accounts[text::trimmed(codes.getString("matscd"))] = std::string(g.account);
        }
    }

    Result<std::string> accountOf(const std::string& matscd) const {
        // Trimmed so that a padded table field and a plain code from kKinds find the same entry.
        const auto it = m_accounts.find(text::trimmed(matscd));
        if (it == m_accounts.end())
            return Status::error("asset code " + text::trimmed(matscd) +
                                 ": its group has no asset account of the demo");
        return it->second;
    }

    // The openings from the files the month began with: every file but those bought this month.
    Result<std::map<std::string, long long>> openings() {
        // Each account starts at zero, so it appears in the result even with no files. Accumulated
        // depreciation is counted downwards: a file of group 02 costing 500,000,000 with
        // 120,000,000 accumulated adds 500,000,000 to 2112 and leaves 2141 at -120,000,000.
        std::map<std::string, long long> openings{{kAccumulated, 0}};
        for (const DemoAssetGroup& g : kGroups) openings[std::string(g.account)] = 0;
        table::Table& files = m_assets.files();
        for (files.goTop(); !files.eof(); files.skip(1)) {
            // m_bought is filled by save(), so the openings can only be taken once all the month's
            // files are saved. A purchase reaches the accounts through its voucher and would
            // otherwise count twice.
            if (m_bought.count(files.getString("mahoso"))) continue;
            auto account = accountOf(files.getString("matscd"));
            if (!account) return account.status();
            openings[*account] += whole(files.getNumber("thanhtien"));
            openings[kAccumulated] -= whole(files.getNumber("hmlkktcq"));
        }
        return openings;
    }

    // A new file of the plan, saved through the register.
    Status save(PlannedFile& file, int number) {
        const shell::AssetFigures f = bookedFigures(file, m_draw);
        std::optional<fixedassets::AssetFileEdit> edit = m_assets.beginEdit(shell::EditMode::Add);
        if (!edit) return Status::error("no asset file could be added");
        shell::RecordVariables& v = edit->file;
        const std::string mahoso = fourDigits(number);
        const AssetKind& kind = *file.kind;
        // Dates agree with the months booked: in March 2024, an old file with 14 months behind it
        // was bought in January 2023. A file bought this month, second-hand or not, is dated in
        // the period itself.
        const int monthsBefore = file.bought ? 0 : file.booked;
        const int day = static_cast<int>(m_draw.between(2, 26));
        const struct {
            const char* field;
            std::string utf8;
        } texts[] = {
            {"tentscd", kind.name},
            {"dvt", kind.unit},
            {"nuocsx", kCountries[m_draw.next() % kCountries.size()]},
            {"nguonvontt", "Vốn chủ sở hữu"},
            {"lydotang", file.used ? "Mua tài sản đã sử dụng" : "Mua mới"},
            {"congsuattk", file.design > 0 ? std::to_string(file.design) + " sản phẩm" : ""},
        };
        // A text that cannot be stored in its field stops the work here, before the register is
        // asked to save.
        for (const auto& t : texts) {
            auto bytes = storedText("KHTS", t.field, t.utf8);
            if (!bytes) return bytes.status();
            v.setText(t.field, *bytes);
        }
        v.setText("mahoso", mahoso);
        v.setText("matscd", kind.code);
        v.setText("sohd", std::to_string(3000000 + number));
        const Date bought = dateIn(m_period, monthsBefore, day);
        for (const char* field : {"ngayhd", "ngaygs", "ngaydvsd"}) v.setDate(field, bought);
        v.setText("mabophan", file.department->code);
        v.setText("mappkh", file.mappkh);
        // The month's own khkn is not among these; chargeMonth works it out below from what is set
        // here.
        const std::pair<const char*, Decimal> numbers[] = {
            {"soluong", f.soluong},   {"thanhtien", f.thanhtien},  {"sothangkh", f.sothangkh},
            {"tgdakh", f.tgdakh},     {"dctgkh", Decimal()},       {"dc_ng", file.costChange},
            {"hmlkktcq", f.hmlkktcq}, {"hmlk_dn", f.hmlk_dn},      {"tylekh", file.tylekh},
            {"hesodc", file.hesodc},  {"sanluongtk", file.design},
        };
        for (const auto& [field, value] : numbers) v.setNumber(field, value);
        // Must be set before chargeMonth, since the charge of a file by output depends on it.
        if (file.design > 0) v.setNumber("sanluonght", outputOf(file.design, file.life, m_draw));
        chargeMonth(v);
        // The postings follow the save, so a file the register refuses leaves no voucher behind.
        if (Status s = saveEdit(*edit, "asset file " + mahoso); !s) return s;

        auto account = accountOf(kind.code);
        if (!account) return account.status();
        if (file.bought) {
            m_bought.insert(mahoso);
            m_postings.bought(v, *account, m_suppliers[m_draw.next() % m_suppliers.size()]);
        }
        if (file.costChange > 0) m_postings.costChange(mahoso, *account, file.costChange);
        return Status::ok();
    }

    // A carried file of the month: its output entered, or a cost change.
    Status edit(const std::string& mahoso, std::optional<long long> output, long long costChange) {
        table::Table& files = m_assets.files();
        // The seek also makes the record current, and that is the one beginEdit takes up for
        // editing.
        if (!files.seek(mahoso, table::SeekMode::Exact))
            return Status::error("asset file " + mahoso + " is not in the register");
        std::optional<fixedassets::AssetFileEdit> edit = m_assets.beginEdit(shell::EditMode::Edit);
        if (!edit) return Status::error("asset file " + mahoso + " could not be edited");
        shell::RecordVariables& v = edit->file;
        // An empty `output` leaves the record's value alone; a zero would overwrite it.
        if (output) v.setNumber("sanluonght", *output);
        if (costChange > 0) v.setNumber("dc_ng", costChange);
        // A new output or cost change can alter the month's charge, so it is worked out again
        // before saving.
        chargeMonth(v);
        if (Status s = saveEdit(*edit, "asset file " + mahoso); !s) return s;
        if (costChange > 0) {
            auto account = accountOf(v.text("matscd"));
            if (!account) return account.status();
            m_postings.costChange(mahoso, *account, costChange);
        }
        return Status::ok();
    }

    // A disposal of the file standing current: some of its units, or all of them with its whole
    // cost, each other figure in proportion to the cost given up.
    Status dispose(const std::string& mahoso) {
        table::Table& files = m_assets.files();
        if (!files.seek(mahoso, table::SeekMode::Exact))
            return Status::error("asset file " + mahoso + " is not in the register");
        const long long units = whole(files.getNumber("soluong"));
        const long long cost = whole(files.getNumber("thanhtien"));
        const long long accumulated = whole(files.getNumber("hmlkktcq"));
        const long long khkn = whole(files.getNumber("khkn"));
        const long long startOfYear = whole(files.getNumber("hmlk_dn"));
        // Nothing is left to give up, which is no error: no row, no voucher and no draw. It also
        // keeps the divisors below above zero.
        if (units < 1 || cost <= 0) return Status::ok();
        // One of two units goes, two of five, or the only one with everything it has.
        const long long gone = units >= 2 ? units / 2 : units;
        const bool all = gone == units;
        // Five units costing 100,000,000, with 30,000,000 accumulated and 1,000,000 charged this
        // month: two units go at 40,000,000. Their depreciation is 12,400,000, of which 400,000 is
        // this month's and 12,000,000 earlier. The row then shows a gtcl of 28,000,000, and the
        // voucher posts 12,400,000 and 27,600,000.
        const long long goneCost = all ? cost : roundedDivision(cost * gone, units);
        const auto share = [&](long long value) {
            return all ? value : roundedDivision(value * goneCost, cost);
        };
        // The depreciation is shared out as one sum and then split by subtraction, so the two
        // figures in the row add up to exactly what the voucher posts. The min keeps the earlier
        // part from falling below zero.
        const long long goneDepreciation = share(accumulated + khkn);
        const long long goneKhkn = std::min(share(khkn), goneDepreciation);
        const long long goneAccumulated = goneDepreciation - goneKhkn;
        const Date date(m_period.year, m_period.month, static_cast<int>(m_draw.between(5, 25)));
        auto reason = storedText(
            "GIAM", "lydogiam",
            all ? "Thanh lý tài sản hư hỏng, không còn sử dụng" : "Nhượng bán một phần tài sản");
        if (!reason) return reason.status();
        ledger::RowWrite row;
        row.text("mahoso", mahoso).date("ngaygiam", date).text("matscd", files.getString("matscd"));
        row.number("soluong", gone).number("thanhtien", goneCost);
        row.number("hmlkktcq", goneAccumulated).number("gtcl", goneCost - goneAccumulated);
        row.number("hmlk_dn", share(startOfYear)).number("khkn", goneKhkn);
        row.text("lydogiam", *reason);
        // Only the disposals table is written; the file's own row keeps its figures, and
        // openings() still counts it in full.
        if (Status s = row.appendTo(m_assets.disposals()); !s)
            return Status::error("the disposal of asset file " + mahoso + ": " + s.message());
        auto account = accountOf(files.getString("matscd"));
        if (!account) return account.status();
        m_postings.disposal(mahoso, *account, date, goneCost, goneDepreciation);
        return Status::ok();
    }

    // Every file's month's depreciation on its department's expense account.
    Status chargeDepartments() {
        table::Table& files = m_assets.files();
        // Takes khkn from the saved rows, so it has to run after the last save, and only once, as
        // charged() adds to what is there. This month's purchases are included with whatever khkn
        // they were saved with.
        for (files.goTop(); !files.eof(); files.skip(1)) {
            const std::string department = text::trimmed(files.getString("mabophan"));
            const DemoDepartment* found = nullptr;
            for (const DemoDepartment& d : kDepartments)
                if (department == d.code) found = &d;
            // Without a known department there is no expense account to charge, so a department
            // from outside the demo stops the work.
            if (!found)
                return Status::error("asset file " + text::trimmed(files.getString("mahoso")) +
                                     ": department \"" + department +
                                     "\" is not one of the demo's");
            m_postings.charged(std::string(found->expenseAccount), whole(files.getNumber("khkn")));
        }
        return Status::ok();
    }

    Draw& draw() { return m_draw; }
    const Postings& postings() const { return m_postings; }

  private:
    Status saveEdit(fixedassets::AssetFileEdit& edit, const std::string& what) {
        // When the register refuses a file, its reason is the last note given to the prompter; it
        // is in the VNI code and is decoded for the message.
        if (m_assets.save(edit, m_prompter) != shell::EditResult::Saved)
            return Status::error(
                what + " was refused: " + text::decode(text::Code::Vni, m_prompter.lastNote));
        return Status::ok();
    }

    fixedassets::AssetRegister& m_assets;
    data::Period m_period;
    Draw m_draw;
    Postings m_postings;
    RecordingPrompter m_prompter;
    std::vector<const DemoPartner*> m_suppliers;
    std::map<std::string, std::string> m_accounts;  // asset code -> 211x
    std::set<std::string> m_bought;                 // the numbers of the files bought this month
};

// A carried file as the month's work picks it.
struct CarriedFile {
    std::string mahoso;
    bool byOutput = false;
    long long cost = 0, life = 0, design = 0;
};

Result<std::vector<CarriedFile>> carriedFiles(table::Table& files) {
    // The list is complete before any work starts, because editing and disposing seek in the same
    // table and would upset a loop running over it.
    std::vector<CarriedFile> carried;
    for (files.goTop(); !files.eof(); files.skip(1)) {
        if (files.getNumber("soluong").sign() <= 0 || files.getNumber("thanhtien").sign() <= 0)
            continue;  // wholly disposed of
        CarriedFile file;
        // Left as stored, without trimming, since it serves as the key of an exact seek and is
        // compared with the numbers disposedBefore reads the same way.
        file.mahoso = files.getString("mahoso");
        file.byOutput = fixedassets::methodOf(files.getString("mappkh")) ==
                        fixedassets::DepreciationMethod::ByOutput;
        file.cost = whole(files.getNumber("thanhtien"));
        file.life = whole(files.getNumber("sothangkh"));
        file.design = whole(files.getNumber("sanluongtk"));
        carried.push_back(std::move(file));
    }
    return carried;
}

int lastNumber(table::Table& files) {
    int last = 0;
    for (files.goTop(); !files.eof(); files.skip(1)) {
        const std::string number = text::trimmed(files.getString("mahoso"));
        // Blank numbers and those with other characters, such as "A12", are passed over. With no
        // usable number the result is 0, so the next file would be number 1.
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
            last = std::max(last, std::stoi(number));
    }
    return last;
}

// An empty register: the company's files, old and new.
Status fillEmptyRegister(AssetWriter& writer, int count) {
    Draw& draw = writer.draw();
    std::vector<PlannedFile> files;
    // The position decides the role, so even a small register has variety. With ten files,
    // position 1 is by "02", 3 by "03", 2 second-hand, 4 and 9 new, 6 has a cost change and 5 is
    // disposed of. File numbers are one higher, so position 5 is file "0006".
    for (int i = 0; i < count; ++i) {
        const bool used = i == 2;
        const bool bought = used || i % 5 == 4;
        PlannedFile file = planFile(draw, bought, used, i == 1 ? "02" : i == 3 ? "03" : "");
        // A tenth of one unit's cost, cut down to full 100,000s, plus one more step so that it is
        // never zero: 473,400,000 a unit gives 47,340,000, then 47,300,000, then 47,400,000.
        if (!bought && i % 8 == 6)
            file.costChange = file.cost / file.units / 10 / 100'000 * 100'000 + 100'000;
        file.disposed = !bought && file.costChange == 0 && i % 7 == 5;
        files.push_back(file);
    }
    for (int i = 0; i < count; ++i)
        if (Status s = writer.save(files[i], i + 1); !s) return s;
    // Disposals wait until the files are saved, since dispose() looks the file up in the register
    // and shares out its saved figures.
    for (int i = 0; i < count; ++i)
        if (files[i].disposed)
            if (Status s = writer.dispose(fourDigits(i + 1)); !s) return s;
    return Status::ok();
}

// The files the month before disposed of, in the order of its disposals; none when that month
// has no disposals table.
Result<std::vector<std::string>> disposedBefore(const fs::path& dataFolder, data::Period period) {
    const fs::path file = data::periodFile(dataFolder, "GIAM", data::previousPeriod(period));
    if (!fs::exists(file)) return std::vector<std::string>{};
    auto opened = table::Table::open(file, &data::assetDisposalLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    std::vector<std::string> files;
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip(1))
        files.push_back((*opened)->getString("mahoso"));
    if (Status closed = (*opened)->close(); !closed) return closed;
    return files;
}

// A carried register: the month's outputs, cost changes and disposals of the files it holds,
// then a few new files, then a further part of the first file the month before disposed of
// in part (so that a file is disposed of in two months running).
Status fillCarriedRegister(AssetWriter& writer, table::Table& register_, int count,
                           const std::vector<std::string>& disposedLastMonth) {
    Draw& draw = writer.draw();
    auto carried = carriedFiles(register_);
    if (!carried) return carried.status();
    std::vector<std::string> disposed;
    for (size_t i = 0; i < carried->size(); ++i) {
        const CarriedFile& file = (*carried)[i];
        // One draw for each file decides its fate: 0 is a cost change, 1 a disposal, 2 to 9
        // neither. In this loop a file therefore never gets both.
        const std::uint32_t pick = draw.next() % 10;
        std::optional<long long> output;
        // A file by output needs its new month's output to be charged, so it is edited every month
        // whatever was drawn.
        if (file.byOutput) output = outputOf(file.design, file.life, draw);
        // Here the tenth is taken from the cost of all units together.
        const long long change = pick == 0 ? file.cost / 10 / 100'000 * 100'000 + 100'000 : 0;
        if (pick == 1 && !file.byOutput) disposed.push_back(file.mahoso);
        if (output || change > 0)
            if (Status s = writer.edit(file.mahoso, output, change); !s) return s;
    }
    for (const std::string& mahoso : disposed)
        if (Status s = writer.dispose(mahoso); !s) return s;
    // A fifth of the usual count, but no fewer than two: 30 gives 6 and 5 gives 2.
    const int added = std::max(2, count / 5);
    const int first = lastNumber(register_) + 1;
    // Tests the last number that would be given out: 6 files from number 41 end at 46. It comes
    // before the first new file is planned, so the purchases are made in full or not at all for
    // want of room.
    if (first + added - 1 > kMaxDemoAssets)
        return Status::error("--assets: the register holds no room for " + std::to_string(added) +
                             " more files");
    for (int i = 0; i < added; ++i) {
        // The first of the new files is bought second-hand, the others new.
        PlannedFile file = planFile(draw, true, i == 0);
        if (Status s = writer.save(file, first + i); !s) return s;
    }
    for (const std::string& mahoso : disposedLastMonth) {
        const auto left = std::find_if(carried->begin(), carried->end(),
                                       [&mahoso](const CarriedFile& f) { return f.mahoso == mahoso; });
        if (left == carried->end() || left->byOutput) continue;  // nothing left, or by output
        // This file has already been disposed of again in the loop above, so the two months
        // running are there and nothing more is needed. Otherwise the first file that qualifies is
        // disposed of and the search ends.
        if (std::find(disposed.begin(), disposed.end(), mahoso) != disposed.end()) break;
        return writer.dispose(mahoso);
    }
    return Status::ok();
}

}  // namespace

// The spans point into constant arrays that last as long as the program, so callers may keep them.
std::span<const DemoAssetGroup> demoAssetGroups() { return kGroups; }
std::span<const DemoDepartment> demoDepartments() { return kDepartments; }

Result<DemoAssets> writeDemoAssets(const fs::path& dataFolder, data::Period period, int closingDay,
                                   int count) {
    if (count < 1 || count > kMaxDemoAssets)
        return Status::error("--assets: between 1 and " + std::to_string(kMaxDemoAssets));
    // Comes before the first write, so a chart that lacks an account leaves the data folder
    // untouched.
    if (Status s = checkAccounts(dataFolder, period); !s) return s;
    if (Status s = writeCatalogs(dataFolder); !s) return s;
    auto opened = fixedassets::AssetRegister::open(dataFolder, period, closingDay);
    if (!opened) return opened.status();
    fixedassets::AssetRegister& assets = **opened;
    if (Status s = checkMethods(assets.methods()); !s) return s;
    // Has to precede the count below: a leftover blank row would make an empty register look like
    // a carried one.
    if (Status s = assets.purgeBlankFiles(); !s) return s;

    AssetWriter writer(assets, period);
    writer.readCodes();
    const bool carried = assets.files().count() > 0;
    DemoAssets result;
    Status filled = Status::ok();
    if (carried) {
        auto before = disposedBefore(dataFolder, period);
        filled = before ? fillCarriedRegister(writer, assets.files(), count, *before)
                        : before.status();
    } else {
        filled = fillEmptyRegister(writer, count);
    }
    // The openings are those of the files the month began with: the carried ones, or the old
    // ones of an empty register (the files not bought this month).
    Result<std::map<std::string, long long>> openings = std::map<std::string, long long>{};
    // Taken after the filling, when it is known which files were bought this month, and before
    // close(), as it reads the open table.
    if (filled) openings = writer.openings();
    if (filled) filled = writer.chargeDepartments();
    result.files = static_cast<int>(assets.files().count());
    // The register is closed whether or not the filling went well. Of several failures, that of
    // the filling or the charges is reported first, then the openings', then the closing's.
    Status closed = assets.close();
    if (!filled) return filled;
    if (!openings) return openings.status();
    if (!closed) return closed;
    result.openings = std::move(*openings);
    // The vouchers are gathered only now because the depreciation voucher needs the totals from
    // chargeDepartments().
    result.vouchers = writer.postings().vouchers();
    return result;
}

}  // namespace quvel::dataset
