#pragma once

// The screens of the game. 3 is not used.
enum CURRENTSCENE : int {
    SCENE_NONE = 0,
    SCENE_LOGO = 1,
    SCENE_HOME = 2,
    SCENE_MAP = 4,
    SCENE_FACE_CARE = 5,
    SCENE_TRAINING = 6,
    SCENE_PRACTICE = 7,
    SCENE_MAKEUP = 8,
    SCENE_DRESSUP = 9,
    SCENE_SHOW = 10,
    SCENE_TROPHY = 11,
};
