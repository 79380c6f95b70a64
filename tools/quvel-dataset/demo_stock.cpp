/*
 * Invents stock items and a month of receipt and issue notes, and enters both in the tables.
 * writeDemoItems builds the items and writes them to the groups and the month's catalog; its
 * result is what stockOpenings sums and writeDemoNotes works from. For the notes, NotePlanner
 * first lays out the whole month in memory, keeping a running quantity for each item so that no
 * issue takes more than is held. enterNotes then saves the plan line by line, each day's receipts
 * ahead of its issues, and adds up the value of each note.
 */
#include "quvel-dataset/demo_stock.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include "data/stock_tables.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "quvel-dataset/field_writer.h"
#include "quvel-dataset/recording_prompter.h"
#include "stock/note_lines.h"
#include "stock/receipt_cost.h"

namespace quvel::dataset {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

// Apart from the vouchers' seed, so that the vouchers of a month stay the same with or without
// its stock.
constexpr std::uint32_t kStockSeed = 20240315;

struct GroupItem {
    const char* name;  // UTF-8
    const char* unit;  // UTF-8
    long long grams;   // weight per unit
};

// One row serves twice: writeGroups takes the code, name and maxl for the group table,
// writeDemoItems the rest for the items.
struct Group {
    const char* code;
    const char* name;  // UTF-8
    const char* maxl;
    const char* prefix;
    const char* account;
    // Unit costs are drawn from the lowest upwards in steps of 1000, with both ends possible.
    long long lowestCost, highestCost;  // the range of the items' unit costs
    long long vatRate;  // the goods view's rate of the group's items
    std::array<GroupItem, 5> items;
};

// The order counts: items take the groups in turn, so the first five codes are VL0001, TP0002,
// HH0003, BB0004 and VL0005. Moving or adding a group changes the codes and costs of the items.
constexpr std::array<Group, 4> kGroups = {{
    {"01",
     "Nguyên liệu, vật liệu",
     "C",
     "VL",
     "152",
     15'000,
     500'000,
     10,
     {{{"Thép tấm 3 ly", "kg", 1000},
       {"Thép hộp 40x80", "cây", 8500},
       {"Sơn tĩnh điện xám", "kg", 1000},
       {"Ốc vít inox M6", "hộp", 450},
       {"Gỗ công nghiệp MDF", "tấm", 32000}}}},
    {"02",
     "Thành phẩm",
     "C",
     "TP",
     "1551",
     800'000,
     5'000'000,
     10,
     {{{"Tủ sắt hồ sơ 2 cánh", "cái", 45000},
       {"Bàn làm việc khung thép", "cái", 28000},
       {"Kệ kho 4 tầng", "bộ", 36000},
       {"Ghế xoay văn phòng", "cái", 12500},
       {"Giá để hàng siêu thị", "bộ", 40000}}}},
    {"03",
     "Hàng hóa",
     "C",
     "HH",
     "1561",
     50'000,
     3'000'000,
     10,
     {{{"Máy in laser A4", "cái", 7800},
       {"Giấy in A4 70gsm", "ram", 2300},
       {"Mực in đen", "hộp", 250},
       {"Bàn phím không dây", "cái", 450},
       {"Màn hình 24 inch", "cái", 4200}}}},
    {"04",
     "Bao bì, vật liệu đóng gói",
     "K",
     "BB",
     "152",
     2'000,
     50'000,
     5,
     {{{"Thùng các-tông", "cái", 350},
       {"Màng co bọc hàng", "cuộn", 2500},
       {"Băng keo đóng thùng", "cuộn", 220},
       {"Pallet gỗ", "cái", 18000},
       {"Xốp chèn hàng", "tấm", 150}}}},
}};

// Holds each account that kGroups uses, once; 152 covers groups 01 and 04. A new account in
// kGroups has to be added here, or no note would deal in its items.
constexpr std::array<const char*, 3> kStockAccounts = {"152", "1551", "1561"};

// Pads but never cuts: 7 becomes 0007, 12345 stays as it is.
std::string fourDigits(int number) {
    const std::string digits = std::to_string(number);
    return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

Status writeGroups(const fs::path& dataFolder) {
    const table::RecordLayout& layout = data::stockGroupLayout();
    // Converted before the table is opened, so that a name that cannot be stored leaves the table
    // untouched. The entries run parallel to kGroups.
    std::vector<std::string> names;
    for (const Group& group : kGroups) {
        auto name = storedText(layout.stem, "tennhom", group.name);
        if (!name) return name.status();
        names.push_back(std::move(*name));
    }
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, "NHOMDM_HH.DBF"),
                                     &layout, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& groups = **opened;
    if (Status s = groups.setOrder("MANHOM"); !s) return s;
    for (size_t i = 0; i < kGroups.size(); ++i) {
        // A group already in the table keeps its row as it is, name included, so a second run adds
        // no duplicate. The seek needs the order set above.
        if (groups.seek(kGroups[i].code, table::SeekMode::Exact)) continue;
        Status s = groups.append();
        // Once a step fails, the ones after it are skipped and `s` keeps the first error.
        if (s) s = groups.replace("manhom", kGroups[i].code);
        if (s) s = groups.replace("tennhom", names[i]);
        if (s) s = groups.replace("maxl", kGroups[i].maxl);
        if (!s) return Status::error(groups.path().string() + ", group " + kGroups[i].code + ": " +
                                     s.message());
    }
    return groups.close();
}

// The texts of one note's header, by field, as stored.
using HeaderTexts = std::vector<std::pair<std::string, std::string>>;

// A note as planned: its lines' items, quantities and (receipts) values.
struct PlannedLine {
    // An index into the vector of items, so planning and entering must use the same vector in the
    // same order.
    size_t item;
    long long quantity;
    long long value;  // receipts; issues are costed by the save
};
// `customer` is set exactly when the contra account is 632; headerTexts relies on that when it
// reads the customer's code.
struct PlannedNote {
    DemoStockNote note;
    const DemoPartner* customer = nullptr;  // issues of goods sold
    std::vector<PlannedLine> lines;
};

// Plans against its own running stock and touches no table. plan() is meant for one call on a
// planner, as the stock and the emptied item carry on from where they were left.
class NotePlanner {
  public:
    // The running stock starts from the opening quantities. Foreign partners are left out, and
    // both lists need an entry because an index is drawn into each.
    NotePlanner(const std::vector<DemoItem>& items) : m_items(items), m_random(kStockSeed) {
        for (const DemoItem& item : items) m_held.push_back(item.quantity);
        for (const auto& partner : demoPartners())
            if (!partner.foreign)
                (partner.role == PartnerRole::Supplier ? m_suppliers : m_customers)
                    .push_back(&partner);
    }

