/*
 * Holds the fixed list of reloadable templates and finds the entry for a typed choice. makeKinds
 * builds the list once, on the first call of templateKinds, and matchTemplateKind searches it in
 * order. Callers get references and pointers into that one list, which is not changed afterwards.
 */
#include "statements/template_reload_kind.h"

#include "data/statement_tables.h"
#include "data/statement_template_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::statements {

namespace {

// Headings are passed as plain literals and converted here, so callers must not wrap them in vni
// themselves.
TemplateListColumn column(const char* field, const char* heading) {
    return {field, text::vni(heading)};
}

// The values are given by position and must follow the member order of TemplateKind. The layouts
// are kept by address, so they must live as long as the list, which lasts until the program ends.
// A workbook's name need not follow its kind: TMBC reads TMBCTC.xls, TKQT reads QTTNDN.xls and
// NSNN reads NVNSNN.xls.
std::vector<TemplateKind> makeKinds() {
    using text::tcvn3;
    using text::vni;
    return {
        {"CDKT",
         &data::balanceSheetLayout(),
         "CDKT.xls",
         true,
         vni("Baïn coù chaéc chaén muoán caäp nhaät maãu baûng CÑKT naøy khoâng? "),
         "CDKT_DanhMuc_Browse",
         tcvn3("MÉu b¶ng C§KT võa cËp nhËt!"),
         {column("phan", "Phaàn"), column("chitieu", "Chæ tieâu"), column("maso", "Maõ soá"),
          column("tminh", "T.minh"), column("ghichu", "Ghi chuù"), column("tumaso", "Töø MS"),
          column("denmaso", "Ñeán MS"), column("tutk", "Töø TK"), column("dentk", "Ñeán TK")}},
        {"KQKD",
         &data::incomeStatementLayout(),
         "KQKD.xls",
         true,
         vni("Baïn coù chaéc chaén muoán caäp nhaät maãu baùo caùo KQKD naøy khoâng? "),
         "KQKD_DanhMuc_Browse",
         tcvn3("MÉu b¶ng KQKD võa cËp nhËt!"),
         {column("chitieu", "Chæ tieâu"), column("maso", "Maõ soá"), column("tminh", "T.minh"),
          column("socai", "Soå caùi"), column("stno", "Soá tieàn Nôï"), column("tkdu", "TKÑÖÙ")}},
        {"LCTT",
         &data::directCashFlowLayout(),
         "LCTT.xls",
         false,
         vni("Baïn coù chaéc chaén muoán caäp nhaät maãu baùo caùo LCTT naøy khoâng? "),
         "LCTT_DanhMuc_Browse",
         tcvn3("MÉu b¶ng LCTT võa cËp nhËt!"),
         {column("chitieu", "Chæ tieâu"), column("maso", "Maõ soá"), column("tminh", "T.minh"),
          column("mahd", "Hoaït ñoäng")}},
        {"TMBC",
         &data::statementNotesLayout(),
         "TMBCTC.xls",
         false,
         vni("Baïn coù chaéc chaén muoán caäp nhaät maãu baùo caùo TMBCTC naøy khoâng? "),
         "TMBC_DanhMuc_Browse",
         tcvn3("MÉu b¶ng TMBCTC võa cËp nhËt!"),
         {column("stt", "Soá tt"), column("chitieu", "Chæ tieâu"), column("sotk", "Soá TK"),
          column("sdck", "Soá dö CK"), column("sddk", "Soá dö ÑK")}},
        {"TKQT",
         &data::incomeTaxReturnLayout(),
         "QTTNDN.xls",
         false,
         vni("Baïn coù chaéc chaén muoán caäp nhaät maãu baùo caùo QTTNDN naøy khoâng? "),
         "TKQT_DanhMuc_Browse",
         tcvn3("MÉu b¶ng QTTNDN võa cËp nhËt!"),
         {column("stt", "Soá tt"), column("chitieu", "Chæ tieâu"), column("maso", "Maõ soá"),
          column("socai", "Soå caùi"), column("stno", "ST NÔÏ"), column("tkdu", "TKÑÖÙ")}},
        {"NSNN",
         &data::budgetObligationsLayout(),
         "NVNSNN.xls",
         false,
         vni("Baïn coù chaéc chaén muoán caäp nhaät maãu baùo caùo NVNSNN naøy khoâng? "),
         "NSNN_DanhMuc_Browse",
         tcvn3("MÉu b¶ng NVNSNN võa cËp nhËt!"),
         {column("stt", "Soá tt"), column("chitieu", "Chæ tieâu"),
          column("muc", "Muïc, tieåu muïc"), column("socai", "Soå caùi")}},
    };
}

}  // namespace

const std::vector<TemplateKind>& templateKinds() {
    static const std::vector<TemplateKind> kinds = makeKinds();
    return kinds;
}

// Case counts, so cdkt matches nothing, and neither does an empty choice. No kind is now the
// beginning of another; a longer one such as CDKT48 would have to stand before CDKT, or it would
// never be reached. The pointer returned stays valid because the list is static and constant.
const TemplateKind* matchTemplateKind(std::string_view choice) {
    const std::string trimmed = text::trimmed(choice);
    for (const TemplateKind& kind : templateKinds())
        if (trimmed.starts_with(kind.kind)) return &kind;
    return nullptr;
}

}  // namespace quvel::statements
