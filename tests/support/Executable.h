#pragma once
// Where the built lanesplit executable is: $LANESPLIT_EXE, else app/lanesplit beside the test
// binaries' folder in the build tree. Empty when it does not exist.

#include <string>

namespace test {
std::string LanesplitExecutable();
}
