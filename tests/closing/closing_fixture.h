// A working month for the closing programs' tests: the installed data of March 2024 made by the
// data-set tool (tests/support VoucherMonth), a session over it, a scripted prompter, a
// recording frame and closing dialogs that answer from a script. The closing-entry catalog is
// the installed one until a test writes its own.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "closing/closing_dialogs.h"
#include "platform/base/clock.h"
#include "shell/command_registry.h"
#include "shell/shell_context.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::testing {

class QuietFrame : public shell::MainFrame {
  public:
    void RefreshMenu(bool disable) override { calls.push_back(disable); }
    void refreshCaption() override {}
    std::unique_ptr<shell::KeySuspension> suspendKeys() override { return nullptr; }
    std::vector<bool> calls;
};

// Each dialog answers with the next scripted change, a function that edits the values (and sets
// btv) as the user would; without one it answers Cancel.
class ScriptedClosingDialogs : public closing::ClosingDialogs {
  public:
    template <class T>
    using Answer = std::function<void(T&)>;

    std::deque<Answer<closing::KhoangNgayKc>> ngayKc;
    std::deque<Answer<closing::KhoangHuyKc>> huyKc;
    std::deque<Answer<closing::KhoangSo2>> so2;
    std::vector<closing::KhoangNgayKc> openedNgayKc;

    closing::KhoangNgayKc khoang_ngay_kc(closing::KhoangNgayKc values) override {
        openedNgayKc.push_back(values);
        return answer(ngayKc, values);
    }
    closing::KhoangHuyKc khoang_huy_kc(closing::KhoangHuyKc values) override {
        return answer(huyKc, values);
    }
    closing::KhoangSo2 khoang_so2(closing::KhoangSo2 values) override {
        return answer(so2, values);
    }

  private:
    template <class T>
    static T answer(std::deque<Answer<T>>& script, T values) {
        if (!script.empty()) {
            script.front()(values);
            script.pop_front();
        }
        return values;
    }
};

// A catalog row: debit, credit, description (ASCII here), note.
struct CatalogRow {
    std::string tkno, tkco, diengiai = "Ket chuyen", loaikc = "KQKD";
};

class ClosingMonth {
  public:
    ClosingMonth();

    const std::filesystem::path& dataFolder() const { return month.dataFolder(); }
    std::filesystem::path catalogFile() const;

    // Replaces the closing-entry catalog with these rows, in this physical order.
    void setCatalog(const std::vector<CatalogRow>& rows);
    // A posting line of `kind` numbered `number` on tkno/tkco for `amount`.
    void line(data::VoucherKind kind, std::string number, std::string tkno, std::string tkco,
              std::string amount);
    // A voucher with one line.
    void voucher(data::VoucherKind kind, std::string number, std::string tkno, std::string tkco,
                 std::string amount, std::string date = "20240310");

    // The run with the given answers; ngay1 "YYYYMMDD".
    Status run(const std::string& ngay1, const std::string& loaikc1 = "C",
               const std::string& loaikc2 = "K");
    Status undo(const std::string& loaikc1 = "C", const std::string& loaikc2 = "K");

    // Every row of a month's table as its stored bytes, physical order, deleted ones left out.
    std::vector<std::string> rows(std::string_view family) const;
    // The whole file's bytes.
    std::string bytes(std::string_view family) const;

    VoucherMonth month;
    shell::Session session;
    ScriptedPrompter prompter;
    QuietFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2024, 3, 31)};
    shell::ShellContext context{session, prompter, frame, registry, clock};
    ScriptedClosingDialogs dialogs;
};

}  // namespace quvel::testing
