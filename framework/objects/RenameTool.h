#pragma once
// RenameTool: an editing tool that renames the direct children of its object in order.

#include "platform/scene/Component.h"

#include <string>

namespace Zentrok {

class RenameTool : public platform::Component {
public:
    std::string newName;
    std::string prefix;
    std::string suffix;
    // The name is a format with one number ("Seat {0}"): the child's index from 0 when startFromOne
    // is set, the index plus 1 when it is not.
    bool isSirailNum = false;
    bool startFromOne = false;

    // Every direct child, in order, gets prefix + newName + suffix (numbered when isSirailNum is set).
    void RenameChilds();
};

} // namespace Zentrok
