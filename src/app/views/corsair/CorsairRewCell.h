#pragma once
// One band of the rank-reward table (layout l_Corsair/CorsairRewCell.json): its places
// ("rankMin~rankMax", one number when they are equal), the first three rows in the colours
// of the first three places, and the count of the first object of the feat reward and of
// the damage reward of that band.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class CorsairRewCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/l_Corsair/CorsairRewCell.json";
    static constexpr int kTextCaption = 122109;

    // `feat`, `damage`: the band's `piraterankreward` rows of each type, when it has one;
    // `index`: the row's place in the table, from 0.
    CorsairRewCell(int64_t rankMin, int64_t rankMax, const platform::Json& feat, const platform::Json& damage,
                   size_t index);
    ~CorsairRewCell() override;
    const char* kind() const override { return "CorsairRewCell"; }

    std::string textOf(const char* name) const;

private:
    void init() override;

    int64_t _rankMin, _rankMax;
    std::unique_ptr<platform::Json> _feat, _damage;
    size_t _index;
};
