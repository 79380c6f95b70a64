// The command line of quvel-dataset:
//   quvel-dataset create --root DIR --company NAME --month MM/YYYY --password PW
//                        [--second-password PW2] [--resources DIR]
//   quvel-dataset demo --root DIR [--vouchers N] [--stock LINES [--items N] [--goods-invoices N]]
//                      [--assets N] [--employees N]   (--vouchers, --assets or --employees)
//   quvel-dataset --help
// Values may also be written --option=value. Every value is checked here, before anything is
// written: the month, the company name (it must be storable in VNI within its field) and the
// passwords (long enough to be stored).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/period.h"
#include "platform/base/status.h"

namespace quvel::dataset {

struct CreateOptions {
    std::filesystem::path root;       // the program root; the data folder DDATA1 goes under it
    std::string company;              // UTF-8, trimmed
    data::Period month{1, 2000};      // the first working month
    std::string password;             // UTF-8, as typed
    std::string secondPassword;       // the workstation password; the login password when not given
    std::filesystem::path resources;  // the folder of the text sources
};

struct DemoOptions {
    std::filesystem::path root;  // the program root of an existing data set
    int vouchers = 0;
    int stockLines = 0;  // stock note lines; 0: the month has no stock notes
    int stockItems = 0;  // items of the stock catalog, when stockLines is given
    int goodsInvoices = 0;  // purchase invoices, and as many sales invoices; 0: none
    int assets = 0;  // asset files of an empty register; 0: no asset side
    int employees = 0;  // employees added to the month, with their pay lines; 0: none
};

struct Command {
    bool help = false;  // print the usage and do nothing else
    bool demo = false;  // fill the working month instead of making a data set
    CreateOptions create;
    DemoOptions fill;
};

// `args` without the program name. `defaultResources` stands when --resources is not given.
Result<Command> parseCommandLine(const std::vector<std::string>& args,
                                 const std::filesystem::path& defaultResources);

std::string usageText();

}  // namespace quvel::dataset
