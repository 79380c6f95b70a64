// The working month of March 2024 (closing day 25) for the tests of the fixed-asset reports, on
// the installed data: the departments 01 to 03, the asset groups 01 and 02 and the asset codes
// MAY01 and MAY02 (group 02), NHA01 (group 01) and XE01 (its group given by the test); register
// and disposal rows as the reports read them; and where the reports leave their work tables,
// export copies, PDFs and the settings they keep.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "support/voucher_month.h"

namespace quvel::testing {

inline std::string vniBytes(std::string_view utf8) { return *text::encode(text::Code::Vni, utf8); }

inline bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// 185000000 -> "185.000.000", as the reports show amounts.
inline std::string shownAmount(long amount) {
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), ".");
    return (amount < 0 ? "-" : "") + digits;
}

// The names of the departments (UTF-8).
inline const std::map<std::string, std::string>& assetDepartments() {
    static const std::map<std::string, std::string> names{
        {"01", "Phòng Kế toán"}, {"02", "Phân xưởng Cơ khí"}, {"03", "Ban Giám đốc"}};
    return names;
}

// A register file's row (tentscd in UTF-8, ngaygs YYYYMMDD), its life 120 months of which 12
// are depreciated.
struct AssetFileRow {
    const char* mahoso;
    const char* matscd;
    const char* tentscd;
    const char* mabophan;
    const char* mappkh;
    const char* ngaygs;
    long soluong, thanhtien, hmlkktcq, khkn, dc_ng;
};
inline Fields registerFields(const AssetFileRow& f) {
    return {{"mahoso", f.mahoso},
            {"matscd", f.matscd},
            {"tentscd", vniBytes(f.tentscd)},
            {"mabophan", f.mabophan},
            {"mappkh", f.mappkh},
            {"ngaygs", f.ngaygs},
            {"soluong", std::to_string(f.soluong)},
            {"thanhtien", std::to_string(f.thanhtien)},
            {"sothangkh", "120"},
            {"tgdakh", "12"},
            {"hmlkktcq", std::to_string(f.hmlkktcq)},
            {"khkn", std::to_string(f.khkn)},
            {"dc_ng", std::to_string(f.dc_ng)}};
}

// A disposal's row, its residual value the cost less the accumulated depreciation.
struct AssetDisposalRow {
    const char* mahoso;
    long soluong, thanhtien, hmlkktcq, khkn;
};
inline Fields disposalFields(const AssetDisposalRow& d) {
    return {{"mahoso", d.mahoso},
            {"soluong", std::to_string(d.soluong)},
            {"thanhtien", std::to_string(d.thanhtien)},
            {"hmlkktcq", std::to_string(d.hmlkktcq)},
            {"gtcl", std::to_string(d.thanhtien - d.hmlkktcq)},
            {"khkn", std::to_string(d.khkn)}};
}

// A test month of the fixed-asset reports and where the reports leave their work tables,
// export copies, PDFs and the settings they keep.
struct AssetMonthFiles {
    std::filesystem::path root() const { return m_month.dataFolder().parent_path(); }
    const std::filesystem::path& folder() const { return m_month.dataFolder(); }
    std::filesystem::path plain(const table::RecordLayout& layout) const {
        return table::resolveTableFile(folder(), layout.stem + ".DBF");
    }
    std::filesystem::path work(const char* name) const {
        return table::resolveTableFile(folder(), name);
    }
    std::filesystem::path exported(const char* name) const {
        return table::resolveTableFile(root() / "drive_d" / "qv2007" / "vs_quvel" / "ddata1", name);
    }
    std::filesystem::path pdf(const char* report) const {
        return root() / "PDF" / (std::string(report) + ".pdf");
    }
    std::vector<std::string> settings(std::vector<const char*> fields) const {
        return tableRows(work("BienChung.DBF"), fields);
    }

    VoucherMonth m_month;  // March 2024, the working month
};

class AssetReportMonth : public ::testing::Test, protected AssetMonthFiles {
  protected:
    explicit AssetReportMonth(const char* xe01Group) : m_xe01Group(xe01Group) {}

    void SetUp() override {
        m_month.setClosingDay(25);
        std::vector<Fields> departments;
        for (const auto& [code, name] : assetDepartments())
            departments.push_back({{"mabophan", code}, {"tenbophan", vniBytes(name)}});
        appendRows(plain(data::departmentLayout()), data::departmentLayout(), departments);
        appendRows(plain(data::assetGroupLayout()), data::assetGroupLayout(),
                   {{{"manhom", "01"}, {"tennhom", vniBytes("Nhà cửa, vật kiến trúc")}},
                    {{"manhom", "02"}, {"tennhom", vniBytes("Máy móc, thiết bị")}}});
        appendRows(plain(data::assetCodeLayout()), data::assetCodeLayout(),
                   {{{"matscd", "MAY01"}, {"tentscd", vniBytes("Máy tiện")}, {"manhom", "02"}},
                    {{"matscd", "MAY02"}, {"tentscd", vniBytes("Máy phay")}, {"manhom", "02"}},
                    {{"matscd", "NHA01"}, {"tentscd", vniBytes("Nhà văn phòng")}, {"manhom", "01"}},
                    {{"matscd", "XE01"}, {"tentscd", vniBytes("Xe tải")}, {"manhom", m_xe01Group}}});
    }

  private:
    const char* m_xe01Group;
};

}  // namespace quvel::testing
