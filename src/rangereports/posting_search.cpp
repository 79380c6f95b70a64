/*
 * Runs two searches over the posting lines of several months. Both take the same path:
 * askAndGather asks for the dates and gathers the months into work tables, the search's own dialog
 * is asked and its answers checked, and showFound reads the gathered lines back, filters them with
 * the function handed to it, sorts and lists them. Gathering has to come first, since the account
 * boxes look up their codes in the data folder and showFound reads CTCTTH from it. A run the user
 * ends, or one that finds nothing, returns ok; failures are returned as errors.
 */
#include "rangereports/posting_search.h"

#include <algorithm>
#include <array>

#include "data/account_code.h"
#include "ledger/consolidation.h"
#include "ledger/range_period.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/text/picture.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::rangereports {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

// Twelve digits in groups of three.
constexpr std::string_view kAmountPicture = "999,999,999,999";
constexpr size_t kAccountWidth = 8;

// The picture lays an amount out at full width; trimming lets the two bounds sit close together in
// the title.
std::string shownAmount(Decimal amount) {
    return text::trimmed(text::formatPicture(amount, "@Z 999,999,999,999"));
}

// Cuts a code to eight bytes or fills it with blanks, so that the label after it in the title
// stays in the same place: "642" is followed by five blanks.
std::string accountText(std::string_view held) {
    std::string padded(held.substr(0, std::min(held.size(), kAccountWidth)));
    padded.resize(kAccountWidth, ' ');
    return padded;
}

// The range asked by dates and the variant's tables gathered; false when the run ends there.
Result<bool> askAndGather(shell::ShellContext& context, shell::DialogService& rangeDialogs,
                          std::string_view program) {
    // The result has three outcomes: an error that has already been told to the user, false when
    // the range dialog was not confirmed, and true when the work tables are ready. Callers test
    // the error before they read the flag.
    const shell::Session& session = context.session;
    auto asked = ledger::askDateRange(session.ddata1, context.prompter, rangeDialogs);
    if (!asked)
        return shell::tellFailure(context,
                                  "Không đọc hay ghi được khoảng ngày đã chọn: ", asked.status());
    if (!asked->btv) return false;
    // The variant is dereferenced directly, so `program` must be a name that consolidationVariant
    // knows; the two searches pass their own names.
    auto gathered = ledger::consolidate(session.ddata1, asked->period,
                                        *ledger::consolidationVariant(program), context.prompter);
    if (!gathered)
        return shell::tellFailure(context,
                                  "Không tổng hợp được số liệu các tháng: ", gathered.status());
    return true;
}

// The lines own copies of their texts, so they stay valid after the table is closed. A failing
// close is returned as an error even when the lines were read.
Result<std::vector<PostingLine>> readGathered(const fs::path& dataFolder) {
    auto lines = table::Table::open(table::resolveTableFile(dataFolder, "CTCTTH.DBF"), nullptr,
                                    table::OpenMode::ReadOnly);
    if (!lines) return lines.status();
    auto read = readPostingLines(**lines);
    if (!read) return read.status();
    if (Status closed = (*lines)->close(); !closed) return closed;
    return read;
}

// Reads the gathered lines, keeps those `pick` finds, and lists them or says none was found.
template <class Pick>
Status showFound(shell::ShellContext& context, PostingListView& list, const std::string& title,
                 Pick pick) {
    // `pick` gets every gathered line and returns a new vector. It is called before this function
    // returns, so it may hold references to the caller's locals.
    auto read = readGathered(context.session.ddata1);
    if (!read)
        return shell::tellFailure(context, "Không đọc được bút toán đã tổng hợp: ", read.status());
    std::vector<PostingLine> found = pick(*read);
    if (found.empty()) {
        context.prompter.ThongBao(noPostingFoundMessage());
        return Status::ok();
    }
    // Sorting comes after the filter, so only the lines to be shown are ordered.
    sortForList(found);
    list.showPostingList(found, title);
    return Status::ok();
}

}  // namespace

// The fields and the check both work on `values` by reference, so it must outlive the description.
shell::DialogDescription describe(KhoangSotien& values, const shell::DialogPlace&) {
    shell::DialogDescription described = shell::dialog(
        "khoang_sotien",
        {shell::amountField("sotien1", values.sotien1, std::string(kAmountPicture), text::tcvn3("Sè tiÒn tõ :")),
         shell::amountField("sotien2", values.sotien2, std::string(kAmountPicture),
                            text::tcvn3("§Õn sè tiÒn:"))});
    // A box that holds no whole amount keeps the dialog open on it.
    described.check = [&values]() -> std::optional<shell::DialogRefusal> {
        // The refusal names the box at fault. With both boxes wrong, the first is named, and the
        // second only once the first parses. An inverted range passes here; tim_sotien tests for
        // it after the dialog.
        if (!typedAmount(values.sotien1)) return shell::DialogRefusal{"sotien1", {}};
        if (!typedAmount(values.sotien2)) return shell::DialogRefusal{"sotien2", {}};
        return std::nullopt;
    };
    return described;
}

