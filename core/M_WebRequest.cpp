/*
 * Runs web requests as routines and turns each answer into what the caller asked for. The public
 * operations build a request and pass it with a lambda to Start, which runs Fetch. Fetch logs any
 * failure and then hands the lambda the response and a success flag. The lambda decides what the
 * caller hears: text, files and clips call back on success only, pictures and forms also on
 * failure. Addresses go through MaskUrl before they reach a log.
 */
#include "core/M_WebRequest.h"

#include "core/Debugger.h"
#include "core/GameStarter.h"
#include "core/WebTransport.h"

#include "platform/SdkLogText.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <fstream>

namespace {

eng::HttpRequest MakeGet(const std::string& url) {
    eng::HttpRequest req;
    req.url = url;
    req.timeoutSeconds = WebTransport::kTimeoutSeconds;
    return req;
}

void LogFailure(const std::string& url, std::string_view why) {
    Debugger::LogError(fmt::format("{}{} ({})", M_WebRequest::kFailureLog, Vorlix::SdkLogText::MaskUrl(url), why));
}

// Gives a request that was never sent the same shape as a failed one, so callbacks handle both
// alike.
eng::HttpResponse Refusal(std::string error) {
    eng::HttpResponse r;
    r.error = std::move(error);
    return r;
}

bool WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffered bytes, so a write error such as a full disk may show only here;
    // the result is checked afterwards for that reason.
    out.close();
    return !out.fail();
}

// These characters would end a quoted value or a header line in BuildForm. The null character has
// its own search because a string literal passed to find_first_of stops at its first null.
bool SafeHeaderText(std::string_view text) { return text.find_first_of("\r\n\"") == std::string_view::npos && text.find('\0') == std::string_view::npos; }

}  // namespace

M_WebRequest::M_WebRequest() : http(std::make_unique<eng::HttpClient>()) {}

M_WebRequest::~M_WebRequest() = default;

void M_WebRequest::AttachToRoot() {
    // Without a root the object keeps its present parent; the call can be repeated once
    // GameStarter::Awake has set Tr.
    if (eng::Transform* root = GameStarter::Tr.Get())
        transform().SetParent(root);
    else
        Debugger::LogWarning("M_WebRequest: no root to attach to yet");
}

// Both parameters are taken by value because the routine goes on after the caller has returned,
// and references could dangle across the wait.
eng::Routine M_WebRequest::Fetch(eng::HttpRequest request, Done done) {
    // done gets the finished request and whether it succeeded; a failure's line is written first.
    if (!WebTransport::IsHttpsAddress(request.url)) {
        const std::string why = "only https addresses are fetched";
        LogFailure(request.url, why);
        done(Refusal(why), false);
        co_return;
    }
    // Copied because the request is moved away on the next line, while the failure log still needs
    // the address.
    const std::string url = request.url;
    WebTransport::Call call = WebTransport::Send(*http, std::move(request));
    co_await eng::WaitFor(call);
    if (std::string error = WebTransport::FailureOf(call.Response()); !error.empty()) {
        LogFailure(url, error);
        done(call.Response(), false);
        co_return;
    }
    done(call.Response(), true);
}

eng::RoutineHandle M_WebRequest::Start(eng::HttpRequest request, Done done) {
    return StartRoutine(Fetch(std::move(request), std::move(done)));
}

eng::RoutineHandle M_WebRequest::GetText(const std::string& url, RequestCallback callback) {
    return Start(MakeGet(url), [callback = std::move(callback)](const eng::HttpResponse& r, bool ok) {
        if (ok && callback) callback(r);
    });
}

eng::RoutineHandle M_WebRequest::DownloadFile(const std::string& url, const std::filesystem::path& filePath, RequestCallback callback) {
    Debugger::Log(Vorlix::SdkLogText::MaskUrl(url) + "==" + filePath.string());
    return Start(MakeGet(url), [url, filePath, callback = std::move(callback)](const eng::HttpResponse& r, bool ok) {
        // Leaving before the write means a failed download does not touch a file already at that
        // path.
        if (!ok) return;
        if (!WriteBytes(filePath, r.body)) {
            LogFailure(url, "cannot write " + filePath.string());
            return;
        }
        if (callback) callback(r);
    });
}

