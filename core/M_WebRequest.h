#pragma once
// Downloads text, files, pictures and audio clips and posts forms, each as a routine on this
// long-lived component that waits across frames for the answer. Only https addresses are sent;
// a refused address, a transport failure or an HTTP error status takes the failure path: one log
// line and no callback, except where an operation says its callback always runs. Every request
// has a time-out, so none waits for ever. Destroying the object drops pending requests unanswered.

#include "core/ComponentSingleton.h"

#include "engine/net/HttpClient.h"
#include "engine/routine/Routine.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
class Texture;
}  // namespace eng

// One part of a multipart form: a field, or a file when fileName is set.
struct WebFormSection {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

class M_WebRequest : public ComponentSingleton<M_WebRequest> {
public:
    using RequestCallback = std::function<void(const eng::HttpResponse&)>;
    using TextureCallback = std::function<void(std::shared_ptr<eng::Texture>)>;
    using ClipCallback = std::function<void(std::shared_ptr<eng::AudioClip>)>;
    // The engine decodes WAV only; any other type takes the failure path.
    enum class AudioType { Unknown, WAV };

    static constexpr const char* kFailureLog = "下载失败，请检查网络，或者下载地址是否正确 ";

    M_WebRequest();
    ~M_WebRequest() override;

    // Hangs the object under the root that survives scene loads.
    void AttachToRoot();

    // The callback gets the finished request; its body is the text.
    eng::RoutineHandle GetText(const std::string& url, RequestCallback callback);
    // The body goes to the file only once the whole answer is in.
    eng::RoutineHandle DownloadFile(const std::string& url, const std::filesystem::path& filePath, RequestCallback callback);
    // A PNG picture; the callback always runs, with null on any failure.
    eng::RoutineHandle GetTexture(const std::string& url, TextureCallback callback);
    eng::RoutineHandle GetAudioClip(const std::string& url, ClipCallback callback, AudioType audioType);
    // multipart/form-data; the callback always runs with the finished request (a refused address
    // or form answers a transport failure saying why).
    eng::RoutineHandle PostForm(const std::string& url, const std::vector<WebFormSection>& sections, RequestCallback callback);

    // The body of a form (without the boundary in any section) and its Content-Type value; false
    // when a name, file name or content type would break out of its header line.
    static bool BuildForm(const std::vector<WebFormSection>& sections, std::string& body, std::string& contentType,
                          std::string& error);

private:
    using Done = std::function<void(const eng::HttpResponse&, bool ok)>;
    eng::Routine Fetch(eng::HttpRequest request, Done done);
    eng::RoutineHandle Start(eng::HttpRequest request, Done done);

    std::unique_ptr<eng::HttpClient> http;
};
