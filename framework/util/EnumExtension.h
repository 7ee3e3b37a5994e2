#pragma once
// EnumExtension: index, neighbours and description of an enumeration value, read from the list of
// names an enumeration declares by specialising EnumNames:
//
//   template <> struct EnumUtils::EnumNames<Dir> {
//       static constexpr EnumUtils::EnumMember<Dir> members[] = {{Dir::Left, "Left", "facing left"},
//                                                                {Dir::Right, "Right"}};
//   };
//
// An enumeration without a specialisation has no names: every lookup gives the default answer.

#include <cstddef>
#include <string>
#include <type_traits>

namespace EnumUtils {

template <typename E> struct EnumMember {
    E value;
    const char* name;
    // The description attribute; null when the member has none.
    const char* description = nullptr;
};

// Specialise with `static constexpr EnumMember<E> members[] = {...};` in declaration order.
template <typename E> struct EnumNames {};

class EnumExtension {
public:
    // The position of the value's name in the list of names; -1 for a value without a name.
    template <typename E> static int Index(E value) {
        const auto [members, count] = Members<E>();
        for (std::size_t i = 0; i < count; ++i) {
            if (members[i].value == value) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The value one name later; past the last: the first when cycleable, else the last.
    template <typename E> static E Next(E value, bool cycleable = true) { return Step(value, +1, cycleable); }
    // The value one name earlier; before the first: the last when cycleable, else the first.
    template <typename E> static E Prev(E value, bool cycleable = true) { return Step(value, -1, cycleable); }

    // The member's description, else its name; the number for a value without a name.
    template <typename E> static std::string Description(E value) {
        const int index = Index(value);
        if (index < 0) {
            return std::to_string(static_cast<long long>(value));
        }
        const auto& member = Members<E>().first[index];
        return member.description != nullptr ? member.description : member.name;
    }

    // The value's name; the number for a value without a name.
    template <typename E> static std::string Name(E value) {
        const int index = Index(value);
        return index < 0 ? std::to_string(static_cast<long long>(value)) : Members<E>().first[index].name;
    }

private:
    template <typename E, typename = void> struct HasNames : std::false_type {};
    template <typename E> struct HasNames<E, std::void_t<decltype(EnumNames<E>::members)>> : std::true_type {};

    template <typename E> struct MemberList {
        const EnumMember<E>* first;
        std::size_t count;
    };
    template <typename E> static MemberList<E> Members() {
        static_assert(std::is_enum_v<E>, "EnumExtension works on enumerations");
        if constexpr (HasNames<E>::value) {
            return {EnumNames<E>::members, std::size(EnumNames<E>::members)};
        } else {
            return {nullptr, 0};
        }
    }

    template <typename E> static E Step(E value, int direction, bool cycleable) {
        const auto [members, count] = Members<E>();
        if (count == 0) {
            return E{};
        }
        const int last = static_cast<int>(count) - 1;
        int next = Index(value) + direction;
        if (next > last) {
            next = cycleable ? 0 : last;
        } else if (next < 0) {
            next = cycleable ? last : 0;
        }
        return members[next].value;
    }
};

} // namespace EnumUtils
