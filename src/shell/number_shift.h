// The rule of a number shift: the four-digit numbers of a range move up or down by a fixed
// amount (the voucher number shift of the closing, the stock notes' renumbering). A shift up
// renumbers from the highest number down, a shift down from the lowest up, so a new number never
// meets one still to be moved. It is refused when the nearest number beyond the typed bound in
// the shift's direction would be reached, and when a number of the range would leave the
// numbers allowed (from `lowest` to 9999). A number that is not four digits (a generated
// voucher's, a number typed with letters) is never moved, though it can stand in the way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quvel::shell {

// The typed shift: a whole number with an optional sign; nothing when it is none.
std::optional<int> shiftAmount(std::string_view typed);
bool isFourDigits(std::string_view number);

// A numbered row (a voucher header, a note line): its row and its number as stored.
struct NumberedHeader {
    uint32_t recno = 0;
    std::string number;
};

struct ShiftDecision {
    enum class Outcome { Go, EmptyRange, OutOfRange, Collides };
    Outcome outcome = Outcome::Go;
    std::string number;                 // Collides: the bound's new number; OutOfRange: the old
    std::vector<NumberedHeader> order;  // Go: the rows to renumber, in renumbering order
};

// Requires: `from` and `to` as voucherNumberBound gives them, `shift` not 0. `rows` are every row
// whose number is filled; rows sharing a number move together.
ShiftDecision decideShift(const std::vector<NumberedHeader>& rows, const std::string& from,
                          const std::string& to, int shift, int lowest);

// `number` moved by `shift`, as four digits.
std::string shiftedNumber(std::string_view number, int shift);

// The messages of a shift (VNI), `word` naming the numbered kind in them ("thu", "xuaát"), as
// stored bytes: the range holds no number, a number would reach `bound` (the typed bound moved),
// `number` would leave `lowest` to 9999, the question before the shift, the progress at one
// number and the note when it is done.
std::string shiftEmptyRangeMessage(std::string_view word);
std::string shiftCollisionMessage(std::string_view word, std::string_view bound);
std::string shiftOutOfRangeMessage(std::string_view word, std::string_view number, int lowest);
std::string shiftQuestion(std::string_view word, int shift, std::string_view from,
                          std::string_view to);
std::string shiftProgressText(std::string_view word, std::string_view number);
std::string shiftDoneNote(std::string_view word, std::string_view from, std::string_view to);

}  // namespace quvel::shell
