#include "tools/models/Families.h"

namespace models {

void WriteBikes(const Context& ctx) { (void)ctx; }

}  // namespace models
