// The channel records as JSON: the Java side's key spellings, null against empty, and defensive
// reading.

#include "platform/CloudArchiveRecords.h"
#include "platform/DeviceRecords.h"
#include "platform/Extension.h"
#include "platform/GooglePlayGameRecords.h"
#include "platform/HttpResults.h"
#include "platform/ProductRecords.h"
#include "platform/RankRecords.h"
#include "platform/SubscribeState.h"
#include "platform/VoJson.h"
#include "platform/VoJsonObject.h"

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"

#include <gtest/gtest.h>

using namespace Vorlix;

namespace {

// Reading then writing gives back the same text, key for key.
template <class T>
void ExpectRoundTrip(const std::string& json) {
    std::string error;
    std::optional<T> value = VoJson::FromJson<T>(json, &error);
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its next
    // record.
    ASSERT_TRUE(value) << error;
    // The texts are compared, not the parsed values, so key order, null against a missing key and
    // the form of numbers all count.
    EXPECT_EQ(VoJson::ToJson(*value), json);
}

TEST(RecordsJson, RoundTripsKeepTheJavaSpellings) {
    // The expiry does not fit in 32 bits, so this also checks that the field is carried at 64
    // bits. The key "expireVaild" has to keep exactly this spelling to match the sent text.
    ExpectRoundTrip<SubscribeState>(R"({"productId":"vip","expireTime":1700000000000,"expireVaild":true})");
    // "GAID" and "gaid" are two separate keys, and both have to survive. The null in "gameSHA1"
    // must come back as null, not as an empty text.
    ExpectRoundTrip<DeviceInfo>(
        R"({"GAID":"g-1","gaid":"g-1","availRuntimeMemory":1.5,"systemRuntimeMemory":"4096","gameVersion":"1.0.0","gameCode":12,)"
        R"("gamePackage":"com.vorlix.skarvel","gameSHA1":null,"country":"US"})");
    ExpectRoundTrip<CrossInfo>(
        R"({"type":"icon","name":"Other","package":"com.vorlix.other","pic":"p.png","desc":null,"weight":3,"isInstall":false})");
    ExpectRoundTrip<LoginGooglePlayGameResult>(R"({"code":2001,"playerId":"p","playerName":"n","playerIcon":null,"failMsg":null})");
    ExpectRoundTrip<TopScoresLoadResult>(
        R"({"code":8005,"leaderboardId":"best","span":2,"leaderboardCollection":3,"infos":[{"rank":"1","rawScore":"900",)"
        R"("timestampMillis":"1","displayRank":"1st","displayScore":"900","scoreHolderDisplayName":"a","scoreHolderIconImageUrl":null}],"failMsg":null})");
    // The deepest record here: lists of records inside lists, with optional parts next to them. A
    // null such as "rentalDetails" stays null, while an empty "offerTags" stays an empty list.
    ExpectRoundTrip<ProductInfo>(
        R"({"id":"first_purchase_base","name":"Pack","desc":"d","type":1,"subsOfferDetails":[{"offerId":null,"offerTags":["a"],)"
        R"("offerToken":"t","basePlanId":"m","pricingPhaseList":[{"price":"$1","priceCurrencyCode":"USD","priceMicros":"1000000",)"
        R"("billingPeriod":"P1M","billingCycleCount":0,"recurrenceMode":1}],"installmentPlanDetails":null}],)"
        R"("oneTimeOfferDetails":[{"price":"$1","priceCurrencyCode":"USD","offerToken":"o","priceMicros":"1","fullPriceMicros":"2",)"
        R"("offerId":"x","offerTags":[],"purchaseOptionId":"b","rentalDetails":null,"discountDisplayInfo":{"percentageDiscount":50,)"
        R"("discountAmount":{"price":"$1","priceCurrencyCode":"USD","priceMicros":"1"}},"limitedQuantityInfo":{"maximumQuantity":5,)"
        R"("remainingQuantity":4},"preorderDetails":null,"validTimeWindow":{"startTimeMillis":"1","endTimeMillis":"2"}}],)"
        R"("price":"$1","originalPrice":"$2","offerTags":[],"priceCurrencyCode":"USD"})");
    ExpectRoundTrip<SubsidyInfoResult>(
        R"({"hasSubsidy":true,"subsidyItems":[{"buyQuantity":1,"money":2,"subsidyMoney":3,"subsidyAfterMoney":4}]})");
    ExpectRoundTrip<FeedDirectPlayInfo>(R"({"gameScene":2,"extra":null,"contentId":"c","channel":"feed"})");
    ExpectRoundTrip<CloudArchiveGetKeysResult>(R"({"KeyVersion":[{"key":"slot","version":3}]})");
    ExpectRoundTrip<HttpGetSuccessResult>(R"({"Data":"ok","Header":{"Date":"x"},"StatusCode":200})");
}

TEST(RecordsJson, NewRecordsWriteNullTextsAndZeros) {
    // A text field starts as null and not as "", so a record nobody filled in can be told apart
    // from one holding empty texts.
    EXPECT_EQ(VoJson::ToJson(RankResponseInfo{}), R"({"userId":null,"score":null,"rankId":null,"extra":null})");
    EXPECT_EQ(VoJson::ToJson(ImRankData{}), R"({"dataType":0,"value":null,"priority":0,"zoneId":null,"extra":null})");
}

TEST(RecordsJson, ReadingIsDefensive) {
    // Unknown keys are skipped, missing keys keep the start value.
    auto state = VoJson::FromJson<SubscribeState>(R"({"productId":"vip","extra":[1,2]})");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->productId, "vip");
    // The key is missing from the input, so the field still has its start value.
    EXPECT_EQ(state->expireTime, 0);

