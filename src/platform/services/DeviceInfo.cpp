/*
 * Supplies a device identifier on demand and keeps it in memory. The first UniqueId call looks in
 * the store, then falls back to MakeIdentifier and saves the result; later calls return the cached
 * text.
 */
#include "platform/services/DeviceInfo.h"

#include <chrono>
#include <cstdint>
#include <random>

#include "platform/store/KeyValueStore.h"

namespace engine {

DeviceInfo::DeviceInfo() : DeviceInfo(KeyValueStore::Current(), Calendar::Current()) {}

DeviceInfo::DeviceInfo(KeyValueStore* store, const Calendar& calendar) : _store(store), _calendar(&calendar) {}

std::string DeviceInfo::MakeIdentifier() {
    uint64_t words[2];
    try {
        std::random_device device;
        // Two 32-bit draws fill the high and low halves of each word.
        for (uint64_t& w : words) w = (static_cast<uint64_t>(device()) << 32) ^ device();
    } catch (const std::exception&) {
        // No entropy source: the clock and an address still tell two devices apart well enough.
        const auto now = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        // seed_seq keeps only 32 bits of each value, so the clock's upper half is passed
        // separately.
        std::seed_seq seq{now, now >> 32, reinterpret_cast<uintptr_t>(&words)};
        std::mt19937_64 gen(seq);
        for (uint64_t& w : words) w = gen();
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(32);
    // Highest digit first with zeros kept: 0x1f gives fourteen zeros, then "1f".
    for (uint64_t w : words)
        for (int shift = 60; shift >= 0; shift -= 4) id += kHex[(w >> shift) & 0xF];
    return id;
}

const std::string& DeviceInfo::UniqueId() {
    if (!_id.empty()) return _id;
    if (_store) _id = _store->GetString(kUniqueIdKey);
    if (_id.empty()) {
        _id = MakeIdentifier();
        if (_store) _store->SetString(kUniqueIdKey, _id);
    }
    return _id;
}

} // namespace engine
