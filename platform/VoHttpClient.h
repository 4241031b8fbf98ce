#pragma once
// The platform layer's HTTP client: one scene object kept across scene loads, its requests
// answered through a success or a failure callback on the main thread. An HTTP error status
// (400 and above) is a failure even when a body came back. Removing the object drops pending
// requests without an answer.

#include "platform/HttpResults.h"
#include "platform/SdkDelegates.h"

#include "engine/net/HttpClient.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Vorlix {

class VoHttpClient : public eng::Component {
public:
    VoHttpClient();
    ~VoHttpClient() override;

    // A new object "VoHttpClient", kept across scene loads, with a client on it.
    static VoHttpClient* CreateInstance();

    // timeOut in seconds; 0 or less sets no limit of our own.
    void Get(const std::string& url, Action1<const HttpGetSuccessResult&> success, Action1<const std::string&> fail,
             const HeaderPairs& header, int timeOut);
    // A GET whose answer is complete with its headers: the body is never read and Data stays empty.
    void GetHeaders(const std::string& url, Action1<const HttpGetSuccessResult&> success, Action1<const std::string&> fail,
                    int timeOut);
    // The body is data's bytes as they are (UTF-8 text stays UTF-8).
    void Post(const std::string& url, const std::string& data, Action1<const HttpPostSuccessResult&> success,
              Action1<const std::string&> fail, const HeaderPairs& header, int timeOut);

    eng::HttpClient& Transport() { return *http; }

private:
    void SendGet(eng::HttpRequest request, Action1<const HttpGetSuccessResult&> success, Action1<const std::string&> fail);

    std::unique_ptr<eng::HttpClient> http;
};

}  // namespace Vorlix
