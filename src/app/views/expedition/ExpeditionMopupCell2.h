#pragma once
// The drops of a sweep: the camps swept and the group's stars, then (half a second after
// the cell is made) each drop as an icon, in a row centred on the cell.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ExpeditionMopupCell2 : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/expedition/ExpeditionMopupCell2.json";
    static constexpr float kRevealSeconds = 0.5f, kIconGap = 120, kIconScale = 0.8f;
    static constexpr int kTextTitle = 120043, kTextDesc = 120044;

    explicit ExpeditionMopupCell2(const platform::Json& drops);
    const char* kind() const override { return "ExpeditionMopupCell2"; }
    size_t shownDrops() const;

private:
    void init() override;
    void lay();

    std::unique_ptr<platform::Json> _drops;
};
