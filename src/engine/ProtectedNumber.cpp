#include "engine/ProtectedNumber.h"

#include <bit>
#include <nlohmann/json.hpp>
#include <random>

namespace {
constexpr const char* kField = "SN";

// One key per run, drawn from the system's entropy rather than the game's seeded
// generator: the game's draws must stay in the game's own order.
uint64_t runKey() {
    static const uint64_t key = [] {
        std::random_device device;
        uint64_t k = (uint64_t(device()) << 32) ^ device();
        return k ? k : 0x9e3779b97f4a7c15ull;
    }();
    return key;
}
}  // namespace

uint64_t ProtectedNumber::mask(double value) { return std::bit_cast<uint64_t>(value) ^ runKey(); }

double ProtectedNumber::unmask(uint64_t bits) { return std::bit_cast<double>(bits ^ runKey()); }

platform::Json ProtectedNumber::toJson() const {
    // Built in place: every force field of a large skill table makes one.
    platform::Json value(platform::Json::value_t::object);
    value.get_ref<platform::Json::object_t&>().emplace(kField, _masked);
    return value;
}

bool ProtectedNumber::isProtected(const platform::Json& value) {
    return value.is_object() && value.size() == 1 && value.contains(kField) && value[kField].is_number_unsigned();
}

double GN(const platform::Json& value) {
    if (value.is_number()) return value.get<double>();
    if (ProtectedNumber::isProtected(value)) {
        return std::bit_cast<double>(value[kField].get<uint64_t>() ^ runKey());
    }
    return 0;
}