shell::DialogDescription describe(KhoangTkNt1& values, const shell::DialogPlace& place) {
    // The catalog is made from the data folder each time the dialog is described, so the months
    // must be gathered before the question is asked.
    const shell::LookupCatalog catalog = ledger::monthRangeAccounts(place.dataFolder);
    auto account = [&](const char* name, std::string& code, std::string& shownName,
                       const char* label, const char* nameBox) {
        // The address of the name string goes with the code, which ties each looked-up name to its
        // own account: tentk1 to sotk1, tentk2 to sotk2.
        return shell::shownAs(shell::codeField(name, code, catalog, &shownName), text::vni(label),
                              text::Code::Vni, &shell::LookupLists::accounts, nameBox);
    };
    return shell::dialog("khoang_tk_nt1",
                         {account("sotk1", values.sotk1, values.tentk1, "Taøi khoaûn Nôï:", "txtTen1"),
                          account("sotk2", values.sotk2, values.tentk2, "Taøi khoaûn Coù:", "txtTen2")});
}

// Parses with the same picture the boxes are given, so the dialog's check and the program's later
// reading of the amounts agree on what is valid.
Result<Decimal> typedAmount(std::string_view typed) {
    return text::parsePictured(typed, kAmountPicture);
}

Result<std::vector<PostingLine>> readPostingLines(table::Table& lines) {
    // The enumerators index both `at` and kNames, so their order must match the names below;
    // kCount stays last because it sizes the two arrays.
    enum Field {
        Loaict,
        Ngayct,
        Soct,
        Makh,
        Diengiai,
        Tkno,
        Tkco,
        Mahd,
        Sapxep,
        Stno,
        Stco,
        kCount
    };
    static constexpr std::array<const char*, kCount> kNames = {"loaict",   "ngayct", "soct", "makh",
                                                               "diengiai", "tkno",   "tkco", "mahd",
                                                               "sapxep",   "stno",   "stco"};
    std::array<int, kCount> at{};
    // Field positions are looked up once, before the loop over the rows. The first name not found
    // ends the read before a row is touched.
    for (int i = 0; i < kCount; ++i) {
        at[i] = lines.fieldIndex(kNames[i]);
        if (at[i] < 0)
            return Status::error(lines.path().string() + ": the posting lines lack the field " +
                                 kNames[i]);
    }
    std::vector<PostingLine> read;
    read.reserve(lines.count());
    for (lines.goTop(); !lines.eof(); lines.skip()) {
        PostingLine line;
        // Texts are taken raw, with their padding. The filters and the list work from these bytes
        // and trim where they need to.
        line.loaict = std::string(lines.raw(at[Loaict]));
        line.ngayct = std::string(lines.raw(at[Ngayct]));
        line.soct = std::string(lines.raw(at[Soct]));
        line.makh = std::string(lines.raw(at[Makh]));
        line.diengiai = std::string(lines.raw(at[Diengiai]));
        line.tkno = std::string(lines.raw(at[Tkno]));
        line.tkco = std::string(lines.raw(at[Tkco]));
        line.mahd = std::string(lines.raw(at[Mahd]));
        line.sapxep = std::string(lines.raw(at[Sapxep]));
        line.stno = lines.getNumber(at[Stno]);
        line.stco = lines.getNumber(at[Stco]);
        read.push_back(std::move(line));
    }
    // The status of the field reads is asked once, after the last row; a failure discards the
    // whole result, so the caller does not get a partial list.
    if (const Status& status = lines.fieldStatus(); !status) return status;
    return read;
}

std::vector<PostingLine> linesByAmount(const std::vector<PostingLine>& lines, Decimal low,
                                       Decimal high) {
    std::vector<PostingLine> found;
    // Both tests use only "less than", which keeps the bounds inside the range: for 1000 to 2000,
    // lines of 1000 and 2000 are found and one of 2001 is not. Only stno is compared, not stco.
    for (const PostingLine& line : lines)
        if (!(line.stno < low) && !(high < line.stno)) found.push_back(line);
    return found;
}

std::vector<PostingLine> linesByPair(const std::vector<PostingLine>& lines, std::string_view debit,
                                     std::string_view credit) {
    // The prefixes are trimmed once, ahead of the loop. A line must match on both sides: for 642
    // and 111, a line debiting 6421 and crediting 1111 is found, while the reverse posting is not.
    const std::string debitPrefix = text::trimmed(debit), creditPrefix = text::trimmed(credit);
    std::vector<PostingLine> found;
    for (const PostingLine& line : lines)
        if (data::liesUnder(line.tkno, debitPrefix) && data::liesUnder(line.tkco, creditPrefix))
            found.push_back(line);
    return found;
}

