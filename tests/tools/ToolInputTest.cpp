// The build tools against damaged inputs: a value of the wrong type or a size out of bounds stops
// the tool with exit code 1 and one line naming the file and the key, before anything is drawn.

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

// Runs the UI kit and sound tools as child processes on damaged JSON input, mostly shipped files
// with one value replaced. Each test walks a table of cases: the fixture writes the damaged copy
// into a temporary directory of its own, the tool is run with that copy on its command line, and
// its exit code and stderr are checked together. After each run the output path must still be
// absent. The cases of a test share that path, so a tool that wrote too early would also fail the
// cases that follow.
const std::filesystem::path kAssets = LANESPLIT_ASSET_DIR;

struct ToolRun {
    // Stays -1 when popen fails or the child does not exit normally, so neither can pass for the
    // expected exit code 1.
    int exitCode = -1;
    std::string err;  // what the tool wrote to stderr
};

ToolRun RunTool(const std::string& command) {
    ToolRun run;
    // The order of the redirections matters: stderr is first pointed at the pipe, then stdout
    // alone goes to /dev/null. The other way round both would be discarded. The shell splits the
    // command, so the paths in it must hold no spaces.
    FILE* pipe = popen((command + " 2>&1 >/dev/null").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.err.append(buffer, n);
    // Comes after the loop has reached end of file, because pclose closes the read end before it
    // waits. Closing earlier would cut the message short and could end the tool with SIGPIPE.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ToolInput : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's files.
        dir = std::filesystem::temp_directory_path() /
              ("lanesplit_tools_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, and an old "out" directory left here would fail the checks that
        // nothing was drawn.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The shipped file with one value replaced (at a JSON pointer), or raw text.
    std::filesystem::path Variant(const std::filesystem::path& shipped, const std::string& pointer, const std::string& value) {
        std::ifstream in(shipped);
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(in);
        // Numbered from 1 within a test, so the file name expected in the message belongs to this
        // case and no earlier one.
        const std::filesystem::path file = dir / ("input_" + std::to_string(++made) + ".json");
        std::ofstream out(file);
        if (pointer.empty()) {
            // Written without parsing, because the 1e400 case has to reach the tool and this
            // parser would throw on it.
            out << value;
        } else {
            // The value is JSON text, so 5 becomes a number and a quoted word a string. A pointer
            // to a missing key adds that key instead of failing, so a misspelt pointer would leave
            // the shipped value undamaged.
            j[nlohmann::ordered_json::json_pointer(pointer)] = nlohmann::ordered_json::parse(value);
            out << j.dump(2);
        }
        return file;
    }

    // One line, naming the file and the key.
    static void ExpectOneLine(const ToolRun& run, const std::filesystem::path& file, const std::string& fragment) {
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(fragment), std::string::npos) << run.err;
        // Counts line ends, so a message without its final newline gives 0 and fails, just as a
        // second line does.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }

    std::filesystem::path dir;
    int made = 0;
};

TEST_F(ToolInput, UiKitStopsOnWrongTypesAndHugeSizes) {
    struct Case {
        const char* pointer;
        const char* value;
        const char* message;
    };
    // 1e9 is read as a floating-point number and so fails on its type, while 100000 is an integer
    // and gets as far as the range check. 18446744073709551615 is the largest unsigned 64-bit
    // value and must be printed as such, not wrapped to -1. Hex 110000 is one past the last
    // Unicode code point, 10FFFF.
    const Case cases[] = {
        {"/kit/iconSize", R"("big")", "kit.iconSize: expected a whole number"},
        {"/kit/iconSize", "1e9", "kit.iconSize: expected a whole number"},
        {"/kit/iconSize", "100000", "kit.iconSize: 100000 is out of range (16 to 1024)"},
        {"/kit/panelRadii", "[100000]", "kit.panelRadii[0]: 100000 is out of range (1 to 256)"},
        {"/kit/panelRadii", "[8, -1]", "kit.panelRadii[1]: -1 is out of range"},
        {"/kit/panelRadii", R"("8")", "kit.panelRadii: expected a list of whole numbers"},
        {"/kit/buttonRadii", "[16.5]", "kit.buttonRadii[0]: expected a whole number"},
        {"/kit/buttonRadii", "[18446744073709551615]", "kit.buttonRadii[0]: 18446744073709551615 is out of range"},
        {"/icons/coin/glyph", R"("zz")", "icons.coin.glyph: \"zz\" is not a hex code point"},
        {"/icons/coin/glyph", R"("f155f155")", "icons.coin.glyph: \"f155f155\" is not a hex code point"},
        {"/icons/coin/glyph", R"("110000")", "icons.coin.glyph: 110000 is past the last code point"},
        {"/icons/coin/glyph", "61781", "icons.coin.glyph: expected text"},
        {"/icons/gem", "5", "icons.gem: expected an object"},
        {"/images/white", "5", "images.white: expected text"},
        {"/kit", "[]", "kit: expected an object"},
        {"", R"({"kit": {"iconSize": 1e400}, "icons": {}, "images": {}})", "is not valid JSON"},
    };
    const std::filesystem::path out = dir / "out";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
        const std::filesystem::path style = Variant(kAssets / "config/UiStyle.json", c.pointer, c.value);
        ExpectOneLine(RunTool(std::string(UIKIT_EXE) + " --style " + style.string() + " --out " + out.string()), style, c.message);
        EXPECT_FALSE(std::filesystem::exists(out)) << "nothing is drawn from a bad style";
    }
}

TEST_F(ToolInput, UiKitStopsOnGarageTableRowsOfTheWrongShape) {
    struct Case {
        const char* table;  // which table is damaged
        const char* pointer;
        const char* value;
        const char* message;
    };
    // The root of these tables is an array, so the key in the message starts with the row index:
    // /1/defaultColor is reported as [1].defaultColor. A decal row that is no object at all is
    // reported at its img field.
    const Case cases[] = {
        {"motos", "/1/defaultColor", R"("red")", "[1].defaultColor: expected a colour"},
        {"motos", "/0/tier", "9", "[0].tier: expected a whole number 1 to 5"},
        {"motos", "/2/template_2", "null", "[2].template_2: expected text"},
        {"motos", "", R"({"id": 0})", "is not a JSON array"},
        {"decals", "/3/img", R"("../../etc/x")", "[3].img: expected an asset address"},
        {"decals", "/0", "5", "[0].img: expected an asset address"},
    };
    const std::filesystem::path tables = kAssets / "config/ExcelData";
    const std::filesystem::path out = dir / "out";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + c.pointer + " = " + c.value);
        const bool motos = std::string(c.table) == "motos";
        // Both paths start at the shipped tables and only the damaged one is swapped, so the other
        // table cannot be the cause of the stop.
        std::filesystem::path motoFile = tables / "MotorPropertiesExcelData.json", decalFile = tables / "MotoDecalsExcelData.json";
        (motos ? motoFile : decalFile) = Variant(motos ? motoFile : decalFile, c.pointer, c.value);
        const std::string command = std::string(UIKIT_EXE) + " --style " + (kAssets / "config/UiStyle.json").string() + " --out " +
                                    (out / "ui").string() + " --motos " + motoFile.string() + " --decals " + decalFile.string() +
                                    " --garage-out " + out.string();
        ExpectOneLine(RunTool(command), motos ? motoFile : decalFile, c.message);
        // Looks at the atlas directory alone, so this test says nothing about the kit output in
        // out/ui, whose style is the shipped one.
        EXPECT_FALSE(std::filesystem::exists(out / "atlas")) << "no garage picture is drawn from a bad table";
    }
}

TEST_F(ToolInput, SfxStopsOnSoundListRowsOfTheWrongShape) {
    struct Case {
        const char* pointer;
        const char* value;
        const char* message;
    };
    // The null case has the key present with the wrong type. The last case is valid JSON whose
    // root is an object, so it fails on shape and not on syntax.
    const Case cases[] = {
        {"/0", "5", "[0]: expected an object"},
        {"/1/loop", R"("yes")", "[1].loop: expected true or false"},
        {"/2/name", "7", "[2].name: expected text"},
        {"/0/kind", "null", "[0].kind: expected text"},
        {"", R"({"name": "click"})", "is not a JSON array"},
    };
    const std::filesystem::path out = dir / "out";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
        const std::filesystem::path list = Variant(kAssets / "config/SoundList.json", c.pointer, c.value);
        ExpectOneLine(RunTool(std::string(SFX_EXE) + " --out " + out.string() + " --list " + list.string()), list, c.message);
        EXPECT_FALSE(std::filesystem::exists(out)) << "nothing is synthesised from a bad list";
    }
}

}  // namespace
