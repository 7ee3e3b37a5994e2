/*
 * Picks points between two markers, reading their positions at each call so that moved markers
 * count at once; both must be set beforehand.
 */
#include "framework/objects/RandomPosInBox.h"

#include "framework/util/Vector3Ex.h"
#include "platform/scene/Transform.h"

using platform::Vector3;

namespace Zentrok {

Vector3 RandomPosInBox::GetRandPosInBox() const {
    return Vector3Ex::RandomInBox(Min(), Max());
}

Vector3 RandomPosInBox::GetRandLocalPosInBox() const {
    // Local positions are relative to each marker's parent, so the two describe one box only under
    // a common parent.
    return Vector3Ex::RandomInBox(min->localPosition, max->localPosition);
}

Vector3 RandomPosInBox::Min() const {
    return min->position();
}

Vector3 RandomPosInBox::Max() const {
    return max->position();
}

} // namespace Zentrok
