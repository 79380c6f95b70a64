// The data check's last five passes: the posting lines whose account pair the standard-entry
// catalog lacks (KQKT, kqkt_buttoandm), the cash account's book with the vouchers after which
// cash stood at zero or below (SOCAI_CT and SOQUY, soquy), the restamp of every posting line
// from its voucher header with the removal of the lines that have none, the receivable and
// payable lines without a customer (KQKT, kept after the run, kqkt_makh_cn), and the chart's
// rows without a number or without a kind.
//
// What they change, and only where something differs: a line's stamp (loaict, sapxep, soct,
// ngayct), the lines without a header, the chart rows without a number. Deleting asks first,
// once per pass, with the count, and copies the table into the backup folder BAK under the
// check's own name before anything is deleted; the voucher lists' copies in BAK stay as they
// were. A month that needs no repair is read and not written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "closing/check_month.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/text/decimal.h"

namespace quvel::closing {

// "Buùt toaùn chöa coù trong danh muïc! "
const std::string& standardEntryFindingText();
// "Chöùng töø coâng nôï chöa coù maõ khaùch haøng!"
const std::string& debtCustomerFindingText();
// "Taøi khoaûn chöa coù maõ xöû lyù meï, hoaëc con: " and the account number as stored.
std::string missingKindMessage(std::string_view storedSotk);

// Our texts (VNI): the cash book's notes when the settings name no cash account, or one that no
// chart account begins with; the two questions before deleting, with the count (and, for the
// chart, each row that holds an opening balance, by its place and name).
std::string noCashAccountNote();
std::string unknownCashAccountNote(std::string_view cashAccount);
std::string deleteHeaderlessLinesQuestion(size_t lines);
struct BlankChartRow {
    uint32_t recno = 0;
    std::string tentk;  // stored bytes (VNI)
    text::Decimal sdno, sdco, sdnont, sdcont;
    bool holdsBalance() const;
};
std::string deleteBlankChartRowsQuestion(const std::vector<BlankChartRow>& rows);

// Where the check keeps its own copy of a month table before deleting rows from it:
// BAK/KIEMTRA_<file name> ("KIEMTRA_CTCT032024.DBF").
std::filesystem::path checkBackupFile(const std::filesystem::path& dataFolder,
                                      const std::filesystem::path& tableFile);

// Our rule: a line's pair is in the catalog when a catalog row has the same debit account and a
// credit account that begins with the line's (blanks around each aside), so 1315/111 does not
// cover 131/5111, while 131/51111 covers 131/5111.
Status checkStandardEntries(CheckMonth& month, Prompter& prompter);

// The settings' cash account (the first chart account that begins with it) booked as the cash
// book books it, in the local currency and without a title; the SOQUY rows whose running
// balance is above 0 are dropped and soquy previews the rest when there are any. A blank
// setting, or one that no chart account begins with, empties both work tables and shows a note;
// the run goes on.
Status checkCashBalance(CheckMonth& month, Prompter& prompter);

// The kinds PT, PC, BT, MT, BC, BN, TH in turn: each line whose number for the kind is filled
// takes the kind's stamp with its header's date when a header of that number exists (the
// first of equal numbers); a line whose header is missing is deleted (marked, not packed) after
// the question, with CTCT copied into BAK first. Only lines whose stamp changes are written.
Status restampLines(CheckMonth& month, Prompter& prompter);

// Each posting line without a customer whose debit, then whose credit account begins with the
// settings' receivable or payable account gives one KQKT row per such side; the rows stay in
// KQKT after the preview.
Status checkDebtCustomers(CheckMonth& month, Prompter& prompter);

// The chart rows with a blank number are deleted and the chart compacted, after the question
// (with TK copied into BAK first); then one message per account with a blank kind, in stored
// order.
Status checkChart(CheckMonth& month, Prompter& prompter);

}  // namespace quvel::closing
