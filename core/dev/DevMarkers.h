#pragma once
// Developer components that carry no behaviour of their own: they only mark objects in the home scene
// (a compression check, a snippet test bed and the developer button). Kept so the scene's objects keep
// their parts.

#include "platform/scene/Component.h"

class TestCompression final : public platform::Component {
public:
    static constexpr const char* ClassName = "TestCompression";
};

class TestForSnippet final : public platform::Component {
public:
    static constexpr const char* ClassName = "TestForSnippet";
};

class DevBtn final : public platform::Component {
public:
    static constexpr const char* ClassName = "DevBtn";
};
