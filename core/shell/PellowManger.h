#pragma once
// PellowManger: the partner splash, the build's first scene. Shows the partner's logo for the platform,
// clears the curtain and, 2 s later in real time (whatever the time scale), switches to "Logo".

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

class PellowManger final : public platform::Component {
public:
    static constexpr const char* ClassName = "PellowManger";
    static constexpr double ShowSeconds = 2.0;

    platform::Ref<platform::GameObject> androidPellow;
    platform::Ref<platform::GameObject> iosPellow;

    void Start() override;
};
