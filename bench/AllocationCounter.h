#pragma once
// Counts every heap allocation of a benchmark program (through the global operator new defined
// in AllocationCounter.cpp, linked into every benchmark), so a run can report allocations per frame.

namespace bench {
long Allocations();
}  // namespace bench
