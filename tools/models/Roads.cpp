#include "tools/models/Families.h"

namespace models {

void WriteRoads(const Context& ctx) { (void)ctx; }

}  // namespace models
