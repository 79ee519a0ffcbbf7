#include "platform/ui/LayoutReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "support/TempDir.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextureSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "support/LayoutHelper.h"

namespace platform::ui {
namespace {

using test::Harness;
using test::LayoutHelper;

class LayoutReaderTest : public ::testing::Test {
protected:
    Harness harness;
    LayoutHelper layout{harness};
};

TEST_F(LayoutReaderTest, NestedRefsExpandAndTheFirstBgIsTheDeepestOneMetFirst) {
    auto root = layout.load("ccs/nested/screen.json");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "screen");

    // The header file's root took the outer node's name and transform.
    auto header = layout.findAs<Layout>("header");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->getPosition(), Vec2(20, 800));
    EXPECT_FLOAT_EQ(header->getScale(), 0.5f);
    EXPECT_EQ(header->getContentSize(), Size(400, 120));
    EXPECT_FALSE(layout.find("headerRoot"));

    // The badge inside the header was expanded too, its own position replaced by the outer one.
    auto badge = Harness::find(header, "badge");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->getPosition(), Vec2(10, 10));
    EXPECT_FLOAT_EQ(badge->getRotation(), 15);

    // Depth-first pre-order: the header subtree comes before the screen's own "bg".
    auto bg = layout.findAs<ImageView>("bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->getParent(), badge.get());
    EXPECT_EQ(bg->getRenderFile(), "ui/badge_bg.png");
    EXPECT_EQ(layout.labelText("lblCount"), "3");
    EXPECT_EQ(layout.labelText("lblTitle"), "Screen");
    EXPECT_EQ(layout.find("lblTitle")->getLocalZOrder(), 2);

    // The same file referenced twice side by side is no cycle.
    auto badge2 = layout.find("badge2");
    ASSERT_TRUE(badge2);
    EXPECT_EQ(badge2->getPosition(), Vec2(600, 20));
    EXPECT_TRUE(Harness::find(badge2, "lblCount"));
}

TEST_F(LayoutReaderTest, EveryKindTakesItsProperties) {
    auto root = layout.load("ccs/widgets/all_kinds.json");
    ASSERT_TRUE(root);
    auto panel = std::dynamic_pointer_cast<Layout>(root);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getBackGroundColor(), Color3B(10, 20, 30));
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 128);
    EXPECT_TRUE(panel->isClippingEnabled());

    auto holder = layout.find("holder");
    EXPECT_EQ(holder->getTag(), 42);
    EXPECT_EQ(holder->getPosition(), Vec2(5, 6));

    auto sprite = layout.findAs<Sprite>("spr");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->isPlaceholder());
    EXPECT_FALSE(sprite->isVisible());

    auto img = layout.findAs<ImageView>("img");
    EXPECT_TRUE(img->isScale9Enabled());
    EXPECT_EQ(img->getCapInsets(), Rect(4, 4, 8, 8));
    EXPECT_EQ(img->getContentSize(), Size(200, 40));

    auto lbl = layout.findAs<Text>("lbl");
    EXPECT_EQ(lbl->getString(), "Hello");
    EXPECT_FLOAT_EQ(lbl->getFontSize(), 24);
    EXPECT_EQ(lbl->getTextColor(), Color4B(255, 0, 0, 255));
    EXPECT_TRUE(lbl->isOutlined());
    EXPECT_EQ(lbl->getOutlineSize(), 2);
    EXPECT_EQ(lbl->getTextHorizontalAlignment(), TextHAlignment::Center);
    EXPECT_EQ(lbl->getTextAreaSize(), Size(200, 50));

    auto btn = layout.findAs<Button>("btn");
    EXPECT_EQ(btn->getNormalFile(), "ui/b_n.png");
    EXPECT_EQ(btn->getPressedFile(), "ui/b_p.png");
    EXPECT_EQ(btn->getTitleText(), "Go");
    EXPECT_EQ(btn->getTitleColor(), Color3B(1, 2, 3));
    EXPECT_FLOAT_EQ(btn->getZoomScale(), 1.1f);
    EXPECT_FALSE(btn->isEnabled());
    EXPECT_EQ(btn->getContentSize(), Size(100, 50));

    EXPECT_TRUE(layout.findAs<CheckBox>("chk")->isSelected());
    EXPECT_EQ(layout.findAs<Slider>("sld")->getPercent(), 40);
    auto bar = layout.findAs<LoadingBar>("bar");
    EXPECT_FLOAT_EQ(bar->getPercent(), 75);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::RIGHT);

    EXPECT_EQ(layout.labelText("fld"), "abc");
    EXPECT_EQ(layout.findAs<TextField>("fld")->getMaxLength(), 8);
    auto edt = layout.findAs<EditBox>("edt");
    EXPECT_TRUE(edt->isPasswordEnabled());
    EXPECT_EQ(edt->getReturnType(), EditBox::KeyboardReturnType::SEND);
    EXPECT_EQ(edt->getContentSize(), Size(300, 50));

    auto scv = layout.findAs<ScrollView>("scv");
    EXPECT_EQ(scv->getInnerContainerSize(), Size(300, 800));
    EXPECT_FALSE(scv->isBounceEnabled());
    // Children of a scroll view go into its container; the top of the content shows.
    EXPECT_EQ(layout.find("scvText")->getParent(), scv->getInnerContainer().get());
    EXPECT_EQ(scv->getInnerContainerPosition(), Vec2(0, -600));

    auto lst = layout.findAs<ListView>("lst");
    ASSERT_EQ(lst->getItemCount(), 2u);
    EXPECT_EQ(lst->getItem(1)->getName(), "cell2");
    EXPECT_EQ(lst->getItem(1)->getPosition().x, 105);

    auto pgv = layout.findAs<PageView>("pgv");
    EXPECT_EQ(pgv->getPageCount(), 2u);
    EXPECT_TRUE(pgv->isCircular());
    EXPECT_FLOAT_EQ(pgv->getCustomScrollThreshold(), 130);
    // A page of no size takes the view's.
    EXPECT_EQ(pgv->getPage(0)->getContentSize(), Size(640, 300));
}

