// The data check's merge-tag pass. Every posting line carries in uutien the tag of the machine
// it came from ("000" the controlling machine, "001" upwards a workstation, three blanks a line
// not yet merged); a voucher whose lines carry more than one tag holds lines of several
// machines. Kind by kind, the pass walks the kind's headers in number order and, for each
// voucher whose lines do not all carry the tag of its first stored line, lists the lines that do
// carry it, in kqkt_maychu over KQKT, one preview per kind with findings. Tags are compared
// whole, all three characters. On a single machine the posting-line pass has blanked every tag
// already, so this pass finds nothing.
#pragma once

#include "closing/check_month.h"

namespace quvel::closing {

Status checkMergeTags(CheckMonth& month, Prompter& prompter);

}  // namespace quvel::closing
