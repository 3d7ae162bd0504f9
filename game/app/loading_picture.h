#pragma once
// The picture that the logo screen and the loading curtain show, scaled to cover the window and
// centred on it, with its words laid over it in the player's language (the tagline on the name's
// ribbon). Words are never drawn into pictures, so they ride on it as a layout of its own space.

namespace engine {
class Sprite;
}

// None when the picture is missing; the words are left out when their layout is.
engine::Sprite* createLoadingPicture();