    // Every note of the month, day by day: on each day its receipts, then its issues.
    std::vector<PlannedNote> plan(int lines, data::Period period) {
        // About six lines a day: 60 lines take 10 days, 5 lines take one. The limit of 28 keeps
        // the dates valid in each month.
        const int days = std::clamp(lines / 6, 1, 28);
        std::vector<PlannedNote> notes;
        int done = 0, receipts = 0, issues = 0;
        for (int day = 1; day <= days; ++day) {
            // The running share of the lines due by the end of this day: 20 lines over 3 days give
            // 6, 13 and 20, so the last day reaches the full number whatever the rounding.
            const int dayEnd = static_cast<int>(static_cast<long long>(lines) * day / days);
            std::vector<PlannedNote> dayReceipts, dayIssues;
            while (done < dayEnd) {
                // One to five lines, cut to what the day has left; a note never has more than it
                // was asked for, so `done` cannot pass dayEnd.
                const int wanted = std::min<int>(1 + next() % 5, dayEnd - done);
                // From the middle of the plan on, the next note is an issue that uses up one item.
                // If it finds nothing to issue, m_emptied stays negative and the following note
                // tries again.
                const bool empties = m_emptied < 0 && done >= lines / 2;
                PlannedNote note = !empties && next() % 5 < 2 ? receipt(wanted) : issue(wanted, empties);
                // An issue without lines has changed no stock, so a receipt can take its place.
                if (note.lines.empty()) note = receipt(wanted);
                note.note.date = Date(period.year, period.month, day);
                // Receipts and issues are numbered apart. As the notes of a side keep their order,
                // its numbers rise with the dates.
                note.note.number = fourDigits(note.note.receipt ? ++receipts : ++issues);
                done += static_cast<int>(note.lines.size());
                (note.note.receipt ? dayReceipts : dayIssues).push_back(std::move(note));
            }
            // An issue may have been planned on goods received earlier the same day, so the
            // receipts have to go in first or it could run short.
            for (auto* day : {&dayReceipts, &dayIssues})
                for (auto& note : *day) notes.push_back(std::move(note));
        }
        return notes;
    }

