#pragma once
// HTTP over the curl multi interface, without threads: Pump() moves every transfer on without
// blocking and hands finished ones to their callbacks, on the calling (main) thread. A client made
// while an engine exists pumps itself once per frame in the delivery phase; tests can pump by hand.
// TLS peers and host names are always verified; only http and https are spoken; redirects are
// not followed.
//
//   eng::HttpRequest req;
//   req.url = "https://example.org/";
//   client.Send(std::move(req), [](const eng::HttpResponse& r) { ... });

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace eng {

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = uint64_t;

    HttpClient();
    // Pending requests are dropped without an answer.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Every request gets exactly one answer, from a later Pump(): a request that cannot be sent
    // (bad address, unsafe header) answers a transport failure saying why.
    RequestId Send(HttpRequest request, Callback done);
    // Drops a pending request without an answer; false when it is not pending.
    bool Cancel(RequestId id);
    size_t Pending() const;

    // Non-blocking: advances transfers and calls the callbacks of finished ones.
    void Pump();
    // Waits on the sockets and pumps until nothing is pending or the time is up; answers whether
    // everything finished. For tests and tools; the game relies on the frame hook.
    bool PumpUntilIdle(double timeoutSeconds);

    // Whether the address is an absolute http:// or https:// address with a host.
    static bool IsSupportedUrl(std::string_view url);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace eng
