/*
 * Loads small JSON layouts through loadLayout and compares the node tree and the log with what the
 * file says. The first tests cover good files: properties, defaults, widgets, shared reads and
 * layouts placed inside other layouts. The table of bad cases then checks that one mistake costs
 * one log line, which names the file and the place, and whether a root still comes back. The last
 * tests look at what is left of the tree after such a mistake. Files are written before the load,
 * because a layout that has been read once is served from memory until the caches are purged.
 */
#include "engine/layout/layout_loader.h"

#include <gtest/gtest.h>

#include <cctype>

#include "engine/core/node.h"
#include "engine/layout/layout_fixture.h"
#include "engine/media/bitmap_text.h"
#include "engine/media/sprite.h"
#include "engine/media/text.h"
#include "engine/ui/loading_bar.h"

using engine::Color3;
using engine::Node;
using engine::Ref;
using engine::Size;
using engine::Vec2;

namespace {

// The z values are set against the file order on purpose: hero has 5, low has -1, and panel and
// sized have none and count as 0. Drawing order is therefore low, panel, sized, hero. Scale
// appears in both its forms, a pair for hero and a single number for ok.
constexpr const char* kScreen = R"({
  "format": "spotlight-layout", "version": 1,
  "root": { "type": "Node", "name": "root", "tag": 7, "size": [680, 1024], "anchor": [0.5, 0],
    "children": [
      { "type": "Sprite", "name": "hero", "picture": "pic/hero.png", "position": [100, 200],
        "scale": [2, 3], "rotation": 45, "opacity": 128, "visible": false, "color": [10, 20, 30],
        "z": 5, "tag": 11 },
      { "type": "Node", "name": "panel", "position": [1, 2], "cascadeOpacity": false,
        "children": [ { "type": "Node", "name": "ok", "size": [50, 40], "anchor": [1, 1], "scale": 0.5 } ] },
      { "type": "Sprite", "name": "sized", "picture": "pic/hero.png", "size": [10, 12] },
      { "type": "Node", "name": "low", "z": -1 }
    ] } })";

class LayoutLoader : public LayoutFixture {};

