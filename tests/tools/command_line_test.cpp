/*
 * Checks the parser that turns the program's arguments into options for the create and demo
 * commands. The tests pass an argument list and a default resources folder to parseCommandLine,
 * then look at the filled options or at a part of the error message. Refusals are mostly tables of
 * cases laid over a base list that is valid or nearly so, which leaves the tested argument as the
 * cause of the error. Matching only part of a message lets the rest of its wording change freely.
 */
#include "quvel-dataset/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quvel::dataset {
namespace {

using Args = std::vector<std::string>;

// The smallest complete create command: it leaves out --second-password and --resources, which
// have defaults. Tests that alter one value rely on the others being accepted.
Args validArgs() {
    return {"create",  "--root",  "/tmp/r",     "--company", "Công ty TNHH Minh Họa",
            "--month", "05/2026", "--password", "quvel"};
}

TEST(CommandLine, CreateTakesEveryOption) {
    auto command = parseCommandLine(validArgs(), "/res");
    ASSERT_TRUE(command) << command.message();
    const auto& options = command->create;
    EXPECT_FALSE(command->help);
    EXPECT_EQ(options.root, "/tmp/r");
    EXPECT_EQ(options.company, "Công ty TNHH Minh Họa");
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(options.month, (data::Period{5, 2026}));
    EXPECT_EQ(options.password, "quvel");
    EXPECT_EQ(options.secondPassword, "quvel");  // the login password unless given
    // Without --resources the folder passed as the second argument of the parser is used.
    EXPECT_EQ(options.resources, "/res");
}

// Mixes the "--name=value" form with the form that takes the value from the next argument. It also
// shows that blanks around the company are dropped and that a month may have one digit.
TEST(CommandLine, OptionalValuesAndEqualsForm) {
    Args args = {"create",
                 "--root=/tmp/r",
                 "--company=  ACME  ",
                 "--month=1/2027",
                 "--password",
                 "secret1",
                 "--second-password",
                 "secret2",
                 "--resources",
                 "/x"};
    auto command = parseCommandLine(args, "/res");
    ASSERT_TRUE(command) << command.message();
    EXPECT_EQ(command->create.company, "ACME");
    EXPECT_EQ(command->create.month, (data::Period{1, 2027}));
    EXPECT_EQ(command->create.secondPassword, "secret2");
    EXPECT_EQ(command->create.resources, "/x");
}

TEST(CommandLine, Help) {
    // Help is accepted both in place of a command and after one, where the missing required
    // options of create must not be reported.
    for (const Args& args : {Args{"--help"}, Args{"create", "-h"}}) {
        auto command = parseCommandLine(args, "/res");
        ASSERT_TRUE(command);
        EXPECT_TRUE(command->help);
    }
}

// One change to validArgs() and a piece of the message it must lead to; what only labels the case
// when it fails.
struct BadCase {
    const char* what;
    std::vector<std::string> replace;  // option, new value ("" value removes the option)
    const char* messagePart;
};

TEST(CommandLine, RefusesBadValues) {
    // The values sit just outside a rule where they can: months 0 and 13 around 1 to 12, and 60
    // letters against a limit of 50. The password " abcd " has six characters but only four
    // without its outer blanks, so its refusal shows that those blanks do not count.
    const BadCase cases[] = {
        {"month 13", {"--month", "13/2026"}, "13"},
        {"month 0", {"--month", "00/2026"}, "month"},
        {"no slash", {"--month", "052026"}, "MM/YYYY"},
        {"letters", {"--month", "ab/2026"}, "month"},
        {"year too small", {"--month", "05/26"}, "year"},
        {"empty company", {"--company", "   "}, "empty"},
        {"company not in VNI", {"--company", "Công ty 株式会社"}, "--company"},
        {"company too long", {"--company", std::string(60, 'A')}, "at most 50"},
        {"short password", {"--password", " abcd "}, "at least 5"},
        {"short second password", {"--second-password", "abc"}, "--second-password"},
        {"empty root", {"--root", ""}, "--root"},
    };
    for (const auto& c : cases) {
        Args args = validArgs();
        bool replaced = false;
        // Overwrites the argument that follows the option, so {"--root", ""} still passes --root,
        // with an empty value.
        for (size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == c.replace[0]) args[i + 1] = c.replace[1], replaced = true;
        // An option that validArgs() lacks, such as --second-password, is added at the end
        // together with its value.
        if (!replaced) args.insert(args.end(), c.replace.begin(), c.replace.end());
        auto command = parseCommandLine(args, "/res");
        ASSERT_FALSE(command) << c.what;
        EXPECT_NE(command.message().find(c.messagePart), std::string::npos)
            << c.what << ": " << command.message();
    }
}

TEST(CommandLine, RefusesBadShape) {
    // Covers the shape of the command and not its values. The case with --root twice also lacks
    // the company, month and password, yet must be told about the repetition, so that error has to
    // come before the check for missing options.
    const std::pair<Args, const char*> cases[] = {
        {{}, "no command"},
        {{"make"}, "unknown command"},
        {{"create", "--root", "/r", "--company", "A", "--month", "05/2026"},
         "--password is missing"},
        {{"create", "--root", "/r", "--company", "A", "--password", "quvel"}, "--month is missing"},
        {{"create", "--company", "A", "--month", "05/2026", "--password", "quvel"},
         "--root is missing"},
        {{"create", "--root", "/r", "--root", "/s"}, "given twice"},
        {{"create", "--root"}, "value is missing"},
        {{"create", "--colour", "red"}, "unknown option"},
    };
    for (const auto& [args, messagePart] : cases) {
        auto command = parseCommandLine(args, "/res");
        ASSERT_FALSE(command) << messagePart;
        EXPECT_NE(command.message().find(messagePart), std::string::npos) << command.message();
    }
}

TEST(CommandLine, DemoTakesTheStockSideAsAnOption) {
    struct Case {
        Args extra;
        int lines, items;
        // The default lets cases without goods invoices leave the number out and still check that
        // it is 0.
        int goodsInvoices = 0;
    };
    // Without --stock both stock numbers stay 0; with it, the items default to 12. The third case
    // puts --items before --stock, so the need for --stock can only be judged once all arguments
    // are read. The values 1, 4, 9999 and 99999 are the accepted ends of the ranges.
    const Case cases[] = {
        {{}, 0, 0},
        {{"--stock", "300"}, 300, 12},
        {{"--items", "4", "--stock", "1"}, 1, 4},
        {{"--stock", "99999", "--items", "9999"}, 99999, 9999},
        {{"--goods-invoices", "30", "--stock", "300", "--items", "24"}, 300, 24, 30},
        {{"--stock", "5", "--goods-invoices", "1"}, 5, 12, 1},
        {{"--stock", "5", "--goods-invoices", "99999"}, 5, 12, 99999},
    };
    for (const auto& c : cases) {
        Args args = {"demo", "--root", "/r", "--vouchers", "20"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        auto command = parseCommandLine(args, "/res");
        ASSERT_TRUE(command) << command.message();
        EXPECT_TRUE(command->demo);
        EXPECT_EQ(command->fill.vouchers, 20);
        EXPECT_EQ(command->fill.stockLines, c.lines);
        EXPECT_EQ(command->fill.stockItems, c.items);
        EXPECT_EQ(command->fill.goodsInvoices, c.goodsInvoices);
    }

    // Numbers just past the ends are refused: 0 and 100000 for goods invoices, 3 and 10000 for
    // items. --items and --goods-invoices are also refused when --stock is absent, even with a
    // valid number.
    const std::pair<Args, const char*> refused[] = {
        {{"--stock", "0"}, "--stock: between 1 and 99999"},
        {{"--stock", "many"}, "--stock: a whole number"},
        {{"--stock"}, "--stock: a value is missing"},
        {{"--items", "8"}, "--items needs --stock"},
        {{"--stock", "10", "--items", "3"}, "--items: between 4 and 9999"},
        {{"--stock", "10", "--items", "10000"}, "--items: between 4 and 9999"},
        {{"--goods-invoices", "30"}, "--goods-invoices needs --stock"},
        {{"--stock", "10", "--goods-invoices", "0"}, "--goods-invoices: between 1 and 99999"},
        {{"--stock", "10", "--goods-invoices", "100000"}, "--goods-invoices: between 1 and 99999"},
        {{"--stock", "10", "--goods-invoices"}, "--goods-invoices: a value is missing"},
    };
    for (const auto& [extra, messagePart] : refused) {
        // --vouchers is given here so that the refusal comes from the stock options and not from
        // having nothing to generate.
        Args args = {"demo", "--root", "/r", "--vouchers", "20"};
        args.insert(args.end(), extra.begin(), extra.end());
        auto command = parseCommandLine(args, "/res");
        ASSERT_FALSE(command) << messagePart;
        EXPECT_NE(command.message().find(messagePart), std::string::npos) << command.message();
    }
}

// --assets beside --vouchers or alone; one of the two is needed.
// quvel-dataset demo --root /r with `extra` refused, the message holding `messagePart`.
void expectDemoRefused(const Args& extra, const char* messagePart) {
    // The base names no vouchers, assets or employees, so an empty extra tests exactly that error.
    // A failed ASSERT leaves only this helper, and the calling loop still runs its remaining
    // cases.
    Args args = {"demo", "--root", "/r"};
    args.insert(args.end(), extra.begin(), extra.end());
    auto command = parseCommandLine(args, "/res");
    ASSERT_FALSE(command) << messagePart;
    EXPECT_NE(command.message().find(messagePart), std::string::npos) << command.message();
}

TEST(CommandLine, DemoTakesAssetsBesideOrWithoutVouchers) {
    struct Case {
        Args args;
        int vouchers, assets;
    };
    // A side that is not asked for stays 0. The third case shows that --stock is accepted beside
    // --assets without any vouchers.
    const Case cases[] = {
        {{"--vouchers", "20", "--assets", "30"}, 20, 30},
        {{"--assets", "1"}, 0, 1},
        {{"--assets", "9999", "--stock", "10"}, 0, 9999},
        {{"--vouchers", "7"}, 7, 0},
    };
    for (const auto& c : cases) {
        Args args = {"demo", "--root", "/r"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto command = parseCommandLine(args, "/res");
        ASSERT_TRUE(command) << command.message();
        EXPECT_TRUE(command->demo);
        EXPECT_EQ(command->fill.vouchers, c.vouchers);
        EXPECT_EQ(command->fill.assets, c.assets);
    }
    // --stock alone does not count as something to generate, so it gets the same message as no
    // option at all.
    const std::pair<Args, const char*> refused[] = {
        {{}, "--vouchers, --assets or --employees is missing"},
        {{"--stock", "10"}, "--vouchers, --assets or --employees is missing"},
        {{"--assets", "0"}, "--assets: between 1 and 9999"},
        {{"--assets", "10000"}, "--assets: between 1 and 9999"},
        {{"--assets", "some"}, "--assets: a whole number"},
        {{"--assets"}, "--assets: a value is missing"},
    };
    for (const auto& [extra, messagePart] : refused) expectDemoRefused(extra, messagePart);
    // Keeps the help text in step with the parser: the option must be listed there as optional.
    EXPECT_NE(usageText().find("[--assets N]"), std::string::npos);
}

TEST(CommandLine, DemoTakesEmployeesAloneOrWithTheOtherSides) {
    struct Case {
        Args args;
        int vouchers, assets, employees;
    };
    // Employees are enough by themselves and combine with either other side. The last case leaves
    // them out and expects 0, which shows that they are never generated unasked.
    const Case cases[] = {
        {{"--employees", "1"}, 0, 0, 1},
        {{"--employees", "9999", "--assets", "3"}, 0, 3, 9999},
        {{"--vouchers", "7", "--employees", "40"}, 7, 0, 40},
        {{"--vouchers", "7"}, 7, 0, 0},
    };
    for (const auto& c : cases) {
        Args args = {"demo", "--root", "/r"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto command = parseCommandLine(args, "/res");
        ASSERT_TRUE(command) << command.message();
        EXPECT_EQ(command->fill.vouchers, c.vouchers);
        EXPECT_EQ(command->fill.assets, c.assets);
        EXPECT_EQ(command->fill.employees, c.employees);
    }
    // Employees share the limits of assets: 0 and 10000 fall just outside 1 to 9999, a word is no
    // whole number, and an option at the end of the list has no value to take.
    const std::pair<Args, const char*> refused[] = {
        {{"--employees", "0"}, "--employees: between 1 and 9999"},
        {{"--employees", "10000"}, "--employees: between 1 and 9999"},
        {{"--employees", "x"}, "--employees: a whole number"},
        {{"--employees"}, "--employees: a value is missing"},
    };
    for (const auto& [extra, messagePart] : refused) expectDemoRefused(extra, messagePart);
    EXPECT_NE(usageText().find("[--employees N]"), std::string::npos);
}

}  // namespace
}  // namespace quvel::dataset
