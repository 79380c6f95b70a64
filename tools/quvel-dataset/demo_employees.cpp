/*
 * Makes up a month's employees and enters them with their pay lines. writeDemoEmployees fills the
 * catalogs, reads the insurance rates, opens the month and looks for free codes; for each one
 * PayrollWriter draws and saves a master, then adds its lines and perhaps a notes row. The values
 * come from one random engine in sequence, so a draw added, dropped or moved shifts what follows
 * it. The first failure ends the run and travels back as a Status.
 */
#include "quvel-dataset/demo_employees.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "ledger/row_write.h"
#include "payroll/employees.h"
#include "payroll/insurance_rates.h"
#include "payroll/pay_lines.h"
#include "platform/base/date.h"
#include "platform/text/compare.h"
#include "quvel-dataset/demo_assets.h"
#include "quvel-dataset/demo_catalog_rows.h"
#include "quvel-dataset/field_writer.h"
#include "quvel-dataset/recording_prompter.h"

namespace quvel::dataset {

namespace {

namespace fs = std::filesystem;
using shell::EditMode;
using shell::RecordVariables;
using text::Decimal;

// Apart from the other sides' seeds, so that none of them changes with the payroll.
constexpr std::uint32_t kPayrollSeed = 20240415;

struct DemoPosition {
    std::string_view code;  // machucvu
    std::string_view name;  // UTF-8
};
constexpr std::array<DemoPosition, 6> kPositions = {{
    {"GD", "Giám đốc"},
    {"PGD", "Phó giám đốc"},
    {"TP", "Trưởng phòng"},
    {"KT", "Kế toán viên"},
    {"NV", "Nhân viên"},
    {"CN", "Công nhân"},
}};

constexpr std::array<std::string_view, 8> kFamilies = {"Nguyễn Văn", "Trần Thị",   "Lê Văn",
                                                       "Phạm Thị",   "Hoàng Minh", "Võ Thị",
                                                       "Đặng Quốc",  "Bùi Thanh"};
constexpr std::array<std::string_view, 8> kGivenNames = {"An", "Bình", "Cường", "Dung",
                                                         "Hà", "Lan",  "Minh",  "Tuấn"};
constexpr std::array<std::string_view, 4> kOccupations = {"Kế toán", "Kỹ sư", "Thợ máy", "Lái xe"};
constexpr std::array<std::string_view, 7> kGrades = {"A++", "A+", "A1/2+", "A-", "A", "B", "C"};
constexpr std::array<long long, 2> kMinimumWages = {1490000, 1800000};

// Draws by plain remainder from an engine whose sequence the C++ standard fixes; the library's
// distributions may differ between implementations. Each draw takes one number.
class Draw {
  public:
    explicit Draw(std::uint32_t seed) : m_random(seed) {}
    // Both ends are included: between(1, 5) adds a remainder of 0 to 4 to 1. `high` must not be
    // below `low`, since high = low - 1 would divide by zero.
    long long between(long long low, long long high) {
        return low +
               static_cast<long long>(m_random() % static_cast<std::uint64_t>(high - low + 1));
    }
    template <typename T, size_t N>
    const T& among(const std::array<T, N>& values) {
        return values[static_cast<size_t>(between(0, static_cast<long long>(N) - 1))];
    }

  private:
    std::mt19937_64 m_random;
};

std::string employeeCode(int number) {
    // Room for NV, five digits and the ending null: 7 becomes NV0007, and the caller keeps to four
    // digits.
    char code[8];
    std::snprintf(code, sizeof code, "NV%04d", number);
    return code;
}

Status writeCatalogs(const fs::path& dataFolder) {
    std::vector<CatalogRow> positions, departments;
    for (const DemoPosition& p : kPositions)
        positions.push_back({std::string(p.code), {{"tenchucvu", std::string(p.name)}}});
    for (const DemoDepartment& d : demoDepartments())
        departments.push_back({std::string(d.code), {{"tenbophan", std::string(d.name)}}});
    if (Status s =
            addCatalogRows(dataFolder, data::positionLayout(), "machucvu", "MACHUCVU", positions);
        !s)
        return s;
    return addCatalogRows(dataFolder, data::departmentLayout(), "mabophan", "MABOPHAN",
                          departments);
}

class PayrollWriter {
  public:
    // The month goes into the seed, so each month has draws of its own: April 2024 gives 20240415
    // + 2024 * 12 + 4 = 20264707.
    PayrollWriter(payroll::Employees& staff, data::Period period, payroll::InsuranceRates rates)
        : m_staff(staff),
          m_period(period),
          m_rates(rates),
          m_draw(kPayrollSeed + period.year * 12u + period.month) {}

    const DemoPayroll& written() const { return m_written; }

