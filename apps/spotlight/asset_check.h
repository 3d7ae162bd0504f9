#pragma once
// Checks an asset pack against the contract tables: every file the code names must be found through
// the pack's search paths and be readable, and every layout must carry the children, tags and
// timelines the code looks up. Layouts and property lists are read with the engine's own readers,
// so the checker sees what the game sees. The findings are written for the people who draw a pack.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "game/app/asset_contract.h"

struct AssetProblem {
    std::string file;     // as the code names it
    std::string message;  // what is wrong and what the game uses the file or node for
};

struct AssetCheckResult {
    std::vector<AssetProblem> problems;  // in the order of the rows; a malformed file once
    // A text id that a language file lacks, one for each id and language: the game shows the
    // English text there, so the pack still works, but a translator has work to do.
    std::vector<AssetProblem> missingTexts;
    size_t itemsChecked = 0;             // rows after "{}" expansion
};

// The directories below the pack's root in which names are looked up, after the root itself.
inline constexpr std::string_view kPackSearchPaths[] = {"common", "sound", "particle"};

AssetCheckResult checkAssetPack(const std::string& packRoot, std::span<const ContractTable> tables);
