// Server time and address look-ups against scripted endpoint answers.

#include "PlatformFixture.h"

#include "platform/HttpDate.h"

#include <deque>

using namespace Vorlix;
using platformtest::Probe;

namespace {

// One scripted answer per request, in order: a body and headers, or a failure text.
struct Answer {
    std::optional<std::string> failure;
    std::string body;
    ResponseHeaders headers;
    int64_t status = 200;
};

class HttpApiTest : public platformtest::PlatformFixture {
protected:
    // Replaces what is left of the old script, but asked, timeOuts and headersOnlyAsked keep
    // growing, so a test that scripts twice clears asked before counting. The handler captures the
    // fixture and must not be called once the test object is gone.
    void Script(std::vector<Answer> answers) {
        script.assign(answers.begin(), answers.end());
        HttpApi::SetHttpGet([this](const std::string& url, Action1<const HttpGetSuccessResult&> success, StringAction fail,
                                   const HeaderPairs&, int timeOut, bool headersOnly) {
            asked.push_back(url);
            timeOuts.push_back(timeOut);
            headersOnlyAsked.push_back(headersOnly);
            if (script.empty()) {
                if (fail) fail("unscripted");
                return;
            }
            // Copied and removed before a callback runs: the callback can send the next request at
            // once and re-enter this handler, which must then find the next answer at the front.
            Answer a = script.front();
            script.pop_front();
            if (a.failure) {
                if (fail) fail(*a.failure);
            } else if (success) {
                success(HttpGetSuccessResult{a.body, a.headers, a.status});
            }
        });
    }

    // Needs no waiting because the scripted handler answers inside the call; a later answer would
    // miss the log and write to a dead probe. A missing address prints as "null", an empty one as
    // nothing.
    std::string Lookup() {
        Probe probe;
        HttpApi::GetServerInfo(
            [&probe](const ServerInfo& i) {
                probe.calls.push_back(fmt::format("ip={} s={} ms={}", i.clientIp.value_or("null"), i.serverTimeSeconds, i.serverTimeMillis));
            },
            probe.S("fail"));
        return probe.Log();
    }

    std::deque<Answer> script;
    std::vector<std::string> asked;
    std::vector<int> timeOuts;
    std::vector<bool> headersOnlyAsked;
};

TEST_F(HttpApiTest, OverseasTimeComesFromTheFirstDateHeader) {
    UseChannel(AppChannel::GooglePlay);
    // The first answer has no Date header, so the look-up moves on; the second spells the key in
    // lower case and still matches. The address comes out empty, not null.
    Script({{std::nullopt, "<html>", {}}, {std::nullopt, "", {{"date", "Sun, 06 Nov 1994 08:49:37 GMT"}}}});
    EXPECT_EQ(Lookup(), "ip= s=784111777 ms=784111777000");
    EXPECT_EQ(asked, (std::vector<std::string>{HttpApi::OverseasEndpoints()[0], HttpApi::OverseasEndpoints()[1]}));
    EXPECT_EQ(timeOuts, (std::vector<int>{60, 60}));
    EXPECT_EQ(headersOnlyAsked, (std::vector<bool>{true, true})) << "the public sites' pages are never downloaded";
}

TEST_F(HttpApiTest, OverseasEndpointFailuresEndWithTheLastError) {
    UseChannel(AppChannel::GooglePlay);
    // Four ways to fail: a transport error, an unreadable date, an HTTP error and a missing
    // header. A fifth endpoint would have ended in "unscripted", so the list stops at four.
    Script({{"Timeout was reached"},
            {std::nullopt, "", {{"Date", "not a date"}}},
            {"HTTP/1.1 503 Service Unavailable"},
            {std::nullopt, "", {}}});
    EXPECT_EQ(Lookup(), "fail(header no  key:Date)");
    EXPECT_EQ(asked.size(), 4u);
}

TEST_F(HttpApiTest, DomesticEndpointsAreTriedInTurn) {
    UseChannel(AppChannel::Unknown);
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        std::string result;
        size_t asked;
    };
    // In the second row the missing serverTimeMillis yields 0 and is not derived from the seconds.
    // In the third, 1700000000.75 gives 1700000000 whole seconds but 1700000000750 milliseconds.
    const Case cases[] = {
        {"first endpoint answers", {{std::nullopt, R"({"succeed":true,"code":0,"data":{"clientIp":"1.2.3.4","serverTimeMillis":5000,"serverTimeSeconds":5}})"}},
         "ip=1.2.3.4 s=5 ms=5000", 1},
        {"null data moves on to the second", {{std::nullopt, R"({"data":null})"}, {std::nullopt, R"({"code":0,"data":{"clientIp":"","serverTimeSeconds":9}})"}},
         "ip= s=9 ms=0", 2},
        {"the plain endpoint keeps the fraction in the milliseconds",
         {{"down"}, {"down"}, {std::nullopt, "5.6.7.8|1700000000.75"}}, "ip=5.6.7.8 s=1700000000 ms=1700000000750", 3},
        {"unreadable answers count as failures", {{std::nullopt, "{not json"}, {std::nullopt, "[]"}, {std::nullopt, "1.2.3.4|soon"}},
         "fail(" + HttpApi::DomesticEndpoints()[2] + " 返回数据无法解析)", 3},
        {"an empty body is a failure", {{std::nullopt, ""}, {"down"}, {std::nullopt, ""}}, "fail(" + HttpApi::DomesticEndpoints()[2] + " 域名出错了)", 3},
        {"all fail: only the last error", {{"a"}, {"b"}, {"c"}}, "fail(c)", 3},
    };
    for (const Case& c : cases) {
        // The request count is per case. headersOnlyAsked is left to grow, so the check after the
        // loop covers the requests of all cases.
        asked.clear();
        Script(c.answers);
        EXPECT_EQ(Lookup(), c.result) << c.what;
        EXPECT_EQ(asked.size(), c.asked) << c.what;
    }
    EXPECT_EQ(std::count(headersOnlyAsked.begin(), headersOnlyAsked.end(), true), 0) << "the bodies are the answers";
}

