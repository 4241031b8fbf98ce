// The engine's HTTP client and the platform layer's client over it, against a server on this
// machine.

#include "LocalHttpServer.h"

#include "support/TestEngine.h"

#include "platform/VoHttpClient.h"

#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using nettest::LocalHttpServer;

// A timeout of 0 means no limit at all, as the stall test shows, so leaving the argument out is
// not the same as passing 0.
eng::HttpRequest Get(const std::string& url, double timeout = 10) {
    eng::HttpRequest r;
    r.url = url;
    r.timeoutSeconds = timeout;
    return r;
}

TEST(HttpClientTest, OkAnswerWithHeadersLookedUpWithoutCase) {
    LocalHttpServer server;
    eng::HttpClient client;
    // The header makes a round trip: X-Test goes out with the request and the server copies its
    // value into X-Seen. One answer thus proves both that request headers are sent and that answer
    // headers can be found in any letter case.
    eng::HttpRequest req = Get(server.Url("/ok"));
    req.headers.Add("X-Test", "from-client");
    std::optional<eng::HttpResponse> got;
    client.Send(std::move(req), [&got](const eng::HttpResponse& r) { got = r; });
    EXPECT_FALSE(got) << "answers come from a pump, never from Send";
    ASSERT_TRUE(client.PumpUntilIdle(10));
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->transportOk) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "hello");
    EXPECT_EQ(got->headers.Find("x-custom"), "yes");
    EXPECT_EQ(got->headers.Find("X-SEEN"), "from-client");
    EXPECT_EQ(got->statusLine, "HTTP/1.1 200 OK");
}

TEST(HttpClientTest, ErrorStatusKeepsItsBody) {
    LocalHttpServer server;
    eng::HttpClient client;
    std::optional<eng::HttpResponse> got;
    // An error status is still a completed exchange for this client: the callback gets the status
    // and the body. The platform client further down treats the same answer as a failure.
    client.Send(Get(server.Url("/missing")), [&got](const eng::HttpResponse& r) { got = r; });
    ASSERT_TRUE(client.PumpUntilIdle(10));
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->IsHttpError());
    EXPECT_EQ(got->status, 404);
    EXPECT_EQ(got->body, "not here");
}

TEST(HttpClientTest, StalledServerTimesOutOnlyWithATimeOut) {
    LocalHttpServer server;
    eng::HttpClient client;
    std::optional<eng::HttpResponse> limited;
    bool unlimitedAnswered = false;
    // Both requests hit the path that never answers and differ only in their limit. The first
    // gives up after 0.5 s, well inside the 1.5 s pump, while the second is still waiting then,
    // which is why PumpUntilIdle has to return false.
    client.Send(Get(server.Url("/stall"), 0.5), [&limited](const eng::HttpResponse& r) { limited = r; });
    auto id = client.Send(Get(server.Url("/stall"), 0), [&unlimitedAnswered](const eng::HttpResponse&) { unlimitedAnswered = true; });
    EXPECT_FALSE(client.PumpUntilIdle(1.5));
    ASSERT_TRUE(limited);
    EXPECT_FALSE(limited->transportOk);
    EXPECT_NE(limited->error.find("Timeout"), std::string::npos) << limited->error;
    EXPECT_FALSE(unlimitedAnswered);
    EXPECT_EQ(client.Pending(), 1u);
    // Cancelling forgets the request without calling its callback, so the flag must still be false
    // afterwards.
    EXPECT_TRUE(client.Cancel(id));
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_FALSE(unlimitedAnswered);
}