// Every refused file: nothing comes back, and one log line names the file loaded and,
// for a referenced file at fault, that file too.
struct BadLayout {
    const char* path;
    const char* logged;
};

void PrintTo(const BadLayout& bad, std::ostream* os) { *os << bad.path; }

class BadLayoutTest : public LayoutReaderTest, public ::testing::WithParamInterface<BadLayout> {};

TEST_P(BadLayoutTest, IsRefusedWithALogLineNamingTheFile) {
    LogCapture log;
    EXPECT_FALSE(LayoutReader::load(GetParam().path));
    ASSERT_EQ(log.count("layouts: "), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains(GetParam().path)) << log.lines().front();
    EXPECT_TRUE(log.contains(GetParam().logged)) << log.lines().front();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadLayoutTest,
    ::testing::Values(BadLayout{"ccs/bad/not_a_file.json", "file not found"},
                      BadLayout{"ccs/bad/bad_json.json", "not valid JSON"},
                      BadLayout{"ccs/bad/unknown_kind.json", "unknown kind \"Carousel\""},
                      BadLayout{"ccs/bad/cycle_a.json", "ref cycle: ccs/bad/cycle_a.json -> ccs/bad/cycle_b.json -> ccs/bad/cycle_a.json"},
                      BadLayout{"ccs/bad/self_ref.json", "ref cycle"},
                      BadLayout{"ccs/bad/missing_ref.json", "referenced layout not found: ccs/bad/not_there.json"},
                      BadLayout{"ccs/bad/unknown_property.json", "unknown property \"titel\" for a Button"},
                      BadLayout{"ccs/bad/wrong_type.json", "root.children[0](lbl).position: a number is expected"},
                      // Read as a signed number, 2^64 - 1 would pass for the tag -1.
                      BadLayout{"ccs/bad/unsigned_tag.json", "root.children[0](lbl).tag: the number is out of range"},
                      BadLayout{"ccs/bad/ref_with_children.json", "cannot have \"children\""},
                      BadLayout{"ccs/bad/sprite_root.json", "the root must be a widget"}),
    [](const ::testing::TestParamInfo<BadLayout>& info) {
        std::string name = info.param.path;
        name = name.substr(name.rfind('/') + 1);
        name = name.substr(0, name.find('.'));
        return name;
    });

