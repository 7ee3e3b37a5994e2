#pragma once
// Direction_LR: a story role's facing: the picture suffix ("_L", "_R") and the horizontal scale (1 facing
// left, the picture as drawn; -1 mirrored to face right).

#include <string>

namespace Zentrok::StoryMachine {

class Direction_LR {
public:
    enum class Dir { Left = 0, Right = 1 };

    std::string left = "_L";
    std::string right = "_R";
    float leftValue = 1;
    float rightValue = -1;
    Dir dir = Dir::Left;

    Dir NowDirection() const { return dir; }
    void SetDir(Dir d) { dir = d; }
    // Throws "方向錯誤" for a facing that is neither.
    float GetValue() const;
    const std::string& GetString() const;
    Dir GetOppositeDir() const { return dir == Dir::Left ? Dir::Right : Dir::Left; }
};

} // namespace Zentrok::StoryMachine
