// The model generator against damaged motorbike and hand tables: a bad row stops it with exit
// code 1 and one line naming the file, the row and the key, before any model or texture is
// written, and no table value can send a file outside the output folder.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

// The generator sits beside the generated assets in the build tree.
const fs::path kModels = fs::path(LANESPLIT_GENERATED_ASSET_DIR).parent_path() / "tools" / "models" / "models";

struct ModelsRun {
    int exitCode = -1;
    std::string err;
};

ModelsRun RunModels(const fs::path& config, const fs::path& out) {
    ModelsRun run;
    const std::string command = kModels.string() + " --out '" + out.string() + "' --config '" + config.string() + "' 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.err.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ModelsInput : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("lanesplit_models_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "config");
        fs::copy(fs::path(LANESPLIT_ASSET_DIR) / "config", dir / "config", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }

    void Damage(const std::string& table, const std::string& pointer, const std::string& value) {
        const fs::path file = dir / "config" / "ExcelData" / table;
        nlohmann::ordered_json j;
        {
            std::ifstream in(file);
            j = nlohmann::ordered_json::parse(in);
        }
        j[nlohmann::ordered_json::json_pointer(pointer)] = nlohmann::ordered_json::parse(value);
        std::ofstream(file) << j.dump(2);
    }

    fs::path dir;
};

TEST_F(ModelsInput, ABadBikeOrHandRowStopsTheGeneratorBeforeItWrites) {
    struct Case {
        const char* table;
        const char* pointer;
        const char* value;
        const char* key;
    };
    const Case cases[] = {
        {"MotorPropertiesExcelData.json", "/0/template_1", R"("../../escaped")", "template_1"},
        {"MotorPropertiesExcelData.json", "/2/template_1", R"("")", "template_1"},
        {"MotorPropertiesExcelData.json", "/1/defaultColor", R"("red")", "defaultColor"},
        {"MotorPropertiesExcelData.json", "/3/powerUpgradeMax", "-1", "powerUpgradeMax"},
        {"MotorPropertiesExcelData.json", "/3/powerBase", R"("fast")", "powerBase"},
        {"MotorProperties_eExcelData.json", "/4/template_1", "7", "template_1"},
        {"MotoHandsExcelData.json", "/0/tex_name", R"("../../escaped")", "tex_name"},
        {"MotoHandsExcelData.json", "/1/tex_name", R"("/tmp/hand")", "tex_name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + c.pointer);
        SetUp();
        Damage(c.table, c.pointer, c.value);
        const fs::path out = dir / "out" / "assets";
        const ModelsRun run = RunModels(dir / "config", out);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.table), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.key), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(fs::exists(out / "prefabs")) << "nothing is written from a bad table";
        for (const auto& e : fs::recursive_directory_iterator(dir))
            EXPECT_EQ(e.path().stem().string().find("escaped"), std::string::npos) << e.path();
    }
}

}  // namespace
