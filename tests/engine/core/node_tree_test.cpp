// Children order, lookups, opacity and tint cascades, ownership and weak handles.

#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "engine/core/ownership_fault.h"

namespace engine::testing {
namespace {

using NodeTree = EngineTest;

Node* named(const char* name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

std::string order(const Node* parent) {
    std::string s;
    for (const Node* c : parent->children()) s += c->name();
    return s;
}

TEST_F(NodeTree, ChildrenAreInDrawingOrderLocalZThenInsertion) {
    Node* p = added();
    p->addChild(named("a"), 1);
    p->addChild(named("b"), 0);
    p->addChild(named("c"), 1);
    p->addChild(named("d"), -1);
    p->addChild(named("e"), 0);
    EXPECT_EQ(order(p), "dbeac");
    p->childByName("b")->setLocalZ(1);  // a new z goes after the siblings of that z
    EXPECT_EQ(order(p), "deacb");
}

TEST_F(NodeTree, LookupsReturnTheFirstMatchInChildOrder) {
    Node* p = added();
    Node* late = named("x");
    Node* early = named("x");
    p->addChild(late, 2, 5);
    p->addChild(early, 0, 5);
    EXPECT_EQ(p->childByName("x"), early);
    EXPECT_EQ(p->childByTag(5), early);
    Node* deep = named("deep");
    late->addChild(deep);
    EXPECT_EQ(p->findDescendant("deep"), deep);
    EXPECT_EQ(p->childByName("missing"), nullptr);
    EXPECT_EQ(p->childByTag(99), nullptr);
}

TEST_F(NodeTree, DisplayedOpacityMultipliesDownCascadingParents) {
    Node* grand = added();
    Node* parent = Node::create();
    Node* child = Node::create();
    grand->addChild(parent);
    parent->addChild(child);
    parent->setOpacity(254);
    child->setOpacity(1);
    EXPECT_EQ(child->displayedOpacity(), 1);     // an unlit 1 stays 1 under a leaving 254
    grand->setOpacity(128);
    EXPECT_EQ(parent->displayedOpacity(), 127);  // 254 * 128 / 255 = 127.5, rounded
    EXPECT_EQ(child->displayedOpacity(), 0);
    EXPECT_EQ(child->opacity(), 1);              // hit tests read the own value
    parent->setCascadesOpacity(false);
    child->setOpacity(200);
    EXPECT_EQ(child->displayedOpacity(), 200);

    parent->setColor({255, 128, 0});
    child->setColor({128, 255, 255});
    EXPECT_EQ(child->displayedColor(), (Color3{128, 128, 0}));
}

// A second parent is our own fault: refused in a shipped build, a stop on the spot in the
// sanitizer build.
void refusedOrStopped(const std::function<void()>& secondParent) {
    if constexpr (kOwnershipFaultsAbort)
        EXPECT_DEATH(secondParent(), "");
    else
        secondParent();
}

TEST_F(NodeTree, AddingAChildTwiceOrMakingACycleIsRefused) {
    Node* a = added();
    Node* b = Node::create();
    a->addChild(b);
    Node* other = added();
    refusedOrStopped([&] { other->addChild(b); });  // already has a parent
    refusedOrStopped([&] { b->addChild(a); });      // a is b's parent
    refusedOrStopped([&] { a->addChild(a); });
    a->addChild(nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(a->parent(), scene_);
    EXPECT_EQ(a->children().size(), 1u);
}

TEST_F(NodeTree, AReleaseThatLeavesThePoolAFreedObjectIsRefusedOrStopped) {
    // A shipped build cannot tell this from a rightful last release; the sanitizer build can.
    if constexpr (!kOwnershipFaultsAbort) GTEST_SKIP() << "only the sanitizer build looks";
    EXPECT_DEATH(Node::create()->release(), "");
}

TEST_F(NodeTree, PoolReleasesWhatNobodyKeptAndWeakRefsReadNoneAfterwards) {
    WeakRef<Node> loose(Node::create());
    Node* kept = added();
    WeakRef<Node> weakKept(kept);
    EXPECT_TRUE(loose.alive());
    frames(1);
    EXPECT_FALSE(loose.alive());
    EXPECT_EQ(loose.get(), nullptr);
    EXPECT_FALSE(loose.lock());
    EXPECT_EQ(weakKept.get(), kept);
    kept->removeFromParent();
    EXPECT_FALSE(weakKept.alive());
}

TEST_F(NodeTree, DestroyedParentReleasesItsChildrenAndStopsTheirWork) {
    Node* p = added();
    Node* c = Node::create();
    p->addChild(c);
    Ref<Node> survivor(Node::create());
    p->addChild(survivor.get());
    WeakRef<Node> weakC(c);
    int ticks = 0;
    c->schedule("t", 0, [&](float) { ++ticks; });
    c->run(act::forever(act::call([&] { ++ticks; })));
    p->removeFromParent();
    frames(1);  // the pool gives up its claim on p
    EXPECT_FALSE(weakC.alive());
    EXPECT_EQ(survivor->parent(), nullptr);
    EXPECT_FALSE(survivor->running());
    frames(2);
    EXPECT_EQ(ticks, 0);
}

TEST_F(NodeTree, EnterAndExitReachTheWholeSubtreeChildrenInsideTheParentsOverride) {
    struct Probe : Node {
        std::vector<std::string>* log = nullptr;
        void onEnter() override {
            Node::onEnter();
            log->push_back("enter " + name());
        }
        void onExit() override {
            log->push_back("exit " + name());
            Node::onExit();
        }
    };
    std::vector<std::string> log;
    auto probe = [&](const char* name) {
        Probe* p = makeNode<Probe>();
        p->log = &log;
        p->setName(name);
        return p;
    };
    Probe* parent = probe("parent");
    parent->addChild(probe("child"));
    scene_->addChild(parent);
    EXPECT_TRUE(parent->childByName("child")->running());
    parent->removeFromParent();
    // Overrides call the base first on enter and last on exit, so their own code sees the children
    // already in the scene on enter and still in it on exit.
    EXPECT_EQ(log, (std::vector<std::string>{"enter child", "enter parent", "exit parent", "exit child"}));
    EXPECT_EQ(parent->className(), "Probe");
}

}  // namespace
}  // namespace engine::testing
