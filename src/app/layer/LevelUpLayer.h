#pragma once
// The level-up screen: old and new level, the two energies before and after, and three
// shortcuts into systems the level table suggests for the new level. It pops in over a
// dark mask, slides its rows in and, once they stand, takes a tap anywhere on it as the
// continue.
//
// Made with a battle's result record (no entry mark: the continue leaves the battle) or
// with the level-up records of a sweep or of the idle battle (entry mark "sweep": the
// continue runs the click handler, if one was set). At level 20 on iOS the continue asks
// for a review first and goes on from either of its buttons.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Screen.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class LevelUpLayer : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/levelUp.json";
    static constexpr const char* kSweep = "sweep";
    static constexpr int kReviewLevel = 20;
    static constexpr int kTipDepth = 1000000;

    explicit LevelUpLayer(const platform::Json& data, std::optional<std::string> enterRoot = std::nullopt);
    ~LevelUpLayer() override;
    const char* kind() const override { return "LevelUpLayer"; }

    void setClickHandler(std::function<void()> handler) { _clickHandler = std::move(handler); }
    // The continue; nothing before the entrance has finished, and only once.
    void btnClickOK();
    bool canContinue() const { return _canContinue; }
    // Shortcut i (1 to 3): the view of its system, inside the city or by entering it.
    void onCmd(int i);
    // The values of a battle's result record, and of level-up records.
    void setData(const platform::Json& record);
    void setSweepLevelUpData(const platform::Json& records);
    // Opens the review prompt over everything with the continuation; the prompt, or null.
    static std::shared_ptr<platform::Node> showComment(std::function<void()> continuation);
    // The daily sign-in's activity page.
    void onQueryDailyDB();

    // Whether shortcut i is offered (its button shown), and its lock label's text when shown.
    bool isShortcutOpen(int i) const;

    void onExit() override;

private:
    void init() override;
    void fillShortcuts();
    void entrance();
    void goOn();

    std::unique_ptr<platform::Json> _data;
    std::optional<std::string> _enterRoot;
    std::function<void()> _clickHandler;
    bool _canContinue = false;
    bool _continued = false;
};
