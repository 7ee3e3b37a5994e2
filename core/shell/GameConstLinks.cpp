#include "core/shell/GameConst.h"

#include "platform/device/Settings.h"

std::string GameConst::Dorrel_Pillow() {
    return platform::Settings::GetString("links.pillow", "");
}
std::string GameConst::Dorrel_Store() {
    return platform::Settings::GetString("links.store", "");
}
std::string GameConst::Dorrel_Tap() {
    return platform::Settings::GetString("links.tap", "");
}
std::string GameConst::Dorrel_QQ() {
    return platform::Settings::GetString("links.qq", "");
}