eng::RoutineHandle M_WebRequest::GetTexture(const std::string& url, TextureCallback callback) {
    return Start(MakeGet(url), [url, callback = std::move(callback)](const eng::HttpResponse& r, bool ok) {
        // Stays null when the request fails or the bytes do not decode; both cases still reach the
        // callback below.
        std::shared_ptr<eng::Texture> texture;
        if (ok) {
            std::string error;
            texture = eng::Texture::FromPngMemory(reinterpret_cast<const uint8_t*>(r.body.data()), r.body.size(), error);
            if (!texture) LogFailure(url, "not a readable picture: " + error);
        }
        if (callback) callback(std::move(texture));
    });
}

eng::RoutineHandle M_WebRequest::GetAudioClip(const std::string& url, ClipCallback callback, AudioType audioType) {
    return Start(MakeGet(url), [url, audioType, callback = std::move(callback)](const eng::HttpResponse& r, bool ok) {
        // Unlike GetTexture, this operation stays silent towards the caller on failure, so nothing
        // should wait on the callback alone.
        if (!ok) return;
        if (audioType != AudioType::WAV) {
            LogFailure(url, "unsupported audio type");
            return;
        }
        std::string error;
        auto clip = eng::AudioClip::FromWavMemory(reinterpret_cast<const uint8_t*>(r.body.data()), r.body.size(), url, error);
        if (!clip) {
            LogFailure(url, "not a readable clip: " + error);
            return;
        }
        if (callback) callback(std::move(clip));
    });
}

eng::RoutineHandle M_WebRequest::PostForm(const std::string& url, const std::vector<WebFormSection>& sections, RequestCallback callback) {
    eng::HttpRequest req;
    req.method = eng::HttpMethod::Post;
    req.url = url;
    req.timeoutSeconds = WebTransport::kTimeoutSeconds;
    std::string contentType, error;
    // The form is built before a routine starts. For a bad section the callback therefore runs
    // inside this call, before PostForm returns, and the handle returned is an empty one.
    if (!BuildForm(sections, req.body, contentType, error)) {
        LogFailure(url, error);
        if (callback) callback(Refusal(error));
        return {};
    }
    req.headers.Add("Content-Type", contentType);
    return Start(std::move(req), [callback = std::move(callback)](const eng::HttpResponse& r, bool) {
        // The failure line is written; the caller still hears how it ended.
        if (callback) callback(r);
    });
}

bool M_WebRequest::BuildForm(const std::vector<WebFormSection>& sections, std::string& body, std::string& contentType,
                             std::string& error) {
    // All sections are checked before anything is written, so a refusal leaves body and
    // contentType as they were. The data itself is not restricted, because the boundary chosen
    // below cannot occur in it.
    for (const WebFormSection& s : sections) {
        if (s.name.empty() || !SafeHeaderText(s.name) || !SafeHeaderText(s.fileName) || !SafeHeaderText(s.contentType)) {
            error = "form section \"" + s.name.substr(0, s.name.find_first_of("\r\n")) + "\" has an empty name or a quote or line break";
            return false;
        }
    }
    // A boundary that occurs in no section's data, so no section can end the form early.
    // Counted, not drawn: the shared random source stays the game's alone.
    static uint64_t serial = 0;
    std::string boundary;
    for (bool clash = true; clash;) {
        // Multiplying by an odd number modulo 2^64 maps different serials to different values, so
        // each retry tries a new boundary. The serial is static and carries on from form to form.
        boundary = fmt::format("----LanesplitForm{:016x}", (++serial) * 0x9E3779B97F4A7C15ull);
        clash = false;
        for (const WebFormSection& s : sections) clash = clash || s.data.find(boundary) != std::string::npos;
    }
    body.clear();
    for (const WebFormSection& s : sections) {
        // With boundary B, a field "id" holding "7" becomes the lines --B, Content-Disposition:
        // form-data; name="id", an empty line, and 7. The empty line ends the headers, and the
        // line break after the data belongs to the next boundary, not to the data.
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + s.name + "\"";
        if (!s.fileName.empty()) body += "; filename=\"" + s.fileName + "\"";
        body += "\r\n";
        if (!s.contentType.empty()) body += "Content-Type: " + s.contentType + "\r\n";
        body += "\r\n" + s.data + "\r\n";
    }
    // The trailing "--" marks the end of the form; with no sections, this line is the whole body.
    body += "--" + boundary + "--\r\n";
    contentType = "multipart/form-data; boundary=" + boundary;
    return true;
}
