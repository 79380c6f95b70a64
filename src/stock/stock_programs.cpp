#include "stock/stock_programs.h"

#include "stock/stock_books.h"

namespace quvel::stock {

void registerStockPrograms(shell::ProgramHost& host) { registerStockBookPrograms(host); }

}  // namespace quvel::stock
