/*
 * Builds the depreciation rules' messages: the named functions differ only in the closing text
 * they hand to fileMessage, which joins it to a fixed lead and the file number.
 */
#include "fixedassets/depreciation_messages.h"

#include <string_view>

#include "platform/text/literal.h"

namespace quvel::fixedassets {

std::string fileMessage(const std::string& mahoso, std::string_view what) {
    // The number goes in as given, neither converted nor trimmed, so `what` must bring its own
    // leading space.
    return text::vni("Hoà sô taøi saûn soá :") + mahoso + text::vni(what);
}

std::string noLifeMessage(const std::string& mahoso) {
    return fileMessage(mahoso, " chöa coù thôøi gian khaáu hao!");
}

std::string noDesignOutputMessage(const std::string& mahoso) {
    return fileMessage(mahoso, " chöa coù saûn löôïng thieát keá! ");
}

std::string noOutputMessage(const std::string& mahoso) {
    return fileMessage(mahoso, " chöa coù saûn löôïng hoaøn thaønh! ");
}

std::string shortLifeMessage(const std::string& mahoso) {
    return fileMessage(mahoso,
                       " coù thôøi gian khaáu hao döôùi 6 thaùng, tyû leä khaáu hao giöõ nguyeân!");
}

}  // namespace quvel::fixedassets
