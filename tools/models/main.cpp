// models: builds the game's object templates (motorbikes, traffic cars, road pieces, tunnels,
// trains, skies) from the tables that name them (a build step; see tools/CMakeLists.txt).
//   models --out DIR --config assets/config

#include "tools/models/Families.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    models::Context ctx;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--out") == 0) ctx.out = argv[i + 1];
        else if (std::strcmp(argv[i], "--config") == 0) ctx.config = argv[i + 1];
        else {
            std::fprintf(stderr, "models: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (ctx.out.empty() || ctx.config.empty()) {
        std::fprintf(stderr, "usage: models --out DIR --config DIR\n");
        return 2;
    }
    models::WriteBikes(ctx);
    models::WriteCars(ctx);
    models::WriteRoads(ctx);
    return 0;
}
