#pragma once
// The chapter-passed page: over the chapter's closing picture, the chapter's number and
// title, its closing words typed out one whole character at a time, the passed stamp,
// and a prompt; the first touch after the prompt goes to the level hub's campaign tab.
// The scene takes no touches for the page's first second; the page gives them back when
// that second ends or, at the latest, when it leaves, whatever removes it.
#include <cstdint>
#include <memory>
#include <string>

#include "app/scene/SceneTouchSwitch.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class Layout;
}  // namespace platform::ui

class LevelPassChapter : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* NAME = "LevelPassChapter";
    // Loaded once the page is built, a second after it shows, over the chapter's picture.
    static constexpr const char* kPageLayout = "ccs/mission/LevelPassChapter.json";
    static constexpr float kBlockSeconds = 1.0f, kStampSeconds = 0.1f, kStampScale = 10, kShakeSeconds = 0.1f,
                           kShakeStrength = 10, kPause = 0.2f, kBlink = 1.0f;
    static constexpr float kDescWidth = 450, kDescHeight = 120;
    static constexpr int kTextChapter = 117013, kTextGoOn = 199723;
    static constexpr int64_t kHubCampaign = 601;

    explicit LevelPassChapter(int64_t chapterID);
    ~LevelPassChapter() override;
    const char* kind() const override { return NAME; }

    void onEnter() override;
    void onExit() override;

    bool isBuilt() const { return _built; }
    bool takesTouches() const { return _answering; }
    std::string shownText() const;
    bool isStamped() const;
    // The page's touch once it answers: the page goes, the hub's campaign tab opens.
    void onTouched();

private:
    void build();
    void play();

    int64_t _chapter;
    SceneTouchSwitch _touches;
    std::shared_ptr<platform::ui::Layout> _cover;
    bool _built = false;
    bool _answering = false;
};
