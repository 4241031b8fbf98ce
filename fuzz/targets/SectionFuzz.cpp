/*
 * Hands the bytes of one libFuzzer input to the entry listed as "section".
 */
#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::RunBytes("section", data, size); }
