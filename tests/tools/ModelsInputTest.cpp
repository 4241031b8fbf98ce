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
#include <vector>

namespace {

namespace fs = std::filesystem;

// The generator sits beside the generated assets in the build tree.
const fs::path kModels = fs::path(LANESPLIT_GENERATED_ASSET_DIR).parent_path() / "tools" / "models" / "models";

// What one run left behind. exitCode stays -1 when the pipe could not be opened or the command did
// not exit normally, so neither can pass for the exit code 1 the tests expect.
struct ModelsRun {
    int exitCode = -1;
    std::string err;
};

ModelsRun RunModels(const fs::path& config, const fs::path& out) {
    ModelsRun run;
    // The order of the redirections matters: 2>&1 first points the error output at the pipe, then
    // >/dev/null drops the normal output alone. Swapped, both would be dropped and err would stay
    // empty.
    const std::string command = kModels.string() + " --out '" + out.string() + "' --config '" + config.string() + "' 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.err.append(buffer, n);
    // pclose waits for the command and returns a wait status, not the exit code, hence the macros.
    // The pipe has been read to its end by then, so the generator cannot hang on a full pipe.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ModelsInput : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("lanesplit_models_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The tests call SetUp again for each case, so this wipes the last case's damage and
        // output before the shipped config is copied anew. The path stays the same within a test,
        // which is why one TearDown is enough.
        fs::remove_all(dir);
        fs::create_directories(dir / "config");
        fs::copy(fs::path(LANESPLIT_ASSET_DIR) / "config", dir / "config", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }

    void Damage(const std::string& table, const std::string& pointer, const std::string& value) {
        DamageFile("ExcelData/" + table, pointer, value);
    }
    // The value at a JSON pointer of a config file (a path under config/) replaced; an empty
    // pointer makes the value the whole file's text.
    void DamageFile(const std::string& file, const std::string& pointer, const std::string& value) {
        // The path lies in the temporary copy, so the shipped config is never changed.
        const fs::path path = dir / "config" / file;
        std::string text = value;
        if (!pointer.empty()) {
            // The ordered type keeps the keys in file order where the plain one would sort them,
            // so the rewritten table stays close to the shipped one.
            nlohmann::ordered_json j;
            {
                // The inner block closes the reader before the same file is opened for writing.
                std::ifstream in(path);
                j = nlohmann::ordered_json::parse(in);
            }
            // value is JSON text, so a string carries its own quotes: "\"Car_Nope\"" sets a
            // string, while "12" sets a number. Indexing by pointer adds a missing key instead of
            // failing, so a pointer must spell the keys exactly as the file does, or the real
            // value stays undamaged.
            j[nlohmann::ordered_json::json_pointer(pointer)] = nlohmann::ordered_json::parse(value);
            text = j.dump(2);
        }
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // generator starts.
        std::ofstream(path) << text;
    }
    // A damaged file stops the generator with exit code 1 and one line holding every named word,
    // before a file of the family (marker) is written.
    void ExpectStopped(const std::vector<std::string>& named, const char* marker) {
        const fs::path out = dir / "out";
        const ModelsRun run = RunModels(dir / "config", out);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        // Counts line ends, so an empty message fails just as a second line does.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        for (const std::string& word : named) EXPECT_NE(run.err.find(word), std::string::npos) << word << " in: " << run.err;
        // Looks for this one file only; the marker has to be one that a good run of the same
        // family would write.
        EXPECT_FALSE(fs::exists(out / "prefabs" / marker)) << marker << " is not written";
    }

    fs::path dir;
};

TEST_F(ModelsInput, ABadBikeOrHandRowStopsTheGeneratorBeforeItWrites) {
    struct Case {
        const char* table;
        const char* pointer;
        const char* value;
        // The word the error line must hold besides the table's name.
        const char* key;
    };
    // The number in a pointer is the row's index from zero. The raw strings hold JSON text with
    // its quotes, so R"("")" sets an empty string, while "-1" and "7" set numbers.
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
        // Two levels below dir, so that "../../escaped" still lands where the scan below can see
        // it: from out it leads to dir/escaped, from out/prefabs to dir/out/escaped. With dir/out
        // as the target, the first would end up outside dir.
        const fs::path out = dir / "out" / "assets";
        const ModelsRun run = RunModels(dir / "config", out);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.table), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.key), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(fs::exists(out / "prefabs")) << "nothing is written from a bad table";
        // Walks the whole case folder, not just the output. Searching within the stem also finds
        // the name with a suffix or any extension.
        for (const auto& e : fs::recursive_directory_iterator(dir))
            EXPECT_EQ(e.path().stem().string().find("escaped"), std::string::npos) << e.path();
    }
}

