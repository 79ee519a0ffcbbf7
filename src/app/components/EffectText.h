#pragma once
// How the equipment and relic screens write an attribute value: a value of an effect type
// whose `descPercent` is 1 is stored in hundredths of a per cent and reads with one
// decimal and "%" (1250: "12.5%"); any other value reads as stored.
#include <cstdint>
#include <string>

class EffectText {
public:
    EffectText() = delete;

    // Whether the `effecttype` row of `type` says its values are per cent.
    static bool isPercent(int64_t type);
    // The value as the type reads, without a sign.
    static std::string value(int64_t type, double value);
    // `plus` ("+", or the full-width plus) before the value.
    static std::string signedValue(int64_t type, double value, const std::string& plus = "+");
    // The effect type's name; "" when it has none.
    static std::string name(int64_t type);
};
