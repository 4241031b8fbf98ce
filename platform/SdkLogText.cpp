/*
 * Turns sensitive values into short forms for the log. Mask replaces a text whole, MaskHeaders
 * applies it to each header value, and MaskUrl cuts an address apart to keep its readable pieces.
 */
#include "platform/SdkLogText.h"

#include "platform/VoJson.h"

#include <fmt/format.h>

namespace Vorlix {

std::string SdkLogText::Mask(std::string_view secret) { return secret.empty() ? std::string() : std::string("***"); }

std::string SdkLogText::MaskBody(std::string_view body) { return fmt::format("<{} bytes>", body.size()); }

std::string SdkLogText::MaskUrl(std::string_view url) {
    size_t cut = url.find_first_of("?#");
    std::string_view kept = url.substr(0, cut);
    std::string out;
    size_t scheme = kept.find("://");
    size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    size_t hostEnd = kept.find('/', hostStart);
    size_t at = kept.substr(0, hostEnd).find('@', hostStart);
    if (at != std::string_view::npos)
        out = std::string(kept.substr(0, hostStart)) + "***@" + std::string(kept.substr(at + 1));
    else
        out = std::string(kept);
    if (cut != std::string_view::npos) out += url[cut] == '?' ? "?***" : "#***";
    return out;
}

std::string SdkLogText::MaskHeaders(const HeaderPairs& header) {
    Json o = Json::object();
    for (const auto& [name, value] : header) o[name] = Mask(value);
    return VoJson::Dump(o);
}

}  // namespace Vorlix
