#pragma once
// A queue of inactive instances of one template, parented under the pool's object. The template is
// set by the owner (templateAsset) or named by address in the scene ("template").

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>
#include <memory>
#include <string>

namespace eng {
class GameObject;
struct Template;
}  // namespace eng

class ObjectsPool : public eng::Component {
public:
    std::shared_ptr<eng::Template> templateAsset;
    std::string templateAddress;  // loaded on first need when templateAsset is not set
    int initSize = 0;

    // Makes initSize inactive instances.
    void Init();
    // The oldest free instance, or a new one, activated; null (logged) when there is no template.
    eng::GameObject* Get();
    // Deactivates the object and queues it, once.
    void Release(eng::GameObject* object);
    // Releases every active pooled instance under the pool.
    void ReturnAll();

    size_t FreeCount() const { return freeQueue.size() - freeHead; }

    void OnDestroy() override;

private:
    eng::GameObject* Create();
    bool EnsureTemplate();

    // The free instances, oldest first from freeHead: a vector used as a queue, so taking and
    // returning instances in a steady game allocates nothing (a deque frees and takes blocks).
    std::vector<eng::Ref<eng::GameObject>> freeQueue;
    size_t freeHead = 0;
    bool loadedByAddress = false;
};
