// Asset packs: names, the completion message, and the digest-checked copy in a temporary tree.

#include "AndroidFixture.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/system/Files.h"

#include <fstream>

namespace androidtest {
namespace {

using namespace Vorlix;
namespace fs = std::filesystem;

TEST(PackNames, Normalisation) {
    // Names are lowered, lose their spaces and end up with exactly one prefix, however many they
    // came with. The edge cases are the empty name, which gets no prefix, and the bare prefix,
    // which stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"Pad_PAD_City Bikes", "pad_citybikes"}, {"bikes", "pad_bikes"}, {"", ""}, {"pad_", "pad_"}, {" Pad_x ", "pad_x"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(PlayAssetDeliveryPaths::NormalizePackName(in), out) << in;
    // The value ends at a comma or at the closing brace, so the name is found in either position.
    // A text without the key gives nullopt, not an empty name.
    EXPECT_EQ(PlayAssetDeliveryPaths::PackNameOf("{packName=pad_a, status=4}"), std::optional<std::string>("pad_a"));
    EXPECT_EQ(PlayAssetDeliveryPaths::PackNameOf("{status=4, packName=pad_b}"), std::optional<std::string>("pad_b"));
    EXPECT_EQ(PlayAssetDeliveryPaths::PackNameOf("{status=4}"), std::nullopt);
}

class AssetPacks : public AndroidFixture {
protected:
    // The base runs first because the pack path is built from dataFolder. Two files lie below
    // assets and one beside it; the counts of 2 in the tests rest on this layout.
    void SetUp() override {
        AndroidFixture::SetUp();
        pack = dataFolder / "delivered" / "pad_city";
        Write(pack / "assets/aa/Android/city.bundle", "city v1");
        Write(pack / "assets/aa/catalog.json", "{}");
        Write(pack / "manifest.txt", "outside the assets folder");
    }
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the next step reads it. Binary mode keeps the bytes as given.
        std::ofstream(file, std::ios::binary) << text;
    }
    fs::path Root() const { return PlayAssetDeliveryPaths::RuntimePathRoot(); }
    // The parameter is the requested name and hides the folder member of the same name. The
    // callback writes into a local vector, so the request has to reach its final code within the
    // one Deliver below.
    std::vector<std::string> Codes(const std::string& pack, std::vector<std::string>* data = nullptr) {
        std::vector<std::string> codes;
        Sdk().RequestAssetDelivery(pack, [&codes, data](const std::string& code, const std::string& d) {
            codes.push_back(code);
            if (data) data->push_back(d);
        });
        Deliver();
        return codes;
    }
    fs::path pack;
};

TEST_F(AssetPacks, RuntimePathOnTheGooglePlayChannel) {
    EXPECT_EQ(PlayAssetDeliveryPaths::RuntimePath(), (dataFolder / "pad_assets").string() + "/aa");
    PlayAssetDeliveryPaths::Reset();
    UseChannel(AppChannel::Android);
    EXPECT_EQ(PlayAssetDeliveryPaths::RuntimePath(), "");
}

TEST_F(AssetPacks, ACompletedPackIsCopiedOnceBelowTheRuntimeRoot) {
    ASSERT_TRUE(host.CallStatic("addPack", "pad_city", pack.string()));
    std::vector<std::string> data;
    // "City" finds the pack added as pad_city because the name is normalised on the way. The last
    // code, 4, is the completion that triggers the copy.
    EXPECT_EQ(Codes("City", &data), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(data.back(), "{packName=pad_city, status=4}");
    EXPECT_EQ(eng::Files::ReadText(Root() / "aa/Android/city.bundle"), std::optional<std::string>("city v1"));
    EXPECT_TRUE(eng::Files::Exists(Root() / "aa/catalog.json"));
    // What lies below assets lands directly under the root, so assets/aa becomes aa, and the
    // manifest beside assets is left out.
    EXPECT_FALSE(eng::Files::Exists(Root() / "manifest.txt"));
    EXPECT_EQ(logs().Count("[PAD][复制文件]"), 2u);
    EXPECT_TRUE(logs().Contains("[PAD][packName]pad_city"));
    // The delivered content is found after the shipped assets.
    EXPECT_FALSE(engine->engine().Assets().Resolve("catalog", typeid(eng::Template)).empty());

    // A second completion of the unchanged pack copies nothing; a changed file is copied again.
    logs().Clear();
    Codes("city");
    EXPECT_EQ(logs().Count("[PAD][文件一致，跳过复制]"), 2u);
    EXPECT_EQ(logs().Count("[PAD][复制文件]"), 0u);
    // The new text is as long as the old one, so a comparison by size would miss the change; only
    // the content tells them apart.
    Write(pack / "assets/aa/Android/city.bundle", "city v2");
    logs().Clear();
    Codes("city");
    EXPECT_EQ(logs().Count("[PAD][复制文件]"), 1u);
    EXPECT_EQ(eng::Files::ReadText(Root() / "aa/Android/city.bundle"), std::optional<std::string>("city v2"));
    Calls();
}

TEST_F(AssetPacks, CompletionsByCode) {
    QarnGoogleSdk& sdk = Sdk();
    ASSERT_TRUE(host.CallStatic("addPack", "pad_city", pack.string()));
    std::vector<std::string> heard;
    auto pending = [&](const std::string& code, const std::string& d) { heard.push_back(code + " " + d); };
    auto pad = [&](const std::string& code, const std::string& data) {
        // Posts the message straight to the callback object, so the test chooses the code and the
        // order of the pairs itself.
        eng::JavaMessages::Post(QarnGoogleCallback::kObjectName, "OnPadResult", nlohmann::json{{"code", code}, {"data", data}}.dump());
        Deliver();
    };
    sdk.RequestAssetDelivery("city", pending);
    // Drops the replies the host has already queued for this request; otherwise they would be
    // heard along with the posted ones.
    eng::JavaMessages::Clear();
    pad("2", "{packName=pad_city, status=2}");  // progress copies nothing
    EXPECT_FALSE(eng::Files::Exists(Root()));
    pad("4", "{status=4, packName=pad_city}");  // either order of the pairs
    EXPECT_TRUE(eng::Files::Exists(Root() / "aa/catalog.json"));
    pad("4", "{status=4, packName=pad_city}");  // after a final code nothing is pending
    EXPECT_EQ(heard, (std::vector<std::string>{"2 {packName=pad_city, status=2}", "4 {status=4, packName=pad_city}"}));

    // No pack name, a pack the device lacks, or an unknown code.
    heard.clear();
    // A new request is needed because the final code above ended the previous one.
    sdk.RequestAssetDelivery("city", pending);
    eng::JavaMessages::Clear();
    pad("4", "{status=4}");
    // A completion that names no pack cannot be copied, so the 4 reaches the handler as 5 with its
    // text unchanged.
    EXPECT_EQ(heard, (std::vector<std::string>{"5 {status=4}"}));
    heard.clear();
    sdk.RequestAssetDelivery("nowhere", pending);
    Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"8 {packName=pad_nowhere, status=8}"}));

    // Valid JSON but an array instead of an object: the error is logged and does not escape into
    // the engine step.
    eng::JavaMessages::Post(QarnGoogleCallback::kObjectName, "OnPadResult", "[]");
    Deliver();
    EXPECT_TRUE(logs().Contains("OnPadResult error: "));
    Calls();
}

