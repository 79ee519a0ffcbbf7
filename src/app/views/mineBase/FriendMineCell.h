#pragma once
// One friend's mine base in the friends' list (layout ccs/mineBase/FriendMineCell.json):
// head, VIP badge, name and level, the friend's free diggers and the player's diggers
// there, how long ago the friend was last seen once offline (300 s), a ready mark when a
// digging of the player there is past the protection time, and the enter button.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class FriendMineCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/mineBase/FriendMineCell.json";
    static constexpr int kTextFree = 121050, kTextMine = 121051, kTextEnter = 121049;

    using Enter = std::function<void(const platform::Json& entry)>;

    FriendMineCell(const platform::Json& entry, Enter enter);
    ~FriendMineCell() override;
    const char* kind() const override { return "FriendMineCell"; }

    // The pet whose head stands for a player's `face`: a face below 7 is a row of the face
    // table (its `face` text from the fourth character), any other a pet row (its `code1`,
    // characters four to eight); 0 when neither reads.
    static int64_t headPetId(int64_t face);
    // The head icon of a face, as the mine lists show it.
    static std::shared_ptr<platform::Node> headIcon(int64_t face);
    // A digging of the player on that base is past the protection time.
    static bool hasReadyDigging(const platform::Json& mineDB);

    void onEnterBase();
    const platform::Json& entry() const { return *_entry; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _entry;
    Enter _enter;
};
