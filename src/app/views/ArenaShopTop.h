#pragma once
// The currency header of the currency shops ("ccs/arena/ArenaShopTop.json"): the balance
// of the shop's currency with its name and icon, and the return button. Made with
// {type, num}: type 1 (or none) the arena honour, 2 titan, 3 prestige, 4 the guild
// honour, 9 the league medals, 11 the sacred score; num the balance first shown. The
// return button marks the header as left by it, then goes back to the recorded last view
// or, without one, to the view of its type (type 11 opens the sacred system by id).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ArenaShopTop : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/arena/ArenaShopTop.json";
    static constexpr int kTextDesc = 118050;
    static constexpr int64_t kSacredSystem = 5400;

    struct Kind {
        int64_t currency = 0;
        const char* talk = nullptr;  // the header's picture, none for the layout's own
        const char* icon = nullptr;  // the currency's icon, none for the layout's own
        const char* folder = "";     // where the return button leads
        const char* view = "";
    };
    // What header type `type` shows; type 1 for an unknown one but with no return view.
    static Kind kindOf(int64_t type);
    // The player's balance of the currency of `type`.
    static int64_t balanceOf(int64_t type);

    // `data`: the header type (`type`) and the balance it shows first (`num`).
    explicit ArenaShopTop(const platform::Json& data);
    ~ArenaShopTop() override;
    const char* kind() const override { return "ArenaShopTop"; }
    void onExit() override;

    // Rolls the balance label from what it shows to the current balance.
    void updateUI();
    void onReturn();

    bool returnTag() const { return _returnTag; }
    int64_t type() const { return _type; }
    int64_t shown() const { return _shown; }

private:
    void init() override;

    int64_t _type = 1;
    int64_t _shown = 0;
    bool _returnTag = false;
    uint64_t _roll = 0;
};