TEST_F(LayoutReaderTest, AFaultInAReferencedFileNamesThatFileToo) {
    LogCapture log;
    EXPECT_FALSE(LayoutReader::load("ccs/bad/cycle_b.json"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("ccs/bad/cycle_b.json refused: in ccs/bad/cycle_a.json")) << log.lines().front();
}

// A picture that is not there stands, wherever code makes it, at the box a layout gives it.
TEST_F(LayoutReaderTest, AMissingPictureTakesTheSizeALayoutGivesIt) {
    platform::test::TempDir temp;
    FileUtils::getInstance().addSearchPath(temp.path(), true);
    temp.write("sized.json", R"({"kind": "Layout", "size": [640, 960], "children": [
        {"kind": "Button", "name": "wide", "normal": "ui/btn_wide_gone.png", "size": [200, 70]},
        {"kind": "Button", "name": "again", "normal": "ui/btn_wide_gone.png", "size": [140, 56]},
        {"kind": "ImageView", "name": "frame", "image": "ui/frame_gone.png", "scale9": true, "size": [500, 300]}]})");
    EXPECT_EQ(Sprite::create("ui/btn_wide_gone.png")->getContentSize(), Sprite::kPlaceholderSize);
    ASSERT_TRUE(LayoutReader::load("sized.json"));
    // The first layout's box counts; a button made in code from the picture is as big.
    EXPECT_EQ(Sprite::create("ui/btn_wide_gone.png")->getContentSize(), Size(200, 70));
    EXPECT_EQ(Button::create("ui/btn_wide_gone.png")->getContentSize(), Size(200, 70));
    // A nine-sliced box says nothing of the picture's own size; a picture no layout sized keeps the square.
    EXPECT_EQ(Sprite::create("ui/frame_gone.png")->getContentSize(), Sprite::kPlaceholderSize);
    EXPECT_EQ(Sprite::create("ui/never_laid_out.png")->getContentSize(), Sprite::kPlaceholderSize);
}

TEST_F(LayoutReaderTest, DeepNestingAndLongRefChainsStopAtTheirCaps) {
    platform::test::TempDir temp;
    FileUtils::getInstance().addSearchPath(temp.path(), true);

    // Nodes nested one level deeper than allowed, in one file.
    auto nested = [](int levels) {
        std::string open, close;
        for (int i = 0; i < levels; ++i) {
            open += R"({"kind": "Layout", "children": [)";
            close += "]}";
        }
        return open + R"({"kind": "Layout"})" + close;
    };
    temp.write("deep_ok.json", nested(LayoutReader::kMaxNodeDepth));
    temp.write("deep_bad.json", nested(LayoutReader::kMaxNodeDepth + 1));
    // A chain of files, each referencing the next, one longer than allowed.
    int chain = LayoutReader::kMaxRefDepth + 1;
    for (int i = 0; i < chain; ++i) {
        std::string next = i + 1 < chain ? R"({"ref": "chain)" + std::to_string(i + 1) + R"(.json"})"
                                         : R"({"kind": "Text", "name": "end"})";
        temp.write("chain" + std::to_string(i) + ".json", R"({"kind": "Layout", "children": [)" + next + "]}");
    }

    EXPECT_TRUE(LayoutReader::load("deep_ok.json"));
    EXPECT_TRUE(LayoutReader::load("chain1.json"));  // exactly at the cap
    LogCapture log;
    EXPECT_FALSE(LayoutReader::load("deep_bad.json"));
    EXPECT_TRUE(log.contains("deep_bad.json")) << log.lines().front();
    EXPECT_TRUE(log.contains("nest deeper than"));
    EXPECT_FALSE(LayoutReader::load("chain0.json"));
    EXPECT_TRUE(log.contains("references nest deeper than"));
}

TEST_F(LayoutReaderTest, FilesNestedFarPastTheNodeCapAreRefusedWhileRead) {
    platform::test::TempDir temp;
    FileUtils::getInstance().addSearchPath(temp.path(), true);
    for (size_t levels : {size_t(10'000), size_t(200'000)}) {
        std::string nodes, arrays;
        for (size_t i = 0; i < levels; ++i) nodes += R"({"kind": "Layout", "children": [)";
        nodes += R"({"kind": "Layout"})";
        for (size_t i = 0; i < levels; ++i) nodes += "]}";
        temp.write("deep_nodes.json", nodes);
        // Deep inside one property of one node.
        temp.write("deep_property.json", R"({"kind": "Layout", "color": )" + std::string(levels, '[') +
                                             std::string(levels, ']') + "}");
        for (const char* file : {"deep_nodes.json", "deep_property.json"}) {
            LogCapture log;
            EXPECT_FALSE(LayoutReader::load(file)) << file << " " << levels;
            ASSERT_EQ(log.lines().size(), 1u) << file;
            EXPECT_TRUE(log.contains(std::string(file) + " refused: nested deeper than " +
                                     std::to_string(LayoutReader::kMaxJsonDepth) + " levels"))
                << log.lines()[0];
        }
    }
}

