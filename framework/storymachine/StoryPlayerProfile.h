#pragma once
// StoryPlayerProfile: what the story executors need to know of the player (the name for "＠", the sex for
// "＃", the "_b"/"_g" role pictures and the "_0"/"_1" picture variants). The progress record owns the data
// and installs its readers here when it is created; until then the name is empty and the sex 0 (a boy).

#include <functional>
#include <string>

namespace Zentrok::StoryMachine {

class StoryPlayerProfile {
public:
    using NameReader = std::function<std::string()>;
    using SexReader = std::function<int()>;

    static void Install(NameReader name, SexReader sex);
    static std::string PlayerName();
    // 0 boy, 1 girl (other values are passed on as stored).
    static int Sex();
};

} // namespace Zentrok::StoryMachine
