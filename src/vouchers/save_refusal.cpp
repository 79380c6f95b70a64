#include "vouchers/save_refusal.h"

#include "platform/text/codec.h"

namespace quvel::vouchers {

namespace {

// The store's messages are UTF-8 (the file's path); a note shows VNI bytes.
std::string vniOf(std::string_view message) {
    auto encoded = text::encode(text::Code::Vni, message);
    return encoded ? encoded.value() : std::string(message);
}

}  // namespace

shell::EditResult refuseWithNote(Prompter& prompter, std::string_view vniNote) {
    prompter.ThongBao1(vniNote, kRefusalNoteMode);
    return shell::EditResult::Refused;
}

shell::EditResult refuseStoredRow(Prompter& prompter, const Status& refused) {
    return refuseWithNote(prompter, vniOf(refused.message()));
}

shell::EditResult failWithMessage(Prompter& prompter, const Status& failure) {
    prompter.ThongBao(failure.message());
    return shell::EditResult::Refused;
}

}  // namespace quvel::vouchers
