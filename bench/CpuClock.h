#pragma once
// CPU seconds of the whole process, the GL driver's raster threads included: steadier than wall
// time on a busy machine, and with it the share of the frame that runs beside the main thread.

namespace bench {
double ProcessCpuSeconds();
}  // namespace bench
