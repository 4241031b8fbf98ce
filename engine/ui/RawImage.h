#pragma once
// A whole texture (or the uvRect part of it) stretched over the rectangle.

#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace eng {

class ComponentRegistry;

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return tex; }
    void SetTexture(std::shared_ptr<Texture> t);
    // Loads the texture at an asset address; false with a log line when it cannot.
    bool SetTexture(const std::string& address);
    const Rect& uvRect() const { return uv; }
    void SetUvRect(const Rect& r);
    void SetNativeSize();

    const Texture* mainTexture() const override { return tex.get(); }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    friend void RegisterUi(ComponentRegistry&);

    std::shared_ptr<Texture> tex;
    Rect uv{0, 0, 1, 1};
};

}  // namespace eng
