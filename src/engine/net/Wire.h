#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Quat.h"

/// Play over the local network. On the wire, numbers are little-endian, a bool is one byte, and a text is a 16-bit
/// count (its bytes plus one; 0 when it is absent) followed by UTF-8.
namespace ruvo::net {

using Bytes = std::string;

/// Puts values one after the other: `writer(id, name, position)`.
class Writer {
public:
    template <class... Values>
    Writer& operator()(const Values&... values) {
        (Put(values), ...);
        return *this;
    }
    Writer& Append(const Writer& more);

    const Bytes& Data() const { return data_; }
    /// False after a text too long for its count. Such data is never sent.
    bool Ok() const { return ok_; }

private:
    template <class Integer>
    requires std::is_integral_v<Integer> || std::is_enum_v<Integer>
    void Put(Integer value) { PutBits(static_cast<std::uint64_t>(value), sizeof value); }
    void Put(float value) { Put(std::bit_cast<std::uint32_t>(value)); }
    void Put(double value) { Put(std::bit_cast<std::uint64_t>(value)); }
    void Put(Vec3 v) { (*this)(v.x, v.y, v.z); }
    void Put(Quat q) { (*this)(q.x, q.y, q.z, q.w); }
    void Put(std::string_view text);
    void PutBits(std::uint64_t bits, std::size_t size);

    Bytes data_;
    bool ok_ = true;
};

/// Takes them out again, trusting nothing: `reader(id, name, position).Done()`. It fails for good when the data runs
/// out, a bool is neither 0 nor 1 or a number is not finite; what it reads from then on means nothing.
class Reader {
public:
    /// The data must outlast it.
    explicit Reader(std::string_view data) : rest_(data) {}

    template <class... Values>
    Reader& operator()(Values&... values) {
        (Get(values), ...);
        return *this;
    }
    /// Fails the reading unless a check of the caller's own holds.
    void Require(bool sound) { ok_ = ok_ && sound; }

    bool Ok() const { return ok_; }
    /// All went well, and nothing is left over.
    bool Done() const { return ok_ && rest_.empty(); }

private:
    template <class Integer>
    requires std::is_integral_v<Integer> || std::is_enum_v<Integer>
    void Get(Integer& value) { value = static_cast<Integer>(GetBits(sizeof value)); }
    void Get(bool& value);
    void Get(float& value);
    void Get(double& value);
    void Get(Vec3& v) { (*this)(v.x, v.y, v.z); }
    void Get(Quat& q) { (*this)(q.x, q.y, q.z, q.w); }
    /// An absent text reads as an empty one.
    void Get(std::string& text);
    std::uint64_t GetBits(std::size_t size);
    std::string_view Take(std::size_t size);

    std::string_view rest_;
    bool ok_ = true;
};

} // namespace ruvo::net
