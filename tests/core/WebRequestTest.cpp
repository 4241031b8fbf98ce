// The web request component and the server clock over a scripted transport: no network.

#include "CoreFixture.h"

#include "core/M_WebRequest.h"
#include "core/ServerTimeService.h"
#include "core/WebTransport.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "engine/time/WallClock.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Answers each request from a queue, at once, and keeps what was sent.
class ScriptedWeb {
public:
    // Replaces the transport for the whole program, not for one request. The lambda holds this
    // object's address, so the object must stay where it is while installed, and two must not
    // overlap: the destructor clears the override and does not restore an earlier one.
    ScriptedWeb() {
        WebTransport::SetOverride([this](eng::HttpRequest req, eng::HttpClient::Callback done) {
            sent.push_back(req);
            // A request beyond the script gets a failure answer, so it shows up as a failed
            // request and not as a read from an empty queue.
            eng::HttpResponse r = answers.empty() ? Failure("no scripted answer") : answers.front();
            // Popped before the callback runs, so a request sent from inside that callback would
            // get the next answer and not this one again.
            if (!answers.empty()) answers.pop_front();
            done(r);
        });
    }
    ~ScriptedWeb() { WebTransport::SetOverride({}); }

    // A complete 200 answer; the other helpers and most cases start from it.
    static eng::HttpResponse Ok(std::string body, std::vector<eng::HttpHeaders::Entry> headers = {}) {
        eng::HttpResponse r;
        r.transportOk = true;
        r.status = 200;
        r.body = std::move(body);
        for (auto& [n, v] : headers) r.headers.Add(n, v);
        return r;
    }
    // The transport worked and there is a body, but the status is an error. Code that looks only
    // at the transport flag or at a non-empty body would take this for a success.
    static eng::HttpResponse Status(long status) {
        eng::HttpResponse r = Ok("error page");
        r.status = status;
        r.statusLine = "HTTP/1.1 " + std::to_string(status) + " Error";
        return r;
    }
    // No answer at all: just the error text is set, and everything else keeps its default.
    static eng::HttpResponse Failure(std::string error) {
        eng::HttpResponse r;
        r.error = std::move(error);
        return r;
    }

    std::deque<eng::HttpResponse> answers;
    // Requests in the order sent, for checking how many went out and what they contained.
    std::vector<eng::HttpRequest> sent;
};

