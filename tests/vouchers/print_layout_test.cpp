// The voucher and invoice-list layouts composed over the work tables a print leaves, and the
// receipt written as PDF and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/voucher_kind.h"
#include "platform/report/composer.h"
#include "platform/report/pdf_export.h"
#include "platform/report/recording_report_service.h"
#include "platform/report/table_row_source.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "vouchers/print_invoice_list.h"
#include "vouchers/print_voucher.h"
#include "support/voucher_month.h"

namespace quvel::vouchers {
namespace {

namespace fs = std::filesystem;
using data::VoucherKind;
using testing::Fields;
using testing::VoucherMonth;

// The layouts come from the source tree, so a change to a layout's title or labels is caught by
// these tests.
fs::path reportFolder() {
    return testing::sourceDir() / "resources" / "reports" / "DREPORT";
}

// One amount fills both stno and stco, so each entry balances by construction.
Fields line(std::string debit, std::string credit, std::string amount) {
    return {{"tkno", debit}, {"tkco", credit}, {"stno", amount}, {"stco", amount}};
}

// The newline after each text keeps a searched word from matching across two neighbouring texts.
std::string allText(const report::ComposedReport& composed) {
    std::string joined;
    for (const auto& page : composed.pages)
        for (const auto& text : page.texts) joined += text.text + "\n";
    return joined;
}

// Binary mode brings the UTF-8 bytes back unchanged for the substring search. A file that can't be
// opened gives an empty string, so the searches then fail.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A month with the receipt of three lines on two account pairs, customer and invoice included.
class PrintLayoutTest : public ::testing::Test {
  protected:
    // The customer name is stored in VNI encoding while the tests look for its UTF-8 form, so the
    // conversion on the way to the layout is covered too. The total stays at 160 whatever the
    // lines add up to; callers pass lines that sum to it.
    void addVoucher(VoucherKind kind, const std::vector<Fields>& lines) {
        m_month->add("KHDM", {{{"makh", "KH01"},
                              {"tenkh", text::vni("Coâng ty Mai")},
                              {"diachi", "12 Pho Hue"}}});
        m_month->addVoucher(kind, "0001", "20240305",
                           {{"makh", "KH01"}, {"lydo", "Thu tien hang"}, {"sotien", "160"},
                            {"ctkemtheo", "02"}});
        for (const Fields& fields : lines) m_month->addLine(kind, "0001", fields);
        // Kinds without an invoice table get no invoice, since there is nowhere to store one.
        if (data::kindInfo(kind).invoiceTable != data::InvoiceTable::None)
            m_month->addInvoice(kind, "0001",
                               {{"sohd", "0000123"}, {"tienhang", "150"}, {"thuevat", "10"},
                                {"ts", "10"}, {"ngayhd", "20240304"}});
    }
    // Runs the real print against a recording service, then composes the layout it asked for, with
    // the recorded folder, name and parameters, over the rows left in nd1. The list has to stay
    // open until composing is done, because the rows are read from its table. The first step that
    // fails hands its status to the caller.
    Result<report::ComposedReport> print(VoucherKind kind, bool invoiceList) {
        auto opened = VoucherList::open(m_month->dataFolder(), m_month->period(), kind);
        if (!opened) return opened.status();
        VoucherList& list = **opened;
        report::RecordingReportService reports;
        report::ReportParameters company;
        company.set("tencongty", "Cong ty Mai");
        company.set("diachi", "12 Pho Hue");
        const PrintTarget target{reports, reportFolder(), company};
        Status printed = invoiceList ? BC51_bangke(list, m_prompter, target)
                                     : BC51_khac(list, m_prompter, target);
        if (!printed) return printed;
        // at(0) throws when the print showed nothing, which fails the test instead of reading past
        // the end.
        const report::ShownReport& shown = reports.shown().at(0);
        report::TableRowSource rows(list.nd1());
        return report::composeNamed(shown.folder, shown.name, rows, shown.parameters);
    }

