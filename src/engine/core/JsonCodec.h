/*
 * Converts values to and from JSON, with the form picked at compile time from what the type
 * offers. `Write` and `Read` test for much the same kinds of type and come back to themselves
 * through the helpers for whatever is nested, so a kind added to one needs its twin in the other.
 * Nested values are read through `ReadChild`, which does nothing more once the `JsonReader` has
 * failed; callers ask the reader about that at the end.
 */
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

/// How each kind of field is read and written. Use it through "engine/core/Json.h".
namespace ruvo::json {

// The names in `kFieldNames` and the fields in `VisitFields` are paired by position, so both must
// keep the same order.
template <class T>
concept Record = requires {
    T::kFieldNames;
};
template <class T>
concept Optional = requires(T value) {
    value.has_value();
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept FixedArray = requires {
    std::tuple_size<T>::value;
};
template <class T>
concept NamedEnum = requires(T value) {
    JsonEnumNames(value);
};
template <class T>
concept Coordinates = requires(T value) {
    value.x + value.y;
};
template <class T>
concept Channels = requires(T value) {
    value.r + value.g + value.b + value.a;
};

/// The numbers of a vector, rotation or colour.
template <class T>
auto ComponentsOf(T& value) {
    // `w` is asked for before `z`, since a rotation has both and would lose its fourth number.
    // Pointers let `Read` fill the value in place.
    if constexpr (Channels<T>) {
        return std::array{&value.r, &value.g, &value.b, &value.a};
    } else if constexpr (requires { value.w; }) {
        return std::array{&value.x, &value.y, &value.z, &value.w};
    } else if constexpr (requires { value.z; }) {
        return std::array{&value.x, &value.y, &value.z};
    } else {
        return std::array{&value.x, &value.y};
    }
}

template <class T>
void Write(JsonWriter& out, const T& value);
template <class T>
void Read(JsonReader& in, const JsonValue& source, T& value);

template <class T>
void WriteMember(JsonWriter& out, std::string_view key, const T& value) {
    if constexpr (Optional<T>) {
        // An empty optional leaves out its key too, while one in a list is written as null and so
        // keeps its place.
        if (value) WriteMember(out, key, *value);
    } else {
        out.Key(key);
        Write(out, value);
    }
}

template <class T>
void Write(JsonWriter& out, const T& value) {
    // The order of these tests matters: bool also counts as an integral type, and a string or a
    // map would otherwise reach the list branch.
    if constexpr (Record<T>) {
        // Split once: a save writes some records many times.
        static const std::vector<std::string_view> kNames = JsonNames(T::kFieldNames).All();
        out.Open('{');
        std::size_t field = 0;
        value.VisitFields([&](const auto&... fields) { (WriteMember(out, kNames[field++], fields), ...); });
        out.Close('}');
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        value.Write(out);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (NamedEnum<T>) {
        out.Text(JsonNames(JsonEnumNames(value)).At(static_cast<int>(value)));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.Integer(static_cast<long long>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        out.Number(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.Text(value);
    } else if constexpr (Optional<T>) {
        value ? Write(out, *value) : out.Null();
    } else if constexpr (Coordinates<T> || Channels<T>) {
        out.Open('[');
        for (const float* component : ComponentsOf(value)) out.Number(*component);
        out.Close(']');
    } else if constexpr (Map<T>) {
        out.Open('{');
        for (const auto& [key, item] : value) WriteMember(out, key, item);
        out.Close('}');
    } else {
        out.Open('[');
        for (const typename T::value_type& item : value) Write(out, item);
        out.Close(']');
    }
}

template <class Step, class T>
void ReadChild(JsonReader& in, Step step, const JsonValue* source, T& value) {
    // A missing or null source leaves the value as it stood, so a record's own defaults hold.
    if (!source || source->Is(JsonValue::Kind::Null) || in.Failed()) return;
    in.Enter(step);
    Read(in, *source, value);
    in.Leave();
}

template <class T>
void ReadMember(JsonReader& in, const JsonValue& object, std::string_view key, T& value) {
    ReadChild(in, key, object.Child(key), value);
}

template <Record T>
void ReadRecord(JsonReader& in, const JsonValue& source, T& record) {
    if (!in.Expect(source, JsonValue::Kind::Object)) return;
    if (in.IsStrict()) in.ExpectKnownKeys(source, T::kFieldNames);
    JsonNames names(T::kFieldNames);
    // The comma fold runs from left to right, so `Next` yields the names in field order, and it
    // moves on past missing fields too.
    record.VisitFields([&](auto&... fields) { (ReadMember(in, source, names.Next(), fields), ...); });
    if constexpr (requires { record.Validate(in); }) {
        // Nested records have been read and validated by now, and a fault skips this call, so it
        // can compare fields with one another.
        if (!in.Failed()) record.Validate(in);
    }
}

template <class T>
void ReadList(JsonReader& in, const JsonValue& source, T& list) {
    if (!in.Expect(source, JsonValue::Kind::Array)) return;
    const std::vector<JsonValue>& items = source.Items();
    if constexpr (FixedArray<T>) {
        // Read leniently, two items fill the first two places of a std::array of three and the
        // third keeps its value; surplus items are ignored.
        if (in.IsStrict() && !in.ExpectLength(source, list.size())) return;
        for (size_t i = 0; i < std::min(items.size(), list.size()); ++i) ReadChild(in, i, &items[i], list[i]);
    } else {
        list.clear();
        for (size_t i = 0; i < items.size() && !in.Failed(); ++i) {
            // Starts afresh, so a null item becomes a default value and the later ones keep their
            // index.
            typename T::value_type item{};
            ReadChild(in, i, &items[i], item);
            list.push_back(std::move(item));
        }
    }
}

template <class T>
void Read(JsonReader& in, const JsonValue& source, T& value) {
    using Kind = JsonValue::Kind;
    if constexpr (Record<T>) {
        ReadRecord(in, source, value);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        value = source;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (in.Expect(source, Kind::Bool)) value = source.AsBool();
    } else if constexpr (NamedEnum<T>) {
        // The name's place in the list is the enumerator's number; `T{}` merely selects the
        // overload.
        value = static_cast<T>(in.ReadName(source, JsonEnumNames(T{})));
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(in, source, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        // The bounds, 0 and 255 for a std::uint8_t, are checked before the cast, as converting a
        // double outside them is undefined.
        if (in.ExpectWhole(source, double(Limits::min()), double(Limits::max()))) value = T(source.AsNumber());
    } else if constexpr (std::is_same_v<T, float>) {
        if (in.ExpectFloat(source)) value = float(source.AsNumber());
    } else if constexpr (std::is_same_v<T, double>) {
        if (in.Expect(source, Kind::Number)) value = source.AsNumber();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.Expect(source, Kind::Text)) value = source.AsText();
    } else if constexpr (Optional<T>) {
        // Earlier content is dropped first. A null member or list item does not get here, since
        // `ReadChild` stops it.
        Read(in, source, value.emplace());
    } else if constexpr (Channels<T>) {
        in.ReadColor(source, ComponentsOf(value));
    } else if constexpr (Coordinates<T>) {
        in.ReadComponents(source, ComponentsOf(value));
    } else if constexpr (Map<T>) {
        if (!in.Expect(source, Kind::Object)) return;
        // Unlike a vector, a map is not cleared: entries absent from the source stay, and those
        // present are read over.
        for (const std::string& key : source.Keys()) ReadMember(in, source, key, value[key]);
    } else {
        ReadList(in, source, value);
    }
}

} // namespace ruvo::json
