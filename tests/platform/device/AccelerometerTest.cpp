// The motion sensor: readings posted from the sensor's own thread reach the listener on
// the next frame of the game's loop, oldest first, only while enabled; the enable's
// registration stops the sensor when it ends, and a listener that disables the sensor
// gets nothing more. The desktop sensor reads nothing and is the default.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/device/Accelerometer.h"
#include "platform/device/DesktopAccelerometer.h"
#include "platform/device/ScriptedAccelerometer.h"
#include "platform/scene/Director.h"

using namespace platform;

namespace {

class AccelerometerTest : public ::testing::Test {
protected:
    void SetUp() override { Accelerometer::setCurrent(sensor); }
    void TearDown() override { Accelerometer::setCurrent(nullptr); }
    static void frame() { Director::getInstance().mainLoop(1.f / 60); }
    std::shared_ptr<ScriptedAccelerometer> sensor = std::make_shared<ScriptedAccelerometer>();
};

TEST_F(AccelerometerTest, ReadingsReachTheListenerOnTheNextFrameOnlyWhileEnabled) {
    std::vector<double> heard;
    sensor->post({3, 0, 0});  // before the enable: dropped
    {
        Registration on = Accelerometer::current().enable([&](const Acceleration& a) { heard.push_back(a.x); });
        EXPECT_EQ(sensor->starts(), 1);
        EXPECT_TRUE(sensor->isEnabled());
        std::thread phone([this] {
            sensor->post({1.5, 0, 0});
            sensor->post({0.2, 0, 0});
        });
        phone.join();
        EXPECT_TRUE(heard.empty()) << "not off the game's loop";
        frame();
        EXPECT_EQ(heard, (std::vector<double>{1.5, 0.2}));
        frame();
        EXPECT_EQ(heard.size(), 2u) << "each reading once";
        sensor->post({0.7, 0, 0});
    }
    EXPECT_EQ(sensor->stops(), 1) << "the registration stopped the sensor";
    EXPECT_FALSE(sensor->isEnabled());
    frame();
    EXPECT_EQ(heard.size(), 2u) << "what was queued went with the stop";
}

TEST_F(AccelerometerTest, AListenerThatDisablesTheSensorGetsNothingMore) {
    int heard = 0;
    Registration on = sensor->enable([&](const Acceleration&) {
        ++heard;
        sensor->disable();
    });
    for (int i = 0; i < 3; ++i) sensor->post({2, 2, 2});
    frame();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(sensor->stops(), 1);
    on.reset();
    EXPECT_EQ(sensor->stops(), 1) << "an ended enable stops nothing twice";
}

TEST(DesktopAccelerometer, ReadsNothingAndIsTheDefault) {
    Accelerometer::setCurrent(nullptr);
    auto& sensor = Accelerometer::current();
    EXPECT_NE(dynamic_cast<DesktopAccelerometer*>(&sensor), nullptr);
    int heard = 0;
    Registration on = sensor.enable([&](const Acceleration&) { ++heard; });
    Director::getInstance().mainLoop(1.f / 60);
    EXPECT_EQ(heard, 0);
}

}  // namespace
