// The stock carry chuyensolieu_giavon: the next month's item catalog NLDM from the working
// month's openings and the month's movements in the journal DLNX, which it rebuilds first
// (NXTH). The value always carries; the quantity only for items of a goods group (NHOMDM_HH)
// marked "C"; the unit cost follows from the two.
#pragma once

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "shell/roll/carry_months.h"

namespace quvel::shell {

// Rebuilds DLNX for the working month, sets slt, thanhtien and thanhtienb to 0 in the target
// rows of items the working month lacks, then carries each item in masp order under the
// progress form.
// Requires: the source NLDM, NLNK, NLXK and the target NLDM exist, and DLNX and NHOMDM_HH in
// the data folder.
Status chuyensolieu_giavon(const CarryMonths& months, Prompter& prompter);

}  // namespace quvel::shell