TEST_F(AssetPacks, CopyKeepsInsideTheRootAndSkipsLinks) {
    const fs::path outside = dataFolder / "secret.txt";
    Write(outside, "not the pack's");
    // The link sits inside the pack but points outside it; following it would bring a foreign file
    // into the target.
    fs::create_symlink(outside, pack / "assets/aa/link.txt");
    const fs::path to = dataFolder / "target";
    EXPECT_EQ(PlayAssetDeliveryPaths::CopyFolderIfNoExistsOrMD5NoMatch(pack, to), PlayAssetDeliveryPaths::CopyOutcome::Copied);
    EXPECT_FALSE(eng::Files::Exists(to / "aa/link.txt"));
    EXPECT_TRUE(eng::Files::Exists(to / "aa/catalog.json"));
    EXPECT_EQ(PlayAssetDeliveryPaths::CopyFolderIfNoExistsOrMD5NoMatch(dataFolder / "missing", to),
              PlayAssetDeliveryPaths::CopyOutcome::MissingSource);
    // A target that cannot be written fails the copy.
    Write(dataFolder / "blocked", "a file where a folder should be");
    EXPECT_EQ(PlayAssetDeliveryPaths::CopyFolderIfNoExistsOrMD5NoMatch(pack, dataFolder / "blocked"), PlayAssetDeliveryPaths::CopyOutcome::Failed);
    // A missing target counts as no match rather than as an error.
    EXPECT_FALSE(PlayAssetDeliveryPaths::IsFileMatch(pack / "assets/aa/catalog.json", to / "nothing"));
    EXPECT_TRUE(PlayAssetDeliveryPaths::IsFileMatch(pack / "assets/aa/catalog.json", to / "aa/catalog.json"));
}

}  // namespace
}  // namespace androidtest
