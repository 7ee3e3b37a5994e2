#pragma once
// Believer_Dir: a believer kind drawn in a left and a right form: turning picks the clips' suffix and
// mirrors only the hit point's parent.

#include "home/temple/Believer.h"

class Believer_Dir final : public Believer {
public:
    static constexpr const char* ClassName = "Believer_Dir";
    static constexpr const char* right = "_R";
    static constexpr const char* left = "_L";

    std::string dir = left;
    platform::Ref<platform::Transform> hitPointCenter;

    void CheckFaceDir(platform::Vector3 moveDir) override;
    void PlayAni(const std::string& aniName) override;
};
