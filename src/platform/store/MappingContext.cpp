/*
 * Holds the limits and the log lines of one conversion. Passing the size or depth limit ends in
 * fail, which sets a flag that nothing here clears, so callers test it and unwind. A mismatch or
 * rejection is counted and logged without stopping the conversion, and uses up the detail that
 * explain noted before it.
 */
#include "platform/store/MappingContext.hpp"

#include <utility>

#include "platform/core/Log.hpp"
#include "platform/store/ClassRegistry.hpp"

namespace tavorin::platform::store {

namespace {
constexpr std::string_view WHERE = "store::ObjectMapper";
}

const ClassInfo* MappingContext::find(std::type_index type) const { return registry_.find(type); }

bool MappingContext::spend(std::size_t bytes) {
    // The sum is not lowered when a built value is dropped. Exactly 16 MiB still passes; one byte
    // more fails.
    built_ += bytes;
    if (built_ > MAX_BUILT_BYTES && !failed_) {
        fail("the data asks for more than " + std::to_string(MAX_BUILT_BYTES >> 20) +
             " MiB of records (one object referenced too often?)");
    }
    return !failed_;
}

MappingContext::Nesting::Nesting(MappingContext& context) : context_(context) {
    // Depth 64 passes and 65 fails. The count rises even then, because the destructor lowers it in
    // either case.
    if (++context_.depth_ > MAX_NESTING && !context_.failed_) {
        context_.fail("records nested deeper than " + std::to_string(MAX_NESTING) + " levels");
    }
}

void MappingContext::fail(const std::string& message) {
    if (failed_) return;
    failed_ = true;
    core::Log::trace(WHERE, where_ + ": " + message + "; nothing converted");
}

void MappingContext::mismatch(std::string_view alias, std::string_view member, const std::string& expected,
                              const AmfValue& found) {
    ++problems_;
    core::Log::trace(WHERE, where_ + ": " + std::string(alias) + "." + std::string(member) + " holds " +
                                found.describe() + takeDetail() + ", expected " + expected + "; it keeps its default");
}

void MappingContext::rejectWhole(const std::string& expected, const AmfValue& found) {
    ++problems_;
    core::Log::trace(WHERE, where_ + ": the value is " + found.describe() + takeDetail() + ", expected " + expected +
                                "; nothing read");
}

void MappingContext::explain(std::string detail) {
    // Nested vectors report from the inside out, so the first detail is the innermost.
    if (detail_.empty()) detail_ = std::move(detail);
}

std::string MappingContext::takeDetail() {
    if (detail_.empty()) return {};
    // Emptied here so that a later mismatch does not repeat it.
    return " (" + std::exchange(detail_, {}) + ")";
}

}  // namespace tavorin::platform::store
