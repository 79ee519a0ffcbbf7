#pragma once
// The guild-creation dialog, opened through the tip manager as "GuildCreateView": three
// emblem previews (frame 1 with symbols 1 to 3; a touch chooses one, and only the chosen
// one shows the check mark), a name box and the price in diamonds (the control value
// "guild_create_price_diamond"). Create checks the name (GuildManager::checkGuildName),
// then asks before spending the diamonds (the top-up offer for a player who has too few)
// and sends "AllianceCreate" with the encoded name and the symbol; its reply closes the
// dialog, takes the player to the guild hall and floats 116049. A refused name floats
// its text and sends nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"

namespace platform::ui {
class EditBox;
}  // namespace platform::ui

class GuildCreateView : public TipBase {
public:
    static constexpr const char* NAME = "GuildCreateView";
    static constexpr const char* kLayout = "ccs/guild/GuildCreateView.json";
    static constexpr int kTextTitle = 116158, kTextNameCap = 116159, kTextSymbolCap = 116160, kTextPriceCap = 116161,
                         kTextCancel = 116162, kTextCreate = 116163, kTextPlaceholder = 116024, kTextAsk = 116048,
                         kTextCreated = 116049;
    static constexpr int kSymbols = 3;
    static constexpr int64_t kHallSystem = 2900;

    GuildCreateView();
    ~GuildCreateView() override;
    const char* kind() const override { return "GuildCreateView"; }

    void chooseSymbol(int symbol);
    int symbol() const { return _symbol; }
    int64_t price() const { return _price; }
    void onCreate();
    void onCreated();
    const std::shared_ptr<platform::ui::EditBox>& nameBox() const { return _nameBox; }

private:
    std::shared_ptr<platform::ui::EditBox> _nameBox;
    int _symbol = 1;
    int64_t _price = 0;
};
