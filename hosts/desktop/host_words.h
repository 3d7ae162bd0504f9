#pragma once
// The desktop host's own words, in the player's language. They come from the same language tables
// as the game's screens, so a translator finds every word of the product in one place.

#include <initializer_list>
#include <string>
#include <string_view>

// A "{name}" in a text, and what stands there.
struct WordFill {
    std::string_view name;
    std::string value;
};

// The words of id in the current language (English where that table lacks them), each "{name}"
// of fills put in. A value is put in as it is: a "{...}" inside it is not looked at again.
std::string hostWords(std::string_view id, std::initializer_list<WordFill> fills = {});
