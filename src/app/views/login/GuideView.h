#pragma once
// The prologue for a new player. Step 1 types the story line by line (one character every
// 0.1 s, each line starting when the one before it is done) and then shows the spinner
// before the scripted first battle; step 2 fades in three pictures and enters the city.
// The view takes every touch, so nothing under it is reached. Nothing in the login road
// makes one: a new player goes from the login view straight to role creation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/common/c_Base.h"

namespace platform {
class Label;
}

class GuideView : public c_Base {
public:
    static constexpr const char* NAME = "GuideView";
    static constexpr int TEXT_STORY = 200054;
    static constexpr float kCharSeconds = 0.1f;
    static constexpr float kLineHeight = 50;
    static constexpr float kFontSize = 36;
    static constexpr float kSpinnerDelay = 0.5f;

    // Binds a guide view of the step to a new holder node; step 1 by default.
    static std::shared_ptr<platform::Node> create(int step = 1);

    void init() override;
    // Types the lines of `text` (separated by "|"), then calls `callback`.
    void showText(const std::string& text, float offsetY, std::function<void()> callback, bool moveUp,
                  float spacing = 50);
    // The lines of `text` cut at the one-byte `separator`; a trailing separator adds no
    // empty line, and a multi-byte character is never cut.
    static std::vector<std::string> cutText(const std::string& text, char separator);
    void cbOne() { showFourPics(); }
    void cbTwo();
    void showFourPics();
    void showStepTwo();

    int step() const { return _step; }
    bool isSkip = false;
    const std::vector<std::shared_ptr<platform::Label>>& textLabel() const { return _textLabel; }

private:
    void typeLine(size_t line, size_t shown);

    int _step = 1;
    bool _needSetWhite = true;
    float _isAddY = 0, _offHeight = 50;
    bool _moveUp = false;
    std::vector<std::string> _textList;
    std::vector<std::shared_ptr<platform::Label>> _textLabel;
};