  private:
    std::uint32_t next() { return static_cast<std::uint32_t>(m_random()); }

    // The items of `account` that may go on a line, in a drawn order: never the emptied one.
    std::vector<size_t> candidates(const std::string& account, long long leastHeld) {
        // An account with no item holding `leastHeld` gives an empty list, which issue() takes as
        // a sign to try another account.
        std::vector<size_t> found;
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].account == account && static_cast<int>(i) != m_emptied &&
                m_held[i] >= leastHeld)
                found.push_back(i);
        // A shuffle from the back; the callers take items from the front, so no item comes twice
        // in a note.
        for (size_t i = found.size(); i > 1; --i) std::swap(found[i - 1], found[next() % i]);
        return found;
    }

    PlannedNote receipt(int wanted) {
        PlannedNote planned;
        DemoStockNote& note = planned.note;
        note.receipt = true;
        note.stockAccount = kStockAccounts[next() % kStockAccounts.size()];
        // Finished goods come from the company's own production, against 154 and without a
        // partner; the other two accounts are bought from a supplier against 331.
        const bool made = note.stockAccount == "1551";
        note.contraAccount = made ? "154" : "331";
        if (!made) note.partner = m_suppliers[next() % m_suppliers.size()];
        const std::vector<size_t> items = candidates(note.stockAccount, 0);
        for (size_t k = 0; k < items.size() && static_cast<int>(k) < wanted; ++k) {
            const DemoItem& item = m_items[items[k]];
            const long long quantity = 5 + next() % 46;
            // Within a few per cent of the opening cost, in hundreds of dong.
            const long long cost = std::max(100LL, item.unitCost * (95 + next() % 16) / 100 / 100 * 100);
            // The value follows from the rounded cost: an opening cost of 23,000 at 97 per cent is
            // 22,310, cut to 22,300, and 10 units make 223,000.
            planned.lines.push_back({items[k], quantity, quantity * cost});
            // Counted at once, so that issues planned later may use it.
            m_held[items[k]] += quantity;
        }
        return planned;
    }

    // `empties`: the first line takes all that is held of its item, which no later line names.
    PlannedNote issue(int wanted, bool empties) {
        PlannedNote planned;
        DemoStockNote& note = planned.note;
        const size_t first = next() % kStockAccounts.size();
        std::vector<size_t> items;
        // Tries the accounts in turn from a drawn start and stops at the first with items: a start
        // of 2 goes 1561, 152, 1551.
        for (size_t a = 0; a < kStockAccounts.size() && items.empty(); ++a) {
            note.stockAccount = kStockAccounts[(first + a) % kStockAccounts.size()];
            // An ordinary issue needs two units held, one to take and one to leave; for emptying,
            // one is enough.
            items = candidates(note.stockAccount, empties ? 1 : 2);
        }
        if (items.empty()) return planned;
        note.contraAccount = note.stockAccount == "152" ? "621" : "632";
        if (note.contraAccount == "632") planned.customer = m_customers[next() % m_customers.size()];
        for (size_t k = 0; k < items.size() && static_cast<int>(k) < wanted; ++k) {
            const size_t i = items[k];
            if (empties && k == 0) {
                // Takes what is held at this point of the plan, receipts included.
                planned.lines.push_back({i, m_held[i], 0});
                m_held[i] = 0;
                // From here on candidates() leaves this item out, so no later receipt fills it up
                // again.
                m_emptied = static_cast<int>(i);
                continue;
            }
            // Happens in the emptying note, whose candidates were let in with a single unit.
            if (m_held[i] < 2) continue;
            // Never the whole stock: at most a quarter of it, and one unit always stays.
            const long long quantity = 1 + next() % std::max(1LL, (m_held[i] - 1) / 4);
            // With 41 held the quantity is 1 to 10; with 2 held, 1 / 4 is 0, the max makes it 1
            // and one unit stays.
            planned.lines.push_back({i, quantity, 0});
            m_held[i] -= quantity;
        }
        return planned;
    }

    const std::vector<DemoItem>& m_items;
    std::mt19937 m_random;
    // The quantity of each item after the notes planned so far, by the same index as m_items.
    std::vector<long long> m_held;
    std::vector<const DemoPartner*> m_suppliers, m_customers;
    // Index of the item used up on purpose, or -1 while there is none.
    int m_emptied = -1;
};

