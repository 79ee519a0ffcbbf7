/*
 * Checks that a component attached to a node hears the node enter and leave the running scene, and
 * is destroyed when it is replaced or when its node goes. A recording component appends a line for
 * each event to a vector owned by the test, so one list comparison covers both which events came
 * and their order.
 */
#include "platform/scene/NodeComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"

namespace platform {
namespace {

// Writes down what it hears, into a log that outlives it.
class Recorder : public NodeComponent {
public:
    // The log is kept by reference and the destructor still writes to it, so the vector must exist
    // until the last owner of the component lets go.
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    ~Recorder() override { _log.push_back(_name + " gone"); }
    const std::string& getClassName() const override { return _name; }
    void onNodeEnter(Node& node) override {
        _log.push_back(_name + " enter" + (node.isRunning() ? " running" : ""));
    }
    void onNodeExit(Node& node) override { _log.push_back(_name + " exit" + (node.isRunning() ? " running" : "")); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

TEST(NodeComponent, HearsItsNodeEnterAndLeaveAndGoesWithIt) {
    test::Harness harness;
    auto scene = harness.runScene();
    std::vector<std::string> log;
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    parent->setComponent(std::make_shared<Recorder>(log, "parent"));
    child->setComponent(std::make_shared<Recorder>(log, "child"));
    EXPECT_EQ(parent->getComponent()->getClassName(), "parent");

    scene->addChild(parent);
    parent->removeFromParent();
    // The node already counts as running when its component hears the enter, and no longer does
    // when it hears the exit. The child exits before the parent, the reverse of entering.
    EXPECT_EQ(log, (std::vector<std::string>{"parent enter running", "child enter running", "child exit",
                                             "parent exit"}));
    log.clear();

    // A new component replaces the old one, which goes at once.
    child->setComponent(std::make_shared<Recorder>(log, "second"));
    EXPECT_EQ(log, std::vector<std::string>{"child gone"});
    log.clear();
    // This drops only the test's own pointer: the parent still owns the child, so nothing is
    // logged until the parent goes on the next line.
    child.reset();
    parent.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"parent gone", "second gone"}));
}

}  // namespace
}  // namespace platform
