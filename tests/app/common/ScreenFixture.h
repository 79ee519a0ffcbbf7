#pragma once
// The toolkit's fixture with the desktop backend drawing on SDL's offscreen driver, for
// the pictures of views compared with their stored references. The backend opens before
// a test builds its view, so texts are measured with the font they are drawn in.
#include <memory>
#include <string>

#include "app/common/ToolkitFixture.h"
#include "support/ScreenshotCheck.h"

class ScreenFixture : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        _shots = std::make_unique<platform::test::ScreenshotCheck>();
    }
    void TearDown() override {
        _shots.reset();  // before the harness goes
        ToolkitFixture::TearDown();
    }

    // The stored reference of a view: tests/fixtures/screens/<name>.png.
    ::testing::AssertionResult looksLike(const std::string& name) {
        return _shots->matches("tests/fixtures/screens/" + name + ".png");
    }
    platform::test::ScreenshotCheck& shots() { return *_shots; }

private:
    std::unique_ptr<platform::test::ScreenshotCheck> _shots;
};
