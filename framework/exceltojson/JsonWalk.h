#pragma once
// JsonWalk: visits a JSON value and everything inside it in document order with a stack of its own, so a
// deeply nested value never deepens the call stack.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace Zentrok::ExcelToJson {

// One value met on the walk: its depth (the walk's root is 0), its key in its object (nullptr in an array
// and for the root) and its position among its parent's members.
struct JsonStep {
    const nlohmann::ordered_json& value;
    int depth;
    const std::string* key;
    std::size_t index;
};

// `enter(step)` for every value, parents before children; it returns whether to walk into the value's members
// (an object's or an array's). `leave(value, depth)` follows the last member of every value walked into.
template <typename Enter, typename Leave>
void WalkJson(const nlohmann::ordered_json& root, Enter&& enter, Leave&& leave) {
    struct Frame {
        const nlohmann::ordered_json* node;
        nlohmann::ordered_json::const_iterator next;
        std::size_t index;
        int depth;
    };
    std::vector<Frame> stack;
    if (enter(JsonStep{root, 0, nullptr, 0}) && root.is_structured()) {
        stack.push_back({&root, root.begin(), 0, 0});
    }
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.node->end()) {
            const nlohmann::ordered_json& done = *frame.node;
            const int depth = frame.depth;
            stack.pop_back();
            leave(done, depth);
            continue;
        }
        // `frame` may move when a child is pushed: everything needed from it is taken first.
        auto member = frame.next++;
        const std::size_t index = frame.index++;
        const int depth = frame.depth + 1;
        const std::string* key = frame.node->is_object() ? &member.key() : nullptr;
        if (enter(JsonStep{*member, depth, key, index}) && member->is_structured()) {
            stack.push_back({&*member, member->begin(), 0, depth});
        }
    }
}

} // namespace Zentrok::ExcelToJson