TEST_F(LayoutLoader, RootKeepsTheContentSizeAnchorNameAndTagOfTheFile) {
    put("screen.csb", kScreen);
    // The picture has to exist even though only the root is checked, because a missing one would
    // be logged and the log is expected to be empty.
    putPicture("pic/hero.png", 8, 6);
    Ref<Node> root(engine::loadLayout("screen.csb"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "root");
    EXPECT_EQ(root->tag(), 7);
    EXPECT_EQ(root->contentSize(), Size(680, 1024));
    EXPECT_EQ(root->anchor(), Vec2(0.5f, 0));
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(logText(), "");
}

TEST_F(LayoutLoader, ChildrenCarryEveryPropertyOfTheFileInDrawingOrder) {
    put("screen.csb", kScreen);
    putPicture("pic/hero.png", 8, 6);
    Ref<Node> root(engine::loadLayout("screen.csb"));
    ASSERT_TRUE(root);
    ASSERT_EQ(root->children().size(), 4u);
    // Local z first, then file order.
    EXPECT_EQ(root->children()[0]->name(), "low");
    // Panel and sized have equal z, so their order in the file decides.
    EXPECT_EQ(root->children()[1]->name(), "panel");
    EXPECT_EQ(root->children()[2]->name(), "sized");
    EXPECT_EQ(root->children()[3]->name(), "hero");

    auto* hero = dynamic_cast<engine::Sprite*>(root->childByName("hero"));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->pictureName(), "pic/hero.png");
    EXPECT_EQ(hero->contentSize(), Size(8, 6));  // the picture's own size
    // The file gives hero no anchor: a sprite then turns about its centre, while the plain node
    // panel below gets (0, 0).
    EXPECT_EQ(hero->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(hero->position(), Vec2(100, 200));
    EXPECT_EQ(hero->scaleX(), 2);
    EXPECT_EQ(hero->scaleY(), 3);
    EXPECT_EQ(hero->rotation(), 45);
    EXPECT_EQ(hero->opacity(), 128);
    EXPECT_FALSE(hero->visible());
    EXPECT_EQ(hero->color(), (Color3{10, 20, 30}));
    EXPECT_EQ(hero->localZ(), 5);
    EXPECT_EQ(hero->tag(), 11);
    EXPECT_EQ(root->childByTag(11), hero);

    // A size in the file wins over the picture's own 8 by 6.
    EXPECT_EQ(root->childByName("sized")->contentSize(), Size(10, 12));

    Node* panel = root->childByName("panel");
    EXPECT_FALSE(panel->cascadesOpacity());
    EXPECT_EQ(panel->anchor(), Vec2(0, 0));
    Node* ok = panel->childByName("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->contentSize(), Size(50, 40));
    EXPECT_EQ(ok->anchor(), Vec2(1, 1));
    // The single number 0.5 in the file sets both axes.
    EXPECT_EQ(ok->scaleX(), 0.5f);
    EXPECT_EQ(ok->scaleY(), 0.5f);
    // The file says nothing about these three, so they show the defaults: visible, fully opaque,
    // and -1 for no tag.
    EXPECT_TRUE(ok->visible());
    EXPECT_EQ(ok->opacity(), 255);
    EXPECT_EQ(ok->tag(), -1);
}

TEST_F(LayoutLoader, WidgetsCarryTheirTextFontSizeAndPercent) {
    putPicture("pic/bar.png", 20, 4);
    put("widgets.csb", R"({"root": {"type": "Node", "children": [
        {"type": "Text", "name": "title", "text": "Star", "fontSize": 30},
        {"type": "Text", "name": "label", "text": "I agree", "textId": "agree", "align": "right", "size": [180, 40]},
        {"type": "BitmapText", "name": "score", "text": "120"},
        {"type": "LoadingBar", "name": "bar", "picture": "pic/bar.png", "percent": 40}]}})");
    Ref<Node> root(engine::loadLayout("widgets.csb"));
    ASSERT_TRUE(root);
    auto* title = dynamic_cast<engine::Text*>(root->childByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Star");
    EXPECT_EQ(title->fontSize(), 30);
    // A text without an anchor is centred, like a sprite, whereas the bitmap text and the loading
    // bar below start at (0, 0).
    EXPECT_EQ(title->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(title->textId(), "");
    // No size in the file means no box.
    EXPECT_FALSE(title->hasBox());
    // The language files fill a text by its id; a text given a size wraps and shrinks into it.
    auto* label = dynamic_cast<engine::Text*>(root->childByName("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textId(), "agree");
    EXPECT_EQ(label->text(), "I agree");
    EXPECT_EQ(label->align(), engine::Text::Align::Right);
    EXPECT_EQ(label->box(), Size(180, 40));
    EXPECT_EQ(label->contentSize(), Size(180, 40));
    auto* score = dynamic_cast<engine::BitmapText*>(root->childByName("score"));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->textContent(), "120");
    // The file gives no font size here, so 24 is the default.
    EXPECT_EQ(score->fontSize(), 24);
    EXPECT_EQ(score->anchor(), Vec2(0, 0));
    auto* bar = dynamic_cast<engine::LoadingBar*>(root->childByName("bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->percent(), 40);
    EXPECT_EQ(bar->pictureName(), "pic/bar.png");
    // Without a size of its own the bar takes that of its picture, 20 by 4.
    EXPECT_EQ(bar->contentSize(), Size(20, 4));
    EXPECT_EQ(bar->anchor(), Vec2(0, 0));
    // The test pack has no fonts, which the text itself reports; the layout has nothing to say.
    EXPECT_EQ(logged("layout \""), 0u) << logText();
}

TEST_F(LayoutLoader, LoadsOfOneFileShareOneReadButGiveFreshNodes) {
    put("screen.csb", kScreen);
    putPicture("pic/hero.png", 8, 6);
    Ref<Node> first(engine::loadLayout("screen.csb"));
    // Moves a node of the first tree, so that a second load sharing nodes with it would show (500,
    // 500) instead of the file's (1, 2).
    first->childByName("panel")->setPosition(500, 500);
    // The file is now not valid JSON, so the next load can only succeed if it does not read the
    // file again.
    put("screen.csb", "#");
    Ref<Node> second(engine::loadLayout("screen.csb"));
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->childByName("panel")->position(), Vec2(1, 2));

    engine::Director::instance().purgeCaches();
    EXPECT_EQ(engine::loadLayout("screen.csb"), nullptr);
    EXPECT_EQ(logged("layout \"screen.csb\": line 1 column 1"), 1u) << logText();
}

// The placed file's root becomes the child itself, with no extra node around it. Members written
// on the Layout node replace those of the file, and the others stay: the first copy is renamed but
// keeps its size and anchor, while the second gives no name and is still "row". Children of the
// Layout node are added to the file's own, so the second copy has both icon and extra.
TEST_F(LayoutLoader, LayoutNodePlacesAnotherFileWithItsOwnMembersOnTop) {
    put("row.csb", R"({"root": {"type": "Node", "name": "row", "size": [300, 100], "anchor": [0.5, 0.5],
        "children": [{"type": "Node", "name": "icon", "position": [5, 6]}]}})");
    put("list.csb", R"({"root": {"type": "Node", "name": "list", "children": [
        {"type": "Layout", "file": "row.csb", "name": "first", "position": [0, 100]},
        {"type": "Layout", "file": "row.csb", "tag": 3, "children": [{"type": "Node", "name": "extra"}]}]}})");
    Ref<Node> list(engine::loadLayout("list.csb"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->children().size(), 2u);
    Node* first = list->children()[0];
    EXPECT_EQ(first->name(), "first");
    EXPECT_EQ(first->position(), Vec2(0, 100));
    EXPECT_EQ(first->contentSize(), Size(300, 100));
    EXPECT_EQ(first->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(first->childByName("icon")->position(), Vec2(5, 6));
    Node* second = list->children()[1];
    EXPECT_EQ(second->name(), "row");
    EXPECT_EQ(second->tag(), 3);
    EXPECT_NE(second->childByName("icon"), nullptr);
    EXPECT_NE(second->childByName("extra"), nullptr);
    EXPECT_EQ(logText(), "");
}

// Loading a.csb places b.csb, which asks for a.csb again. That entry is left out, so b stays in
// the tree without children. The log line names b.csb, since the repeating entry is written there,
// not the file that was loaded first.
TEST_F(LayoutLoader, FilesThatPlaceEachOtherStopAtTheFirstRepeat) {
    put("a.csb", R"({"root": {"type": "Node", "name": "a", "children": [{"type": "Layout", "file": "b.csb"}]}})");
    put("b.csb", R"({"root": {"type": "Node", "name": "b", "children": [{"type": "Layout", "file": "a.csb"}]}})");
    Ref<Node> a(engine::loadLayout("a.csb"));
    ASSERT_TRUE(a);
    Node* b = a->childByName("b");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->children().empty());
    EXPECT_EQ(log_.size(), 1u) << logText();
    EXPECT_EQ(logged("layout \"b.csb\": root.children[0].file: \"a.csb\" places itself"), 1u) << logText();
}

