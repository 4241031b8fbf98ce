/*
 * Turns JSON files into assets and JSON nodes into live object trees. The Load functions read and
 * parse a file, checking only its outer shape. Build then walks a node with a Builder, which
 * creates each object, fills it from its keys and goes down into its children while the root is
 * inactive. Next it runs the deferred steps the readers left in the shared context, records the
 * root as an instance and activates it. An error anywhere destroys the tree, and the caller gets
 * null.
 */
#include "engine/asset/Template.h"

#include "engine/asset/JsonRead.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <fstream>
#include <sstream>
#include <unordered_set>

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Opens in binary mode so the text is the file's exact bytes and the byte positions in parse
// errors match it. An empty file reads as empty text, which is fine for a TextAsset but fails in
// the JSON parser.
bool ReadFile(const fs::path& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

}  // namespace

bool ReadJsonFile(const fs::path& path, json& out, std::string& error) {
    std::string text;
    if (!ReadFile(path, text, error)) return false;
    return ParseJson(text, path.string(), out, error);
}

namespace {

// Ids of the roots Build has finished. Only roots are entered, so a child inside a template does
// not count as an instance itself.
std::unordered_set<uint64_t>& Instances() {
    static std::unordered_set<uint64_t> ids;
    return ids;
}

// State of one build. An empty error means success so far, and the first failure ends the walk, so
// its message is the one reported.
struct Builder {
    const std::string& source;
    const ComponentRegistry& registry;
    FieldContext ctx;
    std::string error;

    // Answers false so that a reader can record the error and leave in one statement.
    bool Fail(const std::string& path, const std::string& what) {
        error = source + ": object '" + path + "': " + what;
        return false;
    }

    // Keys that Fill handles itself. A new built-in key must be added here too, or Fill looks for
    // a registered reader and reports the key as unknown.
    static const std::unordered_set<std::string>& CoreKeys() {
        static const std::unordered_set<std::string> keys = {"name", "active", "tag", "layer", "transform", "components", "children"};
        return keys;
    }

    // Sets only the fields present; the others keep what the new object started with. ReadFloats
    // writes three floats from &v.x on, so Vec3 must keep x, y and z side by side.
    bool ReadTransform(GameObject& g, const json& t, const std::string& path) {
        if (!t.is_object()) return Fail(path, "transform: expected an object");
        Transform& tr = g.transform();
        for (auto& [key, value] : t.items()) {
            std::string err;
            if (key == "position") {
                Vec3 v;
                if (!ReadFloats(value, &v.x, 3, err)) return Fail(path, "transform.position: " + err);
                tr.SetLocalPosition(v);
            } else if (key == "rotation") {
                Vec3 v;
                if (!ReadFloats(value, &v.x, 3, err)) return Fail(path, "transform.rotation: " + err);
                tr.SetLocalRotation(math::Euler(v));
            } else if (key == "scale") {
                Vec3 v;
                if (!ReadFloats(value, &v.x, 3, err)) return Fail(path, "transform.scale: " + err);
                tr.SetLocalScale(v);
            } else {
                return Fail(path, "transform: unknown field '" + key + "'");
            }
        }
        return true;
    }

