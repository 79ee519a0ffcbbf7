/*
 * Checks the start script's treatment of the search paths and the creation of launcher classes.
 * StartScript::run prepares the paths for the platform and then calls the start function it was
 * given, so the tests look at the paths from inside that function or after the run.
 * LauncherClass::create builds a node and passes its arguments on to the class's ctor.
 */
#include "launcher/StartScript.h"

#include "launcher/LauncherClass.h"
#include "LauncherFixture.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace {

using Target = Launcher::TargetPlatform;

class StartScriptTest : public LauncherFixture {};

// Compares whole strings, so the closing slash of the launcher folder counts.
bool onSearchPaths(const std::string& folder) {
    for (const auto& path : platform::FileUtils::getInstance().getSearchPaths())
        if (path == folder) return true;
    return false;
}

TEST_F(StartScriptTest, DesktopsPutTheLauncherFolderOnTheSearchPathsBeforeStarting) {
    std::string folder = StartScript::launcherFolder();
    EXPECT_EQ(folder, platform::FileUtils::getInstance().getResourceRoot() + "launcher/");
    bool onPathsAtStart = false;
    platform::LogCapture log;
    // The state is recorded inside the start function, since a look after the run could not tell
    // whether the folder was added before or after starting.
    StartScript::run(Target::Linux, [&] { onPathsAtStart = onSearchPaths(folder); });
    EXPECT_TRUE(onPathsAtStart);
    EXPECT_TRUE(log.contains("check path ++++++++++++++" + folder));
    // The folder goes to the end, so the paths already there are searched before it.
    EXPECT_EQ(platform::FileUtils::getInstance().getSearchPaths().back(), folder);
}

TEST_F(StartScriptTest, AndroidStartsWithoutTheFolder) {
    bool started = false;
    platform::LogCapture log;
    StartScript::run(Target::Android, [&] { started = true; });
    EXPECT_TRUE(started);
    EXPECT_TRUE(log.contains("reload"));
    EXPECT_FALSE(onSearchPaths(StartScript::launcherFolder()));
}

// A launcher class runs its ctor once the node exists, with the creation's arguments.
class TitleScene : public LauncherClass<TitleScene, platform::Scene> {
public:
    static constexpr const char* CLASS_NAME = "TitleScene";
    // Calling shared_from_this needs an object already owned by a shared pointer, so this work
    // cannot move into the C++ constructor.
    void ctor(int tag) {
        self = std::dynamic_pointer_cast<TitleScene>(shared_from_this());
        setTag(tag);
        addChild(platform::Node::create());
    }
    // Weak on purpose: a scene with a strong pointer to itself would never be freed.
    std::weak_ptr<TitleScene> self;
};
// Declares no ctor, which shows that a launcher class can do without one.
class PlainNode : public LauncherClass<PlainNode, platform::Node> {
public:
    static constexpr const char* CLASS_NAME = "PlainNode";
};

TEST_F(StartScriptTest, LauncherClassesRunTheirCtorAfterTheNodeExists) {
    auto scene = TitleScene::create(7);
    EXPECT_EQ(scene->getClassName(), "TitleScene");
    EXPECT_EQ(scene->getTag(), 7);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->self.lock(), scene);
    EXPECT_EQ(PlainNode::create()->getClassName(), "PlainNode");
}

}  // namespace
