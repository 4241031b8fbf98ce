#include "tools/models/Families.h"

namespace models {

void WriteCars(const Context& ctx) { (void)ctx; }

}  // namespace models
