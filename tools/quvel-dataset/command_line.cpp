/*
 * Turns the argument list into a checked Command or the first error found. The first argument
 * picks the path: help returns at once, demo goes to its own parser, and create gathers its
 * options into a map before checking them. Nothing is written or opened here, so a refusal leaves
 * no trace on disk. Code that receives the Command can rely on the ranges, the required options
 * and the defaults having been settled.
 */
#include "quvel-dataset/command_line.h"

#include <map>
#include <optional>

#include "data/settings_table.h"
#include "quvel-dataset/demo_assets.h"
#include "quvel-dataset/demo_employees.h"
#include "quvel-dataset/demo_goods_invoices.h"
#include "quvel-dataset/demo_stock.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "shell/start/password.h"

namespace quvel::dataset {

namespace {

// The names create accepts. A name added here also needs code in parseCommandLine that moves its
// value into the options, or it would be accepted and then ignored.
const std::vector<std::string> kOptions = {"--root",     "--company",         "--month",
                                           "--password", "--second-password", "--resources"};

// Counts code points by skipping UTF-8 continuation bytes, those whose top two bits are 10. An
// accented letter stored as C3 A9 counts once: C3 is counted, A9 is not.
size_t characterCount(std::string_view utf8) {
    size_t count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// Demands exactly one slash and splits there, so 05/2026 gives 05 and 2026. Whether the two parts
// make a real month is left to parsePeriod, whose message is passed on behind the option's name.
Result<data::Period> parseMonth(const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos || text.find('/', slash + 1) != std::string::npos)
        return Status::error("--month " + text + ": expected MM/YYYY, for example 05/2026");
    auto period = data::parsePeriod(std::string_view(text).substr(0, slash),
                                    std::string_view(text).substr(slash + 1));
    if (!period) return Status::error("--month " + text + ": " + period.message());
    return period;
}

// The limit applies to the encoded bytes, not to the UTF-8 text, because VNI can spend two bytes
// on one accented letter. A name that looks short enough can therefore still be refused. Text that
// VNI cannot express fails at the encoding step, before any length is compared.
Status checkCompany(const std::string& company) {
    if (company.empty()) return Status::error("--company: the company name is empty");
    auto stored = text::encode(text::Code::Vni, company);
    if (!stored) return Status::error("--company: " + stored.message());
    const auto* field = data::settingsLayout().field("tencongty");
    if (field && static_cast<int>(stored->size()) > field->width)
        return Status::error("--company: the name takes " + std::to_string(stored->size()) +
                             " characters in VNI; at most " + std::to_string(field->width) +
                             " fit");
    return Status::ok();
}

// Blanks at the ends do not count towards the minimum, but they are not removed either: the
// password itself is kept as typed. The option name is passed in because both passwords share this
// check.
Status checkPassword(const std::string& option, const std::string& password) {
    if (characterCount(text::trimmed(password)) < static_cast<size_t>(shell::kMinPasswordLength))
        return Status::error(option + ": a password needs at least " +
                             std::to_string(shell::kMinPasswordLength) +
                             " characters besides blanks at its ends");
    return Status::ok();
}

// Reads strict pairs of name and value. Unlike create, it does not take the --option=value form,
// and an option given twice keeps its last value. The counts are gathered first and checked
// afterwards, so the options may come in any order and --items may stand before --stock.
Result<Command> parseDemo(const std::vector<std::string>& args) {
    Command command;
    command.demo = true;
    std::map<std::string, int> counts;
    // Starts at 1 because args[0] is the word demo itself.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name != "--root" && name != "--vouchers" && name != "--stock" && name != "--items" &&
            name != "--goods-invoices" && name != "--assets" && name != "--employees")
            return Status::error("unknown option \"" + name + "\"");
        if (i + 1 >= args.size()) return Status::error(name + ": a value is missing");
        // Moves past the value too, so whatever follows a name is its value, even when it begins
        // with dashes.
        const std::string& value = args[++i];
        // The root is the one value that is not a number, so it leaves the loop before the digit
        // check.
        if (name == "--root") {
            command.fill.root = value;
            continue;
        }
        // Digits alone rule out signs and blanks, so no count can be negative. At most six of them
        // keep the value within 999999, which std::stoi converts without overflow or exception.
        const bool digits = !value.empty() && value.size() <= 6 &&
                            value.find_first_not_of("0123456789") == std::string::npos;
        if (!digits) return Status::error(name + ": a whole number is needed");
        counts[name] = std::stoi(value);
    }
    if (command.fill.root.empty()) return Status::error("--root is missing");
    // Tests whether an option was given, not its value: --vouchers 0 is enough, while --stock
    // alone is not.
    if (!counts.count("--vouchers") && !counts.count("--assets") && !counts.count("--employees"))
        return Status::error("--vouchers, --assets or --employees is missing");
    command.fill.vouchers = counts.count("--vouchers") ? counts["--vouchers"] : 0;
    // The range is checked only for an option that was given. Leaving it out keeps the 0 that
    // means none, whereas an explicit --assets 0 is refused; employees, stock lines and goods
    // invoices follow the same rule.
    if (counts.count("--assets")) {
        command.fill.assets = counts["--assets"];
        if (command.fill.assets < 1 || command.fill.assets > kMaxDemoAssets)
            return Status::error("--assets: between 1 and " + std::to_string(kMaxDemoAssets) +
                                 " files");
    }
    if (counts.count("--employees")) {
        command.fill.employees = counts["--employees"];
        if (command.fill.employees < 1 || command.fill.employees > kMaxDemoEmployees)
            return Status::error("--employees: between 1 and " + std::to_string(kMaxDemoEmployees) +
                                 " employees");
    }
    // Both options refine the stock side, so they are refused without it rather than silently
    // dropped.
    for (const char* option : {"--items", "--goods-invoices"})
        if (counts.count(option) && !counts.count("--stock"))
            return Status::error(std::string(option) + " needs --stock");
    if (counts.count("--stock")) {
        command.fill.stockLines = counts["--stock"];
        if (command.fill.stockLines < 1 || command.fill.stockLines > kMaxStockLines)
            return Status::error("--stock: between 1 and " + std::to_string(kMaxStockLines) +
                                 " lines");
        // The default goes through the same range check as a typed number.
        command.fill.stockItems = counts.count("--items") ? counts["--items"] : kDefaultStockItems;
        if (command.fill.stockItems < kMinStockItems || command.fill.stockItems > kMaxStockItems)
            return Status::error("--items: between " + std::to_string(kMinStockItems) + " and " +
                                 std::to_string(kMaxStockItems) + ", one item of each group at least");
    }
    if (counts.count("--goods-invoices")) {
        command.fill.goodsInvoices = counts["--goods-invoices"];
        if (command.fill.goodsInvoices < 1 || command.fill.goodsInvoices > kMaxGoodsInvoices)
            return Status::error("--goods-invoices: between 1 and " +
                                 std::to_string(kMaxGoodsInvoices));
    }
    return command;
}

}  // namespace