// One bad part: one line naming the file and the place; the rest of the file still loads.
struct BadCase {
    // Also becomes the test's name, with an underscore for each character that is not a letter or
    // digit, so two labels must still differ after that change.
    const char* what;
    std::string json;
    bool loads;            // false: the loader returns none
    const char* logLine;   // the one line expected, after the file's name
};

// GoogleTest finds this by argument type and prints the label in place of the whole struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

// Builds a chain of nodes in which each holds the next as its only child. For example, nested(2)
// gives a root n0 with the child n1, whose children list is empty. Open and close grow by one
// piece per turn, so the brackets match for any count.
std::string nested(int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += R"({"type": "Node", "name": "n)" + std::to_string(i) + R"(", "children": [)";
        close += "]}";
    }
    return R"({"root": )" + open + close + "}";
}

class LayoutLoaderBadInput : public LayoutFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(LayoutLoaderBadInput, LogsOneLineNamingTheFileAndThePlace) {
    const BadCase& c = GetParam();
    put("bad.csb", c.json);
    Ref<Node> root(engine::loadLayout("bad.csb"));
    EXPECT_EQ(static_cast<bool>(root), c.loads);
    std::vector<std::string> lines;
    for (const auto& line : log_) {
        // Searching from position 0 makes rfind a plain prefix test. Lines from other parts, such
        // as a text reporting that the pack has no fonts, are left out of the count.
        if (line.rfind("layout \"", 0) == 0) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 1u) << logText();
    EXPECT_EQ(lines[0].rfind(std::string("layout \"bad.csb\": ") + c.logLine, 0), 0u) << lines[0];
}

