// A company made by quvel-dataset for May 2026 in a temporary root, with a few customers added
// to the month's KHDM, a session over it whose report folder is the source tree's DREPORT, a
// scripted prompter, a recording main frame and range dialogs that answer from a script.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "shell/command_registry.h"
#include "shell/reports/range_dialogs.h"
#include "shell/shell_context.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog.h"

namespace quvel::testing {


// Each dialog writes down the values it was opened with and answers with the next scripted
// change: a function that edits the values (and sets btv) as the user would.
class ScriptedRangeDialogs : public shell::RangeDialogs {
public:
    template <class T>
    using Answer = DialogAnswer<T>;

    std::vector<shell::KhoangKh1> openedKh1;
    std::vector<shell::KhoangTk1> openedTk1;
    std::vector<shell::KhoangNhom> openedNhom;
    std::deque<Answer<shell::KhoangKh1>> kh1;
    std::deque<Answer<shell::KhoangTk1>> tk1;
    std::deque<Answer<shell::KhoangNhom>> nhom;

    shell::KhoangKh1 khoang_kh1(shell::KhoangKh1 values) override { return answerFromScript(openedKh1, kh1, values); }
    shell::KhoangTk1 khoang_tk1(shell::KhoangTk1 values) override { return answerFromScript(openedTk1, tk1, values); }
    shell::KhoangNhom khoang_nhom(shell::KhoangNhom values) override {
        return answerFromScript(openedNhom, nhom, values);
    }
    shell::KhoangThang khoang_thang(shell::KhoangThang values) override { return values; }
    shell::KhoangNgay khoang_ngay(shell::KhoangNgay values) override { return values; }
    shell::KhoangNgay1tk khoang_ngay_1tk(shell::KhoangNgay1tk values) override { return values; }
    shell::KhoangKhNt khoang_kh_nt(shell::KhoangKhNt values) override { return values; }
    shell::Khoang01KhNt khoang_01kh_nt(shell::Khoang01KhNt values) override { return values; }

};

struct Customer {
    std::string makh, tenkh, diachi, mst, dienthoai;  // UTF-8
};
const std::vector<Customer>& sampleCustomers();

class ListReportDataSet {
public:
    ListReportDataSet();

    std::filesystem::path dataFolder() const { return session.ddata1; }
    std::filesystem::path exportFolder() const;
    // Appends customers (UTF-8 texts stored in VNI) to the month's KHDM.
    void addCustomers(const std::vector<Customer>& customers);
    std::string settingText(std::string_view field) const;  // trailing blanks off

    TempDir temp;
    shell::Session session;
    ScriptedPrompter prompter;
    RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2026, 5, 20)};
    shell::ShellContext context{session, prompter, frame, registry, clock};
    ScriptedRangeDialogs dialogs;
};

// The rows of a table as stored bytes with trailing blanks off, field by field.
std::vector<std::vector<std::string>> tableRows(const std::filesystem::path& file,
                                                const std::vector<std::string>& fields);

std::string vniOf(std::string_view utf8);

// The lines that differ between two texts, as a diff: "-" the expected line, "+" the actual one,
// each as it reads (UTF-8 unescaped); empty when the texts are the same.
std::string lineDiff(const std::string& expected, const std::string& actual);

// Fails the test, with the diff, unless `actual` is the text of the file `expected`.
void expectText(const std::filesystem::path& expected, const std::string& actual);

}  // namespace quvel::testing