// A file is parsed once and its text kept: a list of many cells loads the cell's file
// once. Every load still builds a tree of its own. The kept text goes when the lookups
// are forgotten: a search path put in front, a patch unpacked over the file.
TEST_F(LayoutReaderTest, AParsedFileIsKeptUntilTheSearchPathsChangeOrAPatchIsApplied) {
    platform::test::TempDir temp;
    FileUtils& files = FileUtils::getInstance();
    files.addSearchPath(temp / "res/", true);
    auto cell = [](const std::string& name) { return R"({"kind": "Layout", "name": ")" + name + R"("})"; };
    auto loadedName = [] {
        auto root = LayoutReader::load("cell.json");
        return root ? root->getName() : std::string("(refused)");
    };
    temp.write("res/cell.json", cell("shipped"));

    auto first = LayoutReader::load("cell.json");
    auto second = LayoutReader::load("cell.json");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    temp.write("res/cell.json", cell("rewritten unannounced"));
    EXPECT_EQ(loadedName(), "shipped") << "the file is not read again";

    // A patch unpacks a new version over the searched file.
    temp.write("res/cell.json", cell("patched"));
    files.purgeCachedEntries();
    EXPECT_EQ(loadedName(), "patched");

    // An update folder put in front holds its own version.
    temp.write("upd/cell.json", cell("updated"));
    files.addSearchPath(temp / "upd/", true);
    EXPECT_EQ(loadedName(), "updated");

    // A refused file is not kept: mended, it loads at the next try.
    LogCapture log;
    temp.write("upd/broken.json", "{not json");
    EXPECT_FALSE(LayoutReader::load("broken.json"));
    temp.write("upd/broken.json", cell("mended"));
    auto mended = LayoutReader::load("broken.json");
    ASSERT_TRUE(mended);
    EXPECT_EQ(mended->getName(), "mended");
}

// A parsed file stays while a tree built from it stands, a referenced file with the tree
// that references it; once the last such tree is gone the file is let go, and the next
// load reads it anew.
TEST_F(LayoutReaderTest, AParsedFileGoesWithTheLastTreeBuiltFromIt) {
    platform::test::TempDir temp;
    FileUtils::getInstance().addSearchPath(temp / "res/", true);
    auto screen = [](const std::string& name) {
        return R"({"kind": "Layout", "name": ")" + name + R"(", "children": [{"ref": "part.json", "name": "part"}]})";
    };
    auto part = [](const std::string& name) {
        return R"({"kind": "Layout", "children": [{"kind": "Layout", "name": ")" + name + R"("}]})";
    };
    temp.write("res/screen.json", screen("first"));
    temp.write("res/part.json", part("inner"));
    const size_t before = LayoutReader::keptFileCount();

    auto a = LayoutReader::load("screen.json");
    auto b = LayoutReader::load("screen.json");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(LayoutReader::keptFileCount(), before + 2) << "the screen and the part it references";
    temp.write("res/screen.json", screen("second"));
    temp.write("res/part.json", part("rewritten"));
    a.reset();
    auto c = LayoutReader::load("screen.json");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->getName(), "first") << "read again while a tree built from it stands";
    EXPECT_TRUE(LayoutReader::find(c, "inner"));

    b.reset();
    c.reset();
    EXPECT_EQ(LayoutReader::keptFileCount(), before);
    auto d = LayoutReader::load("screen.json");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->getName(), "second");
    EXPECT_TRUE(LayoutReader::find(d, "rewritten")) << "the referenced file was kept past its trees";
}

// Records the names pictures and fonts are looked up by, while it lives, and still finds
// them through the search paths.
struct LookupRecorder {
    std::vector<std::string> asked;
    LookupRecorder() {
        TextureSource::setResolver([this](const std::string& name) {
            asked.push_back(name);
            return FileUtils::getInstance().fullPathForFilename(name);
        });
        TextureSource::setReader([this](const std::string& name) {
            asked.push_back(name);
            return FileUtils::getInstance().readBytes(name);
        });
    }
    ~LookupRecorder() {
        TextureSource::setResolver(
            [](const std::string& name) { return FileUtils::getInstance().fullPathForFilename(name); });
        TextureSource::setReader([](const std::string& name) { return FileUtils::getInstance().readBytes(name); });
    }
};

