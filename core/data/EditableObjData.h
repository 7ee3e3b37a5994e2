#pragma once
// EditableObjData: where one placed object stands: local position and local scale under its parent.
// A negative horizontal scale marks a mirrored object; for the cat a zero scale means "never placed".

#include "platform/core/Math.h"
#include "platform/store/JsonFields.h"

// Vectors are saved as their three 32-bit floats.
namespace platform {
JSON_FIELDS_EXTERNAL(Vector3, x, y, z)
} // namespace platform

struct EditableObjData {
    platform::Vector3 localPos;
    platform::Vector3 localScale;

    EditableObjData() = default;
    EditableObjData(platform::Vector3 pos, platform::Vector3 scale) : localPos(pos), localScale(scale) {}

    bool operator==(const EditableObjData&) const = default;

    JSON_FIELDS(localPos, localScale)
};
