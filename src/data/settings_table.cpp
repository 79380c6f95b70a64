#include "data/settings_table.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

table::RecordLayout makeSettings() {
    table::RecordLayout layout;
    layout.stem = "BienChung";
    layout.fields = {
        // Company particulars.
        text("tencongty", 50),
        text("diachi", 50),
        text("masothue", 16),
        text("dienthoai", 20),
        text("fax", 20),
        text("email", 35),
        text("nganhkd", 80),
        text("giamdoc", 35),
        // Passwords, scrambled.
        text("matkhau", 25),
        text("matkhau2", 25),
        // Working month and closing day.
        text("thang", 2),
        text("nam", 4),
        number("ngaykhoaso", 2),
        // Accounts in fixed roles.
        text("tk_thuchi", 8),
        text("tk_tiengoi", 8),
        text("tk_phaithu", 8),
        text("tk_phaitra", 8),
        text("tk_cltg", 8),
        text("tk_cltg_lo", 8),
        text("tk_dt", 8),
        // Voucher, invoice and print settings.
        number("sdmax", 2),
        number("sdpnx", 2),
        number("sodong_hd", 2),
        number("dodai_hd", 2),
        text("loaihd", 12),  // copied into an invoice line's loaihd, which holds 12
        text("kyhieu", 10),
        text("manhom", 15),
        text("sdmayin_hd", 1),
        text("canhbao", 1),
        // Payroll rates.
        number("bhxh", 2),
        number("bhyt", 2),
        number("trubhxh", 5, 2),
        number("trubhyt", 5, 2),
        number("trubhtn", 5, 2),
        text("thuongle", 10),
        text("thang13", 10),
        // The corporate income tax rate, in per cent.
        number("ts_tndn", 5, 2),
        // Last parameters of the report dialogs.
        text("tuthang", 7),  // "MM/YYYY"
        text("denthang", 7),
        date("tungay"),
        date("denngay"),
        text("tutk", 8),
        text("dentk", 8),
        text("tkcap1", 1),
        text("tkcap2", 1),
        text("tumakh", 15),
        text("denmakh", 15),
        text("tunhom", 15),  // goods groups (15) and asset groups (2) share these two
        text("dennhom", 15),
        text("tumanhom", 2),
        text("denmanhom", 2),
        text("tumahoso", 4),
        text("denmahoso", 4),
        text("tumatscd", 15),
        text("denmatscd", 15),
        text("tubophan", 2),
        text("denbophan", 2),
        text("tuppkh", 2),
        text("denppkh", 2),
        text("tuso", 4),
        text("denso", 4),
        text("loaict", 2),
        text("loaibc", 15),
        text("pt", 1),
        text("pc", 1),
        text("bc", 1),
        text("bn", 1),
        text("bt", 1),
        text("mt", 1),
        text("pk", 1),
    };
    return layout;
}

}  // namespace

const table::RecordLayout& settingsLayout() {
    static const table::RecordLayout layout = makeSettings();
    return layout;
}

}  // namespace quvel::data