// The header texts of a planned note, checked to fit.
Result<HeaderTexts> headerTexts(const PlannedNote& planned) {
    const DemoStockNote& note = planned.note;
    const auto& layout =
        note.receipt ? data::stockReceiptLineLayout() : data::stockIssueLineLayout();
    std::vector<std::pair<const char*, std::string>> utf8;
    // Four kinds of note follow: bought goods, own production, materials for production and sales.
    // In a receipt from a supplier soct comes from the note's number, so 0012 gives 2000012.
    if (note.receipt && note.partner) {
        utf8 = {{"nguoigiao", "Nguyễn Văn Hùng"},
                {"loaict", "Hóa đơn"},
                {"soct", std::to_string(2000000 + std::stoi(note.number))},
                {"cua", std::string(note.partner->name)},
                {"makh", std::string(note.partner->code)}};
    } else if (note.receipt) {
        utf8 = {{"nguoigiao", "Trần Thị Lan"},
                {"loaict", "Lệnh SX"},
                {"soct", "SX" + note.number},
                {"cua", "Phân xưởng lắp ráp"}};
    } else if (note.contraAccount == "621") {
        utf8 = {{"nguoinhan", "Lê Văn Minh"},
                {"bophan", "Phân xưởng cơ khí"},
                {"lydoxuat", "Xuất vật liệu cho sản xuất"}};
    } else {
        utf8 = {{"nguoinhan", "Phạm Thu Hà"},
                {"bophan", "Phòng kinh doanh"},
                {"lydoxuat", "Xuất bán cho khách hàng"},
                {"makh", std::string(planned.customer->code)}};
    }
    utf8.emplace_back("taikho", "Kho công ty");
    utf8.emplace_back("diadiem", "Sài Đồng, Long Biên");
    HeaderTexts texts;
    // Conversion uses the stem of the receipt or issue line table, since each line of a note
    // carries these texts itself.
    for (const auto& [field, value] : utf8) {
        auto bytes = storedText(layout.stem, field, value);
        if (!bytes) return bytes.status();
        texts.emplace_back(field, std::move(*bytes));
    }
    return texts;
}

