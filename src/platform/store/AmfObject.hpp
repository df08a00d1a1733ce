#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store/AmfMember.hpp"

namespace tavorin::platform::store {

// An object of the format. A typed object carries its class alias; an anonymous one has an empty
// class name. Sealed members are those of the object's traits, written in traits order; a dynamic
// object carries further members of its own.
struct AmfObject {
    std::string className;
    bool dynamic = false;
    std::vector<AmfMember> sealed;
    std::vector<AmfMember> dynamicMembers;

    // The member of that name, sealed members first; nullptr when the object has none.
    const AmfValue* find(std::string_view name) const;
};

}  // namespace tavorin::platform::store
