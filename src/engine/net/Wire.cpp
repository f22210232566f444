/*
 * Turns values into bytes and back. Numbers pass through `PutBits` and `GetBits`, all reading goes
 * through `Take`, and a failure on either side sticks in `ok_`.
 */
#include "engine/net/Wire.h"

namespace ruvo::net {

namespace {

constexpr std::size_t kLongestText = 32767; // bytes

} // namespace

Writer& Writer::Append(const Writer& more) {
    data_ += more.data_;
    ok_ = ok_ && more.ok_;
    return *this;
}

void Writer::Put(std::string_view text) {
    ok_ = ok_ && text.size() <= kLongestText;
    if (!ok_) return;
    // An empty text counts as 1 and "abc" as 4, which leaves 0 for an absent one.
    Put(static_cast<std::uint16_t>(text.size() + 1));
    data_ += text;
}

void Writer::PutBits(std::uint64_t bits, std::size_t size) {
    // Lowest byte first: 0x1234 in two bytes goes out as 0x34, 0x12.
    for (std::size_t i = 0; i < size; ++i) data_ += static_cast<char>(bits >> 8 * i);
}

std::string_view Reader::Take(std::size_t size) {
    Require(size <= rest_.size());
    if (!ok_) return {};
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
}

std::uint64_t Reader::GetBits(std::size_t size) {
    std::uint64_t bits = 0;
    for (int shift = 0; const char byte : Take(size)) {
        // Without the step through an unsigned byte, a negative `char` would set all the higher
        // bits.
        bits |= std::uint64_t{static_cast<std::uint8_t>(byte)} << shift;
        shift += 8;
    }
    return bits;
}

void Reader::Get(bool& value) {
    const std::uint64_t byte = GetBits(1);
    Require(byte <= 1);
    value = byte == 1;
}

void Reader::Get(float& value) {
    value = std::bit_cast<float>(static_cast<std::uint32_t>(GetBits(sizeof value)));
    Require(std::isfinite(value));
}

void Reader::Get(double& value) {
    value = std::bit_cast<double>(GetBits(sizeof value));
    Require(std::isfinite(value));
}

void Reader::Get(std::string& text) {
    const std::size_t count = GetBits(sizeof(std::uint16_t));
    Require(count <= kLongestText + 1);
    // An absent text must not reach the subtraction, where 0 would wrap round to a huge size.
    text = Take(count > 0 ? count - 1 : 0);
}

} // namespace ruvo::net