TEST_F(HttpApiTest, AddressIsCachedAfterOneDomesticAnswer) {
    UseChannel(AppChannel::Unknown);
    Script({{"down"}, {"down"}, {std::nullopt, "9.9.9.9|100"}});
    Probe first;
    HttpApi::GetServerInfo([](const ServerInfo&) {}, first.S("fail"));
    // With an empty script a request would fail and appear in asked, so the success below can come
    // only from the address kept by the first look-up.
    Script({});
    asked.clear();
    Probe probe;
    HttpApi::GetIp(probe.S("success"), probe.S("fail"));
    EXPECT_EQ(probe.Log(), "success(9.9.9.9)");
    EXPECT_TRUE(asked.empty());
}

TEST_F(HttpApiTest, OverseasAddressIsAlwaysEmptyAndTheFacadeTurnsItIntoLoopback) {
    UseChannel(AppChannel::GooglePlay);
    Script({});
    Probe direct;
    HttpApi::GetIp(direct.S("success"), direct.S("fail"));
    EXPECT_EQ(direct.Log(), "success()");
    EXPECT_TRUE(asked.empty());

    UseChannel(AppChannel::Android);  // the default channel
    // An empty address before the bar still counts as an answer, not as a failure.
    Script({{"down"}, {"down"}, {std::nullopt, "|100"}});
    Probe viaChannel;
    VorlixSdk::Instance().GetIp(viaChannel.S("success"), viaChannel.S("fail"));
    EXPECT_EQ(viaChannel.Log(), "success(127.0.0.1)");
}

TEST_F(HttpApiTest, NtpPassesTheSeconds) {
    UseChannel(AppChannel::Unknown);
    Script({{"down"}, {"down"}, {std::nullopt, "1.1.1.1|42.9"}});
    Probe probe;
    HttpApi::GetNTP([&probe](int64_t s) { probe.calls.push_back(std::to_string(s)); }, probe.S("fail"));
    EXPECT_EQ(probe.Log(), "42");
}

TEST_F(HttpApiTest, AnswerBodiesStayOutOfTheLog) {
    VorlixSdk::LOG_MODE = true;
    UseChannel(AppChannel::Unknown);
    Script({{"down"}, {"down"}, {std::nullopt, "203.0.113.7|100"}});
    Lookup();
    // The address has 11 characters, the bar 1 and the seconds 3, which makes the 15 bytes.
    EXPECT_TRUE(logs().Contains("TryGetServerInfo code=200, data=<15 bytes>"));
    EXPECT_FALSE(logs().Contains("203.0.113.7"));
}

TEST(HttpDateTest, ReadsTheThreeFormsWithoutTheLocale) {
    struct Case {
        const char* text;
        std::optional<int64_t> seconds;
    };
    // The first three rows are one instant in three notations. 29 February passes in 2028 but is
    // refused in 2023 instead of rolling over to 1 March. The epoch must give 0, which is distinct
    // from the nullopt of a failure.
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
        {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
        {"Sun Nov  6 08:49:37 1994", 784111777},
        {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
        {"Tue, 29 Feb 2028 23:59:59 GMT", 1835481599},
        {"Wed, 29 Feb 2023 00:00:00 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 25:49:37 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37 PST", std::nullopt},
        {"Son, 06 Nov 1994 08:49:37 GMT", std::nullopt},
        {"", std::nullopt},
        {"1700000000", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpDate::ParseUnixSeconds(c.text), c.seconds) << c.text;
}

}  // namespace
