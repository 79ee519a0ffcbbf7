#pragma once
// "c_friendIcon": the head of another player in the friend rows and the player card, bound
// to a row's or the card's "ProjectNode". setData shows a player record: the head picture
// of its `face` (a face row below 7, else a pet row), the name with "Lv." and the level 20
// points after it, the fight power (ten-thousands from a million on), the guild name or
// "no guild", and the worn title's picture (hidden without one). A tap on the head calls
// the handler given to setDelegate; without one the head takes no taps. The tap area lets
// drags through, so a list under the row still scrolls.
#include <functional>
#include <memory>
#include <string>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

namespace platform::ui {
class Text;
}

class c_friendIcon : public c_Base {
public:
    static constexpr const char* NAME = "c_friendIcon";
    static constexpr int kTextFightTitle = 111053, kTextCorpsTitle = 111054, kTextNoGuild = 122006;
    static constexpr float kLevelGap = 20, kPressedScale = 1.1f;
    static constexpr const char* kTitleFolder = "ui/title/";
    using Handler = std::function<void()>;

    void init() override;
    void setData(const platform::Json& record);
    void setDelegate(Handler onIconClicked);
    // The head picture of a face id: the pet's small icon (face 1's when the face names no pet).
    static std::string headImageOf(int64_t face);
    // Binds a row's or the card's "ProjectNode" to this class once; the head, or null
    // (logged) without the node.
    static c_friendIcon* bindHead(const std::shared_ptr<platform::Node>& projectNode);
    // A row's online mark: `online` while the record's `interval` is below 300 s, else
    // `offline` with how long ago the player was seen.
    static void showSeen(const std::shared_ptr<platform::ui::Text>& online,
                         const std::shared_ptr<platform::ui::Text>& offline, const platform::Json& record);

private:
    Handler _onIconClicked;
};