// Makes a real PNG of 2 by 1 pixels, one red and one blue, at four bytes a pixel. The encoder
// writes to a path, so the bytes go through a temporary file that is removed once read.
std::string PngBytes() {
    eng::FramePixels pixels{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    const std::string path = (std::filesystem::temp_directory_path() / "lanesplit_web_test.png").string();
    std::string error;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(eng::Screenshot::WritePng(pixels, path, error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(path);
    return bytes.str();
}

// Builds the smallest useful WAV by hand: a 44-byte header and two 16-bit mono samples.
std::string WavBytes() {
    // Appends the low n bytes of the value, least significant first, as RIFF requires: 0x1234 in
    // two bytes becomes 34 12.
    auto le = [](std::string& s, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) s += char((v >> (8 * i)) & 0xff);
    };
    std::string w = "RIFF";
    // The RIFF size leaves out the first 8 bytes: 48 bytes in all minus 8 is 40, or 36 for the
    // rest of the header plus 4 of samples.
    le(w, 36 + 4, 4);
    w += "WAVEfmt ";
    le(w, 16, 4);
    le(w, 1, 2);      // PCM
    le(w, 1, 2);      // mono
    le(w, 8000, 4);   // rate
    // Must agree with the fields around it: 8000 frames a second times 2 bytes a frame.
    le(w, 16000, 4);  // bytes per second
    le(w, 2, 2);
    le(w, 16, 2);
    w += "data";
    // Two samples of two bytes each, which a reader should see as 2 frames.
    le(w, 4, 4);
    le(w, 0x1234, 2);
    // Negative when read as a signed 16-bit sample (-292), so both signs occur in the data.
    le(w, 0xfedc, 2);
    return w;
}

using WebRequestTest = CoreFixture;

// An empty component for the polling routine to run on.
struct Host : eng::Component {};

// Every failure takes the failure path: one line with the fixed text, no callback, and refused
// addresses never reach the transport.
TEST_F(WebRequestTest, GetTextAnswersOnlyOnSuccess) {
    struct Case {
        const char* name;
        std::string url;
        // Empty where the request should be refused before it is sent, so there is nothing to
        // script.
        std::optional<eng::HttpResponse> answer;
        bool calledBack;
        size_t sent;
    };
    const std::vector<Case> cases = {
        {"ok", "https://example.test/a", ScriptedWeb::Ok("text body"), true, 1},
        {"404 with a body", "https://example.test/a", ScriptedWeb::Status(404), false, 1},
        {"transport failure", "https://example.test/a", ScriptedWeb::Failure("Timeout was reached"), false, 1},
        {"plain http", "http://example.test/a", std::nullopt, false, 0},
        {"HTTPS in capitals", "HTTPS://example.test/a", ScriptedWeb::Ok("text body"), true, 1},
        {"no host", "https:///a", std::nullopt, false, 0},
        {"not an address", "example.test/a", std::nullopt, false, 0},
        {"a line break", "https://example.test/a\r\nX: y", std::nullopt, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new script for each case, so neither leftover answers nor recorded requests carry
        // over.
        ScriptedWeb web;
        if (c.answer) web.answers.push_back(*c.answer);
        engine.logs().Clear();
        int calls = 0;
        std::string body;
        M_WebRequest::Instance().GetText(c.url, [&](const eng::HttpResponse& r) {
            ++calls;
            body = r.body;
        });
        // The answer is given at once, but the requesting code picks it up on a frame, so the
        // engine has to run before the checks.
        engine.Step(2);
        EXPECT_EQ(calls, c.calledBack ? 1 : 0);
        EXPECT_EQ(web.sent.size(), c.sent);
        if (c.calledBack) {
            EXPECT_EQ(body, "text body");
        }
        // Exactly one line for each failure; a second would mean that the failure path was taken
        // twice.
        EXPECT_EQ(engine.logs().Count(M_WebRequest::kFailureLog), c.calledBack ? 0u : 1u);
        if (!web.sent.empty()) {
            EXPECT_GT(web.sent[0].timeoutSeconds, 0) << "every request has a time-out";
        }
    }
}

TEST_F(WebRequestTest, GetTextWaitsAcrossFramesForALateAnswer) {
    eng::HttpClient::Callback pending;
    // Keeps the completion callback without calling it, which leaves the request open for as long
    // as the test wants.
    WebTransport::SetOverride([&](eng::HttpRequest, eng::HttpClient::Callback done) { pending = std::move(done); });
    int calls = 0;
    M_WebRequest::Instance().GetText("https://example.test/late", [&](const eng::HttpResponse&) { ++calls; });
    engine.Step(5);
    EXPECT_EQ(calls, 0);
    // Calling an empty std::function would throw, so the test stops here if no request reached the
    // transport.
    ASSERT_TRUE(pending);
    pending(ScriptedWeb::Ok("late"));
    engine.Step(1);
    EXPECT_EQ(calls, 1);
    // The override refers to a local variable of this test and must be gone before that variable
    // is.
    WebTransport::SetOverride({});
}

TEST_F(WebRequestTest, TextureCallbackAlwaysRunsWithNullOnFailure) {
    struct Case {
        const char* name;
        std::string url;
        std::optional<eng::HttpResponse> answer;
        // Whether a texture is expected. Unlike GetText, the callback runs once in each case, and
        // a null pointer is how it learns of the failure.
        bool picture;
    };
    const std::vector<Case> cases = {
        {"png", "https://example.test/p.png", ScriptedWeb::Ok(PngBytes()), true},
        {"not a picture", "https://example.test/p.png", ScriptedWeb::Ok("<html>"), false},
        {"404", "https://example.test/p.png", ScriptedWeb::Status(404), false},
        {"plain http", "http://example.test/p.png", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedWeb web;
        if (c.answer) web.answers.push_back(*c.answer);
        int calls = 0;
        std::shared_ptr<eng::Texture> got;
        M_WebRequest::Instance().GetTexture(c.url, [&](std::shared_ptr<eng::Texture> t) {
            ++calls;
            got = std::move(t);
        });
        engine.Step(2);
        // Counted separately because a null result looks the same as a callback that did not run.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got != nullptr, c.picture);
        if (got) {
            // The size of the picture from PngBytes, so the answer was decoded and not merely
            // accepted.
            EXPECT_EQ(got->width(), 2);
            EXPECT_EQ(got->height(), 1);
        }
    }
}

TEST_F(WebRequestTest, AudioClipOnlyFromAReadableWav) {
    struct Case {
        const char* name;
        eng::HttpResponse answer;
        M_WebRequest::AudioType type;
        bool clip;
    };
    // Good bytes alone are not enough: the same WAV that loads in the first case gives no clip
    // when its type is unknown.
    const std::vector<Case> cases = {
        {"wav", ScriptedWeb::Ok(WavBytes()), M_WebRequest::AudioType::WAV, true},
        {"junk", ScriptedWeb::Ok("RIFFnothing"), M_WebRequest::AudioType::WAV, false},
        {"unknown type", ScriptedWeb::Ok(WavBytes()), M_WebRequest::AudioType::Unknown, false},
        {"500", ScriptedWeb::Status(500), M_WebRequest::AudioType::WAV, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedWeb web;
        web.answers.push_back(c.answer);
        engine.logs().Clear();
        std::shared_ptr<eng::AudioClip> got;
        M_WebRequest::Instance().GetAudioClip("https://example.test/a.wav", [&](std::shared_ptr<eng::AudioClip> clip) { got = clip; }, c.type);
        engine.Step(2);
        // Only the presence of a clip is checked; a null result does not tell whether the callback
        // ran.
        EXPECT_EQ(got != nullptr, c.clip);
        if (got) {
            EXPECT_EQ(got->frames(), 2u);
            EXPECT_EQ(got->frequency(), 8000);
        }
        // A 200 answer whose body cannot be read as audio logs the same failure line as an error
        // status.
        EXPECT_EQ(engine.logs().Count(M_WebRequest::kFailureLog), c.clip ? 0u : 1u);
    }
}

TEST_F(WebRequestTest, DownloadWritesTheWholeBodyOnlyOnSuccess) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "lanesplit_web_download.bin";
    // A file left by an earlier run would make the check that nothing was written fail.
    std::filesystem::remove(file);
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end after one character. The 0xff and the line-end bytes would reveal a write that treats
    // the body as text.
    const std::string bytes("a\0b\xff\r\n", 6);
    {
        ScriptedWeb web;
        web.answers.push_back(ScriptedWeb::Status(404));
        int calls = 0;
        M_WebRequest::Instance().DownloadFile("https://example.test/f", file, [&](const eng::HttpResponse&) { ++calls; });
        engine.Step(2);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(std::filesystem::exists(file)) << "an error page is not the file";
    }
    {
        ScriptedWeb web;
        web.answers.push_back(ScriptedWeb::Ok(bytes));
        int calls = 0;
        M_WebRequest::Instance().DownloadFile("https://example.test/f", file, [&](const eng::HttpResponse&) { ++calls; });
        engine.Step(2);
        EXPECT_EQ(calls, 1);
        // Success is logged as the address and the target path joined by "==".
        EXPECT_TRUE(engine.logs().Contains("https://example.test/f==" + file.string()));
        std::ifstream in(file, std::ios::binary);
        std::stringstream got;
        got << in.rdbuf();
        EXPECT_EQ(got.str(), bytes);
    }
    {
        ScriptedWeb web;
        web.answers.push_back(ScriptedWeb::Ok(bytes));
        int calls = 0;
        // The block above has left a regular file at this path, so it cannot serve as a folder and
        // the write has to fail although the download succeeded. The order of the blocks matters
        // here.
        M_WebRequest::Instance().DownloadFile("https://example.test/f", file / "no" / "folder", [&](const eng::HttpResponse&) { ++calls; });
        engine.Step(2);
        EXPECT_EQ(calls, 0) << "a file that cannot be written is a failure";
    }
    std::filesystem::remove(file);
}

TEST_F(WebRequestTest, PostFormSendsMultipartAndAlwaysCallsBack) {
    ScriptedWeb web;
    web.answers.push_back(ScriptedWeb::Ok("posted"));
    web.answers.push_back(ScriptedWeb::Status(500));
    // Name, value, file name and content type. The empty file name makes the first section a plain
    // field; the second is sent as a file. The non-ASCII value must go out byte for byte.
    const std::vector<WebFormSection> form = {{"player", "名字", "", ""}, {"shot", "PNGDATA", "a.png", "image/png"}};
    std::vector<eng::HttpResponse> got;
    auto collect = [&](const eng::HttpResponse& r) { got.push_back(r); };
    M_WebRequest::Instance().PostForm("https://example.test/up", form, collect);
    M_WebRequest::Instance().PostForm("https://example.test/up", form, collect);
    M_WebRequest::Instance().PostForm("http://example.test/up", form, collect);
    // The line break in the name would end the part's header line early, so the form is refused as
    // a whole.
    M_WebRequest::Instance().PostForm("https://example.test/up", {{"bad\r\nX-Injected: 1", "v", "", ""}}, collect);
    engine.Step(2);

    // Stops the test here if a callback is missing, since the checks below index all four answers.
    ASSERT_EQ(got.size(), 4u) << "the callback runs on every path";
    EXPECT_EQ(got[0].body, "posted");
    EXPECT_EQ(got[1].status, 500);
    EXPECT_FALSE(got[2].transportOk);
    EXPECT_FALSE(got[3].transportOk);
    ASSERT_EQ(web.sent.size(), 2u) << "neither the http address nor the broken form is sent";

    const eng::HttpRequest& req = web.sent[0];
    EXPECT_EQ(req.method, eng::HttpMethod::Post);
    // The boundary is chosen by the sender, so the test reads it from the header and uses it to
    // build the body it expects.
    const std::string type = req.headers.Find("Content-Type").value_or("");
    const std::string prefix = "multipart/form-data; boundary=";
    // Finding the prefix at position 0 means that the header starts with it; searching from 0 with
    // rfind looks nowhere else.
    ASSERT_EQ(type.rfind(prefix, 0), 0u) << type;
    const std::string boundary = type.substr(prefix.size());
    // Compared byte for byte: each part opens with two dashes and the boundary, a blank line
    // separates its headers from the value, and the closing boundary carries two more dashes. Only
    // the file part has a Content-Type.
    EXPECT_EQ(req.body, "--" + boundary + "\r\nContent-Disposition: form-data; name=\"player\"\r\n\r\n名字\r\n--" + boundary +
                            "\r\nContent-Disposition: form-data; name=\"shot\"; filename=\"a.png\"\r\nContent-Type: image/png\r\n\r\n"
                            "PNGDATA\r\n--" + boundary + "--\r\n");
}

TEST_F(WebRequestTest, PendingRequestDiesWithTheObject) {
    eng::HttpClient::Callback pending;
    WebTransport::SetOverride([&](eng::HttpRequest, eng::HttpClient::Callback done) { pending = std::move(done); });
    int calls = 0;
    M_WebRequest& web = M_WebRequest::Instance();
    web.GetText("https://example.test/late", [&](const eng::HttpResponse&) { ++calls; });
    // Takes effect during the next step, after which the reference above no longer refers to a
    // living component.
    eng::Destroy(web.gameObject());
    engine.Step(1);
    EXPECT_FALSE(M_WebRequest::HasInstance());
    ASSERT_TRUE(pending);
    // The transport still holds the callback after the component has gone. Calling it must do
    // nothing, neither now nor in later frames.
    pending(ScriptedWeb::Ok("too late"));
    engine.Step(2);
    EXPECT_EQ(calls, 0);
    WebTransport::SetOverride({});
}

class ServerTimeTest : public CoreFixture {
protected:
    // Fixes the zone at UTC + 8 hours, so the expected local times do not depend on the machine.
    // The destructor takes the setting away again, or later tests would run with it.
    ServerTimeTest() { eng::WallClock::SetZone(8 * 3600); }
    ~ServerTimeTest() override { eng::WallClock::SetZone(std::nullopt); }
};

// Answers are the local calendar (UTC + 8 here).
TEST_F(ServerTimeTest, ParseHttpDate) {
    struct Case {
        std::string text;
        eng::CivilDate local;
    };
    const eng::CivilDate min = ServerTimeService::kMinDate;
    // A time with a zone is moved to local: 08:49:37 GMT plus 8 hours is 16:49:37, and 23:59:59 on
    // 31 December becomes 07:59:59 in the new year. The asctime form counts as GMT, while a plain
    // date and time without a zone is taken as local already and stays at 08:49:37.
    const std::vector<Case> cases = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", {1994, 11, 6, 16, 49, 37}},
        {"sun, 06 nov 1994 08:49:37 gmt", {1994, 11, 6, 16, 49, 37}},
        {"Sun, 06 Nov 1994 08:49:37 +0000", {1994, 11, 6, 16, 49, 37}},
        {"Sun, 06 Nov 1994 16:49:37 +08:00", {1994, 11, 6, 16, 49, 37}},
        {"Sun, 06 Nov 1994 08:49:37 GMT+0000", {1994, 11, 6, 16, 49, 37}},
        {"Wed, 31 Dec 2025 23:59:59 GMT", {2026, 1, 1, 7, 59, 59}},
        {"Sun Nov  6 08:49:37 1994", {1994, 11, 6, 16, 49, 37}},
        {"1994-11-06 08:49:37", {1994, 11, 6, 8, 49, 37}},
        {"1994/11/06T08:49:37Z", {1994, 11, 6, 16, 49, 37}},
        {"1994-11-06", {1994, 11, 6, 0, 0, 0}},
        // unreadable
        {"Mon, 06 Nov 1994 08:49:37 GMT", min},   // wrong day name
        {"Sun, 6 Nov 1994 08:49:37 GMT", min},    // one-digit day
        {"Sun, 06 Nov 1994 08:49:37 UTC", min},
        {"Sun, 06 Nov 1994 08:49:37 +0000 GMT", min},
        {"Sun, 06 Nov 1994 08:49:37 +2500", min},
        {"Sun, 06 Nov 1994  08:49:37 GMT", min},  // two blanks
        {"Thu, 31 Feb 2000 08:49:37 GMT", min},
        {"Sun, 06 Nov 1994 24:00:00 GMT", min},
        {"1994-13-06 08:49:37", min},
        {"", min},
        {"tomorrow", min},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::CivilDate got = ServerTimeService::ParseHttpDate(c.text);
        // The fields are printed by hand so that a failure shows the date that was parsed.
        EXPECT_EQ(got, c.local) << got.year << "-" << got.month << "-" << got.day << " " << got.hour << ":" << got.minute << ":" << got.second;
    }
}

TEST_F(ServerTimeTest, ParseDateParts) {
    struct Case {
        std::string text;
        std::optional<int64_t> unix;
    };
    // The six numbers are local time, so 08:00:00 on 1 January 1970 is 0 at UTC + 8. The
    // separators may vary, but five or seven parts, a day that does not exist or a stray letter
    // gives no value, which keeps a bad text apart from a valid 0.
    const std::vector<Case> cases = {
        {"1970/01/01 08:00:00", 0},
        {"1994/11/06 16:49:37", 784111777},
        {"1994 11 06 16 49 37", 784111777},
        {"1994/11/06 16:49", std::nullopt},
        {"1994/11/06 16:49:37:01", std::nullopt},
        {"1994/02/30 16:49:37", std::nullopt},
        {"1994/11/06 16:49:x7", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ServerTimeService::ParseDateParts(c.text), c.unix);
    }
}

TEST_F(ServerTimeTest, ClockFallsBackToTheDeviceUntilAServerAnswers) {
    // The device clock is given in milliseconds; the extra 500 shows that the result is cut to
    // whole seconds.
    eng::WallClock::SetSource([] { return int64_t(1700000000500); });
    ServerClock clock;
    EXPECT_EQ(clock.Time_Current(), 1700000000);
    // Once a server time is set it wins over the device clock, even when it lies far in the past.
    clock.SetTime_Http(784111777);
    EXPECT_EQ(clock.Time_Current(), 784111777);
    // Removes the fixed clock, so that later tests do not see it.
    eng::WallClock::SetSource({});
}

// The poll goes on after errors and unreadable dates, a second apart each time, and ends at an
// answer without the header.
TEST_F(ServerTimeTest, PollKeepsTheClockAndStopsWithoutDate) {
    ScriptedWeb web;
    // One answer a second. The first spells the header name in lower case, which must be found all
    // the same; the last has no date and ends the poll.
    web.answers = {
        ScriptedWeb::Ok("", {{"date", "Sun, 06 Nov 1994 08:49:37 GMT"}}),
        ScriptedWeb::Failure("Could not resolve host"),
        ScriptedWeb::Status(503),
        ScriptedWeb::Ok("", {{"Date", "garbage"}}),
        ScriptedWeb::Ok("", {{"Date", "Sun, 06 Nov 1994 08:49:40 GMT"}}),
        ScriptedWeb::Ok("", {{"Server", "x"}}),
    };
    ServerTimeService& service = ServerTimeService::Instance();
    service.SetSyncAddress("https://time.example.test/");
    eng::RoutineHandle poll = service.StartSync(*engine.Create("Host")->AddComponent<Host>());
    ASSERT_TRUE(poll.IsRunning());

    // Half a second past each whole second: one request per second so far, errors included.
    std::vector<int64_t> times;
    // Sampling between the whole seconds keeps each check clear of the moment at which a request
    // goes out.
    engine.StepTime(0.5f);
    for (size_t second = 0; second < 8; ++second) {
        // The count grows by one a second until the sixth answer ends the poll, then stays at 6
        // for the last two rounds.
        EXPECT_EQ(web.sent.size(), std::min<size_t>(second + 1, 6)) << "at " << second << ".5 s";
        times.push_back(service.serverClock.Time_Http());
        engine.StepTime(1.0f);
    }
    ASSERT_EQ(web.sent.size(), 6u);
    // The poll needs only the date header, so it asks for no body.
    EXPECT_TRUE(web.sent[0].headersOnly);
    EXPECT_EQ(web.sent[0].url, "https://time.example.test/");
    EXPECT_EQ(times[0], 784111777);
    EXPECT_EQ(times[3], 784111777) << "errors and an unreadable date keep the last time";
    // The fifth answer is three seconds later than the first, so the poll recovered after three
    // unusable ones.
    EXPECT_EQ(times[4], 784111780);
    EXPECT_FALSE(poll.IsRunning());
    EXPECT_TRUE(engine.logs().Contains("DATE is null"));
    EXPECT_TRUE(engine.logs().Contains("Could not resolve host"));
    EXPECT_TRUE(engine.logs().Contains("unreadable DATE"));
}

TEST_F(ServerTimeTest, PollRefusesPlainHttpAndReadsItsAddressFromTheSetting) {
    ScriptedWeb web;
    ServerTimeService& service = ServerTimeService::Instance();
    // Checked before the address is replaced below, so this is the value from the setting.
    EXPECT_TRUE(WebTransport::IsHttpsAddress(service.SyncAddress())) << service.SyncAddress();
    EXPECT_FALSE(engine.logs().Contains("ServerTimeService")) << "the shipped setting reads cleanly";

    service.SetSyncAddress("http://time.example.test/");
    eng::RoutineHandle poll = service.StartSync(*engine.Create("Host")->AddComponent<Host>());
    // Long enough for several tries at one a second. A single refusal in the log therefore shows
    // that the poll ended and does not retry.
    engine.StepTime(3.0f);
    EXPECT_FALSE(poll.IsRunning());
    EXPECT_TRUE(web.sent.empty());
    EXPECT_EQ(engine.logs().Count("refusing to poll"), 1u);
}

// The real transport against a port nothing listens on: the failure comes back, nothing hangs.
class RealTransportTest : public CoreFixture {
protected:
    // Binds to port 0 so that the system picks a free port, reads the number back and closes the
    // socket without ever listening on it. A connection to that port is then refused.
    static int ClosedPort() {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        close(fd);
        return ntohs(addr.sin_port);
    }
    // Built anew for each test, since the fixture is constructed per test.
    const std::string url = "https://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
};

TEST_F(RealTransportTest, RefusedConnectionTakesTheFailurePaths) {
    // The optional tells a callback that has not run yet from one that ran with a null texture.
    std::optional<std::shared_ptr<eng::Texture>> texture;
    int texts = 0;
    M_WebRequest::Instance().GetText(url, [&](const eng::HttpResponse&) { ++texts; });
    M_WebRequest::Instance().GetTexture(url, [&](std::shared_ptr<eng::Texture> t) { texture = t; });
    // A real connection fails after an unknown number of frames, so the test steps until both
    // failures are in: the texture callback has run and each request has logged its line.
    ASSERT_TRUE(engine.StepUntil([&] { return texture.has_value() && engine.logs().Count(M_WebRequest::kFailureLog) == 2; }));
    EXPECT_EQ(*texture, nullptr);
    EXPECT_EQ(texts, 0);
}

TEST_F(RealTransportTest, PollRetriesAfterAFailedConnection) {
    ServerTimeService& service = ServerTimeService::Instance();
    service.SetSyncAddress(url);
    eng::RoutineHandle poll = service.StartSync(*engine.Create("Host")->AddComponent<Host>());
    // The prefix is shared by the service's log lines, so the count stands for failed tries.
    ASSERT_TRUE(engine.StepUntil([&] { return engine.logs().Count("ServerTimeService: ") == 1; }));
    engine.StepTime(0.5f);
    EXPECT_EQ(engine.logs().Count("ServerTimeService: "), 1u) << "a second between tries";
    // Brings the wait to 1.1 seconds, just past the one-second gap, so that the second try goes
    // out; its failure is then awaited as the first was.
    engine.StepTime(0.6f);
    EXPECT_TRUE(engine.StepUntil([&] { return engine.logs().Count("ServerTimeService: ") == 2; }));
    EXPECT_TRUE(poll.IsRunning());
    // No answer has arrived, so the server time is still unset, and failed tries must not write to
    // it.
    EXPECT_EQ(service.serverClock.Time_Http(), 0);
}

}  // namespace