// The cases that return none have broken JSON or no usable root; a mistake further in keeps the
// tree. Columns count from 1: the first text has 25 characters and ends too early, so the error is
// at column 26, and in the second the stray x is the 28th character. The two nesting cases differ
// in who objects: a thousand levels fail in the parser, which reports line and column, while
// seventy parse and are cut when the nodes are built.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutLoaderBadInput,
    ::testing::Values(
        BadCase{"not JSON", R"({"root": {"type": "Node",)", false, "line 1 column 26:"},
        BadCase{"trailing text", R"({"root": {"type": "Node"}} x)", false, "line 1 column 28:"},
        BadCase{"not UTF-8", "{\"root\": {\"type\": \"Node\", \"name\": \"\xC3\x28\"}}", false, "line 1 column"},
        BadCase{"ends inside a UTF-8 sequence", "{\"root\": \"\xF0", false, "line 1 column"},
        BadCase{"not an object", "[1, 2]", false, "file: expected a JSON object"},
        BadCase{"no root", R"({"format": "spotlight-layout"})", false, "root: missing"},
        BadCase{"root of the wrong type", R"({"root": 5})", false, "root: expected a node object"},
        BadCase{"root of an unknown kind", R"({"root": {"type": "Widget"}})", false,
                "root.type: unknown node type \"Widget\""},
        BadCase{"a thousand levels", nested(1000), false, "line 1 column"},
        BadCase{"seventy levels", nested(70), true, "root.children[0].children[0]"},
        BadCase{"member of the wrong type", R"({"root": {"type": "Node", "position": "left"}})", true,
                "root.position: expected [x, y]"},
        BadCase{"opacity out of range", R"({"root": {"type": "Node", "children": [{"type": "Node", "opacity": 300}]}})",
                true, "root.children[0].opacity: expected an integer from 0 to 255"},
        BadCase{"tag not an integer", R"({"root": {"type": "Node", "tag": 1.5}})", true, "root.tag: expected an integer"},
        BadCase{"colour of two channels", R"({"root": {"type": "Node", "color": [1, 2]}})", true,
                "root.color: expected [r, g, b]"},
        BadCase{"child of an unknown kind",
                R"({"root": {"type": "Node", "children": [{"type": "Widget"}, {"type": "Node", "name": "b"}]}})", true,
                "root.children[0].type: unknown node type \"Widget\""},
        BadCase{"misspelt member", R"({"root": {"type": "Node", "postion": [1, 2]}})", true,
                "root.postion: unknown member"},
        BadCase{"picture on a plain node", R"({"root": {"type": "Node", "picture": "a.png"}})", true,
                "root.picture: not used by this node type"},
        BadCase{"missing picture", R"({"root": {"type": "Sprite", "name": "s", "picture": "nope.png"}})", true,
                "root.picture: no picture \"nope.png\""},
        BadCase{"loading bar without its picture", R"({"root": {"type": "LoadingBar", "picture": "nope.png"}})", true,
                "root.picture: no picture \"nope.png\""},
        BadCase{"text in a missing font", R"({"root": {"type": "Text", "text": "a", "font": "gone.ttf"}})", true,
                "root.font: no font \"gone.ttf\""},
        BadCase{"alignment that is no side", R"({"root": {"type": "Text", "text": "a", "align": "middle"}})", true,
                "root.align: expected \"left\", \"centre\" or \"right\""},
        BadCase{"text id on a sprite", R"({"root": {"type": "Sprite", "textId": "play"}})", true,
                "root.textId: not used by this node type"},
        BadCase{"layout without a file", R"({"root": {"type": "Node", "children": [{"type": "Layout"}]}})", true,
                "root.children[0].file: a Layout node needs the file"},
        BadCase{"layout of a missing file",
                R"({"root": {"type": "Node", "children": [{"type": "Layout", "file": "gone.csb"}]}})", true,
                "root.children[0].file: no layout \"gone.csb\""},
        BadCase{"key of the wrong type",
                R"({"root": {"type": "Node"}, "timeline": {"tracks": [{"path": "", "property": "opacity",
                   "keys": [{"frame": 0, "value": "half"}]}]}})",
                true, "timeline.tracks[0].keys[0].value: expected an integer"},
        BadCase{"unknown track property",
                R"({"root": {"type": "Node"}, "timeline": {"tracks": [{"path": "", "property": "size", "keys": []}]}})",
                true, "timeline.tracks[0].property: unknown property \"size\""}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
        std::string name;
        // GoogleTest takes only letters, digits and underscores in these names, so "not JSON"
        // becomes not_JSON. The cast is needed because isalnum is undefined for a negative char.
        for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(LayoutLoader, MissingFileGivesNoneAndNamesTheFile) {
    EXPECT_EQ(engine::loadLayout("nowhere.csb"), nullptr);
    // Counts the whole log and not just the layout lines, so looking for the missing file must add
    // no line of its own.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], "layout \"nowhere.csb\": file: not found");
}

