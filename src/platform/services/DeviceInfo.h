#pragma once
// Facts about the device the game runs on: an identifier that stays the same from launch to
// launch, and today's date.
//
// The identifier is made once - 32 lowercase hex digits from the system's entropy, not from the
// gameplay Random, whose seed a test or a --seed run fixes - and kept in the store under
// kUniqueIdKey, so it lasts as long as the save file. Any non-empty text already stored there is
// taken as it is. Without a store the identifier lasts as long as this object.
//
// Dates come from the calendar given (Calendar::Current() by default), in the text form of
// Calendar.h ("dd.MM.yyyy").

#include <string>

#include "platform/services/Calendar.h"

namespace engine {

class KeyValueStore;

class DeviceInfo {
public:
    static constexpr const char* kUniqueIdKey = "DeviceUniqueId";

    // Defaults: the current store and calendar.
    DeviceInfo();
    DeviceInfo(KeyValueStore* store, const Calendar& calendar);

    const std::string& UniqueId();
    DateTime Now() const { return _calendar->Now(); }
    DateTime Today() const { return _calendar->Today(); }
    std::string TodayText() const { return Today().DateText(); }

    // A fresh identifier in the form above.
    static std::string MakeIdentifier();

private:
    KeyValueStore* _store;
    const Calendar* _calendar;
    std::string _id;
};

} // namespace engine
