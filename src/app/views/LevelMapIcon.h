#pragma once
// What a barrier's icon on a chapter map and a level's icon on a biography map share (the
// common level-icon layout): the number, the id's last two digits, in the quality's colour
// over the quality's picture; the one to fight next wears the next-barrier effect and one
// not reached yet is grey.
#include <cstdint>
#include <memory>

#include "app/views/MapIcon.h"

namespace platform::ui {
class ImageView;
}  // namespace platform::ui

class LevelMapIcon : public MapIcon {
public:
    static constexpr const char* kLayout = "ccs/common/c_LevelIcon.json";
    static constexpr const char* kLowQuality = "ui/mission/dungeon_062.png";
    static constexpr const char* kMidQuality = "ui/mission/dungeon_061.png";
    static constexpr const char* kHighQuality = "ui/mission/dungeon_060.png";

    // The picture of a quality.
    static const char* pictureOf(int64_t quality);

    bool isMarkedNext() const { return _markedNext; }
    bool isGrey() const { return _grey; }

protected:
    // The number of `id` and the picture of `quality`.
    void showLevel(int64_t id, int64_t quality);
    // The next-barrier effect on the one to fight next; grey for one not reached yet.
    void markNextLevel();
    void greyOut();

private:
    std::shared_ptr<platform::ui::ImageView> _picture;
    bool _markedNext = false;
    bool _grey = false;
};
