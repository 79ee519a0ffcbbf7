#pragma once
// One star box under a chapter map: shut below its star need, glowing once the need is
// reached and the box not taken, open once taken. A press grows the picture; a release
// inside plays the click sound and hands the box number to the view's handler.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class starPrizeBtn : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/mission/starPrizeBtn.json";
    static constexpr const char* kGlow = "eft_ui_202";
    static constexpr float kPressedScale = 1.1f;
    // The pictures of boxes 1 to 3: below the need, reached and not taken, taken.
    static constexpr const char* kPictures[3][3] = {
        {"ui/mission/dungeon_038.png", "ui/mission/dungeon_036.png", "ui/mission/dungeon_037.png"},
        {"ui/mission/dungeon_032.png", "ui/mission/dungeon_030.png", "ui/mission/dungeon_031.png"},
        {"ui/mission/dungeon_035.png", "ui/mission/dungeon_033.png", "ui/mission/dungeon_034.png"},
    };

    struct Data {
        int index = 1;  // the box, 1 to 3
        bool isFinished = false;
        int64_t curStar = 0;
        int64_t star = 0;  // the stars this box needs
    };
    using Handler = std::function<void(int index)>;

    starPrizeBtn();
    ~starPrizeBtn() override;
    const char* kind() const override { return "starPrizeBtn"; }

    void setData(const Data& data);
    void setClickHandler(Handler handler) { _handler = std::move(handler); }
    void disableClick() { _disabled = true; }
    // The picture shown: the one of kPictures for the box's state.
    const char* picture() const;
    bool isGlowing() const;

private:
    void init() override;

    Data _data;
    Handler _handler;
    bool _disabled = false;
};
