#pragma once
// How the game's own web helpers send a request: through an eng::HttpClient, or through a
// replacement that tests install to answer without a network. Only https addresses are sent.

#include "engine/net/HttpClient.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class WebTransport {
public:
    using SendFn = std::function<void(eng::HttpRequest, eng::HttpClient::Callback)>;

    // A request on its way; its routine waits with co_await eng::WaitFor(call).
    struct Call {
        struct State {
            bool done = false;
            eng::HttpResponse response;
        };
        std::shared_ptr<State> state;
        bool IsDone() const { return state && state->done; }
        const eng::HttpResponse& Response() const { return state->response; }
    };

    // No request waits for ever on a server that never answers.
    static constexpr double kTimeoutSeconds = 60;

    static Call Send(eng::HttpClient& client, eng::HttpRequest request);
    // An empty function goes back to the client passed to Send.
    static void SetOverride(SendFn send);

    // An absolute https:// address with a host; plain http is never sent.
    static bool IsHttpsAddress(std::string_view url);
    // The failure text of an answer (transport error or HTTP error status), empty on success.
    static std::string FailureOf(const eng::HttpResponse& response);
};
