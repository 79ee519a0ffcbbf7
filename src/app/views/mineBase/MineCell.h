#pragma once
// One page of the mine base (layout ccs/mineBase/MineCell.json): three place-holders, each
// turned into a c_MineSite. Site i of the page goes to widget i; a widget without a site
// hides. Every widget's tap goes to the page's listener.
#include <array>
#include <memory>
#include <vector>

#include "app/views/mineBase/c_MineSite.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class MineCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/mineBase/MineCell.json";
    static constexpr size_t kSites = 3;

    MineCell();
    ~MineCell() override;
    const char* kind() const override { return "MineCell"; }

    void updateView(const std::vector<platform::Json>& sites, bool ownBase);
    void setTapListener(c_MineSite::Tap tap);
    const std::array<std::shared_ptr<c_MineSite>, kSites>& sites() const { return _sites; }

private:
    void init() override;

    std::array<std::shared_ptr<c_MineSite>, kSites> _sites;
};
