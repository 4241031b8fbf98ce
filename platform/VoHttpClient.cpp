/*
 * Builds requests, hands them to the engine's HTTP client and turns each response into one of two
 * callbacks. Get and GetHeaders share SendGet, while Post attaches a body and sends by itself.
 * FailureOf decides the outcome for both paths: a non-empty text means failure and goes to the
 * fail callback.
 */
#include "platform/VoHttpClient.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Vorlix {

namespace {

eng::HttpRequest MakeRequest(eng::HttpMethod method, const std::string& url, const HeaderPairs& header, int timeOut) {
    eng::HttpRequest req;
    req.method = method;
    req.url = url;
    for (const auto& [name, value] : header) req.headers.Add(name, value);
    // With 0 or less the request keeps the timeout it was constructed with.
    if (timeOut > 0) req.timeoutSeconds = timeOut;
    return req;
}

// The failure text of an answer, or empty when it is a success.
std::string FailureOf(const eng::HttpResponse& r) {
    // A failed transport without an error text still needs a non-empty answer here, since callers
    // take an empty one for success.
    if (!r.transportOk) return r.error.empty() ? std::string("request failed") : r.error;
    if (r.IsHttpError()) return r.StatusText();
    return {};
}

}  // namespace

// The transport is made with the component, so Transport() can be used as soon as the client
// exists.
VoHttpClient::VoHttpClient() : http(std::make_unique<eng::HttpClient>()) {}

VoHttpClient::~VoHttpClient() = default;

// Each call makes another object with its own client; no existing one is looked up or reused.
VoHttpClient* VoHttpClient::CreateInstance() {
    eng::GameObject* object = eng::GameObject::Create("VoHttpClient");
    auto* client = object->AddComponent<VoHttpClient>();
    eng::Engine::Current().Scenes().DontDestroyOnLoad(object);
    return client;
}

void VoHttpClient::Get(const std::string& url, Action1<const HttpGetSuccessResult&> success, Action1<const std::string&> fail,
                       const HeaderPairs& header, int timeOut) {
    SendGet(MakeRequest(eng::HttpMethod::Get, url, header, timeOut), std::move(success), std::move(fail));
}

void VoHttpClient::GetHeaders(const std::string& url, Action1<const HttpGetSuccessResult&> success, Action1<const std::string&> fail,
                              int timeOut) {
    eng::HttpRequest req = MakeRequest(eng::HttpMethod::Get, url, {}, timeOut);
    // Must be set before SendGet, which moves the request into the transport.
    req.headersOnly = true;
    SendGet(std::move(req), std::move(success), std::move(fail));
}

void VoHttpClient::SendGet(eng::HttpRequest request, Action1<const HttpGetSuccessResult&> success, Action1<const std::string&> fail) {
    // The callbacks are moved into the handler because the answer can come after this method has
    // returned.
    http->Send(std::move(request),
               [success = std::move(success), fail = std::move(fail)](const eng::HttpResponse& r) {
                   if (std::string error = FailureOf(r); !error.empty()) {
                       // A failure without a fail callback ends silently; success is not called in
                       // its place.
                       if (fail) fail(error);
                       return;
                   }
                   if (success) success(HttpGetSuccessResult{r.body, ToResponseHeaders(r.headers), r.status});
               });
}

void VoHttpClient::Post(const std::string& url, const std::string& data, Action1<const HttpPostSuccessResult&> success,
                        Action1<const std::string&> fail, const HeaderPairs& header, int timeOut) {
    eng::HttpRequest req = MakeRequest(eng::HttpMethod::Post, url, header, timeOut);
    // The request holds its own copy, so the caller's string need not outlive the call.
    req.body = data;
    http->Send(std::move(req), [success = std::move(success), fail = std::move(fail)](const eng::HttpResponse& r) {
        if (std::string error = FailureOf(r); !error.empty()) {
            if (fail) fail(error);
            return;
        }
        if (success) success(HttpPostSuccessResult{r.body, ToResponseHeaders(r.headers), r.status});
    });
}

}  // namespace Vorlix