// A body past the bound fails the request, whether its length is declared, left open or hidden
// by compression (counted after inflating).
TEST(HttpClientTest, BodiesPastTheBoundFail) {
    LocalHttpServer server;
    eng::HttpClient client;
    struct Case {
        std::string path;
        size_t limit;
        bool ok;
    };
    // The bound is inclusive: 1000 bytes against a limit of 1000 pass and 1001 fail. The gzip rows
    // declare only their small compressed length, so a check of Content-Length alone would let
    // them through. The last row repeats this one byte past kMaxBodyBytes.
    const Case cases[] = {
        {"/bytes/1000", 1000, true},   {"/bytes/1001", 1000, false}, {"/chunked/1000", 1000, true},
        {"/chunked/1001", 1000, false}, {"/gzip/1000", 1000, true},   {"/gzip/1001", 1000, false},
        {"/gzip/" + std::to_string(eng::HttpRequest::kMaxBodyBytes + 1), eng::HttpRequest::kMaxBodyBytes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        eng::HttpRequest req = Get(server.Url(c.path));
        req.maxBodyBytes = c.limit;
        std::optional<eng::HttpResponse> got;
        client.Send(std::move(req), [&got](const eng::HttpResponse& r) { got = r; });
        ASSERT_TRUE(client.PumpUntilIdle(10));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->transportOk, c.ok) << got->error;
        if (c.ok) {
            EXPECT_EQ(got->body.size(), c.limit);
        } else {
            // The error names the limit of this request, not the default, and the bytes received
            // before the bound was passed are dropped instead of being handed over as a cut-off
            // body.
            EXPECT_EQ(got->error, "the answer's body is larger than " + std::to_string(c.limit) + " bytes");
            EXPECT_TRUE(got->body.empty());
        }
    }
    // The default bound is 16 << 20 = 16777216 bytes, 16 MiB.
    EXPECT_EQ(eng::HttpRequest{}.maxBodyBytes, size_t(16) << 20);
}

// A headers-only request answers once the headers are in, without waiting for the body.
TEST(HttpClientTest, HeadersOnlyAnswersWithoutTheBody) {
    LocalHttpServer server;
    eng::HttpClient client;
    // The first path would hang if the body were waited for. The second has a short body that can
    // arrive together with the headers, and it must be left out of the answer all the same.
    for (const char* path : {"/date-then-stall", "/ok"}) {
        SCOPED_TRACE(path);
        eng::HttpRequest req = Get(server.Url(path), 5);
        req.headersOnly = true;
        std::optional<eng::HttpResponse> got;
        client.Send(std::move(req), [&got](const eng::HttpResponse& r) { got = r; });
        // Pumping for 2 s is deliberately shorter than the request's 5 s timeout: a client that
        // waited for the body would still be pending here and fail the assertion.
        ASSERT_TRUE(client.PumpUntilIdle(2));
        ASSERT_TRUE(got);
        EXPECT_TRUE(got->transportOk) << got->error;
        EXPECT_EQ(got->status, 200);
        EXPECT_TRUE(got->body.empty());
    }
    std::optional<eng::HttpResponse> whole;
    // The counterpart without headersOnly: the server declares 100000 bytes and sends 9, so only
    // the 0.5 s timeout can end this request.
    client.Send(Get(server.Url("/date-then-stall"), 0.5), [&whole](const eng::HttpResponse& r) { whole = r; });
    ASSERT_TRUE(client.PumpUntilIdle(3));
    EXPECT_FALSE(whole->transportOk) << "without the option the body is waited for";
}

TEST(HttpClientTest, PostSendsTheBodyByteForByte) {
    LocalHttpServer server;
    eng::HttpClient client;
    // Multi-byte characters and two control bytes: 15 characters, but 20 bytes. Content-Length
    // must therefore read 20, and a client that counted characters or converted the text would be
    // caught by the length or by the echo.
    const std::string body = "h\xC3\xA9llo \xE4\xB8\x96\xE7\x95\x8C \x01\x7F end";
    eng::HttpRequest req = Get(server.Url("/echo"));
    req.method = eng::HttpMethod::Post;
    req.body = body;
    std::optional<eng::HttpResponse> got;
    client.Send(std::move(req), [&got](const eng::HttpResponse& r) { got = r; });
    ASSERT_TRUE(client.PumpUntilIdle(10));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->body, body);
    EXPECT_NE(server.LastRequestHead().find("Content-Length: " + std::to_string(body.size())), std::string::npos);
}