// A layout may come with an update; the names it gives are looked up only inside the
// resource folders. One naming a file elsewhere refuses the layout before anything of that
// name is opened, with one line naming the layout and the name.
TEST_F(LayoutReaderTest, NamesLeavingTheResourceFoldersRefuseTheLayoutUnread) {
    platform::test::TempDir temp;
    FileUtils::getInstance().addSearchPath(temp.path() + "res/", true);
    // A well-formed layout, picture and font just outside the searched folder.
    const std::string outsideLayout = temp.write("outside.json", R"({"kind": "Layout", "name": "outside"})");
    const std::string outsidePicture = temp.write("outside.png", "not a picture");
    const std::string outsideFont = temp.write("outside.ttf", "not a font");

    // Every name pictures and fonts are looked up by while the cases load.
    LookupRecorder lookups;
    std::vector<std::string>& asked = lookups.asked;

    auto inPanel = [](const std::string& child) { return R"({"kind": "Layout", "children": [)" + child + "]}"; };
    auto quoted = [](const std::string& s) { return Json(s).dump(); };
    struct Case {
        std::string file, content, refused;
    };
    const std::vector<Case> cases = {
        {"climbing_ref.json", inPanel(R"({"ref": "../outside.json"})"), "../outside.json"},
        {"deep_climbing_ref.json", inPanel(R"({"ref": "ccs/../../outside.json"})"), "ccs/../../outside.json"},
        {"absolute_ref.json", inPanel(R"({"ref": )" + quoted(outsideLayout) + "}"), outsideLayout},
        {"absolute_image.json", inPanel(R"({"kind": "ImageView", "image": )" + quoted(outsidePicture) + "}"),
         outsidePicture},
        {"climbing_sprite.json", inPanel(R"({"kind": "Sprite", "image": "../outside.png"})"), "../outside.png"},
        {"climbing_button.json", inPanel(R"({"kind": "Button", "normal": "ui/b.png", "pressed": "../outside.png"})"),
         "../outside.png"},
        {"climbing_background.json", R"({"kind": "Layout", "backgroundImage": "../outside.png"})", "../outside.png"},
        {"backslash_bar.json", inPanel(R"({"kind": "LoadingBar", "image": "..\\outside.png"})"), "..\\outside.png"},
        {"drive_check_box.json", inPanel(R"({"kind": "CheckBox", "cross": "c:/outside.png"})"), "c:/outside.png"},
        {"climbing_frame.json", inPanel(R"({"kind": "ImageView", "image": "#../outside.png"})"), "#../outside.png"},
        {"absolute_font.json", inPanel(R"({"kind": "Text", "font": )" + quoted(outsideFont) + "}"), outsideFont},
        {"climbing_edit_box.json", inPanel(R"({"kind": "EditBox", "background": "../outside.png"})"), "../outside.png"},
    };
    for (const auto& c : cases) {
        temp.write("res/" + c.file, c.content);
        asked.clear();
        LogCapture log;
        EXPECT_FALSE(LayoutReader::load(c.file)) << c.file;
        ASSERT_EQ(log.lines().size(), 1u) << c.file;
        EXPECT_TRUE(log.contains(c.file + " refused")) << log.lines().front();
        EXPECT_TRUE(log.contains("\"" + c.refused + "\"")) << log.lines().front();
        std::string bare = c.refused[0] == '#' ? c.refused.substr(1) : c.refused;
        for (const auto& name : asked) EXPECT_EQ(name.find(bare), std::string::npos) << c.file << " looked up " << name;
    }

    // The same widgets with names inside the folders load.
    temp.write("res/inside.json",
               inPanel(R"({"kind": "ImageView", "image": "ui/x.png"}, {"kind": "Text", "font": "Arial"})"));
    EXPECT_TRUE(LayoutReader::load("inside.json"));
    EXPECT_NE(std::find(asked.begin(), asked.end(), "ui/x.png"), asked.end());
}

TEST_F(LayoutReaderTest, TheHelperTapsANamedWidgetAndReadsANamedLabel) {
    ASSERT_TRUE(layout.load("ccs/list/item.json"));
    auto button = layout.findAs<Button>("btnGet");
    ASSERT_TRUE(button);
    int clicks = 0;
    button->addClickEventListener([&](Widget*) { ++clicks; });
    EXPECT_TRUE(layout.tap("btnGet"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(layout.labelText("btnGet"), "Get");
    EXPECT_EQ(layout.labelText("lblName"), "Item");
    LogCapture quiet;
    EXPECT_FALSE(layout.tap("btnMissing"));
    EXPECT_EQ(layout.labelText("btnMissing"), std::nullopt);
}

TEST_F(LayoutReaderTest, AMissingWidgetIsALogLineAndNothing) {
    auto root = layout.load("ccs/nested/screen.json");
    ASSERT_TRUE(root);
    LogCapture log;
    EXPECT_FALSE(LayoutReader::find(root, "btnNowhere"));
    EXPECT_TRUE(log.contains("btnNowhere"));
    EXPECT_EQ(LayoutReader::find(root, "screen"), root);  // the root itself counts
    EXPECT_FALSE(LayoutReader::findAs<Button>(root, "bg"));
}

}  // namespace
}  // namespace platform::ui
