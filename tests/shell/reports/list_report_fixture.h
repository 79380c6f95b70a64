// A company made by quvel-dataset for May 2026 in a temporary root, with a few customers added
// to the month's KHDM, a session over it whose report folder is the source tree's DREPORT, a
// scripted prompter, a recording main frame and the scripted dialog service.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "shell/command_registry.h"
#include "shell/reports/khoang_catalog.h"
#include "shell/shell_context.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog.h"
#include "support/scripted_dialog_service.h"

namespace quvel::testing {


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
    ScriptedDialogService dialogs{session};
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