std::string usageText() {
    return "Usage:\n"
           "  quvel-dataset create --root DIR --company NAME --month MM/YYYY --password PW\n"
           "                       [--second-password PW2] [--resources DIR]\n"
           "\n"
           "Makes the data folder DIR/DDATA1 of a new company: the settings, the chart of\n"
           "accounts and the catalogs, the empty tables of the first working month MM/YYYY,\n"
           "and the folders BAK and TEMP. Refuses a folder that already holds a settings table.\n"
           "The second password (for the workstation functions) is the login password unless\n"
           "given. --resources names the folder of the text sources (default: the source tree's\n"
           "resources/data).\n"
           "\n"
           "  quvel-dataset demo --root DIR [--vouchers N]\n"
           "                     [--stock LINES [--items N] [--goods-invoices N]] [--assets N]\n"
           "                     [--employees N]\n"
           "\n"
           "Fills the working month of the data set under DIR with N vouchers of the seven\n"
           "kinds, with their posting lines, invoices and a few customers; --vouchers,\n"
           "--assets or --employees (or more) must be given. --stock adds the stock side:\n"
           "four goods groups, an item catalog of N items (default 12) with their openings,\n"
           "and LINES receipt and issue note lines, each note with its voucher.\n"
           "--goods-invoices adds N purchase invoices and N VAT sales invoices (2 x N in all)\n"
           "of those items, two to five lines each, and turns invoice printing on.\n"
           "--assets adds the fixed assets: departments, asset groups and codes, and N asset\n"
           "files, mostly booked over past years, some bought this month (one second-hand),\n"
           "some with a cost change, some disposed of; the asset accounts open with the old\n"
           "files and the month's purchases, cost changes, disposals and depreciation are\n"
           "posted. In a month that already holds the carried files, it adds a fifth of N new\n"
           "files (two at least) with that month's movements.\n"
           "--employees adds the payroll: positions, departments and N employees (insured or\n"
           "not, with dependants, some with a notes row), each with one or two pay lines whose\n"
           "figures are the pay formulas', so the payroll check finds nothing; nothing is\n"
           "posted.\n"
           "\n"
           "  quvel-dataset run --root DIR PROGRAM [FIELD=VALUE ...] [--pdf FOLDER]\n"
           "                    [--answer N] [--today DD/MM/YYYY]\n"
           "\n"
           "Runs one program on the data set under DIR without a window, as the menu runs it:\n"
           "the report programs (dmkh, socai_chitiet, ...), the month roll (ThangTiep,\n"
           "ThangTruoc) or BC51_khac (the print of one voucher); a name it cannot start is\n"
           "refused with the list of those it can. Its dialog takes the FIELD=VALUE answers by\n"
           "the dialog's own variable names (dmkh makh1=KH001 makh2=KH099, socai_chitiet\n"
           "sotk1=111 sotk2=911 cap1=C); an unknown name is refused with the known ones, and\n"
           "what is not given stays as the settings\n"
           "remember it. BC51_khac names the voucher by its kind's number field: sophieut,\n"
           "sophieuc, sophieubc, sophieubn, sophieubt, sophieumt or sophieuk (BC51_khac\n"
           "sophieut=0001); phieuluong_nv, the pay slip, names the employee by its code\n"
           "(phieuluong_nv manv=NV01). Questions take the answer N (1 Dong y, 0 Khong,\n"
           "-1 Bo qua; default: the box's default button); messages go to the standard\n"
           "output. Every report is\n"
           "written as a PDF named after its layout into FOLDER (default: DIR/PDF). Today is\n"
           "the system's date unless --today is given. Refuses a data folder in use.\n";
}

