/*
 * Runs a python script over the month's tables and parses what it prints into figures that tests
 * can hold against the program's own. Each line is a word, ACCOUNT or CUSTOMER, then its keys,
 * then twelve numbers. readFigures goes on from the same stream, so the keys have to be taken off
 * first.
 */
#include "books/book_oracle.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/command_output.h"

namespace quvel::testing {

namespace {

text::Decimal parsed(const std::string& digits) {
    auto value = text::Decimal::parse(digits);
    EXPECT_TRUE(value.has_value()) << digits;
    return value.value_or(text::Decimal());
}

OracleFigures readFigures(std::istringstream& in) {
    std::string v[12];
    for (auto& value : v) in >> value;
    // The numbers come as two runs of six, each holding an opening, a movement and a closing pair.
    // The opening is therefore 0 and 1 with 6 and 7.
    OracleFigures figures;
    figures.opening = {parsed(v[0]), parsed(v[1]), parsed(v[6]), parsed(v[7])};
    figures.movement = {parsed(v[2]), parsed(v[3]), parsed(v[8]), parsed(v[9])};
    figures.closing = {parsed(v[4]), parsed(v[5]), parsed(v[10]), parsed(v[11])};
    return figures;
}

}  // namespace

// Judged from the opening and the movement; the closing is not consulted.
bool OracleFigures::hasLocal() const { return ledger::hasLocalFigures(opening, movement); }
bool OracleFigures::hasForeign() const { return ledger::hasForeignFigures(opening, movement); }

std::optional<OracleMonth> runOracle(const std::filesystem::path& tk,
                                     const std::filesystem::path& khdm,
                                     const std::filesystem::path& ctct,
                                     const std::string& receivable, const std::string& payable,
                                     bool& missingPackage) {
    missingPackage = false;
    const CommandOutcome run = runCommand(
        "/usr/bin/python3", {BOOK_ORACLE_SCRIPT, tk.string(), khdm.string(), ctct.string(),
                             receivable, payable});
    // Tested before the general failure below, which would otherwise fail the test for a package
    // that is not installed.
    if (run.exitStatus == kPythonPackageMissing) {
        missingPackage = true;
        return std::nullopt;
    }
    if (run.exitStatus != 0) {
        ADD_FAILURE() << "the oracle failed: " << run.output;
        return std::nullopt;
    }
    const std::string& output = run.output;
    OracleMonth month;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "ACCOUNT") {
            std::string sotk, level;
            in >> sotk >> level;
            OracleFigures figures = readFigures(in);
            // Only the level P marks a parent account.
            figures.parent = level == "P";
            month.accounts[sotk] = figures;
        } else if (kind == "CUSTOMER") {
            std::string account, makh;
            in >> account >> makh;
            month.customers[{account, makh}] = readFigures(in);
        } else {
            ADD_FAILURE() << "the oracle printed: " << line;
        }
    }
    return month;
}

}  // namespace quvel::testing
