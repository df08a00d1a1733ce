#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/store/ClassDescription.hpp"
#include "platform/store/MemberCodec.hpp"

namespace tavorin::platform::store {

// Lists a record's stored members, in one chained declaration:
//   registry.add<HealthConditionSave>("HealthConditionSave")
//       .field("Id", &HealthConditionSave::Id)
//       .field("TickCount", &HealthConditionSave::TickCount);
// Member types: bool, int, double, std::string, registered records, and std::optional,
// std::shared_ptr (nullable) and std::vector of those.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassDescription<T>& description) : description_(description) {}

    // A public data member.
    template <class M>
    ClassBuilder& field(std::string name, M T::*member) {
        static_assert(!std::is_function_v<M>, "field() takes a data member; a getter and a setter go to property()");
        description_.template addMember<MemberCodec<M>>(
            std::move(name), [member](const T& record) -> const M& { return record.*member; },
            [member](T& record, M&& value) { record.*member = std::move(value); });
        return *this;
    }

    // A double member holding a date as milliseconds since 1970, stored as the format's date.
    ClassBuilder& date(std::string name, double T::*member) {
        description_.template addMember<DateCodec>(
            std::move(name), [member](const T& record) { return record.*member; },
            [member](T& record, double value) { record.*member = value; });
        return *this;
    }

    // A read-write property: the getter runs on every write, on a const record, so a getter that
    // stores what it gives keeps that in a mutable field.
    template <class Getter, class Setter>
    ClassBuilder& property(std::string name, Getter getter, Setter setter) {
        static_assert(std::is_invocable_v<Getter, const T&>,
                      "a property's getter must be callable on a const record (make what it stores mutable)");
        using M = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        description_.template addMember<MemberCodec<M>>(
            std::move(name), [getter](const T& record) -> decltype(auto) { return std::invoke(getter, record); },
            [setter](T& record, M&& value) { std::invoke(setter, record, std::move(value)); });
        return *this;
    }

private:
    ClassDescription<T>& description_;
};

}  // namespace tavorin::platform::store
