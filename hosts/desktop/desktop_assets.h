#pragma once
// The pictures and texts the desktop host names, checked against the pack with the game's own.

#include <span>

#include "game/app/asset_contract.h"

std::span<const ContractRow> desktopHostAssets();
