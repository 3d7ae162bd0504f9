#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/media/image.h"
#include "engine/media/sprite.h"
#include "game/paint/draw_manager.h"
#include "tests/game/steps/face_care/face_care_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

class FaceCarePainting : public FaceCareTest {
protected:
    // The screen as drawn, read back from the render target.
    engine::Ref<engine::Image> screen(const std::string& name) {
        std::string file = game->dataDir() + "/" + name;
        EXPECT_TRUE(game->shot(file, nullptr));
        std::ifstream in(file, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
        return engine::Ref<engine::Image>(engine::Image::fromMemory(bytes.data(), bytes.size(), name));
    }
    static std::vector<int> colourAt(const engine::Image& image, Vec2 window) {
        const uint8_t* p = image.pixel(int(window.x), image.height() - 1 - int(window.y));
        return {p[0], p[1], p[2]};
    }
    // The bare layer's working picture, as the brush has left it, at a window point; -1 off it.
    int paintedAlpha(Vec2 window) const {
        return alphaIn(DrawManager::getInstance()->getInitImageIcon(MaskToolView::kBareLayer), window);
    }
    // Where the cream has something to show: off her face and in her eyes and mouth it has not.
    bool creamAt(Vec2 window) const {
        return alphaIn(DrawManager::getInstance()->getDrawImageIcon(MaskToolView::kCreamLayer), window) > 0;
    }
    int alphaIn(engine::Image* picture, Vec2 window) const {
        Vec2 local = part("mianmo")->toLocal(window);
        int x = int(local.x), row = picture->height() - int(local.y);
        if (x < 0 || row < 0 || x >= picture->width() || row >= picture->height()) return -1;
        return picture->pixel(x, row)[3];
    }
    std::vector<Vec2> line(Vec2 from, Vec2 to, int steps) const {
        std::vector<Vec2> points;
        for (int i = 0; i <= steps; ++i) points.push_back(from + (to - from) * (float(i) / steps));
        return points;
    }
    static float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
        Vec2 ab = b - a, ap = p - a;
        float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        Vec2 d = ap - ab * t;
        return std::sqrt(d.x * d.x + d.y * d.y);
    }
    // A stroke of the mask's brush across her face on a window of this size.
    void paintsUnderTheTipOnly(engine::Size window) {
        restart();
        game->setWindowSize(window);
        enterTools();
        turnTo(6);
        Node* mianmo = part("mianmo");
        engine::Ref<engine::Image> before = screen("before.png");
        pickUp("tool6", "mianmoping");
        Vec2 pickedAt = finger_;
        Vec2 tipAtPick = tools()->workingPoint(finger_);
        engine::Rect box = mianmo->worldBox();
        // First up to her forehead, under her fringe, so the way up from the panel crosses her left
        // cheek; then across her right cheek, where the cream shows.
        Vec2 top{box.minX() + box.size.width * 0.35f, box.minY() + box.size.height * 0.85f};
        Vec2 from{box.minX() + box.size.width * 0.55f, box.minY() + box.size.height * 0.3f};
        Vec2 to{box.minX() + box.size.width * 0.75f, box.minY() + box.size.height * 0.3f};
        std::vector<Vec2> path = line(from, to, 8);
        std::vector<Vec2> stroke{top};
        stroke.insert(stroke.end(), path.begin(), path.end());
        workAt(stroke);
        release();
        game->wait(0.4);
        engine::Ref<engine::Image> after = screen("after.png");
        ASSERT_TRUE(before && after);
        for (Vec2 p : path) {
            EXPECT_NE(colourAt(*after, p), colourAt(*before, p)) << "the cream shows under the tip at " << p.x << "," << p.y;
            EXPECT_GT(paintedAlpha(p), 0);
        }
        // The stroke began where the tip was when the tool left the panel: nothing is painted on the
        // way from the finger, only along the tip's own path.
        // The tool pops into the hand from 0.8 of its size, so the stroke begins between the two.
        Vec2 poppedTip = pickedAt + (tipAtPick - pickedAt) * 0.8f;
        int probes = 0;
        for (Vec2 p : line(pickedAt, top, 40)) {
            float away = std::min({distanceToSegment(p, tipAtPick, top), distanceToSegment(p, poppedTip, top),
                                   distanceToSegment(p, top, from), distanceToSegment(p, from, to)});
            if (away < 66 * mask()->getUINode()->scaleX() || !creamAt(p)) continue;
            ++probes;
            EXPECT_EQ(paintedAlpha(p), 0) << "painted on the way from the finger at " << p.x << "," << p.y;
        }
        EXPECT_GT(probes, 0) << "the finger's way crosses her face somewhere away from the tip's";
    }
};

// Where the tool is drawn is where her face changes, on a phone and on a tall phone alike.
TEST_F(FaceCarePainting, TheMaskPaintsHerFaceUnderTheBrushTipAndNotOnTheWayFromTheFinger) {
    for (engine::Size window : {engine::Size{720, 1280}, engine::Size{1080, 2340}}) {
        SCOPED_TRACE(window.width);
        paintsUnderTheTipOnly(window);
    }
}

TEST_F(FaceCarePainting, TheMaskTakenOffLeavesNoPaintingForTheNextStrokeToBringBack) {
    enterTools();
    turnTo(6);
    engine::Rect box = part("mianmo")->worldBox();
    Vec2 old{box.minX() + box.size.width * 0.5f, box.minY() + box.size.height * 0.75f};
    pickUp("tool6", "mianmoping");
    workAt(line(old, old + Vec2{30, 0}, 6));
    release();
    game->wait(0.4);
    ASSERT_GT(paintedAlpha(old), 0);
    use("tool6", "shuiguopian1", part("shuiguopian1"));
    pickUp("tool6", "shuiguopian2");
    finger_ = at(part("shuiguopian2"));
    game->move(finger_);
    game->frames(1);
    release();
    game->wait(2.7);
    ASSERT_EQ(part("mianmo")->pictureName(), "1/2/lian0.png") << "the mask has come off and her skin glows";
    Vec2 fresh{box.minX() + box.size.width * 0.45f, box.minY() + box.size.height * 0.45f};  // between her eyes
    pickUp("tool6", "mianmoping");
    workAt(line(fresh, fresh + Vec2{20, 0}, 4));
    release();
    EXPECT_GT(paintedAlpha(fresh), 0);
    EXPECT_EQ(paintedAlpha(old), 0) << "the old mask stays off";
}

}  // namespace