    // Held by pointer so that a test can replace the whole month between cases.
    std::unique_ptr<VoucherMonth> m_month = std::make_unique<VoucherMonth>();
    testing::ScriptedPrompter m_prompter;
};

TEST_F(PrintLayoutTest, EachLayoutShowsItsTitleHeaderAndBody) {
    struct Case {
        VoucherKind kind;
        bool invoiceList;
        std::vector<Fields> lines;
        std::vector<std::string> words;
    };
    // The expected words also pin formats: voucher date 20240305 appears as the parts 05 and 2024,
    // and invoice date 20240304 as 04/03/2024. BT and PK share one title, and the last case prints
    // the invoice list of a receipt, not the receipt itself.
    const std::vector<Case> cases{
        {VoucherKind::PT, false, {line("1111", "511", "160")},
         {"PHIẾU THU", "Số:", "0001", "1111", "511", "Họ và tên: Công ty Mai", "Thủ quỹ",
          "Người nộp tiền", "05", "2024"}},
        {VoucherKind::PC, false, {line("642", "1111", "160")},
         {"PHIẾU CHI", "642", "Lý do chi: Thu tien hang", "Người nhận tiền"}},
        {VoucherKind::BC, false, {line("1121", "711", "160")}, {"PHIẾU BÁO CÓ", "711"}},
        {VoucherKind::BN, false, {line("331", "1121", "160")}, {"PHIẾU BÁO NỢ", "331"}},
        {VoucherKind::BT, false, {line("131", "5111", "160")},
         {"PHIẾU HẠCH TOÁN", "131", "5111", "Công ty Mai", "Kèm theo:", "Người lập phiếu"}},
        {VoucherKind::PK, false, {line("642", "331", "160")}, {"PHIẾU HẠCH TOÁN", "642"}},
        {VoucherKind::PT, true, {line("1111", "511", "160")},
         {"BẢNG KÊ HÓA ĐƠN, CHỨNG TỪ", "0000123", "04/03/2024", "150", "Người lập biểu"}},
    };
    for (const Case& c : cases) {
        // Each case adds voucher 0001 and customer KH01 again, so a month carried over would hold
        // them twice.
        m_month = std::make_unique<VoucherMonth>();
        addVoucher(c.kind, c.lines);
        auto composed = print(c.kind, c.invoiceList);
        ASSERT_TRUE(composed.isOk()) << composed.message();
        const std::string shown = allText(*composed);
        for (const std::string& word : c.words)
            EXPECT_NE(shown.find(word), std::string::npos) << word << " in\n" << shown;
    }
}

TEST_F(PrintLayoutTest, ReceiptPdfReadsBackWithItsPairsTextsAndWords) {
    // The shell reports a missing command with a nonzero status. The skip leaves the test at once,
    // so nothing below runs without the tool.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The two 1111/511 lines merge into 100 + 50 = 150 and 1111/3331 keeps 10, which gives two
    // body rows and the voucher total of 160.
    addVoucher(VoucherKind::PT,
               {line("1111", "511", "100"), line("1111", "3331", "10"), line("1111", "511", "50")});
    auto composed = print(VoucherKind::PT, false);
    ASSERT_TRUE(composed.isOk()) << composed.message();
    const fs::path pdf = m_month->dataFolder() / "phieuthu.pdf";
    const fs::path text = m_month->dataFolder() / "phieuthu.txt";
    ASSERT_TRUE(report::writePdf(*composed, pdf).isOk());
    const std::string command =
        "pdftotext -layout -enc UTF-8 '" + pdf.string() + "' '" + text.string() + "'";
    // A failed conversion stops here, so the text file is read only after the tool has finished
    // well.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string extracted = readAll(text);
    // The unaccented company name comes from the report parameters and the accented one from the
    // customer catalog, so both sources are seen. "3331, 511" is the list of credit accounts, and
    // the amount in words spells 160.
    for (const char* word :
         {"PHIẾU THU", "Cong ty Mai", "3331, 511", "3331", "150", "Họ và tên: Công ty Mai",
          "Địa chỉ", "12 Pho Hue", "Lý do thu: Thu tien hang", "Số tiền",
          "(Viết bằng chữ): Một trăm sáu mươi đồng", "Kèm theo: 02", "Chứng từ gốc.",
          "Giám đốc", "Kế toán trưởng"})
        EXPECT_NE(extracted.find(word), std::string::npos) << word << " in\n" << extracted;
    // The pair 1111/3331 comes before 1111/511.
    EXPECT_LT(extracted.find("3331 "), extracted.find(" 150"));
}

}  // namespace
}  // namespace quvel::vouchers
