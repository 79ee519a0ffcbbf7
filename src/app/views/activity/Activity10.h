#pragma once
// The hub's web gift-code page (type 10, layout ccs/activity/Activity10.json over the
// list background): the activity's title, period and description, and the player's own
// code for the game's web page. Until the store's progress of the activity holds
// `webGiftCode` the page shows its take button; from then on it shows the code and never
// the button again. The page offers no copy or redemption of the code.
//
// The take is refused here, without asking the world, while the player's level is below
// `needLevel` of the activity's reward row "1" (139001 with that level); at that level it
// sends takeWebGiftCode {actID}, whose reply puts the code in the store, and redraws.
#include <cstdint>
#include <string>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class Activity10 : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 10;
    static constexpr const char* kLayout = "ccs/activity/Activity10.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kEffect = "eft_ui_109";
    static constexpr const char* kRequest = "takeWebGiftCode";
    static constexpr int kTextLevelLow = 139001, kTextDate = 139002, kTextTimeTitle = 139003, kTextDesc2 = 139004,
                         kTextCodeTitle = 139005, kTextDraw = 139006;

    explicit Activity10(platform::Json entry);
    const char* kind() const override { return "Activity10"; }

    void updateView() override;
    void onDrawClicked();
    void onTakeWebGiftCodeRsp(const platform::Json& reply);

    // The date of a period time of 14 digits (year, month, day, hour, minute, second):
    // text 139002 with year, month and day as numbers; empty for any other text.
    static std::string getFormatTime(const std::string& time);
    // Whether the player has taken a code, and the code.
    bool hasCode() const { return _held; }
    const std::string& code() const { return _code; }
    int64_t needLevel() const { return _needLevel; }

private:
    void init() override;
    void initDataSource();

    bool _held = false;
    std::string _code;
    int64_t _needLevel = 0;
};
