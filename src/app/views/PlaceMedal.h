#pragma once
// The medal of a ranked row: gold, silver and bronze for places 1 to 3; a row from place
// 4 on shows no medal (it shows its number instead).
#include <cstdint>
#include <memory>

namespace platform::ui {
class ImageView;
}  // namespace platform::ui

class PlaceMedal {
public:
    static constexpr const char* kMedals[] = {"ui/public/public_211.png", "ui/public/public_212.png",
                                              "ui/public/public_213.png"};

    static bool hasMedal(int64_t place) { return place >= 1 && place <= 3; }
    // `medal` shows the place's medal, or hides for a place without one (nothing for no
    // picture); true when the place has a medal.
    static bool show(const std::shared_ptr<platform::ui::ImageView>& medal, int64_t place);
};