    // `number` must be a code the caller has found free. On an error nothing here takes back the
    // rows saved before it.
    Status addEmployee(int number) {
        const std::string manv = employeeCode(number);
        std::optional<payroll::EmployeeEdit> edit =
            m_staff.beginEdit(EditMode::Add, false, m_prompter);
        if (!edit) return Status::error("no employee could be added");
        RecordVariables& v = edit->employee;
        const bool insured = m_draw.between(1, 5) > 1;  // four in five
        const bool man = m_draw.between(0, 1) == 0;
        // A braced list is evaluated from left to right, so these draws keep the order they are
        // written in.
        const struct {
            const char* field;
            std::string utf8;
        } texts[] = {
            {"honv", std::string(m_draw.among(kFamilies))},
            {"tennv", std::string(m_draw.among(kGivenNames))},
            {"gioitinh", man ? "Nam" : "Nu"},
            {"diachitk", std::to_string(m_draw.between(1, 300)) + " Lê Lợi, Quận 1"},
        };
        for (const auto& t : texts) {
            auto bytes = storedText("NV", t.field, t.utf8);
            if (!bytes) return bytes.status();
            v.setText(t.field, *bytes);
        }
        v.setText("manv", manv);
        v.setText("tthn", m_draw.between(0, 1) ? "T" : "F");
        v.setText("cmnd", std::to_string(m_draw.between(100000000, 9999999999)));
        v.setText("mst", std::to_string(m_draw.between(8000000000, 8999999999)));
        v.setText("machucvu", std::string(m_draw.among(kPositions).code));
        const auto departments = demoDepartments();
        v.setText("mabophan",
                  std::string(departments[static_cast<size_t>(m_draw.between(
                                              0, static_cast<long long>(departments.size()) - 1))]
                                  .code));
        // Days stop at 28, which each month has.
        v.setDate("ngaysinh", Date(static_cast<int>(m_draw.between(1965, 2002)),
                                   static_cast<int>(m_draw.between(1, 12)),
                                   static_cast<int>(m_draw.between(1, 28))));
        // At most nine years back and in no later month than the working one, so the start never
        // falls after it: draws of 9 and 4 for April 2024 give 1 April 2015.
        const Date started(m_period.year - static_cast<int>(m_draw.between(0, 9)),
                           static_cast<int>(m_draw.between(1, m_period.month)), 1);
        v.setDate("ngayvlv", started);
        // Filled before insuranceOffer reads the record, and left out for the uninsured one in
        // five.
        if (insured) v.setDate("ngaydkhdld", started);
        v.setText("phainopbh", payroll::employee_rules::insuranceOffer(v));
        // Paid by transfer to a bank account, or in cash.
        const bool transfer = m_draw.between(0, 1) == 1;
        v.setText("httt", transfer ? "CK" : "TM");
        if (transfer)
            v.setText("sotaikhoan", std::to_string(m_draw.between(1000000000000, 9999999999999)));
        v.setNumber("luongtt", Decimal(m_draw.among(kMinimumWages)));
        // Drawn in hundredths: 200 to 3500 become 2.00 to 35.00. This and luongtt go in before
        // baseSalaryOffer reads the record; without an offer lcb is not touched.
        v.setNumber("hesoluong", Decimal(m_draw.between(200, 3500)) / Decimal(100));
        if (auto offered = payroll::employee_rules::baseSalaryOffer(v))
            v.setNumber("lcb", *offered);
        v.setNumber("pcnl", Decimal(m_draw.between(0, 10) * 100000));
        v.setNumber("songuoipt", Decimal(m_draw.between(0, 3)));
        v.setNumber("sothanglv", Decimal(m_draw.between(0, 120)));
        if (m_staff.save(*edit, false, m_prompter) != shell::EditResult::Saved)
            return Status::error("employee " + manv + " was refused: " + m_prompter.lastNote);
        ++m_written.employees;

        const int lines = m_draw.between(1, 4) == 1 ? 2 : 1;
        for (int n = 0; n < lines; ++n)
            if (Status s = addLine(manv, n == 0); !s) return s;
        // Goes by the code's number, not by how many were added: NV0001, NV0005, NV0009 and so on
        // get notes.
        if (number % 4 == 1)
            if (Status s = addNotes(manv); !s) return s;
        return Status::ok();
    }