void sortForList(std::vector<PostingLine>& lines) {
    // The keys are compared as stored text. For dates this is also calendar order, since the year
    // comes first: "20240131" sorts before "20240201". The sort must be stable, because lines
    // equal in all four keys keep the order they were gathered in.
    std::stable_sort(lines.begin(), lines.end(), [](const PostingLine& a, const PostingLine& b) {
        if (int c = a.ngayct.compare(b.ngayct); c != 0) return c < 0;
        if (int c = a.sapxep.compare(b.sapxep); c != 0) return c < 0;
        if (int c = a.loaict.compare(b.loaict); c != 0) return c < 0;
        return a.soct < b.soct;
    });
}

std::string amountSearchTitle(Decimal low, Decimal high) {
    return text::tcvn3("KÕt qña t×m kiÕm theo sè tiÒn: ") + text::tcvn3("( tõ ") +
           shownAmount(low) + "->" + shownAmount(high) + " )";
}

std::string pairSearchTitle(std::string_view sotk1, std::string_view sotk2) {
    return text::tcvn3("KÕt qña t×m kiÕm theo ®èi øng tµi kho¶n: ") +
           "TKNO: " + accountText(sotk1) + "TKCO: " + accountText(sotk2) + " )";
}

// Like the four messages below, the text is converted on the first call and kept for the rest of
// the program, so the returned reference stays valid.
const std::string& noPostingFoundMessage() {
    static const std::string message = text::vni("Khoâng coù chöùng töø thoûa ñieàu kieän! ");
    return message;
}
const std::string& invalidAmountMessage() {
    static const std::string message = text::vni("Soá tieàn khoâng hôïp leä! ");
    return message;
}
const std::string& noAmountMessage() {
    static const std::string message = text::vni("Chöa nhaäp soá tieàn!");
    return message;
}
const std::string& noDebitAccountMessage() {
    static const std::string message = text::vni("Chöa nhaäp taøi khoaûn nôï!");
    return message;
}
const std::string& noCreditAccountMessage() {
    static const std::string message = text::vni("Chöa nhaäp taøi khoaûn coù!");
    return message;
}

Status tim_sotien(shell::ShellContext& context, shell::DialogService& dialogs,
                  PostingListView& list) {
    shell::ProgramRun run(context);
    auto gathered = askAndGather(context, dialogs, "tim_sotien");
    if (!gathered) return gathered.status();
    if (!*gathered) return Status::ok();

    // The dialog starts from fresh values, "0" in both boxes, so nothing carries over from an
    // earlier search.
    const KhoangSotien chosen = dialogs.ask(KhoangSotien{});
    if (!chosen.btv) return Status::ok();
    auto low = typedAmount(chosen.sotien1);
    auto high = typedAmount(chosen.sotien2);
    // The two parse results are tested first, because the comparison dereferences them. Inversion
    // is tested before zero: 5000 to 0 gives the invalid-amount message, 0 to 5000 the one for a
    // missing amount.
    if (!low || !high || *high < *low) {
        context.prompter.ThongBao(invalidAmountMessage());
        return Status::ok();
    }
    if (*low == Decimal(0) || *high == Decimal(0)) {
        context.prompter.ThongBao(noAmountMessage());
        return Status::ok();
    }
    return showFound(
        context, list, amountSearchTitle(*low, *high),
        [&](const std::vector<PostingLine>& lines) { return linesByAmount(lines, *low, *high); });
}

Status tim_doiung(shell::ShellContext& context, shell::DialogService& dialogs,
                  PostingListView& list) {
    shell::ProgramRun run(context);
    auto gathered = askAndGather(context, dialogs, "tim_doiung");
    if (!gathered) return gathered.status();
    if (!*gathered) return Status::ok();

    const KhoangTkNt1 chosen = dialogs.ask(KhoangTkNt1{});
    if (!chosen.btv) return Status::ok();
    // Blank codes are stopped here, before they could become empty prefixes in linesByPair. The
    // debit side is tested first, so with both boxes blank only its message appears.
    if (text::trimmed(chosen.sotk1).empty()) {
        context.prompter.ThongBao(noDebitAccountMessage());
        return Status::ok();
    }
    if (text::trimmed(chosen.sotk2).empty()) {
        context.prompter.ThongBao(noCreditAccountMessage());
        return Status::ok();
    }
    return showFound(context, list, pairSearchTitle(chosen.sotk1, chosen.sotk2),
                     [&](const std::vector<PostingLine>& lines) {
                         return linesByPair(lines, chosen.sotk1, chosen.sotk2);
                     });
}

}  // namespace quvel::rangereports
