#include "platform/engine/ui/RawImage.h"

#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIPainter.h"

namespace Engine::UI {

void RawImage::Draw(UIPainter& painter)
{
    RectTransform* rt = rectTransform();
    rt->SyncChain();
    const Texture* tex = texture && texture->IsValid() ? texture.get() : nullptr;
    painter.Quad(transform()->localToWorldMatrix(), rt->rect(), tex, drawColor(), uvRect);
}

float RawImage::preferredWidth() const { return texture ? static_cast<float>(texture->width()) * uvRect.width : 0.0f; }

float RawImage::preferredHeight() const
{
    return texture ? static_cast<float>(texture->height()) * uvRect.height : 0.0f;
}

} // namespace Engine::UI
