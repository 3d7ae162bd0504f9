/*
 * Works the face-care tools with simulated drags and checks what they do to her face through
 * opacity, visibility, pictures and child nodes. A use of a tool is pickUp, workOn or workAt, then
 * release and a wait of 0.4 s, in which the copy flies home before the next tool is taken. Opacity
 * 1 marks an empty slot, so a part can be unused and still count as visible. Beyond single tools,
 * the tests cover what a page turn resets, when the step is complete and where a held copy says it
 * works.
 */
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/sprite.h"
#include "game/views/step_end_view.h"
#include "tests/game/steps/face_care/face_care_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

// Every part of her face that a tool may change, by a name that tells siblings apart.
using FaceState = std::map<std::string, std::pair<int, bool>>;

// Adds snapshots to the fixture: faceState() is taken before and after a tool works, and changed()
// names the parts that differ. The helpers look into the face and the panel, so enterTools() has
// to come first.
class FaceCareTools : public FaceCareTest {
protected:
    FaceState faceState() const {
        FaceState state;
        for (Node* n : mask()->getUINode()->children()) {
            // Her blinking eyes change by themselves; the tests of the slices look at them.
            if (n->name() == "yanpi" || n->name() == "yanxian" || n->name() == "yanjing") continue;
            // Top-level parts are keyed by name, their children by group, name and place among all
            // siblings, as in "doudou/liunong#4". The keys match between two snapshots as long as
            // no child is added or removed ahead of another.
            state[n->name()] = {n->opacity(), n->visible()};
            int i = 0;
            for (Node* c : n->children())
                state[n->name() + "/" + c->name() + "#" + std::to_string(i++)] = {c->opacity(), c->visible()};
        }
        // The lenses are looked up through part() and entered by themselves, so they are in the
        // state wherever they hang in the tree.
        Node* lenses = part("yinxingyanjing");
        state["yinxingyanjing"] = {lenses->opacity(), lenses->visible()};
        return state;
    }
    static std::set<std::string> changed(const FaceState& before, const FaceState& after) {
        std::set<std::string> names;
        for (const auto& [name, value] : after)
            if (before.at(name) != value) names.insert(name);
        return names;
    }
    // Has to count as faceState() does, over all siblings and not just those of this name, or the
    // key would match nothing.
    std::string firstNamed(const char* group, const char* name) const {
        int i = 0;
        for (Node* c : part(group)->children()) {
            if (c->name() == name) return std::string(group) + "/" + name + "#" + std::to_string(i);
            ++i;
        }
        return "";
    }
    // The page a tool lies on, 0 when none has it.
    int pageOf(std::string_view name) const {
        // Pages count from 1, which leaves 0 free for "not found"; the lowest page wins if several
        // hold the name.
        for (int k = 1; k <= MaskToolView::kPageCount; ++k)
            if (tools()->getToolNode()->childByName("tool" + std::to_string(k))->childByName(name)) return k;
        return 0;
    }
    Node* firstChild(const char* group, const char* name) const {
        for (Node* c : part(group)->children())
            if (c->name() == name) return c;
        return nullptr;
    }
};

struct ToolCase {
    int page;
    const char* tool;
    const char* target;        // a part of her face, or a group's first child of that name
    const char* targetChild;   // "" for the part itself
    std::vector<std::string> changes;  // the parts that change, "group/child" for the first such child
};

