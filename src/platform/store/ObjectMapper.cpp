/*
 * Runs the encoder and the decoder for ObjectMapper's templates and logs their failures, so the
 * templates can pass an empty result on without logging it again. The registry plays no part here.
 */
#include "platform/store/ObjectMapper.hpp"

#include "platform/core/Log.hpp"
#include "platform/store/AmfDecoder.hpp"
#include "platform/store/AmfEncoder.hpp"

namespace tavorin::platform::store {

namespace {
constexpr std::string_view WHERE = "store::ObjectMapper";
}

std::optional<Bytes> ObjectMapper::encodeValue(const AmfValue& value, std::string_view where) {
    auto result = AmfEncoder::encode(value);
    if (!result.bytes) core::Log::trace(WHERE, std::string(where) + ": cannot be written: " + result.error);
    // The result is a member of a local, which a plain return would copy; the move hands over the
    // buffer.
    return std::move(result.bytes);
}

std::optional<AmfValue> ObjectMapper::decodeValue(std::span<const std::uint8_t> bytes, std::string_view where) {
    auto result = AmfDecoder::decode(bytes);
    if (!result.value) {
        core::Log::trace(WHERE, std::string(where) + ": unreadable at byte " + std::to_string(result.errorOffset) +
                                    " of " + std::to_string(bytes.size()) + ": " + result.error);
    }
    return std::move(result.value);
}

}  // namespace tavorin::platform::store
