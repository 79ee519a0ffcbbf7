#pragma once
// One site's row of the mine upgrades (layout ccs/mineBase/MineBaseUpdateCell.json): its
// kind, level and the description of its level. A locked site has only the not-open
// button (it says at which score the site opens); a site at the level limit shows the max
// mark; any other shows the next level's diamond cost and the upgrade button, which asks
// the diamond confirmation and sends "MineUpgrade". The reply's record of the site
// redraws this row alone.
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class MineBaseUpdateCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseUpdateCell.json";
    static constexpr int kTextPrivate = 121006, kTextPublic = 121007, kTextNotOpen = 121083, kTextOpensAt = 121030,
                         kTextUpgrade = 121082, kTextCost = 121084, kTextAsk = 121028, kTextDone = 121029,
                         kTextPrivateWord = 121085, kTextPublicWord = 121086;

    static std::shared_ptr<MineBaseUpdateCell> create(const platform::Json& site);
    MineBaseUpdateCell();
    ~MineBaseUpdateCell() override;
    const char* kind() const override { return "MineBaseUpdateCell"; }

    void updateView(const platform::Json& site);
    void onNotOpen();
    void onUpgrade();
    // Sends the upgrade (the confirmation's answer).
    void upgrade();

    const platform::Json& site() const { return *_site; }

private:
    void init() override;
    std::unique_ptr<platform::Json> _site;
};