TEST_F(FaceCareTools, EachToolChangesOnlyItsOwnPartsWhereItWorks) {
    // The rows work on one face, so what a row did is still there for the rows after it; each is
    // judged by its own before and after. The empty list in the last row means that the tool must
    // change nothing at all there.
    const ToolCase cases[] = {
        {1, "xifashui", "paopao", "paopao", {"paopao/paopao"}},
        {1, "pentou1", "shifa", "", {"shifa"}},
        {2, "fadai", "fadai", "", {"toufa", "fadai", "toufahou", "toufaqian", "luanfa", "shifa"}},
        {3, "pentou2", "zangwu", "", {"zangwu"}},
        {4, "fencizhen", "doudou", "doudou", {"doudou/doudou", "doudou/liunong"}},
        // The lenses go in while her eyes are open, before a slice shuts them.
        {7, "yinxingyanjing", "yinxingyanjing", "", {"yinxingyanjing"}},
        {6, "shuiguopian1", "shuiguopian1", "", {"shuiguopian1"}},
        {7, "mianqiu", "zangwu", "", {}},
    };
    enterTools();
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.tool);
        turnTo(c.page);
        Node* target = *c.targetChild ? firstChild(c.target, c.targetChild) : part(c.target);
        ASSERT_NE(target, nullptr);
        // Taken before the pick-up, so a change made by merely lifting or carrying the tool is
        // caught as well.
        FaceState before = faceState();
        pickUp("tool" + std::to_string(c.page), c.tool);
        // Two moves, the second one unit to the side of the first. The face is compared while the
        // tool is still held, before the release can alter anything.
        workOn(target, 2);
        std::set<std::string> expected;
        for (const std::string& name : c.changes) {
            if (name.find('/') == std::string::npos) {
                expected.insert(name);
                continue;
            }
            std::string group = name.substr(0, name.find('/')), child = name.substr(name.find('/') + 1);
            // The spot the needle opens is paired with the one it reached by tag.
            if (child == "liunong") {
                int i = 0;
                for (Node* n : part(group.c_str())->children()) {
                    if (n->name() == "liunong" && n->tag() == target->tag()) expected.insert(group + "/liunong#" + std::to_string(i));
                    ++i;
                }
            } else {
                expected.insert(firstNamed(group.c_str(), child.c_str()));
            }
        }
        EXPECT_EQ(changed(before, faceState()), expected);
        release();
        game->wait(0.4);
    }
}

TEST_F(FaceCareTools, TheShowerWetsHerHairInStepsOfFiveUpToFullAndTheDryerDriesItDownToOne) {
    enterTools();
    Node* wet = part("shifa");
    pickUp("tool1", "pentou1");
    std::vector<int> seen;
    for (int i = 0; i < 60; ++i) {
        // The finger goes to the same point each time, yet each move counts as one step of work.
        workOn(wet);
        seen.push_back(wet->opacity());
    }
    release();
    game->wait(0.4);
    // Her hair starts at 1 and gains 5 a move, so seen[i] is 1 + 5 * (i + 1): 6, 11, and 251 at i
    // = 49. The next step would give 256 and is held at 255.
    EXPECT_EQ(seen[0], 6);
    EXPECT_EQ(seen[1], 11);
    EXPECT_EQ(seen[49], 251);
    EXPECT_EQ(seen[50], 255) << "the last step stops at full";
    EXPECT_EQ(seen.back(), 255);

    turnTo(2);
    // Page 2 is still a hair page: her hair stays as the shower left it.
    ASSERT_EQ(wet->opacity(), 255);
    pickUp("tool2", "chuifengji");
    seen.clear();
    for (int i = 0; i < 60; ++i) {
        workOn(wet);
        seen.push_back(wet->opacity());
    }
    release();
    // Down from 255 by 5 a move: 250 first, and 255 - 250 = 5 at i = 49. Another 5 would reach 0,
    // so the following move settles on 1 instead.
    EXPECT_EQ(seen[0], 250);
    EXPECT_EQ(seen[49], 5);
    EXPECT_EQ(seen[50], 1) << "at 6 or less the dryer leaves the empty slot";
    EXPECT_EQ(seen.back(), 1) << "and never goes below it";
}

