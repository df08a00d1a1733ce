#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/AmfObject.hpp"
#include "platform/store/ClassInfo.hpp"
#include "platform/store/MappingContext.hpp"
#include "platform/store/MemberCodec.hpp"

namespace tavorin::platform::store {

// A registered record class: its alias, how to construct it with its defaults, and its stored
// members in the order they are written. Filled through ClassBuilder.
template <class T>
class ClassDescription final : public ClassInfo {
public:
    using Factory = std::function<T()>;

    ClassDescription(std::string alias, Factory factory) : ClassInfo(std::move(alias)), factory_(std::move(factory)) {}

    // get(const T&) gives the member, set(T&, M&&) stores a value read; Codec says how M is stored.
    template <class Codec, class Get, class Set>
    void addMember(std::string name, Get get, Set set) {
        members_.push_back(Member{
            std::move(name),
            [get](const T& record, MappingContext& context) { return Codec::write(get(record), context); },
            [set](T& record, const AmfValue& value, MappingContext& context) {
                auto read = Codec::read(value, context);
                if (read) set(record, std::move(*read));
                return read.has_value();
            },
            &Codec::expected});
    }

    // A typed object carrying the alias and every member, sealed, by name.
    AmfValue write(const T& record, MappingContext& context) const {
        const auto nesting = context.enter();
        if (!nesting) return AmfValue();
        auto object = std::make_shared<AmfObject>();
        object->className = alias();
        object->sealed.reserve(members_.size());
        for (const auto& member : members_) {
            object->sealed.push_back({member.name, member.write(record, context)});
            if (context.failed()) return AmfValue();
        }
        return AmfValue(object);
    }

    // A fresh record with its defaults, then each member the object holds; members it lacks keep
    // their defaults, members it holds beyond ours are ignored, a member of another type is
    // logged and keeps its default.
    std::optional<T> read(const AmfObject& object, MappingContext& context) const {
        const auto nesting = context.enter();
        if (!nesting || !context.spend(sizeof(T))) return std::nullopt;
        T record = factory_();
        for (const auto& member : members_) {
            const AmfValue* value = object.find(member.name);
            if (value == nullptr || member.read(record, *value, context)) continue;
            if (context.failed()) return std::nullopt;
            context.mismatch(alias(), member.name, member.expected(context), *value);
        }
        return record;
    }

private:
    struct Member {
        std::string name;
        std::function<AmfValue(const T&, MappingContext&)> write;
        std::function<bool(T&, const AmfValue&, MappingContext&)> read;
        std::string (*expected)(const MappingContext&);
    };

    Factory factory_;
    std::vector<Member> members_;
};

}  // namespace tavorin::platform::store