    // A product without offers: empty lists, not a failure.
    auto product = VoJson::FromJson<ProductInfo>(R"({"id":"p","subsOfferDetails":null})");
    ASSERT_TRUE(product);
    // One list arrives as null and the other is missing altogether; both end up empty, so callers
    // can loop over them without a null check.
    EXPECT_TRUE(product->subsOfferDetails.empty());
    EXPECT_TRUE(product->oneTimeOfferDetails.empty());

    // Friends is 3; the values are carried as the Java side sends them.
    auto scores = VoJson::FromJson<TopScoresLoadResult>(R"({"leaderboardCollection":3})");
    ASSERT_TRUE(scores);
    EXPECT_EQ(scores->leaderboardCollection, LeaderboardCollection::Friends);

    // Only text that is no JSON, or is nested past the bound, or a top level of the wrong kind
    // fails the read as a whole.
    struct Bad {
        std::string json;
        std::string error;
    };
    // The first text lacks its closing brace. The last one nests 600 lists under "extra", a key
    // this record does not have, so the depth bound holds for skipped values as well.
    const Bad bad[] = {
        {R"({"productId":"x")", "not valid JSON"},
        {R"([1])", "value: expected an object"},
        {R"({"extra":)" + std::string(600, '[') + std::string(600, ']') + "}", "nested deeper than 512 levels"},
    };
    for (const Bad& b : bad) {
        std::string error;
        EXPECT_FALSE(VoJson::FromJson<SubscribeState>(b.json, &error)) << b.json;
        // The whole message is compared, so changing its wording in the reader means changing it
        // here too.
        EXPECT_EQ(error, b.error) << b.json;
    }
}