TEST_F(LayoutLoader, NestingBeyondTheLimitKeepsTheUpperLevels) {
    put("deep.csb", nested(70));
    Ref<Node> root(engine::loadLayout("deep.csb"));
    ASSERT_TRUE(root);
    // Starts at 1 for the root and adds one for each step down to the first child. The file has 70
    // levels and 64 are kept, so the lowest six are dropped.
    int levels = 1;
    for (Node* n = root.get(); !n->children().empty(); n = n->children()[0]) ++levels;
    EXPECT_EQ(levels, 64);
}

TEST_F(LayoutLoader, BadChildIsLeftOutAndItsSiblingsStay) {
    put("bad.csb", R"({"root": {"type": "Node", "children": [{"type": "Widget"}, {"type": "Node", "name": "b"}]}})");
    Ref<Node> root(engine::loadLayout("bad.csb"));
    ASSERT_TRUE(root);
    ASSERT_EQ(root->children().size(), 1u);
    // The node b is second in the file but first in the tree. Places in log lines follow the file,
    // so they can differ from the index in children().
    EXPECT_EQ(root->children()[0]->name(), "b");
}

TEST_F(LayoutLoader, SpriteWithoutItsPictureStaysFindableByName) {
    put("bad.csb", R"({"root": {"type": "Node", "children": [{"type": "Sprite", "name": "s", "picture": "nope.png",
        "position": [3, 4]}]}})");
    Ref<Node> root(engine::loadLayout("bad.csb"));
    ASSERT_TRUE(root);
    Node* s = root->childByName("s");
    // The sprite is kept without its picture, so code that looks it up by name still gets a node
    // at the right position. Its size is zero because there is no picture to take one from.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->position(), Vec2(3, 4));
    EXPECT_EQ(s->contentSize(), Size(0, 0));
}

}  // namespace
