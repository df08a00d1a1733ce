/*
 * Looks up a member by linear search through sealed, then dynamicMembers; the pointer returned
 * leads into those vectors.
 */
#include "platform/store/AmfObject.hpp"

namespace tavorin::platform::store {

const AmfValue* AmfObject::find(std::string_view name) const {
    for (const auto* members : {&sealed, &dynamicMembers}) {
        for (const auto& member : *members) {
            if (member.name == name) return &member.value;
        }
    }
    return nullptr;
}

}  // namespace tavorin::platform::store
