#pragma once
// The equipment growth tabs and the sale panels against a copy of the strict sample world
// whose role stands at level 50 with 100000 gold, 30 diamonds and refine stones: 45505
// (10 exp) x2, 45510 (50 exp) x10, 45520 (1000 exp) x5. The free pieces are 202 (30012,
// quality 2), 203 (30021, quality 3, fed 300 gold) and 207 (30011, quality 2, star 3 with
// 50 exp); the refine level's exp is 200 for quality 2 and 150 for quality 3. Relic 303
// (60021, quality 2) stands at enhance 2 with 10 exp. Piece 209 (30041, three
// stars without a diamond cost, a per cent effect) stands at star 1.
#include <gtest/gtest.h>

#include <concepts>
#include <nlohmann/json.hpp>

#include "app/views/ViewMaker.h"
#include "app/common/c_Base.h"
#include "app/views/ViewWorldFixture.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Screen.h"

class GearWorldFixture : public ViewWorldFixture {
protected:
    GearWorldFixture()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 50;
              data["roleDB"]["gold"] = 100000;
              data["roleDB"]["diamond"] = 30;
              data["itemDB"]["45505"] = 2;
              data["itemDB"]["45510"] = 10;
              data["itemDB"]["45520"] = 5;
              data["equipDB"]["203"]["feeds"] = {{"gold", 300}};
              data["holyDB"]["303"]["enhance"] = 2;
              data["holyDB"]["303"]["exp"] = 10;
              data["equipDB"]["209"] = {{"id", 30041}, {"enhance", 1}, {"refine", 0}, {"owner", 0}, {"exp", 0},
                                        {"star", {{"level", 1}, {"exp", 0}}}};
          }) {}
    template <class T>
    std::shared_ptr<T> open(const Json& data = nullptr) {
        if (_view) _view->removeFromParent();
        auto view = makeView<T>();
        platform::Director::getInstance().getRunningScene()->addChild(view);
        if constexpr (requires { view->receive(data); })
            if (!data.is_null()) view->receive(data);
        _view = view;
        harness().advance(0.35);
        return view;
    }
    // The parameters of every request of `act` the world received since the last clear.
    std::vector<Json> sent(const std::string& act) {
        std::vector<Json> out;
        for (const auto& request : world.server().requests()) {
            if (request.act != act) continue;
            Json params = Json::parse(request.paramsText, nullptr, false);
            if (params.is_object()) {
                params.erase("mod");
                params.erase("act");
            }
            out.push_back(params);
        }
        return out;
    }
    // A finger on the node's centre, kept there while the clock runs.
    void press(const platform::Node& node) {
        _finger = platform::test::Harness::worldCentre(node);
        harness().director().flushLayouts();
        harness().director().getEventDispatcher().touchBegan(_finger);
        harness().step();
    }
    void release() {
        harness().director().getEventDispatcher().touchEnded(_finger);
        harness().step();
    }
    template <class T>
    static bool shownOn() {
        if (auto layer = g_sceneManager->getTipsLayer())
            for (const auto& tip : layer->getChildren())
                if (std::dynamic_pointer_cast<T>(tip) || c_Base::viewOf<T>(tip.get())) return true;
        return false;
    }
    static std::string textOf(const platform::NodePtr& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : "(none)";
    }

    platform::Vec2 _finger;
};
