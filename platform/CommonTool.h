#pragma once

namespace Vorlix {

class CommonTool {
public:
    // Whether this build is an overseas edition (decides, for one, which time servers are asked).
    static bool IsSeaApp();
};

}  // namespace Vorlix
