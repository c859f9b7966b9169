/*
 * Keeps the table of slot generations by which a weak handle tells whether its object still lives.
 * A new object takes a free slot and copies that slot's generation; expiring it raises the
 * generation, so ids given out earlier stop matching, and frees the slot.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fenwold {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

// Never freed: an object with static storage may outlive any other static.
Slots& AllSlots() {
    static Slots* const slots = new Slots;
    return *slots;
}

}  // namespace

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        // Generations start at 1, since 0 marks an id that names nothing.
        slots.generations.push_back(1);
        // Growing the vector can move its storage, so the pointer that ids read through is
        // renewed.
        ObjectId::generations = slots.generations.data();
    }
    _id.slot = slots.free.back();
    _id.generation = slots.generations[_id.slot];
    slots.free.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // The destructor comes here even after an early `Expire`; a second pass would list the slot as
    // free twice and give it to two objects.
    if (IsDestroyed()) return;
    ++AllSlots().generations[_id.slot];
    AllSlots().free.push_back(_id.slot);
}

std::size_t Object::LiveCount() {
    return AllSlots().generations.size() - AllSlots().free.size();
}

void ThrowEmptyRef() {
    throw std::logic_error("Used a reference that is unset or whose object was destroyed");
}

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view kNamespace = "fenwold::";
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    if (name.starts_with(kNamespace)) name.erase(0, kNamespace.size());
    return name;
}

}  // namespace fenwold