// The Java side sends numbers for texts, whole-number floats for integers and nulls in lists: a
// record keeps every field it can, and what it cannot keep is one warning naming record and key.
TEST(RecordsJson, LenientReadingKeepsTheRestOfTheRecord) {
    struct Case {
        const char* json;
        const char* expected;  // fields of the record as written back (a subset)
        const char* warning;   // "" when nothing is left out
    };
    // Numbers are accepted for texts, but true is not. For integers 1.0 becomes 1, 1.5 is refused
    // because it has a fraction, and 1e10 because it is above 2147483647, the largest 32-bit int.
    // A refused field keeps its default, while a refused list item is dropped. A null list item is
    // dropped without a warning.
    const Case cases[] = {
        {R"({"id":"p","price":1.99})", R"({"id":"p","price":"1.99"})", ""},
        {R"({"id":"p","price":199})", R"({"price":"199"})", ""},
        {R"({"id":"p","type":1.0})", R"({"id":"p","type":1})", ""},
        {R"({"offerTags":["a",null,"b"]})", R"({"offerTags":["a","b"]})", ""},
        {R"({"id":"p","type":1.5})", R"({"id":"p","type":0})", "ProductInfo: type: expected a whole number; left at its default"},
        {R"({"id":"p","type":1e10})", R"({"id":"p","type":0})", "ProductInfo: type: expected a whole number in range"},
        {R"({"id":true,"name":"n"})", R"({"id":null,"name":"n"})", "ProductInfo: id: expected text; left at its default"},
        {R"({"offerTags":["a",{"x":1},"b"],"price":"$1"})", R"({"offerTags":["a","b"],"price":"$1"})",
         "ProductInfo: offerTags[1]: expected text; the item is skipped"},
        {R"({"id":"p","subsOfferDetails":5})", R"({"id":"p","subsOfferDetails":[]})", "ProductInfo: subsOfferDetails: expected a list"},
        {R"({"subsOfferDetails":[{"offerId":"o","pricingPhaseList":[{"price":"$1","billingCycleCount":"two"}]}]})",
         R"({"subsOfferDetails":[{"offerId":"o","offerTags":[],"offerToken":null,"basePlanId":null,"pricingPhaseList":[{"price":"$1",)"
         R"("priceCurrencyCode":null,"priceMicros":null,"billingPeriod":null,"billingCycleCount":0,"recurrenceMode":0}],)"
         R"("installmentPlanDetails":null}]})",
         "ProductInfo: subsOfferDetails[0].pricingPhaseList[0].billingCycleCount: expected a whole number; left at its default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case has its own sink, so the counts below start from zero.
        eng::MemoryLogSink logs;
        std::optional<ProductInfo> product = VoJson::FromJson<ProductInfo>(c.json);
        ASSERT_TRUE(product);
        const Json written = Json::parse(VoJson::ToJson(*product));
        const Json expected = Json::parse(c.expected);
        // Only the keys named in the expected text are compared, so a case need not spell out the
        // whole product.
        for (const auto& [key, value] : expected.items()) EXPECT_EQ(written[key], value) << key;
        if (*c.warning) {
            // The first count finds the expected warning, and the second shows that the same fault
            // raised no other record.
            EXPECT_EQ(logs.Count(c.warning), 1u);
            EXPECT_EQ(logs.Records().size(), 1u);
        } else {
            EXPECT_TRUE(logs.Records().empty());
        }
    }

    // Expiries in milliseconds arrive as floats; a list of products loses only its bad item.
    EXPECT_EQ(VoJson::FromJson<SubscribeState>(R"({"expireTime":1.7e12})")->expireTime, 1'700'000'000'000);
    // Four items go in and two come out: null and 7 are not objects and are dropped. The item "b"
    // stays although its "type" is refused, since a bad field costs only that field. It therefore
    // moves up to index 1.
    auto list = VoJson::FromJson<ProductInfoArray>(R"({"Products":[{"id":"a","price":1.99},null,7,{"id":"b","type":"x"}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Products.size(), 2u);
    EXPECT_EQ(list->Products[0].price, "1.99");
    EXPECT_EQ(list->Products[1].id, "b");

    // Lists and maps are named by their items.
    eng::MemoryLogSink logs;
    auto products = VoJson::FromJson<std::vector<ProductInfo>>(R"([{"id":"a"},{"type":"x"}])");
    ASSERT_TRUE(products);
    // Both products remain; the second has lost only its "type".
    EXPECT_EQ(products->size(), 2u);
    // With no enclosing record to name, the warning starts with the item type and "list", then
    // gives the index of the item.
    EXPECT_TRUE(logs.Contains("ProductInfo list: [1].type: expected a whole number; left at its default"));
    // The number 1 does not pass for true, so the flag keeps its default. The map key "vip" takes
    // the place of the index in the path.
    auto states = VoJson::FromJson<nlohmann::ordered_map<std::string, SubscribeState>>(R"({"vip":{"expireVaild":1}})");
    ASSERT_TRUE(states);
    EXPECT_TRUE(logs.Contains("SubscribeState map: vip.expireVaild: expected true or false; left at its default"));
}

TEST(RecordsJson, TextThatIsNotUtf8IsWrittenWithoutFailing) {
    SubscribeState state;
    // The byte 0xFF cannot occur in valid UTF-8. It is written as the replacement character
    // U+FFFD, whose three bytes are EF BF BD, so one bad byte does not stop the whole record from
    // being written.
    state.productId = std::string("bad\xff");
    EXPECT_EQ(VoJson::ToJson(state), "{\"productId\":\"bad\xEF\xBF\xBD\",\"expireTime\":0,\"expireVaild\":false}");
}

TEST(RecordsJson, JsonObjectNumbersAndConversions) {
    auto object = VoJsonObject::FromJson(R"({"n":42,"f":2.5,"s":"42","b":true,"o":{"x":1}})");
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->Find("n")->is_number_integer());
    EXPECT_TRUE(object->Find("f")->is_number_float());
    EXPECT_TRUE(object->Find("o")->is_object());
    // Key order and number kinds are kept, so 42 is not written as 42.0 and the text "42" keeps
    // its quotes.
    EXPECT_EQ(object->ToJson(), R"({"n":42,"f":2.5,"s":"42","b":true,"o":{"x":1}})");
    // The top level has to be an object; a list gives an empty result.
    EXPECT_FALSE(VoJsonObject::FromJson("[1,2]"));

    // The text "42" and the number 42 both convert to the same integer.
    EXPECT_EQ(Extension::ToVoLong(*object->Find("s")), 42);
    EXPECT_EQ(Extension::ToVoLong(*object->Find("n")), 42);
    EXPECT_EQ(Extension::ToVoInt(Json("7")), 7);
    // 1 << 40 is 1099511627776, too large for an int. The conversion gives no value; simply
    // cutting it to 32 bits would have produced a believable 0.
    EXPECT_FALSE(Extension::ToVoInt(Json(int64_t(1) << 40)));
    EXPECT_EQ(Extension::ToVoDouble(*object->Find("f")), 2.5);
    // The whole text has to be a number, so "4x" is not read as 4.
    EXPECT_FALSE(Extension::ToVoLong(Json("4x")));
    EXPECT_EQ(Extension::ToVoBool(*object->Find("b")), true);
    EXPECT_FALSE(Extension::ToVoBool(*object->Find("n"))) << "no parsing fallback for flags";
    EXPECT_EQ(Extension::ToVoJson(*object->Find("o")), R"({"x":1})");
}

TEST(RecordsJson, MapsWriteMissingValuesAsNull) {
    Json map = Json::object();
    map["a"] = nullptr;
    map["b"] = 1.0;
    // A float with a whole value keeps its ".0", so the reader can still tell it from an integer.
    EXPECT_EQ(VoJson::Dump(map), R"({"a":null,"b":1.0})");
}

TEST(RecordsJson, ExpiryIsReadInTheLocalZone) {
    // The zone is 3600 seconds ahead of UTC, so the start value 0, midnight UTC on 1 January 1970,
    // reads as 01:00:00 local time.
    eng::WallClock::SetZone(3600);
    SubscribeState state;
    EXPECT_EQ(state.GetExpireDateTime(), (eng::CivilDate{1970, 1, 1, 1, 0, 0}));
    // 86,400,000 ms is exactly one day. The extra 999 ms are less than a second and are dropped,
    // which gives 2 January at 01:00:00 and not 01:00:01.
    state.expireTime = 86'400'000 + 999;
    EXPECT_EQ(state.GetExpireDateTime(), (eng::CivilDate{1970, 1, 2, 1, 0, 0}));
    // The zone is shared by the whole process, so it is handed back to the system before other
    // tests read local times.
    eng::WallClock::ResetToSystem();
}

TEST(RecordsJson, ResponseHeadersIgnoreCase) {
    eng::HttpHeaders raw;
    // The header is added in lower case and looked up below as "Date"; its value contains a comma
    // of its own and must come through unsplit.
    raw.Add("date", "Sun, 06 Nov 1994 08:49:37 GMT");
    raw.Add("Set-Cookie", "a=1");
    raw.Add("set-cookie", "b=2");
    ResponseHeaders headers = ToResponseHeaders(raw);
    EXPECT_EQ(headers.at("Date"), "Sun, 06 Nov 1994 08:49:37 GMT");
    // Two headers whose names differ only in case become one entry, with the values joined by ", "
    // in the order they were added.
    EXPECT_EQ(headers.at("SET-COOKIE"), "a=1, b=2");
}

}  // namespace

// A float field is never handed a double past its range (it would become inf).
TEST(RecordsJson, FloatsPastTheirRangeAreRefused) {
    // The largest float is about 3.4028e38, so 3.4e38 still fits, while 1e39 is too large with
    // either sign.
    const struct {
        const char* json;
        bool ok;
    } cases[] = {{"1e39", false}, {"-1e39", false}, {"3.4e38", true}, {"0.25", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The 7 is a marker: a refused read must leave the caller's value as it was.
        float out = 7;
        std::string error;
        EXPECT_EQ(JsonCodec<float>::Read(nlohmann::ordered_json::parse(c.json), out, error, "f"), c.ok);
        if (!c.ok) {
            EXPECT_EQ(out, 7.0f);
        }
    }
}
