// The month's invoice movements of each item as the sales program needs them for the stock
// figure of a line: the purchase lines by their invoice's receipt date, the sales lines by
// their internal number. Built once when the program opens, from the tables' stored values, and
// told of every sales line saved, renumbered or deleted, so that one figure reads only the
// lines of its item.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/date.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::stock {

class InvoiceStock {
  public:
    InvoiceStock() = default;
    // Reads every row of the three tables once; each keeps its current row. A purchase line
    // counts by the receipt date of the header carrying its internal number; a line whose
    // header is missing or undated is never counted.
    static InvoiceStock index(table::Table& purchaseHeaders, table::Table& purchaseLines,
                              table::Table& salesLines);

    // The quantity of `masp` received on purchase invoices dated on or before `ngay`.
    text::Decimal received(std::string_view masp, Date ngay) const;
    // The quantity of `masp` on sales lines whose internal number, compared as stored text, is
    // not greater than `sophieu`; the line at row `leftOut` not counted.
    text::Decimal sold(std::string_view masp, std::string_view sophieu, uint32_t leftOut) const;

    // The sales line at `recno` now holds these values (appended, edited or renumbered).
    void salesLineSaved(uint32_t recno, std::string_view masp, std::string_view sophieu,
                        text::Decimal soluong);
    void salesLineRemoved(uint32_t recno);

  private:
    struct Receipts {
        std::vector<long> days;               // receipt dates, ascending
        std::vector<text::Decimal> runningSum;  // the quantity received up to each date
    };
    struct Sale {
        uint32_t recno;
        std::string sophieu;  // as stored, blank-padded to the field
        text::Decimal soluong;
    };

    std::unordered_map<std::string, Receipts> m_receipts;
    std::unordered_map<std::string, std::vector<Sale>> m_sales;
    std::unordered_map<uint32_t, std::string> m_saleItem;  // where each sales row is filed
};

// An internal number as the five-character field stores it: blank-padded on the right.
std::string storedSophieu(std::string_view sophieu);

}  // namespace quvel::stock
