#pragma once

namespace ruvo {

/// The length of a vector or array, signed like the game's indexes.
template <class List>
constexpr int Count(const List& list) {
    return static_cast<int>(list.size());
}

template <class List>
constexpr bool InRange(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

/// A copy of the entry, or `fallback` (zero, empty, null) for an index out of range.
template <class List>
constexpr typename List::value_type At(const List& list, int index, typename List::value_type fallback = {}) {
    return InRange(list, index) ? list[index] : fallback;
}

} // namespace ruvo
