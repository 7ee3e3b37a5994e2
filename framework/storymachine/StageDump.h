#pragma once
// StageDump: how the stage executors show their widgets in the state dump, so a script can check a story
// frame by frame: whether a widget shows, its picture's resource path, its opacity and scale.

#include <nlohmann/json.hpp>

namespace platform {
class Graphic;
class Image;
class Transform;
struct Vector3;
} // namespace platform

namespace Zentrok::StoryMachine {

class StageDump {
public:
    using Json = nlohmann::ordered_json;

    // {"shown", "picture", "alpha", "scale"}; null for a missing widget.
    static Json ImageState(const platform::Image* image);
    // The resource path of the image's sprite, or null.
    static Json Picture(const platform::Image* image);
    // Rounded to the micro unit, as the dump's times are.
    static double Round(double value);
    static Json Vector(const platform::Vector3& value);
};

} // namespace Zentrok::StoryMachine
