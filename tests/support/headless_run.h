// A registered program run headless as `quvel-dataset run` runs it, for the tests that drive the
// programs the way outside checks do, and the text poppler reads from the PDF it writes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quvel::testing {

struct HeadlessOutcome {
    int status = -1;  // the tool's exit status
    std::string out, err;
};

// quvel-dataset with the whole command line `args` ("demo", "--root", ...).
HeadlessOutcome runDataset(const std::vector<std::string>& args);

// quvel-dataset run --root `root` followed by `args` (the program, its FIELD=VALUE, options).
HeadlessOutcome runHeadless(const std::filesystem::path& root, std::vector<std::string> args);

// pdftotext's UTF-8 reading of the file (in the page's layout when `layout`); empty when it
// reads nothing.
std::string pdfText(const std::filesystem::path& file, bool layout = false);

}  // namespace quvel::testing
