/*
 * Small generic helpers that test, compare, copy and edit standard containers. Searches use the
 * elements' own equality and run from the front, so their cost grows with the collection.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

// A collection that may be absent is passed by pointer.
namespace fenwold::Utils {

// A null pointer counts as empty; the type is tested at compile time because `std::empty` takes
// the collection, not a pointer to it.
template <class Collection>
bool CheckIsNullOrEmpty(const Collection& collection) {
    if constexpr (std::is_pointer_v<Collection>) {
        return !collection || std::empty(*collection);
    } else {
        return std::empty(collection);
    }
}

/// Of a map, the values are looked at.
template <class Collection>
bool CheckHaveItemNull(const Collection& collection) {
    return std::ranges::any_of(collection, [](const auto& item) {
        // Anything with a `second` member is taken for a map entry, so a vector of pairs is judged
        // by its second halves too.
        if constexpr (requires { item.second; }) {
            return !item.second;
        } else {
            return !item;
        }
    });
}

// The elements are copied one by one; pointers among them still lead to the same objects.
template <class T>
std::vector<T> Clone(const std::vector<T>& collection) {
    return collection;
}

// Order and length both count: {1, 2} differs from {2, 1}.
template <class Collection>
bool Compare(const Collection& list1, const Collection& list2) {
    return std::ranges::equal(list1, list2);
}

/// Throws std::out_of_range for an empty collection.
template <std::ranges::range Collection>
std::ranges::range_value_t<Collection> GetLast(const Collection& collection) {
    if (std::empty(collection)) throw std::out_of_range("An empty collection has no last element");
    return *std::rbegin(collection);
}

// A null pointer gives a default-made value, while an empty collection still throws through the
// other overload.
template <std::ranges::range Collection>
std::ranges::range_value_t<Collection> GetLast(const Collection* collection) {
    return collection ? GetLast(*collection) : std::ranges::range_value_t<Collection>();
}

template <class Collection>
int GetMaxElementCount(const Collection& source, int numberElementDesireToGet) {
    return std::min(static_cast<int>(std::ranges::distance(source)), numberElementDesireToGet);
}

/// Unless an equal element is already there.
template <class Collection>
void TryAdd(Collection& list, const typename Collection::value_type& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.insert(list.end(), item);
}

/// Only the first element that equals `item`.
template <class Collection>
void Remove(Collection& list, const typename Collection::value_type& item) {
    const auto place = std::find(list.begin(), list.end(), item);
    // Erasing at `end()` is undefined, hence the test.
    if (place != list.end()) list.erase(place);
}

}  // namespace fenwold::Utils
