#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/store/AmfValue.hpp"

namespace tavorin::platform::store {

class ClassInfo;
class ClassRegistry;

// The state of one conversion between records and values: which registry, what is being converted
// (for the log), how deep and how much it has built. Stored data can reference one object from
// many places, so a few bytes can ask for a huge tree of records: the read stops past a limit.
class MappingContext {
public:
    static constexpr std::size_t MAX_NESTING = 64;
    static constexpr std::size_t MAX_BUILT_BYTES = std::size_t{16} << 20;

    MappingContext(const ClassRegistry& registry, std::string where) : registry_(registry), where_(std::move(where)) {}

    const ClassInfo* find(std::type_index type) const;

    // Counts what a read builds; false (the whole conversion failed, logged) past the limit.
    [[nodiscard]] bool spend(std::size_t bytes);

    class Nesting {
    public:
        explicit Nesting(MappingContext& context);
        ~Nesting() { --context_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        explicit operator bool() const { return !context_.failed_; }

    private:
        MappingContext& context_;
    };
    // Converts false when the conversion has failed or goes deeper than the limit.
    Nesting enter() { return Nesting(*this); }

    // The conversion cannot go on (a limit, a type nobody registered): logged once, nothing read or written.
    void fail(const std::string& message);
    bool failed() const { return failed_; }

    // A member the data holds in another type: logged; the member keeps its default.
    void mismatch(std::string_view alias, std::string_view member, const std::string& expected, const AmfValue& found);
    // The whole value is not what was asked for: logged; nothing is read.
    void rejectWhole(const std::string& expected, const AmfValue& found);
    // The innermost reason for the next mismatch (which item of a vector), when none is noted yet.
    void explain(std::string detail);

    // Nothing was left out: no mismatch, no rejection, no failure.
    bool clean() const { return !failed_ && problems_ == 0; }

private:
    std::string takeDetail();

    const ClassRegistry& registry_;
    std::string where_;
    std::string detail_;
    std::size_t depth_ = 0;
    std::size_t built_ = 0;
    std::size_t problems_ = 0;
    bool failed_ = false;
};

}  // namespace tavorin::platform::store