  private:
    // One line as the add form makes it: each field entered in the form's order, the offered
    // values kept, the others typed.
    Status addLine(const std::string& manv, bool first) {
        table::Table& employees = m_staff.employees();
        // Taken from the row the table stands on, which must still be the master addEmployee has
        // just saved; moving the table in between would pair the line with someone else.
        const payroll::LineEmployee employee = payroll::LineEmployee::fromRow(employees);
        std::optional<payroll::PayLineEdit> edit =
            payroll::beginPayLine(EditMode::Add, employee, m_staff.payLines());
        if (!edit) return Status::error("no pay line could be added for " + manv);
        RecordVariables& line = edit->line;
        // The offer is worked out from the fields entered so far, so the calls below have to keep
        // their order, ending with conlanh. A field without an offer stays as it was.
        const auto enter = [&](const char* field) {
            if (auto offered = payroll::pay_line_rules::offer(field, line, employee, m_rates))
                line.setNumber(field, *offered);
        };
        const auto type = [&](const char* field, long long value) {
            line.setNumber(field, Decimal(value));
        };
        enter("lcb");
        enter("pcnl");
        type("ngaychuan", 26);
        // A first line gets 18 to 26 days, a second one 0 to 4. The second also has zero for
        // pcdoanhso, gtgcbt, gtgcpt and tamung, so that one employee does not get those amounts
        // twice.
        type("ngaycong", first ? m_draw.between(18, 26) : m_draw.between(0, 4));
        enter("luongnc");
        type("pcdoanhso", first ? m_draw.between(0, 20) * 250000 : 0);
        type("pcdatdo", m_draw.between(0, 3) == 0 ? 500000 : 0);
        line.setText("xeploai", std::string(m_draw.among(kGrades)));
        // Its effect comes back in the line itself, so it has to run after the grade is set and
        // before tongcong is offered.
        payroll::pay_line_rules::leave("xeploai", line);
        type("luong13", 0);
        enter("tongcong");
        for (const char* field : {"trubhxh", "trubhyt", "bhtn"}) enter(field);
        type("gtgcbt", first ? 11000000 : 0);
        enter("songuoipt");
        type("gtgcpt", first ? 4400000 : 0);
        enter("thuetncn");
        type("tamung", first ? m_draw.between(0, 4) * 500000 : 0);
        type("cuocdt", m_draw.between(0, 2) * 50000);
        type("thechan", 0);
        type("trukhac", 0);
        payroll::pay_line_rules::leave("trukhac", line);
        enter("conlanh");
        if (payroll::savePayLine(*edit, m_staff.payLines(), m_prompter) != shell::EditResult::Saved)
            return Status::error("a pay line of " + manv + " was refused: " + m_prompter.lastNote);
        ++m_written.lines;
        return Status::ok();
    }

    // Appends straight to the notes table without the prompter, so a refusal is explained by the
    // Status and not by lastNote.
    Status addNotes(const std::string& manv) {
        auto occupation = storedText(data::employeeNotesLayout().stem, "nghenghiep",
                                     std::string(m_draw.among(kOccupations)));
        if (!occupation) return occupation.status();
        ledger::RowWrite row;
        row.text("manv", manv).text("nghenghiep", *occupation);
        if (Status s = row.appendTo(m_staff.notes()); !s)
            return Status::error("the notes of " + manv + ": " + s.message());
        ++m_written.notes;
        return Status::ok();
    }

    payroll::Employees& m_staff;
    data::Period m_period;
    payroll::InsuranceRates m_rates;
    Draw m_draw;
    RecordingPrompter m_prompter;
    DemoPayroll m_written;
};

}  // namespace

Result<DemoPayroll> writeDemoEmployees(const fs::path& dataFolder, data::Period period, int count) {
    if (count < 1 || count > kMaxDemoEmployees)
        return Status::error("--employees: between 1 and " + std::to_string(kMaxDemoEmployees));
    if (Status s = writeCatalogs(dataFolder); !s) return s;
    auto rates = payroll::readInsuranceRates(dataFolder);
    if (!rates) return rates.status();
    auto opened = payroll::Employees::open(dataFolder, period);
    if (!opened) return opened.status();
    payroll::Employees& staff = **opened;
    PayrollWriter writer(staff, period, *rates);
    // A default Status counts as ok, which the loop needs to start.
    Status filled;
    // Not set back between employees, so a code is tried once: with NV0001 and NV0003 taken, two
    // employees become NV0002 and NV0004.
    int number = 0;
    for (int added = 0; filled && added < count; ++added) {
        // The first code free in the month: a carried master keeps its own.
        do {
            // The break leaves just the inner loop; the error in `filled` then skips addEmployee
            // and ends the outer one.
            if (++number > kMaxDemoEmployees) {
                filled = Status::error("--employees: no free code NVnnnn is left in the month");
                break;
            }
        } while (staff.employees().seek(text::padRight(employeeCode(number), 12),
                                        table::SeekMode::Exact));
        if (filled) filled = writer.addEmployee(number);
    }
    // The month is closed after a failure too, and the filling error is reported ahead of a
    // closing one.
    Status closed = staff.close();
    if (!filled) return filled;
    if (!closed) return closed;
    return writer.written();
}

}  // namespace quvel::dataset