    bool ReadComponent(GameObject& g, const json& c, const std::string& path) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return Fail(path, "a component needs a \"type\" string");
        const std::string& typeName = c["type"].get_ref<const std::string&>();
        const ComponentType* type = registry.Find(typeName);
        if (!type) return Fail(path, "unknown component type '" + typeName + "'");
        Component* comp = g.AddComponent(type->create(), type->callMask, &type->name);
        // nlohmann::json keeps object keys sorted, so fields are applied in alphabetical order and
        // not in file order: "alpha", then "enabled", then "speed". A field's reader must not rely
        // on another field having been set first.
        for (auto& [key, value] : c.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (!value.is_boolean()) return Fail(path, typeName + ".enabled: expected true or false");
                comp->SetEnabled(value.get<bool>());
                continue;
            }
            const FieldInfo* field = type->FindField(key);
            if (!field) return Fail(path, "component '" + typeName + "' has no field '" + key + "'");
            std::string err;
            // The shared context lets a reader put off work that needs the whole tree; Build runs
            // what lands in ctx.deferred after the last node.
            if (!field->read(*comp, value, ctx, err)) return Fail(path, typeName + "." + key + ": " + err);
        }
        return true;
    }

    // Null means the node was refused before an object was made. When Fill fails the object is
    // still returned, so callers must look at error and not at the pointer. Problems found before
    // the name is known are reported under the parent's path, or as <root> at the top.
    GameObject* Node(const json& node, Transform* parent, Scene* scene, const std::string& parentPath, size_t depth) {
        const std::string& where = parentPath.empty() ? std::string("<root>") : parentPath;
        if (!node.is_object()) {
            Fail(where, "a node must be a JSON object");
            return nullptr;
        }
        if (depth >= kMaxTemplateDepth) {
            Fail(where, "children nested deeper than " + std::to_string(kMaxTemplateDepth) + " levels");
            return nullptr;
        }
        std::string name = "GameObject";
        if (auto it = node.find("name"); it != node.end()) {
            if (!it->is_string()) {
                Fail(where, "name: expected a string");
                return nullptr;
            }
            name = it->get<std::string>();
        }
        // A child "Wheel" of a root "Car" is reported as Car/Wheel; a node without a name counts
        // as "GameObject".
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        GameObject* g = scene->CreateObject(name, parent);
        if (!ctx.root) {
            ctx.root = g;
            // Built inactive, so no Awake runs before every field and reference is set.
            g->SetActive(false);
        }
        Fill(*g, node, scene, path, depth);  // on error the caller destroys the whole tree
        return g;
    }

    // Works in a fixed order: tag, layer, registered keys, transform, components, children.
    // Components are therefore added to an object whose tag, layer and transform are already set,
    // but whose children do not exist yet.
    bool Fill(GameObject& g, const json& node, Scene* scene, const std::string& path, size_t depth) {
        if (node.contains("tag")) {
            if (!node["tag"].is_string()) return Fail(path, "tag: expected a string");
            g.SetTag(node["tag"].get<std::string>());
        }
        if (node.contains("layer")) {
            const json& l = node["layer"];
            // -1 marks a bad value. 31 is accepted, 32 turns into -1, -3 is caught by the range
            // test, and 2.5 or "3" matches neither integer kind and leaves -1 in place.
            int64_t layer = -1;
            if (l.is_number_unsigned())
                layer = l.get<uint64_t>() <= 31 ? int64_t(l.get<uint64_t>()) : -1;
            else if (l.is_number_integer())
                layer = l.get<int64_t>();
            if (layer < 0 || layer > 31) return Fail(path, "layer: expected an integer 0-31, not " + l.dump());
            g.SetLayer(int(layer));
        }
        // The type is checked here for the root as well, because Build later reads the flag with
        // value("active", true), which throws on a value that is not a boolean.
        if (node.contains("active") && !node["active"].is_boolean()) return Fail(path, "active: expected true or false");
        for (auto& [key, value] : node.items()) {
            // Everything else needs a registered reader, so a misspelt key stops the build instead
            // of being skipped.
            if (CoreKeys().count(key)) continue;
            const ComponentRegistry::NodeReader* reader = registry.FindNodeKey(key);
            if (!reader) return Fail(path, "unknown key '" + key + "'");
            std::string err;
            if (!(*reader)(g, value, ctx, err)) return Fail(path, key + ": " + err);
        }
        if (node.contains("transform") && !ReadTransform(g, node["transform"], path)) return false;
        if (node.contains("components")) {
            const json& comps = node["components"];
            if (!comps.is_array()) return Fail(path, "components: expected an array");
            for (auto& c : comps)
                if (!ReadComponent(g, c, path)) return false;
        }
        if (node.contains("children")) {
            const json& kids = node["children"];
            if (!kids.is_array()) return Fail(path, "children: expected an array");
            for (auto& k : kids) {
                Node(k, &g.transform(), scene, path, depth + 1);
                // Checked after each child, so no sibling is built once one has failed.
                if (!error.empty()) return false;
            }
        }
        // Inactive children stay inactive; the root's own flag is applied at the end.
        if (&g != ctx.root && node.contains("active")) g.SetActive(node["active"].get<bool>());
        return true;
    }
};

GameObject* Build(const json& node, const std::string& source, Transform* parent, Scene* scene, std::string* errorOut) {
    // A scene passed in wins, then the parent's scene, then the active one. With none of these, a
    // new scene named "Untitled" is made to hold the object.
    if (!scene) scene = parent ? parent->gameObject().scene() : Engine::Current().Scenes().ActiveScene();
    if (!scene) scene = &Engine::Current().Scenes().CreateScene("Untitled");
    Builder b{source, Engine::Current().Registry(), {}, {}};
    GameObject* root = b.Node(node, parent, scene, "", 0);
    if (b.error.empty()) {
        // Runs once every node exists, so a step may look up an object that comes later in the
        // file, and before activation, so Awake sees the result. The first failure stops the loop.
        for (auto& resolve : b.ctx.deferred) {
            std::string err;
            if (!resolve(err)) {
                b.error = source + ": " + err;
                break;
            }
        }
    }
    if (!b.error.empty()) {
        Log::Error("Asset", "{}", b.error);
        if (errorOut) *errorOut = b.error;
        // Destroying the root takes the half-built children with it. There is no root when the top
        // node itself was refused.
        if (root) DestroyImmediate(root);
        return nullptr;
    }
    // Recorded before activation, so code that runs on activation already sees IsTemplateInstance
    // answer true.
    Instances().insert(root->InstanceId());
    root->SetActive(node.value("active", true));
    return root;
}

}  // namespace

