// A working month for the closing programs' tests: the installed data of March 2024 made by the
// data-set tool (tests/support VoucherMonth), a session over it, a scripted prompter, a
// recording frame and the tests' dialog service, which answers from a script. The closing-entry
// catalog is the installed one until a test writes its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "shell/command_registry.h"
#include "shell/shell_context.h"
#include "support/scripted_dialog_service.h"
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
    ScriptedDialogService dialogs{session};
};

}  // namespace quvel::testing