TEST(HttpClientTest, UnsafeRequestsFailBeforeAnythingIsSent) {
    // No server is started, because none of these requests may get as far as a connection. A
    // single Pump has to deliver the failure, with status 0 since no HTTP answer exists.
    eng::HttpClient client;
    struct Case {
        const char* what;
        eng::HttpRequest request;
    };
    std::vector<Case> cases;
    // In order: two schemes other than http and https, an address without a host, one without a
    // scheme, and a host with a blank in it.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "http://", "127.0.0.1/ok", "http://a b/"}) cases.push_back({url, Get(url)});
    // The address itself is well formed here and in the next case, so only the header can be the
    // reason for the refusal. Written out as it stands, this value would end its line and start a
    // second header, X-Other.
    eng::HttpRequest injected = Get("http://127.0.0.1:9/");
    injected.headers.Add("X-Test", "a\r\nX-Other: b");
    cases.push_back({"header with a line break", injected});
    eng::HttpRequest badName = Get("http://127.0.0.1:9/");
    badName.headers.Add("Bad Name", "v");
    cases.push_back({"header name with a blank", badName});
    for (Case& c : cases) {
        std::optional<eng::HttpResponse> got;
        client.Send(c.request, [&got](const eng::HttpResponse& r) { got = r; });
        client.Pump();
        ASSERT_TRUE(got) << c.what;
        EXPECT_FALSE(got->transportOk) << c.what;
        EXPECT_EQ(got->status, 0) << c.what;
    }
}

