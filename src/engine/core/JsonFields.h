#pragma once

/// Makes a struct a record that "engine/core/Json.h" reads and writes. The one list gives the keys and their order:
///
///     struct Wallet {
///         int coin = 30000;
///         std::optional<Gift> gift;
///         RUVO_FIELDS(coin, gift)
///     };
///
/// A derived record lists the fields of its base first.
#define RUVO_FIELDS(...)                                     \
    static constexpr const char* kFieldNames = #__VA_ARGS__; \
    template <class Visitor>                                 \
    void VisitFields(Visitor&& visitor_) {                   \
        visitor_(__VA_ARGS__);                               \
    }                                                        \
    template <class Visitor>                                 \
    void VisitFields(Visitor&& visitor_) const {             \
        visitor_(__VA_ARGS__);                               \
    }

/// Spells an enumeration that counts from 0 by name instead of by number. Stands in the enumeration's namespace:
///
///     RUVO_ENUM_NAMES(Weather, sunny, cloudy, rainy)
#define RUVO_ENUM_NAMES(Enum, ...) \
    [[maybe_unused]] constexpr const char* JsonEnumNames(Enum) { return #__VA_ARGS__; }