// Checks run in a fixed order: the form of each argument, then the presence of the required
// options, then their values. The first failure is returned, so a missing --month is reported
// before a company name that is too long.
Result<Command> parseCommandLine(const std::vector<std::string>& args,
                                 const std::filesystem::path& defaultResources) {
    Command command;
    if (args.empty()) return Status::error("no command given");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        command.help = true;
        return command;
    }
    // The whole list is passed on, command word included, as parseDemo skips it itself.
    if (args[0] == "demo") return parseDemo(args);
    if (args[0] != "create") return Status::error("unknown command \"" + args[0] + "\"");

    std::map<std::string, std::string> values;
    for (size_t i = 1; i < args.size(); ++i) {
        std::string name = args[i];
        // Empty means no value was written in this argument, which differs from an empty value:
        // --company= supplies an empty string and does not take the next argument.
        std::optional<std::string> value;
        // Help wins over options that are still missing, but not over an error in an earlier
        // argument. In the place of a value, as in --company --help, it is taken as that value.
        if (name == "--help" || name == "-h") {
            command.help = true;
            return command;
        }
        // Cuts at the first equals sign only, so --password=a=b gives the password a=b.
        if (const size_t equals = name.find('=');
            equals != std::string::npos && name.starts_with("--")) {
            value = name.substr(equals + 1);
            // Must follow the copy of the value, because it cuts the value off the name.
            name.resize(equals);
        }
        bool known = false;
        for (const auto& option : kOptions) known = known || option == name;
        if (!known) return Status::error("unknown option \"" + name + "\"");
        if (!value) {
            if (i + 1 >= args.size()) return Status::error(name + ": a value is missing");
            value = args[++i];
        }
        // emplace leaves an existing entry alone and reports false, which is how a repeated option
        // is noticed.
        if (!values.emplace(name, *value).second) return Status::error(name + " is given twice");
    }
    // Presence is settled here because operator[] below would quietly create an empty string for
    // an absent name.
    for (const char* required : {"--root", "--company", "--month", "--password"})
        if (!values.count(required)) return Status::error(std::string(required) + " is missing");

    auto& options = command.create;
    options.root = values["--root"];
    if (options.root.empty()) return Status::error("--root: the folder name is empty");
    // Trimmed before the check, so a name made of blanks counts as empty and outer blanks take no
    // room in the field.
    options.company = text::trimmed(values["--company"]);
    if (auto status = checkCompany(options.company); !status) return status;
    auto month = parseMonth(values["--month"]);
    if (!month) return month.status();
    options.month = *month;
    options.password = values["--password"];
    if (auto status = checkPassword("--password", options.password); !status) return status;
    // The fallback copies the login password, already checked above. A second password given as an
    // empty string is not replaced; it fails the length check.
    options.secondPassword =
        values.count("--second-password") ? values["--second-password"] : options.password;
    if (auto status = checkPassword("--second-password", options.secondPassword); !status)
        return status;
    options.resources = values.count("--resources") ? std::filesystem::path(values["--resources"])
                                                    : defaultResources;
    // Also catches an empty default folder, not only an empty --resources value.
    if (options.resources.empty()) return Status::error("--resources: the folder name is empty");
    return command;
}

}  // namespace quvel::dataset
