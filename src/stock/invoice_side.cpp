/*
 * Holds the two fixed descriptions that let shared invoice code serve purchases and sales. Callers
 * ask invoiceSide for one and read names, field lists and captions from it instead of branching on
 * the side themselves.
 */
#include "stock/invoice_side.h"

#include "platform/text/literal.h"

namespace quvel::stock {

const InvoiceSideInfo& invoiceSide(InvoiceSide side) {
    // Filled by position in the order of InvoiceSideInfo's members, so a new member needs its
    // value at the same place in both descriptions. Being static, they stay valid for callers that
    // keep the reference.
    static const InvoiceSideInfo purchase{
        InvoiceSide::Purchase,
        "hh_nhapkho",
        "HHNK",
        "NKCT",
        "MAU_HDDV",
        "hh_nhapkho_in",
        {"ngay", "makh", "manv", "httt", "ts", "lydo", "tkno", "tkco", "loaict"},
        {"makh", "taikho", "sophieu", "tenkh", "diachi", "mst", "sohd", "httt", "ts", "sotk"},
        text::tcvn3("Thªm sè hãa ®¬n míi"),
        text::tcvn3("Söa sè liÖu hãa ®¬n"),
        text::tcvn3("Thªm chi tiÕt hãa ®¬n"),
        text::tcvn3("Söa chi tiÕt hãa ®¬n"),
        text::vni("HOAÙ ÑÔN - NHAÄP KHO"),
        text::vni("CAÄP NHAÄT CHI TIEÁT HOAÙ ÑÔN NHAÄP KHO"),
        40,
    };
    static const InvoiceSideInfo sales{
        InvoiceSide::Sales,
        "hh_xuatkho",
        "HHXK",
        "XKCT",
        "MAU_HDDR",
        "hh_xuatkho_in",
        {"soseri", "ts", "ngay", "makh", "manv", "httt", "lydo", "tkno", "tkco"},
        {"makh", "taikho", "sophieu", "tenkh", "diachi", "mst", "sohd", "httt", "ts", "sotk",
         "soseri"},
        text::tcvn3("Thªm sè hãa ®¬n míi"),
        text::tcvn3("Söa sè liÖu hãa ®¬n"),
        text::tcvn3("Thªm chi tiÕt hãa ®¬n"),
        text::tcvn3("Söa chi tiÕt hãa ®¬n"),
        text::vni("HOAÙ ÑÔN GTGT"),
        text::vni("CAÄP NHAÄT CHI TIEÁT HOAÙ ÑÔN"),
        50,
    };
    // Any value other than Purchase gets the sales description.
    return side == InvoiceSide::Purchase ? purchase : sales;
}

}  // namespace quvel::stock
