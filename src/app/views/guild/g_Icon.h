#pragma once
// "g_Icon": an item with its count in the guild war's reward rows, drawn at 0.8 of its size
// in the frame of its quality (0 the plain frame, 1 to 7 their own, above 7 the frame of 7).
// A press grows it to 0.9; a release, inside or not, shrinks it back and opens the item's
// information.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

class g_Icon : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/guild/g_Icon.json";
    static constexpr float kScale = 0.8f, kPressedScale = 0.9f;
    static constexpr int kTopQuality = 7;

    g_Icon(int64_t itemID, double count);
    const char* kind() const override { return "g_Icon"; }
    void setItem(int64_t itemID, double count);
    // The frame of a quality.
    static std::string frameOf(int64_t quality);
    int64_t itemID() const { return _itemID; }

private:
    void init() override;

    int64_t _itemID;
    double _count;
};
