/*
 * Runs HTTP requests on one curl multi handle, moved on from Pump without waiting on sockets. Send
 * checks a request and either starts a transfer in the active list or puts a failure in the ready
 * list; curl then fills the transfer's response through the header and body callbacks. Pump
 * gathers both kinds of answer into a local list and only then runs callbacks, so a callback may
 * send, cancel or destroy the client. Curl holds raw pointers into a transfer, so its address and
 * request must stay put until Release.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <list>
#include <vector>

namespace eng {

namespace {

// The static runs curl's global set-up once per process, for the first client; a failure is
// remembered, so later clients then start without a multi handle.
bool GlobalInit() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && HttpHeaders::NameEquals(text.substr(0, prefix.size()), prefix);
}

std::string_view TrimLineEnd(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

}  // namespace

bool HttpClient::IsSupportedUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\0' || c == '\t'; });
}

struct HttpClient::Impl {
    // One request in flight. Configure gives curl raw pointers to this object, so it must not move
    // while the easy handle lives; the std::list keeps it in place when neighbours come and go.
    struct Transfer {
        RequestId id = 0;
        HttpRequest request;
        Callback done;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        HttpResponse response;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        bool tooLarge = false;      // stopped: the body passed request.maxBodyBytes
        bool headersDone = false;   // stopped on purpose: a headers-only answer is complete
    };
    struct Finished {
        Callback done;
        HttpResponse response;
    };

    CURLM* multi = nullptr;
    std::list<Transfer> active;
    std::vector<std::pair<RequestId, Finished>> ready;  // answers waiting for the next Pump
    RequestId nextId = 1;
    // Set while Pump advances curl, so a nested Pump returns at once; it is already cleared when
    // callbacks run, so a callback may pump.
    bool pumping = false;
    // Pump and PumpUntilIdle hold weak pointers to this; they expire with the client, which is how
    // a loop learns that a callback destroyed it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Engine* engine = nullptr;
    Engine::HookId hook = 0;

    // Sees the body after content decoding, so a compressed answer counts at its inflated size.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        // Any body byte proves the headers are in, so a headers-only request ends here. The error
        // return makes curl abort, and Collect counts the transfer as a success because
        // headersDone is set.
        if (t->request.headersOnly) {
            t->headersDone = true;
            return CURL_WRITEFUNC_ERROR;
        }
        // The subtraction cannot wrap because the stored body never exceeds the bound: with a
        // bound of 100 and 90 stored, 10 more bytes fit and 11 stop the transfer.
        if (n > t->request.maxBodyBytes - t->response.body.size()) {
            t->tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        t->response.body.append(data, n);
        return n;
    }

    // Curl calls this with one complete header line at a time, line break included. Returning
    // anything but the full size aborts the transfer.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::string_view line = TrimLineEnd(std::string_view(data, size * count));
        if (StartsWithNoCase(line, "HTTP/")) {
            // A new status line starts a new response (after "100 Continue"): forget the old headers.
            t->response.statusLine = std::string(line);
            t->response.headers.Clear();
        } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            t->response.headers.Add(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
        } else if (line.empty() && t->request.headersOnly && !IsInterim(t->response.statusLine)) {
            // The blank line after the final headers: stop before any body is waited for.
            t->headersDone = true;
            return 0;
        }
        return size * count;
    }

    // "HTTP/1.1 100 Continue" and the like: more headers follow.
    static bool IsInterim(std::string_view statusLine) {
        // Looks at the first digit of the status code: "HTTP/1.1 103" has '1' after the space and
        // is interim, "HTTP/2 200" is not.
        size_t space = statusLine.find(' ');
        return space != std::string_view::npos && space + 1 < statusLine.size() && statusLine[space + 1] == '1';
    }

    // Queues the failure instead of calling back at once, so Send never runs the callback before
    // its caller has the id.
    void Fail(RequestId id, Callback done, std::string error) {
        HttpResponse r;
        r.transportOk = false;
        r.error = std::move(error);
        ready.push_back({id, Finished{std::move(done), std::move(r)}});
    }

    // Gathers each option's result into ok instead of stopping at the first failure; Send drops
    // the transfer when one was refused.
    bool Configure(Transfer& t) {
        CURL* e = t.easy;
        const HttpRequest& req = t.request;
        bool ok = curl_easy_setopt(e, CURLOPT_URL, req.url.c_str()) == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer) == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnBody) == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::OnHeader) == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_HEADERDATA, &t) == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
        // A declared length past the bound fails before the body comes; headers-only answers never read it.
        if (!req.headersOnly) {
            const auto limit = curl_off_t(std::min<size_t>(req.maxBodyBytes, size_t(std::numeric_limits<curl_off_t>::max())));
            ok &= curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, limit) == CURLE_OK;
        }
        if (req.timeoutSeconds > 0) {
            // Rounded up and kept at 1 ms or more because curl reads 0 as no limit: 0.0004 s gives
            // 0.4, rounded up to 1; 1.5 s gives 1500.
            long ms = long(std::max(1.0, std::ceil(req.timeoutSeconds * 1000.0)));
            ok &= curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms) == CURLE_OK;
        }
        if (req.method == HttpMethod::Post) {
            ok &= curl_easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK;
            ok &= curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(req.body.size())) == CURLE_OK;
            // Curl keeps this pointer without copying, so the body must stay in the transfer's own
            // request; the explicit size above lets it contain NUL bytes.
            ok &= curl_easy_setopt(e, CURLOPT_POSTFIELDS, req.body.data()) == CURLE_OK;
            // No "Expect: 100-continue" pause before larger bodies.
            t.headerList = curl_slist_append(t.headerList, "Expect:");
        } else {
            ok &= curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        }
        for (const auto& [name, value] : req.headers.Entries()) {
            // "Name;" is curl's way of sending a header with an empty value.
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            t.headerList = curl_slist_append(t.headerList, line.c_str());
        }
        if (t.headerList) ok &= curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList) == CURLE_OK;
        return ok;
    }

    // Takes the handle out of the multi before cleaning it up, the order curl asks for, and frees
    // the header list last because the handle refers to it. Nulling both makes a second call do
    // nothing.
    static void Release(Transfer& t, CURLM* multi) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headerList) {
            curl_slist_free_all(t.headerList);
            t.headerList = nullptr;
        }
    }

    void Collect(std::vector<Finished>& out) {
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            auto it = std::find_if(active.begin(), active.end(), [&](const Transfer& a) { return &a == t; });
            if (it == active.end()) continue;
            HttpResponse& r = it->response;
            long status = 0;
            curl_easy_getinfo(it->easy, CURLINFO_RESPONSE_CODE, &status);
            r.status = status;
            // Checked first, since a headers-only stop reaches here as a curl error although the
            // answer is complete.
            if (msg->data.result == CURLE_OK || it->headersDone) {
                r.transportOk = true;
            } else if (it->tooLarge || msg->data.result == CURLE_FILESIZE_EXCEEDED) {
                r.transportOk = false;
                r.error = "the answer's body is larger than " + std::to_string(it->request.maxBodyBytes) + " bytes";
                r.body.clear();
            } else {
                r.transportOk = false;
                r.error = curl_easy_strerror(msg->data.result);
                if (it->errorBuffer[0]) r.error += std::string(": ") + it->errorBuffer;
            }
            // The message must not be read after this, because removing the handle invalidates it;
            // its result was used above.
            Release(*it, multi);
            out.push_back(Finished{std::move(it->done), std::move(it->response)});
            active.erase(it);
        }
    }
};

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {
    if (GlobalInit()) impl->multi = curl_multi_init();
    if (!impl->multi) Log::Error("Http", "the HTTP transport could not start; every request will fail");
    if (Engine::Exists()) {
        impl->engine = &Engine::Current();
        impl->hook = impl->engine->AddHook(FramePhase::Deliver, [this] { Pump(); });
    }
}

HttpClient::~HttpClient() {
    // The engine may have ended or been replaced since construction, so the stored pointer is only
    // compared with the current one before use.
    if (impl->engine && Engine::Exists() && &Engine::Current() == impl->engine) impl->engine->RemoveHook(impl->hook);
    for (auto& t : impl->active) Impl::Release(t, impl->multi);
    impl->active.clear();
    if (impl->multi) curl_multi_cleanup(impl->multi);
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback done) {
    RequestId id = impl->nextId++;
    if (!IsSupportedUrl(request.url)) {
        impl->Fail(id, std::move(done), "not an absolute http or https address");
        return id;
    }
    for (const auto& [name, value] : request.headers.Entries()) {
        if (!HttpHeaders::IsValidName(name) || !HttpHeaders::IsValidValue(value)) {
            impl->Fail(id, std::move(done), "request header with an invalid name or a line break in its value");
            return id;
        }
    }
    if (!impl->multi) {
        impl->Fail(id, std::move(done), "the HTTP transport is not available");
        return id;
    }
    Impl::Transfer& t = impl->active.emplace_back();
    t.id = id;
    t.request = std::move(request);
    t.done = std::move(done);
    t.easy = curl_easy_init();
    if (!t.easy || !impl->Configure(t) || curl_multi_add_handle(impl->multi, t.easy) != CURLM_OK) {
        // The callback is saved before pop_back destroys the transfer, so the failure can still be
        // delivered.
        Callback cb = std::move(t.done);
        Impl::Release(t, impl->multi);
        impl->active.pop_back();
        impl->Fail(id, std::move(cb), "the request could not be set up");
    }
    return id;
}

// Looks among running transfers, then among queued failures. An answer already taken by a running
// Pump is in neither, so false comes back and its callback still runs.
bool HttpClient::Cancel(RequestId id) {
    auto it = std::find_if(impl->active.begin(), impl->active.end(), [&](const Impl::Transfer& t) { return t.id == id; });
    if (it != impl->active.end()) {
        Impl::Release(*it, impl->multi);
        impl->active.erase(it);
        return true;
    }
    auto r = std::find_if(impl->ready.begin(), impl->ready.end(), [&](const auto& p) { return p.first == id; });
    if (r != impl->ready.end()) {
        impl->ready.erase(r);
        return true;
    }
    return false;
}

size_t HttpClient::Pending() const { return impl->active.size() + impl->ready.size(); }

void HttpClient::Pump() {
    if (impl->pumping) return;
    impl->pumping = true;
    std::vector<Impl::Finished> finished;
    for (auto& [id, f] : impl->ready) finished.push_back(std::move(f));
    impl->ready.clear();
    if (impl->multi && !impl->active.empty()) {
        int running = 0;
        curl_multi_perform(impl->multi, &running);
        impl->Collect(finished);
    }
    impl->pumping = false;
    // A callback may send more requests (answered by a later pump) or destroy this client, which
    // drops the answers not yet handed out, as for any request pending at destruction.
    std::weak_ptr<bool> alive = impl->alive;
    for (auto& f : finished) {
        if (alive.expired()) return;
        if (f.done) f.done(f.response);
    }
}

bool HttpClient::PumpUntilIdle(double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    std::weak_ptr<bool> alive = impl->alive;
    while (true) {
        Pump();
        // The expired check must come first, because Pending would read the freed impl; a client
        // destroyed by a callback has nothing left to wait for.
        if (alive.expired() || Pending() == 0) return true;
        auto now = Clock::now();
        if (now >= deadline) return false;
        // Sleeps at most 20 ms, or the time left plus 1 so that a remainder under a millisecond
        // does not become a zero wait: 7.4 ms left gives 8. The poll returns sooner when a socket
        // is ready.
        int waitMs = int(std::min<long long>(20, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1));
        if (impl->multi && !impl->active.empty()) curl_multi_poll(impl->multi, nullptr, 0, waitMs, nullptr);
    }
}

}  // namespace eng
