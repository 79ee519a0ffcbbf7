#pragma once
// The boss screen against a copy of the sample world, for the dialogs it opens:
// a role of level 45 (the boss is open to it) whose stored boss block the test
// shapes, the boss view opened and settled, and helpers to tap its buttons and
// find what the tips layer shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "app/views/corsair/CorsairBossView.h"
#include "managers/PirateBossManager.h"
#include "managers/RiskManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"

class CorsairBossDialogFixture : public ViewWorldFixture {
protected:
    // `boss`: the stored boss block; `edit` changes the rest of the role.
    explicit CorsairBossDialogFixture(const Json& boss, const std::function<void(Json&)>& edit = nullptr)
        : ViewWorldFixture(
              [boss, edit](Json& data) {
                  data["roleDB"]["level"] = 45;
                  data["pirateBoss"] = boss;
                  if (edit) edit(data);
              },
              {&g_pirateBossManager, &g_riskManager}) {}

    std::shared_ptr<CorsairBossView> openBoss(const Json& data = Json::object()) {
        auto view = openView<CorsairBossView>(data);
        EXPECT_TRUE(world.settle());
        return view;
    }
    // Taps a button of the boss view; false when it is missing or the tap missed.
    bool tapBoss(const std::shared_ptr<CorsairBossView>& view, const char* name) {
        auto button = std::dynamic_pointer_cast<platform::ui::Button>(view->part(name));
        if (!button) return false;
        const bool hit = harness().tap(*button);
        EXPECT_TRUE(world.settle());
        return hit;
    }
    bool tipsShow(const std::string& text) const {
        auto layer = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
        if (!layer) return false;
        const auto all = platform::test::Harness::labelTexts(*layer, true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    static bool shown(const std::shared_ptr<platform::Node>& node) { return node && node->isVisible(); }
};