// Accepts any valid JSON value, an array or a bare number included; its shape is left to the user
// of the asset.
std::shared_ptr<JsonAsset> JsonAsset::Load(const fs::path& path, std::string& error) {
    auto a = std::make_shared<JsonAsset>();
    if (!ReadJsonFile(path, a->data, error)) return nullptr;
    return a;
}

std::shared_ptr<TextAsset> TextAsset::Load(const fs::path& path, std::string& error) {
    auto a = std::make_shared<TextAsset>();
    if (!ReadFile(path, a->text, error)) return nullptr;
    return a;
}

std::shared_ptr<Template> Template::Load(const fs::path& path, std::string& error) {
    std::string text;
    if (!ReadFile(path, text, error)) return nullptr;
    auto t = FromText(text, path.string(), error);
    // Parse errors carry the full path; from here on the asset keeps only the file name, which is
    // what build errors show.
    if (t) t->source = path.filename().string();
    return t;
}

std::shared_ptr<Template> Template::FromText(std::string_view text, const std::string& source, std::string& error) {
    auto t = std::make_shared<Template>();
    t->source = source;
    if (!ParseJson(text, source, t->root, error)) return nullptr;
    if (!t->root.is_object()) {
        error = source + ": a template must be a JSON object (one root node)";
        return nullptr;
    }
    return t;
}

std::shared_ptr<SceneAsset> SceneAsset::Load(const fs::path& path, std::string& error) {
    std::string text;
    if (!ReadFile(path, text, error)) return nullptr;
    // The file name without its extension is the fallback scene name: Game.json gives "Game"
    // unless the file has a "name" of its own.
    auto s = FromText(text, path.string(), path.stem().string(), error);
    if (s) s->source = path.filename().string();
    return s;
}

std::shared_ptr<SceneAsset> SceneAsset::FromText(std::string_view text, const std::string& source,
                                                 const std::string& defaultName, std::string& error) {
    auto s = std::make_shared<SceneAsset>();
    s->source = source;
    json j;
    if (!ParseJson(text, source, j, error)) return nullptr;
    // Only the presence of the array is checked here. Mistakes inside its nodes come out in
    // BuildScene, and top-level keys other than "objects" and "name" are ignored.
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        error = source + ": a scene needs an \"objects\" array";
        return nullptr;
    }
    s->name = defaultName;
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) {
            error = JsonWhere(source, "", "name", "expected a string");
            return nullptr;
        }
        s->name = it->get<std::string>();
    }
    s->objects = std::move(j["objects"]);
    return s;
}

GameObject* Instantiate(const Template& t, Transform* parent, std::string* error) {
    return Build(t.root, t.source, parent, nullptr, error);
}

GameObject* InstantiateNode(const json& node, const std::string& source, Transform* parent, std::string* error) {
    return Build(node, source, parent, nullptr, error);
}

// All or nothing: when one object fails, those built before it are destroyed. Each array entry is
// a separate build with its own context, so its deferred steps run before the next entry exists.
bool BuildScene(const SceneAsset& asset, Scene& scene, std::string* error) {
    // Each root is activated at the end of its own build, so its code may have destroyed objects
    // before a later entry fails; hence each Ref is tested before use.
    std::vector<Ref<GameObject>> built;
    for (auto& node : asset.objects) {
        GameObject* g = Build(node, asset.source, nullptr, &scene, error);
        if (!g) {
            for (auto& r : built)
                if (r) DestroyImmediate(r.Get());
            return false;
        }
        built.emplace_back(g);
    }
    return true;
}

bool IsTemplateInstance(const GameObject* object) { return object && Instances().count(object->InstanceId()) > 0; }

// Reads the id from the object, so call it while the object still exists. Null or an id that was
// not recorded changes nothing.
void ForgetTemplateInstance(const GameObject* object) {
    if (object) Instances().erase(object->InstanceId());
}

}  // namespace eng