TEST_F(FaceCareTools, TheShowerWetsDropsAndRinsesFoamThatTheShampooCanFoamAgainAndTheDryerBlowsDropsAway) {
    enterTools();
    Node* bubble = firstChild("paopao", "paopao");
    use("tool1", "xifashui", bubble);
    ASSERT_EQ(bubble->opacity(), 255);
    EXPECT_EQ(bubble->children().size(), 1u) << "a foamed bubble gives off little bubbles";
    Node* drop = firstChild("shui", "shui");
    pickUp("tool1", "pentou1");
    workOn(bubble);
    // One below full tells a rinsed bubble from a foamed one while it can still be seen; it is
    // down to 1 after the wait of 0.6 s below.
    EXPECT_EQ(bubble->opacity(), 254) << "rinsed off";
    EXPECT_TRUE(bubble->children().empty());
    workOn(drop);
    EXPECT_EQ(drop->opacity(), 255);
    // The size of a wetted drop is checked as a range, not as one value.
    EXPECT_GE(drop->scaleX(), 0.5f);
    EXPECT_LE(drop->scaleX(), 0.7f);
    EXPECT_EQ(drop->children().size(), 1u) << "a drop named shui drips";
    release();
    game->wait(0.6);
    EXPECT_EQ(bubble->opacity(), 1);
    use("tool1", "xifashui", bubble);
    EXPECT_EQ(bubble->opacity(), 255) << "a rinsed bubble foams again";

    turnTo(2);
    // The drop's own opacity falls to 1 at once, so what is seen flying off is a separate node on
    // the face. It is counted as one child more, and as gone again after 1.1 s.
    size_t before = mask()->getUINode()->children().size();
    pickUp("tool2", "chuifengji");
    workOn(drop);
    EXPECT_EQ(drop->opacity(), 1);
    EXPECT_TRUE(drop->children().empty());
    EXPECT_EQ(mask()->getUINode()->children().size(), before + 1) << "the drop is blown away";
    release();
    game->wait(1.1);
    EXPECT_EQ(mask()->getUINode()->children().size(), before);
}

TEST_F(FaceCareTools, TurningToPageThreeShowsHerHairDoneAndWipesThePaintingAndTurningBackShowsItMessy) {
    enterTools();
    // Foam and wet hair are put on first, so that the turn to page 3 has something to clear.
    use("tool1", "xifashui", firstChild("paopao", "paopao"));
    use("tool1", "pentou1", part("shifa"), 20);
    ASSERT_GT(part("shifa")->opacity(), 1);
    turnTo(3);
    EXPECT_EQ(part("toufa")->opacity(), 255);
    EXPECT_EQ(part("fadai")->opacity(), 255);
    for (const char* messy : {"toufahou", "toufaqian", "luanfa", "shifa"}) EXPECT_FALSE(part(messy)->visible()) << messy;
    EXPECT_EQ(part("shifa")->opacity(), 1);
    for (Node* n : part("paopao")->children()) EXPECT_EQ(n->opacity(), 1);

    use("tool3", "ximiannaiping", part("mianmo"), 6);
    // Painting gives the part a picture of another name, so comparing with the blank picture's
    // name tells painted from wiped.
    ASSERT_NE(part("mianmo")->pictureName(), "1/st/mianmo0.png") << "the cleanser painted";
    turnTo(4);
    EXPECT_EQ(part("mianmo")->pictureName(), "1/st/mianmo0.png") << "a page change wipes the painting";

    // Coming back from page 4 to a hair page reverses the switch: the done hair and the band
    // return to empty slots and the messy parts show again.
    turnTo(2);
    EXPECT_EQ(part("toufa")->opacity(), 1);
    EXPECT_EQ(part("fadai")->opacity(), 1);
    for (const char* messy : {"toufahou", "toufaqian", "luanfa", "shifa"}) EXPECT_TRUE(part(messy)->visible()) << messy;
}