TEST(HttpClientTest, CallbackMayDestroyItsClient) {
    LocalHttpServer server;
    auto client = std::make_unique<eng::HttpClient>();
    int answers = 0;
    // The client is destroyed while its own Pump is still on the call stack, so Pump must not
    // touch its members once a callback has returned in this state.
    client->Send(Get(server.Url("/ok")), [&](const eng::HttpResponse&) {
        ++answers;
        client.reset();
    });
    client->Send(Get(server.Url("/ok")), [&](const eng::HttpResponse&) { ++answers; });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop tests the pointer before each Pump because either round may have reset it.
    // PumpUntilIdle is no use here, as the object it runs on goes away.
    while (client && std::chrono::steady_clock::now() < deadline) {
        client->Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(client);
    // The second request may be answered before the first or be dropped along with the client,
    // depending on timing, so one and two answers are both right.
    EXPECT_GE(answers, 1);
    EXPECT_LE(answers, 2);
}

TEST(HttpClientTest, EngineFramesPumpTheClient) {
    LocalHttpServer server;
    test::TestEngine engine;
    eng::HttpClient client;
    bool done = false;
    client.Send(Get(server.Url("/ok")), [&done](const eng::HttpResponse& r) { done = r.status == 200; });
    // Nothing here calls Pump: the answer can only arrive because engine.Step drives the client.
    // The sleeps give the server thread at least 4 s in total (2000 x 2 ms) before the test gives
    // up.
    for (int i = 0; i < 2000 && !done; ++i) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(done);
}

// --- the platform layer's client -------------------------------------------------------------

class VoHttpClientTest : public ::testing::Test {
protected:
    // Created on first use, when the fixture's engine already exists. The pointer is not cleared
    // when the game object is destroyed, so a test that removes the object must not call this
    // again.
    Vorlix::VoHttpClient& Client() {
        if (!client) client = Vorlix::VoHttpClient::CreateInstance();
        return *client;
    }
    // Pumps the transport directly, without engine frames. False means that a request was still
    // pending after 10 s.
    bool Wait() { return Client().Transport().PumpUntilIdle(10); }

    // Declared before the engine and so destroyed after it: the server keeps running until the
    // engine is gone.
    LocalHttpServer server;
    test::TestEngine engine;
    Vorlix::VoHttpClient* client = nullptr;
    // Callbacks append what they were given. Comparing the whole vector checks the text and also
    // that exactly one of the two callbacks ran, once.
    std::vector<std::string> calls;
};

TEST_F(VoHttpClientTest, SuccessCarriesBodyHeadersAndStatus) {
    // The server sends the name as X-Custom, while the result's header table is read with the
    // lower-case key.
    Client().Get(server.Url("/ok"),
                 [this](const Vorlix::HttpGetSuccessResult& r) {
                     calls.push_back("success " + r.Data + " " + std::to_string(r.StatusCode) + " " + r.Header.at("x-custom"));
                 },
                 [this](const std::string& e) { calls.push_back("fail " + e); }, {{"X-Test", "1"}}, 10);
    ASSERT_TRUE(Wait());
    EXPECT_EQ(calls, (std::vector<std::string>{"success hello 200 yes"}));
    EXPECT_EQ(eng::GameObject::Find("VoHttpClient"), &Client().gameObject());
}

TEST_F(VoHttpClientTest, ErrorStatusFailsEvenWithABody) {
    // The server does send a body, "not here", but the fail callback receives the status line
    // instead.
    Client().Get(server.Url("/missing"), [this](const Vorlix::HttpGetSuccessResult&) { calls.push_back("success"); },
                 [this](const std::string& e) { calls.push_back("fail " + e); }, {}, 10);
    ASSERT_TRUE(Wait());
    EXPECT_EQ(calls, (std::vector<std::string>{"fail HTTP/1.1 404 Not Found"}));
}

TEST_F(VoHttpClientTest, TimeOutFailsWithTheTransportText) {
    Client().Get(server.Url("/stall"), [this](const Vorlix::HttpGetSuccessResult&) { calls.push_back("success"); },
                 [this](const std::string& e) { calls.push_back(e.substr(0, 19)); }, {}, 1);
    ASSERT_TRUE(Client().Transport().PumpUntilIdle(5));
    EXPECT_EQ(calls, (std::vector<std::string>{"Timeout was reached"}));
}

TEST_F(VoHttpClientTest, PostOfNonAsciiTextSendsItsUtf8Bytes) {
    const std::string text = "\xE8\xBD\xA6\xE6\x89\x8B \xC3\xBC";
    // The text is 4 characters in 9 bytes. The echo brings it back unchanged, and the request head
    // shows that the caller's own Content-Type was sent.
    Client().Post(server.Url("/echo"), text, [this](const Vorlix::HttpPostSuccessResult& r) { calls.push_back(r.Data + "|" + std::to_string(r.StateCode)); },
                  [this](const std::string& e) { calls.push_back("fail " + e); }, {{"Content-Type", "text/plain; charset=utf-8"}}, 10);
    ASSERT_TRUE(Wait());
    EXPECT_EQ(calls, (std::vector<std::string>{text + "|200"}));
    EXPECT_NE(server.LastRequestHead().find("Content-Type: text/plain; charset=utf-8"), std::string::npos);
}

TEST_F(VoHttpClientTest, GetHeadersAnswersWithoutTheBody) {
    Client().GetHeaders(server.Url("/date-then-stall"),
                        [this](const Vorlix::HttpGetSuccessResult& r) { calls.push_back(r.Header.at("date") + "|" + r.Data); },
                        [this](const std::string& e) { calls.push_back("fail " + e); }, 5);
    ASSERT_TRUE(Client().Transport().PumpUntilIdle(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"Sun, 06 Nov 1994 08:49:37 GMT|"}));
}

TEST_F(VoHttpClientTest, BadAddressReportsThroughFail) {
    // A refused address is not reported by an exception or a return value but through the same
    // fail callback as a network error.
    Client().Get("not an address", [this](const Vorlix::HttpGetSuccessResult&) { calls.push_back("success"); },
                 [this](const std::string& e) { calls.push_back("fail " + e); }, {}, 0);
    ASSERT_TRUE(Wait());
    EXPECT_EQ(calls, (std::vector<std::string>{"fail not an absolute http or https address"}));
}

TEST_F(VoHttpClientTest, RemovingTheObjectDropsPendingRequests) {
    Client().Get(server.Url("/ok"), [this](const Vorlix::HttpGetSuccessResult&) { calls.push_back("success"); },
                 [this](const std::string& e) { calls.push_back("fail " + e); }, {}, 0);
    // Neither callback may run after this, not even fail. The loop below leaves about 100 ms (20 x
    // 5 ms) of engine frames in which a late answer from the local server could still show up.
    eng::DestroyImmediate(&Client().gameObject());
    for (int i = 0; i < 20; ++i) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(calls.empty());
}

}  // namespace
