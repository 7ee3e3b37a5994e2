#pragma once
// IFilmPlayer: plays a film from the "Films" folder under the build's streaming assets and reports its end.

#include "framework/services/IService.h"

#include <functional>
#include <string>

namespace Zentrok {

class IFilmPlayer : public IService {
public:
    static constexpr const char* ClassName = "IFilmPlayer";

    // Plays `url` (a file name under "Films/"); `callback` runs when the film ends, or when any key or touch
    // ends it early while `skippable`. A player error is logged and runs no callback. A url that is absolute
    // or climbs out of the folder with ".." throws ArgumentError.
    virtual void PlayFilmWith(const std::string& url, std::function<void()> callback, bool skippable) = 0;
};

} // namespace Zentrok
