#pragma once
// The three callbacks the host layer calls into the game. They must run on the game's main thread;
// hosts that receive them elsewhere post them to the director first.

void onNativeRewardVideoClose();
void onNativeRewardVideoSuccess();
void onNativeBannerSuccess();
