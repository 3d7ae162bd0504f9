#pragma once
// The game on the desktop host, as the play window runs it, from the map on: each frame the
// director's tick, then the host's.

#include "engine/render/overlay.h"
#include "game/platform/host.h"
#include "hosts/desktop/desktop_host.h"
#include "tests/support/shell_fixture.h"

class DesktopHostTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        launchToHome();
        homeToMap();
        previous_ = Host::current();
        installDesktopHost();
    }
    void TearDown() override {
        engine::Overlay::instance().reset();
        Host::install(previous_);
        ShellTest::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->frames(1);
            desktopHostFrame(1.0f / 60);
        }
    }
    bool tapStation() {
        bool tapped = game->tap("**/@MapView/root/level#4");
        frames(30);
        return tapped;
    }
    Host* previous_ = nullptr;
};

