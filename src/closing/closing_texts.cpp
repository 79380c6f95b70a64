/*
 * Supplies the closing notes as VNI bytes, the long-standing ones through text::vni and newer ones
 * through ownText.
 */
#include "closing/closing_texts.h"

#include "platform/text/codec.h"
#include "platform/text/literal.h"

namespace quvel::closing {

std::string ownText(std::string_view utf8) {
    auto bytes = text::encode(text::Code::Vni, utf8);
    // If the encoding fails, the text is returned unchanged in UTF-8, so the caller still has
    // something to show.
    return bytes ? *bytes : std::string(utf8);
}

std::string dateOutsideMonthNote() {
    return text::vni("Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh");
}

std::string closingDoneNote() {
    return text::vni("Chöông trình ñaõ thöïc hieän xong caùc buùt toaùn keát chuyeån!");
}

std::string undoDoneNote() {
    return text::vni("Chöông trình ñaõ huûy boû caùc buùt toaùn keát chuyeån!");
}

std::string nothingUndoneNote() { return ownText("Không có bút toán kết chuyển nào được hủy bỏ!"); }

}  // namespace quvel::closing
