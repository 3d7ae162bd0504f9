/*
 * Launches the game to its home screen and compares a sample of the lock list with fixed
 * positions, names and numbers, so that a lock moved or left out shows as a mismatch.
 */
#include "tests/support/shell_fixture.h"

#include "game/state/lock_manager.h"

namespace {

using LockList = ShellTest;

TEST_F(LockList, TheFortyEightLocksStandInTheirGivenOrder) {
    struct At {
        size_t index;
        const char* name;
        int32_t number;
    };
    const At expected[] = {
        {0, "icon_dressup_girl_toufa", 3},      {1, "icon_dressup_girl_toushi", 3},
        {4, "icon_dressup_girl_xiezi", 3},      {5, "icon_dressup_girl_lianyiqun", 3},
        {8, "icon_dressup_girl_xiayi", 3},      {9, "icon_dressup_girl_toufa", 4},
        {26, "icon_dressup_girl_xiayi", 5},     {27, "icon_makeup_yanjing", 3},
        {31, "icon_makeup_jiemao", 3},          {33, "icon_makeup_kouhong", 3},
        {34, "icon_makeup_yanjing", 4},         {47, "icon_makeup_kouhong", 5},
    };
    launchToHome();
    const std::vector<LOCK_TYPE>& locks = LockManager::getInstance()->getLocks();
    // The size is asserted before the loop, which indexes up to 47 unchecked; a shorter list would
    // be read past its end.
    ASSERT_EQ(locks.size(), 48u);
    for (const At& at : expected) {
        EXPECT_EQ(locks[at.index].name, at.name) << at.index;
        EXPECT_EQ(locks[at.index].number, at.number) << at.index;
    }
}

}  // namespace
