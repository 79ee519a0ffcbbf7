#pragma once
// The dialog that greets a new star: the piece's large picture, its stars and star effect
// before the rise and after it. Made from "ccs/equip/riseSuccessTip.json", centred; any
// touch on it closes it. Opened as "app.views.equip.RiseStarSucTip" with the piece as the
// record and the star state from before the rise as the data argument "oldStar".
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class Equip;

class RiseStarSucTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/equip/riseSuccessTip.json";
    static constexpr const char* kStarOn = "ui/public/public_051.png";
    static constexpr const char* kStarOff = "ui/public/public_050.png";

    RiseStarSucTip();
    const char* kind() const override { return "RiseStarSucTip"; }

    void setData(const std::shared_ptr<Equip>& piece, const platform::Json& oldStar);
    bool onTouch_(TouchType type) override;
    void onEnter() override;

    platform::NodePtr part(const std::string& path) const;
    std::string text(const std::string& path) const;

private:
    void fillPanel(const std::string& panel, int64_t level, double value);

    std::shared_ptr<Equip> _piece;
    int64_t _effect = 0;
    bool _threeStars = false;
};
