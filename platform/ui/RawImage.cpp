#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void RawImage::SetNativeSize() {
    if (!texture) {
        return;
    }
    RectTransform& rt = rectTransform();
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = {static_cast<float>(texture->width) * uvRect.width,
                    static_cast<float>(texture->height) * uvRect.height};
}

} // namespace platform
