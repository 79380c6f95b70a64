#include "shell/reports/range_variables.h"

namespace quvel::shell {

}  // namespace quvel::shell