TEST_F(FaceCareTools, TheSwabWipesAnOpenedSpotAway) {
    enterTools();
    turnTo(4);
    Node* spot = firstChild("doudou", "doudou");
    use("tool4", "fencizhen", spot);
    ASSERT_FALSE(spot->visible());
    Node* opened = nullptr;
    // The needle hides the spot and shows its opened counterpart, found by the tag they share; the
    // swab then has to work on that node, not on the first one.
    for (Node* n : part("doudou")->children())
        if (n->name() == "liunong" && n->tag() == spot->tag()) opened = n;
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->visible());
    game->wait(0.5);
    use("tool4", "mianbang", opened, 3);
    game->wait(0.2);
    EXPECT_FALSE(opened->visible());
    EXPECT_EQ(opened->opacity(), 0);
}

TEST_F(FaceCareTools, EveryToolPickedUpOnceCompletesTheStepAtTheNextDragEndOnce) {
    enterTools();
    // The loop follows the game's own tool list and finds each page on the panel, so a tool added
    // to the list is covered without a change here.
    for (const MaskTool& t : MaskToolView::tools()) {
        // Both slices share one flag; the cleanser and the mask are picked up by their brushes.
        ASSERT_FALSE(nextButton()->visible()) << t.names[0];
        const int page = pageOf(t.names[0]);
        ASSERT_NE(page, 0) << t.names[0];
        turnTo(page);
        pickUp("tool" + std::to_string(page), std::string(t.names[0]).c_str());
        // The last entry is told by its address, which works because t refers into the list itself
        // and not to a copy.
        if (&t == &MaskToolView::tools().back()) {
            EXPECT_FALSE(nextButton()->visible()) << "not while the last tool is still in the hand";
        }
        release();
        game->wait(0.4);
    }
    EXPECT_TRUE(nextButton()->visible());
    int hearts = 0;
    // The cast picks the end views out of the panel's children, so the sum is the number of times
    // the step was ended.
    for (Node* n : tools()->children()) hearts += dynamic_cast<StepEndView*>(n) != nullptr;
    EXPECT_EQ(hearts, 1);
    // The step is complete by now; one more whole drag must not bring a second end view.
    turnTo(1);
    pickUp("tool1", "xifashui");
    release();
    hearts = 0;
    for (Node* n : tools()->children()) hearts += dynamic_cast<StepEndView*>(n) != nullptr;
    EXPECT_EQ(hearts, 1) << "the step ends once";
}

// What a script aims by: the held copy carries an empty node where the tool works, off the
// finger by the tool's own offset, and it follows the finger.
TEST_F(FaceCareTools, EveryHeldToolCarriesANodeWhereItWorks) {
    enterTools();
    for (const MaskTool& t : MaskToolView::tools()) {
        SCOPED_TRACE(std::string(t.names[0]));
        const int page = pageOf(t.names[0]);
        ASSERT_NE(page, 0);
        turnTo(page);
        pickUp("tool" + std::to_string(page), std::string(t.names[0]).c_str());
        ASSERT_NE(copy(), nullptr);
        Node* point = copy()->childByName(DropView::kWorkingPointName);
        ASSERT_NE(point, nullptr);
        // Above her head, where no tool does anything.
        const Vec2 aim{at(part("lian")).x, float(engine::Director::instance().windowSize().height) - 40};
        // The second move goes 30 across and 10 down, so a node that stayed where the first move
        // put it would miss the checks below.
        workAt({aim, aim + Vec2{30, -10}});
        const Vec2 shown = at(point);
        EXPECT_NEAR(shown.x, tools()->workingPoint(finger_).x, 0.5);
        EXPECT_NEAR(shown.y, tools()->workingPoint(finger_).y, 0.5);
        // More than 10 units from the finger counts as a tip of its own and less than half a unit
        // as none; the wide gap keeps rounding from deciding.
        if (t.hasTip) {
            EXPECT_GT((shown - finger_).length(), 10) << "the point is the tool's, not the finger's";
        } else {
            EXPECT_NEAR((shown - finger_).length(), 0, 0.5) << "a tool with no working point works at the finger";
        }
        release();
        game->wait(0.4);
    }
}

}  // namespace