TEST_F(ModelsInput, ABadCarRowStopsTheBuildBeforeAnyCarWithOneLineNamingIt) {
    struct Case {
        const char* pointer;  // into the table; empty: the whole file is the text
        const char* value;
        std::vector<std::string> named;
    };
    // The expected "row 3" counts from zero, as the pointer "/3" does. "/7" swaps the whole row
    // for a string, so there is no namer to read in it. The last text breaks off inside a row and
    // cannot be parsed, so only the file's name is expected.
    const Case cases[] = {
        {"/3/namer", "\"Car_Nope\"", {"TrafficCarExcelData.json", "row 3", "Car_Nope"}},
        {"/5/namer", "12", {"TrafficCarExcelData.json", "row 5", "namer"}},
        {"/7", "\"Car_Sedan\"", {"TrafficCarExcelData.json", "row 7", "namer"}},
        {"", "{\"rows\": []}", {"TrafficCarExcelData.json", "list of rows"}},
        {"", "[{\"id\": 0,", {"TrafficCarExcelData.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
        SetUp();
        DamageFile("ExcelData/TrafficCarExcelData.json", c.pointer, c.value);
        ExpectStopped(c.named, "Car_Hatchback.json");
    }
}

TEST_F(ModelsInput, ABadRoadOrSkyNameStopsTheBuildWithOneLineNamingFileAndKey) {
    struct Case {
        const char* file;
        const char* pointer;  // JSON pointer into the file; empty: the whole file is the value
        const char* value;
        std::vector<std::string> named;
    };
    // The damage hits different depths: one entry of a list ("/3/innerRoadsStr/2"), a list
    // replaced by a string ("/7/innerRoadsStr") or by an object ("/NoonWathers"), a single value,
    // and a text that does not parse.
    const Case cases[] = {
        {"ExcelData/TerrainLotExcelData.json", "/0/startRoadPart", "\"Moon_Road1\"", {"TerrainLotExcelData.json", "startRoadPart", "Moon_Road1"}},
        {"ExcelData/TerrainLotExcelData.json", "/3/innerRoadsStr/2", "\"Highway_Road9\"", {"innerRoadsStr", "Highway_Road9"}},
        {"ExcelData/TerrainLotExcelData.json", "/48/tunnelObj", "\"Tunnel\"", {"tunnelObj", "Tunnel"}},
        {"ExcelData/TerrainLotExcelData.json", "/5/endRoadPartStr", "12", {"row 5", "endRoadPartStr"}},
        {"ExcelData/TerrainLotExcelData.json", "/7/innerRoadsStr", "\"Desert_Road1\"", {"row 7", "innerRoadsStr"}},
        {"SORes/Weathers_SO.json", "/NightWathers/0/skyboxName", "\"../Sky\"", {"Weathers_SO.json", "skyboxName"}},
        {"SORes/Weathers_SO.json", "/NoonWathers", "{}", {"Weathers_SO.json", "NoonWathers"}},
        {"SORes/Weathers_SO.json", "/EveningWathers/1/skyboxName", "7", {"Weathers_SO.json", "skyboxName"}},
        {"ExcelData/TerrainLotExcelData.json", "", "[{\"id\": 0,", {"TerrainLotExcelData.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.pointer + " = " + c.value);
        SetUp();
        DamageFile(c.file, c.pointer, c.value);
        ExpectStopped(c.named, "Highway_Start.json");
    }
}

}  // namespace
