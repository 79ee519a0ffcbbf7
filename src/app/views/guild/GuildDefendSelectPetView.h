#pragma once
// The garrison's pet chooser, "GuildDefendSelectPetView": a full-screen panel listing the
// player's pets that garrison no city yet and are no experience pets, in the pet store's
// order for the garrison, each with its place button for the slot given.
#include <cstdint>
#include <memory>

#include "app/common/PanelBaseView.h"

namespace platform::ui {
class ListView;
}

class GuildDefendSelectPetView : public PanelBaseView {
public:
    static constexpr int kTextTitle = 101026;
    static constexpr float kRowWidth = 620, kRowHeight = 173;

    static std::shared_ptr<GuildDefendSelectPetView> create();
    GuildDefendSelectPetView();
    ~GuildDefendSelectPetView() override;
    const char* kind() const override { return "GuildDefendSelectPetView"; }

    void setData(int64_t slot);
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    std::shared_ptr<platform::ui::ListView> _list;
};
