#pragma once
// One outfit set of the album (layout ccs/fashions/AlbumCell.json, which the battle pet
// album shares), fitted to 400 by 441: the heading and the set's name, its first two
// outfits (grey when not owned, each with its name written down its plate in its quality's
// colour; a tap opens the outfit's information), the completion mark when both are owned,
// and the set's bonus (green when complete, orange otherwise; types without a name left
// out, at most six). An outfit the tables do not hold is left out with a log line. Without
// a set the cell reads "???" over two placeholder pictures that do nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

namespace platform::ui {
class ImageView;
}

class AlbumCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/fashions/AlbumCell.json";
    static constexpr const char* kPictureFolder = "pet/mecha/";
    static constexpr const char* kUnknownPicture = "pet/mecha/mechaList.png";
    static constexpr int kTextHead = 113032, kAttrs = 6;
    static constexpr float kWidth = 400, kHeight = 441, kNameSize = 20;

    AlbumCell();
    ~AlbumCell() override;
    const char* kind() const override { return "AlbumCell"; }

    void setData(const std::optional<platform::Json>& set);
    void onPicture(int slot);

    // The outfits the pictures show (0 for none), and whether the set is complete.
    const std::vector<int64_t>& outfits() const { return _outfits; }
    bool isComplete() const { return _complete; }
    // The picture of slot 1 or 2.
    std::shared_ptr<platform::ui::ImageView> picture(int slot) const;

private:
    void init() override;
    std::vector<int64_t> _outfits;
    bool _complete = false;
};
