#pragma once
// "GiftCodeTips": the reward of a gift code that holds the web promotion's gift, shown
// instead of the reward dialog: a title, a text and the one item with its name and count,
// over a blinking continue mark; a tap on it closes it, and the mask beside it takes the
// touches that miss it.
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class GiftCodeTips : public TipBase {
public:
    static constexpr const char* NAME = "GiftCodeTips";
    static constexpr const char* kLayout = "ccs/tips/GiftCodeTips.json";

    // Registers the opener: the title, the text (`text`) and the data `itemID` and `count`.
    static void installOpener();
    GiftCodeTips(const std::string& title, const std::string& description, const platform::Json& itemID,
                 const platform::Json& count);
    const char* kind() const override { return NAME; }
};
