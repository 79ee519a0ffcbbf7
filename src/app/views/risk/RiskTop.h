#pragma once
// The adventure hub's strip of tip icons: a horizontal list, one l_PrizeIcon per tip,
// each tip once. Nothing fills it yet, so the hub does not show it.
#include <cstddef>
#include <memory>

#include "managers/RiskManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class RiskTop : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kStripLayout = "ccs/risk/riskTop.json";
    static constexpr float kBottomGap = 190;

    RiskTop();
    const char* kind() const override { return "RiskTop"; }

    // Adds an icon for the tip unless one of its id is shown.
    void addContent(const RiskManager::TipIcon& tip);
    void reload();
    size_t getItemsCount() const;
    const std::shared_ptr<platform::ui::ListView>& getListView() const { return _list; }

private:
    void init() override;

    std::shared_ptr<platform::ui::ListView> _list;
};
