#include "game/app/asset_contract.h"

// A new folder's table goes here once; its rows then grow next to its own code.
std::span<const ContractTable> assetContract() {
    static const ContractTable kTables[] = {
        {"shell", shellAssets()},
        {"locks", lockAssets()},
        {"trophies", trophyAssets()},
        {"rewards", rewardsAssets()},
        {"screenshot", printScreenAssets()},
        {"promotion", promotionAssets()},
        {"views", viewsAssets()},
        {"practice", practiceAssets()},
        {"training", trainingAssets()},
        {"face care", faceCareAssets()},
        {"makeup", makeupAssets()},
        {"outfit", outfitAssets()},
    };
    return kTables;
}
