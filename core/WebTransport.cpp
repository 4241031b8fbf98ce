/*
 * Sends a request through the client, or through the override when one is set, and returns a Call
 * whose shared state the answer fills. The response is stored before done is set, so whoever sees
 * done can read it.
 */
#include "core/WebTransport.h"

#include <cctype>

namespace {

WebTransport::SendFn& Override() {
    static WebTransport::SendFn send;
    return send;
}

}  // namespace

WebTransport::Call WebTransport::Send(eng::HttpClient& client, eng::HttpRequest request) {
    Call call{std::make_shared<Call::State>()};
    // The answer lands in shared state, so a routine (or client) gone first leaves nothing dangling.
    auto answer = [state = call.state](const eng::HttpResponse& r) {
        state->response = r;
        state->done = true;
    };
    if (Override())
        Override()(std::move(request), std::move(answer));
    else
        client.Send(std::move(request), std::move(answer));
    return call;
}

void WebTransport::SetOverride(SendFn send) { Override() = std::move(send); }

bool WebTransport::IsHttpsAddress(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return eng::HttpClient::IsSupportedUrl(url);
}

// An empty result means success, so an empty transport error is replaced by a fixed text.
std::string WebTransport::FailureOf(const eng::HttpResponse& response) {
    if (!response.transportOk) return response.error.empty() ? std::string("request failed") : response.error;
    if (response.IsHttpError()) return response.StatusText();
    return {};
}