// Saves the notes of one side and one day through that side's save procedure; adds each note's
// value.
Status enterNotes(const fs::path& dataFolder, data::Period period, stock::NoteSide side,
                  std::vector<PlannedNote*> notes, const std::vector<DemoItem>& items) {
    // Returns before opening anything when the day has no notes of this side.
    if (notes.empty()) return Status::ok();
    auto opened = stock::NoteLines::open(dataFolder, period, side);
    if (!opened) return opened.status();
    stock::NoteLines& lines = **opened;
    RecordingPrompter prompter;
    const char* noteName = side == stock::NoteSide::Receipt ? "receipt note " : "issue note ";
    for (PlannedNote* planned : notes) {
        DemoStockNote& note = planned->note;
        // Worked out once for the note and copied to each of its lines below.
        auto header = headerTexts(*planned);
        if (!header) return header.status();
        for (size_t k = 0; k < planned->lines.size(); ++k) {
            const PlannedLine& planLine = planned->lines[k];
            const DemoItem& item = items[planLine.item];
            const std::string where = noteName + note.number + ", line " + std::to_string(k + 1);
            std::optional<stock::LineEdit> edit = lines.beginEdit(shell::EditMode::Add);
            if (!edit) return Status::error(where + ": no line could be added");
            shell::RecordVariables& v = edit->line;
            v.setText("sophieu", note.number);
            v.setNumber("stt", static_cast<long long>(k + 1));
            v.setDate("ngay", note.date);
            // A receipt puts the stock account in `no` and the contra account in `co`, an issue
            // the other way round: 152 and 331 for materials bought, 621 and 152 for materials
            // used.
            v.setText("no", note.receipt ? note.stockAccount : note.contraAccount);
            v.setText("co", note.receipt ? note.contraAccount : note.stockAccount);
            for (const auto& [field, bytes] : *header) v.setText(field, bytes);
            v.setText("masp", item.code);
            v.setText("tensp", item.name);
            v.setText("dvt", item.unit);
            v.setNumber("soluong", planLine.quantity);
            // A receipt starts from its planned value and derives the unit cost from it. An issue
            // has no planned value; workOutCost finds it from the record, so the item, date and
            // quantity have to be set before.
            if (note.receipt) {
                v.setNumber("thanhtien", planLine.value);
                v.setNumber("dongia", stock::receiptCostOf(planLine.quantity, planLine.value).dongia);
            } else {
                // As the form does on leaving the quantity.
                const stock::IssueCost cost = lines.workOutCost(*edit);
                // The plan keeps within its own stock count, so a shortage means the tables
                // disagree with it; the run stops rather than save the line.
                if (!cost.shortage.empty())
                    return Status::error(where + ": " + item.code + " would run short");
                v.setNumber("dongia", cost.dongia);
                v.setNumber("thanhtien", cost.thanhtien);
            }
            if (lines.save(*edit, prompter) != shell::EditResult::Saved)
                return Status::error(where + " was refused: " +
                                     text::decode(text::Code::Vni, prompter.lastNote));
            // Read after the save, so that the note counts the amount the record holds then. It
            // goes into the caller's plan through the pointer.
            note.value += v.number("thanhtien").wholePart();
        }
    }
    return lines.close();
}

}  // namespace

