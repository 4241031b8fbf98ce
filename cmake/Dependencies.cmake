# Every library comes from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
# Tests only: the local HTTP server compresses answers.
find_package(ZLIB REQUIRED)
find_package(Freetype REQUIRED)
find_package(OpenAL REQUIRED)
find_package(Bullet REQUIRED)
set(BULLET_INCLUDE_DIRS /usr/include/bullet)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(glm REQUIRED)
find_package(JNI REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)

# Debian ships Dear ImGui as a shared library without the backends; we compile the two we use.
find_library(IMGUI_LIBRARY imgui REQUIRED)
set(IMGUI_INCLUDE_DIR /usr/include/imgui)
