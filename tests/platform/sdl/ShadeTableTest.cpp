// A shade's tables against the program's own arithmetic: every program, with and without
// a content colour, tint and fade, over every alpha and a spread of channels that reaches
// each grey sum and each side of the white programs' alpha threshold. The stored pictures
// were drawn with the arithmetic, so not one channel step may differ.
#include <gtest/gtest.h>

#include <random>

#include "platform/scene/ProgramMath.h"
#include "platform/sdl/ShadeTable.h"

using namespace platform;
using namespace platform::sdl;

namespace {

// The texel as the canvas always shaded it: the content colour's product, then the program.
Color4B reference(const Shade& s, Color4B t) {
    auto mul = [](unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127u) / 255u); };
    t = Color4B(mul(t.r, s.content.r), mul(t.g, s.content.g), mul(t.b, s.content.b), mul(t.a, s.content.a));
    return ProgramMath::shade(s.program, t, s.color, s.opacity);
}

TEST(ShadeTable, EveryProgramShadesLikeItsArithmetic) {
    const Shade shades[] = {
        {Program::Normal, {255, 255, 255, 255}, {255, 255, 255}, 255},  // nothing to do, still exact
        {Program::Normal, {255, 255, 255, 255}, {200, 120, 40}, 180},   // tinted and faded
        {Program::Normal, {250, 20, 90, 140}, {255, 255, 255}, 255},    // a text colour
        {Program::Normal, {255, 255, 255, 255}, {255, 255, 255}, 1},    // all but gone
        {Program::Grey, {255, 255, 255, 255}, {90, 200, 10}, 220},      // the tint is not applied
        {Program::Grey, {240, 230, 220, 200}, {255, 255, 255}, 255},
        {Program::White, {255, 255, 255, 255}, {10, 20, 30}, 255},
        {Program::WhiteDimmed, {255, 255, 255, 255}, {255, 255, 255}, 128},
        {Program::WhiteDimmed, {255, 200, 100, 60}, {255, 255, 255}, 255},  // the threshold after the content
    };
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const Shade& s : shades) {
        const ShadeTable table(s);
        int checked = 0;
        for (int a = 0; a < 256; ++a)
            for (int k = 0; k < 64; ++k) {
                // Equal channels walk every grey sum's neighbourhood; random ones the rest.
                const Color4B t = k < 16 ? Color4B(static_cast<uint8_t>(k * 17), static_cast<uint8_t>(k * 17),
                                                   static_cast<uint8_t>(k * 17), static_cast<uint8_t>(a))
                                         : Color4B(static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)),
                                                   static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(a));
                const Color4B want = reference(s, t), got = table.apply(t);
                ASSERT_EQ(got, want) << "program " << int(s.program) << ", texel " << int(t.r) << "," << int(t.g) << ","
                                     << int(t.b) << "," << int(t.a) << ": got " << int(got.r) << "," << int(got.g)
                                     << "," << int(got.b) << "," << int(got.a);
                ++checked;
            }
        EXPECT_EQ(checked, 256 * 64);
    }
}

TEST(ShadeTable, EveryChannelSumGreysLikeTheProgram) {
    const ShadeTable table({Program::Grey, {255, 255, 255, 255}, {255, 255, 255}, 255});
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 7) {
                const Color4B t(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 200);
                ASSERT_EQ(table.apply(t), ProgramMath::shade(Program::Grey, t, Color3B::white(), 255))
                    << r << "," << g << "," << b;
            }
}

// A row read through a column table: clear texels stay clear whatever the shade makes of them.
TEST(ShadeTable, ColumnsShadeTheirTexelsAndKeepClearOnesClear) {
    const ShadeTable table({Program::WhiteDimmed, {255, 255, 255, 255}, {255, 255, 255}, 255});
    const Color4B texels[] = {{255, 0, 0, 0}, {100, 200, 50, 255}, {10, 20, 30, 20}, {255, 255, 255, 128}};
    const int columns[] = {3, 0, 1, 1, 2};
    Color4B out[5];
    table.shadeColumns(out, texels, columns, 5);
    for (int i = 0; i < 5; ++i) {
        const Color4B t = texels[columns[i]];
        EXPECT_EQ(out[i], t.a ? ProgramMath::shade(Program::WhiteDimmed, t, Color3B::white(), 255) : Color4B(0, 0, 0, 0))
            << i;
    }
}

}  // namespace
