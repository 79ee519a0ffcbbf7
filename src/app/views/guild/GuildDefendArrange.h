#pragma once
// The formation of one defence position, "GuildDefendArrange", on the tips layer: the 20
// slots with the position's pets. While the position may take a pet (fewer than 10, held
// by nobody or by the player, in the sign-up, the player holding no other position of the
// city) every free slot pulses and a tap opens the pet chooser for it; the chosen pet is
// placed with "AllianceDefendCity", and the reply becomes the position's record, the city's
// widgets get the own flag (GUILD_MSG.UPDATE_GUILD_DEFEND_FLAG), the pet joins the
// garrisoned set and the callback hears the reply. A failed placement leaves the chooser
// open and the garrison as it was.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildDefendSelectPetView;

class GuildDefendArrange : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildDefendArrange.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr int kTextTitle = 203581, kTextDesc = 203582;
    static constexpr int kSlots = 20, kPetsMax = 10;
    static constexpr float kTapMoveLimit = 64;

    // `args`: {index = the position}.
    explicit GuildDefendArrange(const platform::Json& args);
    ~GuildDefendArrange() override;
    const char* kind() const override { return "GuildDefendArrange"; }

    void setCallFunc(std::function<void(const platform::Json&)> fn) { _callback = std::move(fn); }
    bool placeable() const;
    void showSlots();
    void openChooser(int slot);
    // The chooser's choice ({param: {petData, battlePos}}).
    void onChosen(const platform::Json& event);
    void close();

    const platform::Json& record() const { return *_record; }
    const std::shared_ptr<GuildDefendSelectPetView>& chooser() const { return _chooser; }
    std::shared_ptr<platform::ui::Widget> slot(int n) const;

private:
    void init() override;

    int _position;
    std::unique_ptr<platform::Json> _record;
    std::function<void(const platform::Json&)> _callback;
    std::shared_ptr<GuildDefendSelectPetView> _chooser;
};
