// The apps' names on the promotion panels read as one row of labels: inside the row's frame with a
// margin, clear of one another, and in one size a row, however long a publisher's names run, on a
// phone, a tall phone and a tablet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/media/text.h"
#include "game/app/screen_manager.h"
#include "game/promotion/app_manager.h"
#include "game/promotion/app_view.h"
#include "game/promotion/cai_ni_xi_huan_view.h"
#include "tests/game/promotion/promotion_server_fixture.h"

namespace {

// Where the wall's row picture draws its board, in the row's own units (y up), and how much air at
// least stands between the board's frame and what stands on it.
constexpr engine::Rect kBoard{14, 10, 652, 160};
constexpr float kMargin = 4;

std::string popularCatalogue(const std::vector<std::string>& names) {
    std::string body = R"({"code":0,"data":{"apps":[)";
    for (size_t i = 0; i < names.size(); ++i)
        body += (i ? "," : "") + std::string(R"({"app_id":)") + std::to_string(i + 1) + R"(,"app_name":")" + names[i] +
                R"(","app_link":"https://example.com/)" + std::to_string(i) + R"("})";
    return body + "]}}";
}

std::string describe(const engine::Rect& r) {
    return "(" + std::to_string(int(r.minX())) + ", " + std::to_string(int(r.minY())) + ", " +
           std::to_string(int(r.size.width)) + " x " + std::to_string(int(r.size.height)) + ")";
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

engine::Text* nameOf(engine::Node* slot) { return dynamic_cast<engine::Text*>(slot->childByName("name")); }

// The size a name's letters have on screen, its font shrunk into its box and scaled with it.
float sizeOnScreen(engine::Text* name) { return name->shownFontSize() * ScreenManager::getScreenNodeScaleX(name); }

std::vector<engine::Node*> shownSlots(engine::Node* slots) {
    std::vector<engine::Node*> out;
    if (slots)
        for (engine::Node* slot : slots->children())
            if (slot->visible()) out.push_back(slot);
    return out;
}

// Slots of one row: their names share one size, and no two names meet.
void expectOneRowOfNames(const std::vector<engine::Node*>& row) {
    ASSERT_FALSE(row.empty());
    const float size = sizeOnScreen(nameOf(row.front()));
    for (size_t i = 0; i < row.size(); ++i) {
        engine::Text* name = nameOf(row[i]);
        ASSERT_NE(name, nullptr);
        EXPECT_FLOAT_EQ(sizeOnScreen(name), size) << row[i]->name() << " beside " << row.front()->name();
        EXPECT_TRUE(name->fits()) << row[i]->name();
        if (i > 0) EXPECT_FALSE(name->worldBox().intersects(nameOf(row[i - 1])->worldBox())) << row[i]->name();
    }
}

class PromotionLabels : public PromotionServerTest, public testing::WithParamInterface<engine::Size> {
protected:
    void launchWithLongNames() {
        server_->setAnswer("port/api/appList?type=5",
                           {200, "application/json",
                            popularCatalogue({"Pony Parade", "Cupcake Kitchen Deluxe", "Dino Dig", "A",
                                              "Magical Unicorn Bakery", "Tiny Vet", "Ocean Friends",
                                              "Snow Castle", "Puppy Salon", "Ballet Star", "Rainbow Piano"})});
        harness_.setWindowSize(GetParam());
        harness_.launch();
        harness_.wait(1);
        ASSERT_TRUE(waitUntil([] { return AppManager::getInstance()->getIsAllReceived(); }));
    }
};

TEST_P(PromotionLabels, TheWallsRowsKeepTheirIconsAndNamesInsideTheFrameInOneSizeARow) {
    launchWithLongNames();
    engine::Director::instance().runningScene()->addChild(AppView::create());
    harness_.wait(1);
    engine::Node* rows = harness_.find("**/@AppView/**/gundong/gengduo");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->children().size(), 3u);
    for (engine::Node* row : rows->children()) {
        SCOPED_TRACE("row " + std::to_string(row->tag()));
        const engine::Rect box = row->worldBox();
        const float unit = box.size.width / row->contentSize().width;
        const engine::Rect board{box.minX() + (kBoard.minX() + kMargin) * unit, box.minY() + (kBoard.minY() + kMargin) * unit,
                                 (kBoard.size.width - 2 * kMargin) * unit, (kBoard.size.height - 2 * kMargin) * unit};
        const std::vector<engine::Node*> slots = shownSlots(row);
        for (engine::Node* slot : slots) {
            EXPECT_TRUE(inside(slot->worldBox(), board)) << slot->name() << " " << describe(slot->worldBox()) << " on " << describe(board);
            EXPECT_TRUE(inside(nameOf(slot)->worldBox(), board))
                << slot->name() << "'s name " << describe(nameOf(slot)->worldBox()) << " on " << describe(board);
        }
        expectOneRowOfNames(slots);
    }
    // The new apps stand in rows of three, without a board.
    const std::vector<engine::Node*> xin = shownSlots(harness_.find("**/@AppView/**/gundong/xin"));
    ASSERT_EQ(xin.size() % 3, 0u);
    for (size_t first = 0; first < xin.size(); first += 3) expectOneRowOfNames({xin.begin() + first, xin.begin() + first + 3});
}

TEST_P(PromotionLabels, TheYouMayLikePanelsNamesAreOneSizeARow) {
    launchWithLongNames();
    engine::Director::instance().runningScene()->addChild(CaiNiXiHuanView::create());
    harness_.wait(1);
    const std::vector<engine::Node*> slots = shownSlots(harness_.find("**/@CaiNiXiHuanView/root/bg/kuang_root"));
    ASSERT_EQ(slots.size(), 6u);
    expectOneRowOfNames({slots.begin(), slots.begin() + 3});
    expectOneRowOfNames({slots.begin() + 3, slots.end()});
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, PromotionLabels,
                         testing::Values(engine::Size{720, 1280}, engine::Size{1080, 2340}, engine::Size{1536, 2048}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
