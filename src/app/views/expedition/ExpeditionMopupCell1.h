#pragma once
// One swept barrier's result: the camp's number, then (half a second after the cell is
// made) the titan and gold it paid, each with its crit text and colour.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ExpeditionMopupCell1 : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/expedition/ExpeditionMopupCell1.json";
    static constexpr float kRevealSeconds = 0.5f;
    static constexpr int kTextCamp = 120036, kTextTitan = 120041, kTextGold = 120042;

    ExpeditionMopupCell1(const platform::Json& entry, int64_t barrierNumber);
    ~ExpeditionMopupCell1() override;
    const char* kind() const override { return "ExpeditionMopupCell1"; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _entry;
    int64_t _barrierNumber;
};
