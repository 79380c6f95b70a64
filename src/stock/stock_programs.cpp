#include "stock/stock_programs.h"

namespace quvel::stock {

void registerStockPrograms(shell::ProgramHost& /*host*/) {}

}  // namespace quvel::stock
