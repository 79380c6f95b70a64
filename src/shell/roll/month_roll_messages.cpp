/*
 * Puts together the sentences shown during a roll from fixed text and the months, dates, file
 * names or reasons passed in. Only the fixed parts go through text::vni; the inserted values are
 * joined on as they come, so they must already suit the display.
 */
#include "shell/roll/month_roll_messages.h"

#include "platform/text/format.h"
#include "platform/text/literal.h"

namespace quvel::shell {

namespace {

// Puts ", " before each name once the text is no longer empty: A.DBF and B.DBF give "A.DBF,
// B.DBF", and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

std::string monthYearText(data::Period month) {
    return data::monthText(month) + "/" + data::yearText(month);
}

std::string notOverYetText(Date today) {
    return text::vni("Chöông trình khoâng thöïc hieän do chöa heát thaùng! Hoâm nay laø ngaøy: ") +
           text::formatDate(today);
}

std::string createMonthQuestionText(data::Period target) {
    return text::vni("Thaùng ") + data::monthText(target) + "/" + data::yearText(target) +
           text::vni(" chöa coù soá lieäu. Baïn coù chaéc chaén muoán taïo thaùng môùi naøy khoâng?");
}

std::string replaceFilesQuestionText(data::Period target, const std::vector<std::string>& files) {
    return text::vni("Thaùng ") + monthYearText(target) +
           text::vni(" chöa coù soá lieäu nhöng ñaõ coù caùc taäp tin: ") + joined(files) +
           text::vni(". Taïo thaùng môùi seõ ghi ñeø caùc taäp tin naøy. Baïn coù chaéc chaén "
                     "muoán ghi ñeø khoâng?");
}

// Names the target twice and the working month once. For 06/2007 and 05/2007 it says that 06/2007
// is prepared, that 05/2007 stays the working month, and that the calendar has not reached
// 06/2007.
std::string monthPreparedText(data::Period target, data::Period working) {
    return text::vni("Thaùng ") + monthYearText(target) +
           text::vni(" ñaõ ñöôïc chuaån bò: ñaõ taïo vaø chuyeån soá dö. Thaùng laøm vieäc vaãn laø ") +
           monthYearText(working) + text::vni(" vì theo ngaøy heä thoáng chöa ñeán thaùng ") +
           monthYearText(target) + ".";
}

std::string currentMonthNoteText(data::Period working) {
    return text::vni("Thaùng laøm vieäc hieän haønh ") + monthYearText(working) + "  ";
}

std::string noPreviousMonthText() { return text::vni("Thaùng tröôùc khoâng soá lieäu!"); }

std::string missingTablesText(const std::vector<std::string>& files) {
    return text::vni("Chöông trình khoâng thöïc hieän do thieáu taäp tin: ") + joined(files);
}

// The reason is appended unchanged, so a message from a failed table step reaches the user in its
// own wording.
std::string rollFailedText(const std::string& reason) {
    return text::vni("Chöông trình khoâng thöïc hieän do loãi: ") + reason;
}

std::string badWorkingMonthText(const std::string& reason) {
    return text::vni("Chöông trình khoâng thöïc hieän do thaùng laøm vieäc khoâng hôïp leä: ") +
           reason;
}

}  // namespace quvel::shell
