// spotlight assets check [--pack DIR] [--texts]: checks an asset pack against every name the code
// looks up; with --texts, lists only the text ids that language files lack (the build runs it).

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "apps/spotlight/commands.h"
#include "engine/io/files.h"
#include "apps/spotlight/asset_check.h"
#include "game/app/asset_contract.h"
#include "hosts/desktop/desktop_assets.h"

int runAssetsCheck(int argc, char** argv) {
    std::string pack;
    bool textsOnly = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pack") == 0 && i + 1 < argc) {
            pack = argv[++i];
        } else if (std::strcmp(argv[i], "--texts") == 0) {
            textsOnly = true;
        } else {
            std::fprintf(stderr, "usage: spotlight assets check [--pack DIR] [--texts]\n");
            return 2;
        }
    }
    pack = engine::Files::locatePack(pack);
    std::error_code ec;
    if (!std::filesystem::is_directory(pack, ec)) {
        std::fprintf(stderr, "assets check: %s is not a folder; give the pack with --pack DIR\n", pack.c_str());
        return 2;
    }

    // The PC's host draws its own cards from the same pack.
    std::vector<ContractTable> tables(assetContract().begin(), assetContract().end());
    tables.push_back({"desktop host", desktopHostAssets()});
    AssetCheckResult result = checkAssetPack(pack, tables);
    for (const AssetProblem& p : result.missingTexts) std::printf("%s: %s\n", p.file.c_str(), p.message.c_str());
    if (textsOnly) {
        std::printf("assets check: %zu texts missing from the language files of %s\n", result.missingTexts.size(),
                    pack.c_str());
        return 0;
    }
    std::set<std::string> files;
    for (const AssetProblem& p : result.problems) {
        std::printf("%s: %s\n", p.file.c_str(), p.message.c_str());
        files.insert(p.file);
    }
    if (result.problems.empty()) {
        std::printf("assets check: %s holds all %zu items the game looks up\n", pack.c_str(),
                    result.itemsChecked);
        return 0;
    }
    std::printf("assets check: %zu problems in %zu files of %s (%zu items checked)\n",
                result.problems.size(), files.size(), pack.c_str(), result.itemsChecked);
    return 1;
}