Result<std::vector<DemoItem>> writeDemoItems(const fs::path& dataFolder, data::Period period,
                                             int count) {
    if (count < kMinStockItems || count > kMaxStockItems)
        return Status::error("--items: between " + std::to_string(kMinStockItems) + " and " +
                             std::to_string(kMaxStockItems));
    const table::RecordLayout& layout = data::materialCatalogLayout();
    // The draws are separate from NotePlanner's engine, so planning notes does not change the
    // items.
    std::mt19937 random(kStockSeed + 1), salePrices(kStockSeed + 2);
    std::vector<DemoItem> items;
    for (int i = 0; i < count; ++i) {
        const Group& group = kGroups[i % kGroups.size()];
        // Which item of its group this is: i = 21 falls in group 02 as nth = 5, so it takes the
        // first name again with the ending for 2, under the code TP0022.
        const int nth = i / static_cast<int>(kGroups.size());
        const GroupItem& kind = group.items[nth % group.items.size()];
        std::string fullName = kind.name;
        if (nth >= static_cast<int>(group.items.size()))
            fullName += " số " + std::to_string(nth / group.items.size() + 1);
        DemoItem item;
        item.code = group.prefix + fourDigits(i + 1);
        auto storedName = storedText(layout.stem, "tensp", fullName);
        if (!storedName) return storedName.status();
        item.name = std::move(*storedName);
        auto storedUnit = storedText(layout.stem, "dvt", kind.unit);
        if (!storedUnit) return storedUnit.status();
        item.unit = std::move(*storedUnit);
        item.group = group.code;
        item.account = group.account;
        item.quantity = 20 + static_cast<long long>(random() % 181);
        // Counts both ends: 2,000 to 50,000 makes 49 steps, and the remainder 0 to 48 reaches each
        // of them.
        const long long steps = (group.highestCost - group.lowestCost) / 1000 + 1;
        item.unitCost = group.lowestCost + static_cast<long long>(random() % steps) * 1000;
        // An exact product of whole numbers, so stockOpenings sums the same values that the
        // catalog rows receive.
        item.value = item.quantity * item.unitCost;
        // A margin of 20 to 50 per cent, in thousands of dong; drawn apart so that the items'
        // openings stay what they were before sale prices were given.
        item.salePrice = (item.unitCost * (120 + static_cast<long long>(salePrices() % 31)) / 100 +
                          999) / 1000 * 1000;
        item.grams = kind.grams;
        item.vatRate = group.vatRate;
        items.push_back(std::move(item));
    }

    // By now the texts of the items are converted, so one that cannot be stored stops the run
    // before the first write. The groups go in ahead of the items that name them.
    if (Status s = writeGroups(dataFolder); !s) return s;
    auto opened = table::Table::open(data::periodFile(dataFolder, "NLDM", period), &layout,
                                     table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& catalog = **opened;
    for (const DemoItem& item : items) {
        Status s = catalog.append();
        // The pairs hold pointers to the item's strings, already in stored form; after a failed
        // step the remaining fields are skipped.
        for (const auto& [field, bytes] : {std::pair{"masp", &item.code},
                                           {"tensp", &item.name},
                                           {"manhom", &item.group},
                                           {"dvt", &item.unit}})
            if (s) s = catalog.replace(field, *bytes);
        if (s) s = catalog.replace("slt", Decimal(item.quantity));
        if (s) s = catalog.replace("dongia", Decimal(item.unitCost));
        if (s) s = catalog.replace("thanhtien", Decimal(item.value));
        if (s) s = catalog.replace("dongiaban", Decimal(item.salePrice));
        if (s) s = catalog.replace("thanhtienb", Decimal(item.quantity * item.salePrice));
        if (s) s = catalog.replace("ts", Decimal(item.vatRate));
        if (s) s = catalog.replace("cannang", Decimal(item.grams));
        if (!s)
            return Status::error(catalog.path().string() + ", item " + item.code + ": " +
                                 s.message());
    }
    if (Status s = catalog.close(); !s) return s;
    return items;
}

std::map<std::string, long long> stockOpenings(const std::vector<DemoItem>& items) {
    std::map<std::string, long long> openings;
    // Gives each stock account an entry, so that one without items shows as zero instead of being
    // absent.
    for (const char* account : kStockAccounts) openings[account] = 0;
    for (const DemoItem& item : items) openings[item.account] += item.value;
    return openings;
}

Result<std::vector<DemoStockNote>> writeDemoNotes(const fs::path& dataFolder,
                                                  data::Period period,
                                                  const std::vector<DemoItem>& items, int lines) {
    if (lines < 1 || lines > kMaxStockLines)
        return Status::error("--stock: between 1 and " + std::to_string(kMaxStockLines) +
                             " lines");
    NotePlanner planner(items);
    // The plan is complete before the first note is saved, and its vector must not grow
    // afterwards, because the loop below keeps pointers into it.
    std::vector<PlannedNote> planned = planner.plan(lines, period);
    // Takes one day at a time as a run of equal dates, which works because plan() returns the
    // notes in date order. The first note matches its own date, so each pass moves on.
    for (size_t from = 0; from < planned.size();) {
        size_t to = from;
        std::vector<PlannedNote*> receipts, issues;
        for (; to < planned.size() && planned[to].note.date == planned[from].note.date; ++to)
            (planned[to].note.receipt ? receipts : issues).push_back(&planned[to]);
        for (auto [side, notes] : {std::pair{stock::NoteSide::Receipt, &receipts},
                                   std::pair{stock::NoteSide::Issue, &issues}})
            if (Status s = enterNotes(dataFolder, period, side, *notes, items); !s) return s;
        from = to;
    }
    // Copied out last, when enterNotes has filled in the values; the result keeps the order of the
    // plan.
    std::vector<DemoStockNote> notes;
    for (PlannedNote& note : planned) notes.push_back(std::move(note.note));
    return notes;
}

}  // namespace quvel::dataset
