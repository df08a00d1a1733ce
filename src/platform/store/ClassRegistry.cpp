/*
 * Looks a record class up by its C++ type; the registry keeps owning the result.
 */
#include "platform/store/ClassRegistry.hpp"

namespace tavorin::platform::store {

const ClassInfo* ClassRegistry::find(std::type_index type) const {
    const auto found = classes_.find(type);
    return found != classes_.end() ? found->second.get() : nullptr;
}

}  // namespace tavorin::platform::store
