// quvel-dataset: makes the data folder of a new company, fills a demo month, or runs one
// program headless (see command_line.h and run_program.h).
#include <iostream>
#include <string>
#include <vector>

#include "quvel-dataset/run_tool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return quvel::dataset::runTool(args, std::cout, std::cerr, quvel::dataset::builtInResources());
}
