#include "stock/stock_programs.h"

#include "stock/issue_cost_check_program.h"

namespace quvel::stock {

void registerStockPrograms(shell::ProgramHost& host) {
    registerIssueCostCheckProgram(host);
}

}  // namespace quvel::stock
