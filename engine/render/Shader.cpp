/*
 * Builds Shader objects and reads the ".shader" text format into them. Load reads a whole file and
 * hands it to Parse, which goes line by line: directives fill in properties, state and keywords,
 * and other lines join the section that is open. Nothing is compiled here; the destructor releases
 * the programs held by the variants.
 */
#include "engine/render/Shader.h"

#include "engine/render/GpuResources.h"
#include "engine/render/ShaderLibrary.h"

#include <fstream>
#include <sstream>

namespace eng {

// Naming Spots adds the two count bits. Without them GpuState would mask the light count away, and
// draws with one to four lights would share a variant. Spots | Fog, 6, becomes 54.
Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource, MaterialProperties props,
               RenderState renderState, uint32_t keywords)
    : shaderName(std::move(name)),
      vertex(std::move(vertexSource)),
      fragment(std::move(fragmentSource)),
      defaults(std::move(props)),
      state(renderState),
      keywordMask(keywords & ShaderKeyword::Spots ? keywords | ShaderKeyword::SpotCountBits : keywords) {}

Shader::~Shader() {
    for (Gpu& v : variants) GpuResources::Release(GpuKind::Program, v.program, v.generation);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) { return ShaderLibrary::Find(name); }

std::shared_ptr<Shader> Shader::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path.string();
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The name is the file name without folder or extension: "fx/glow.shader" becomes "glow".
    return Parse(ss.str(), path.stem().string(), error);
}

std::shared_ptr<Shader> Shader::Parse(const std::string& text, const std::string& name, std::string& error) {
    MaterialProperties props;
    RenderState rs;
    uint32_t keywords = 0;
    std::string vs, fs;
    // Null until the first section marker, so other text above it is dropped.
    std::string* target = nullptr;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "#vertex") {
            target = &vs;
            vs += "#line " + std::to_string(lineNo + 1) + "\n";
        } else if (first == "#fragment") {
            target = &fs;
            fs += "#line " + std::to_string(lineNo + 1) + "\n";
        } else if (first == "#property") {
            std::string type, prop;
            words >> type >> prop;
            Vec4 v{0, 0, 0, 0};
            words >> v.x >> v.y >> v.z >> v.w;
            if (type == "color") {
                // A colour given without numbers becomes white. An explicit 0 0 0 0 stays, as all
                // four reads succeed.
                if (words.fail() && v == Vec4(0, 0, 0, 0)) v = Vec4(1);
                props.SetColor(prop, {v.x, v.y, v.z, v.w});
            } else if (type == "float") {
                props.SetFloat(prop, v.x);
            } else if (type == "vector") {
                props.SetVector(prop, v);
            } else if (type == "texture") {
                props.SetTexture(prop, nullptr);
            } else {
                error = "line " + std::to_string(lineNo) + ": unknown property type '" + type + "'";
                return nullptr;
            }
        } else if (first == "#keywords") {
            // In the order of the ShaderKeyword bits, because the index is the shift: SPOTS at 1
            // gives 1 << 1.
            static const char* kNames[] = {"TEXTURE", "SPOTS", "FOG", "PANORAMA"};
            for (std::string k; words >> k;) {
                bool known = false;
                for (uint32_t i = 0; i < ShaderKeyword::Count; ++i)
                    if (k == kNames[i]) {
                        keywords |= 1u << i;
                        known = true;
                    }
                if (!known) {
                    error = "line " + std::to_string(lineNo) + ": unknown keyword '" + k + "'";
                    return nullptr;
                }
            }
        } else if (first == "#state") {
            std::string key, value;
            // Read in pairs. Unknown keys are skipped, and an unknown blend or cull value means
            // opaque or back.
            while (words >> key >> value) {
                if (key == "blend") rs.blend = value == "alpha" ? BlendMode::Alpha : value == "additive" ? BlendMode::Additive : BlendMode::Opaque;
                else if (key == "cull") rs.cull = value == "off" ? CullMode::Off : value == "front" ? CullMode::Front : CullMode::Back;
                else if (key == "zwrite") rs.zWrite = value != "off";
                else if (key == "ztest") rs.zTest = value != "off";
                else if (key == "queue") rs.queue = std::atoi(value.c_str());
            }
        } else if (target) {
            *target += line + "\n";
        }
    }
    // A marker alone already puts a #line into its string, so this catches a section whose marker
    // is absent.
    if (vs.empty() || fs.empty()) {
        error = "a shader file needs a #vertex and a #fragment section";
        return nullptr;
    }
    return std::make_shared<Shader>(name, std::move(vs), std::move(fs), std::move(props), rs, keywords);
}

}  // namespace eng
