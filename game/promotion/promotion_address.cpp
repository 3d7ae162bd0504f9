/*
 * Holds the promotion server's base address, accepts only web URLs for it and builds request URLs
 * from it. An empty base stands for no server throughout.
 */
#include "game/promotion/promotion_address.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace {

// Only text is lowered, so prefix must be given in lower case. The cast matters because tolower is
// undefined for negative char values.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

bool isWebUrl(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

PromotionAddress& PromotionAddress::getInstance() {
    static PromotionAddress instance;
    return instance;
}

void PromotionAddress::setBaseAddress(std::string_view base) {
    base = trimmed(base);
    // A refused address also clears the one set before. The word kBuiltInDemo is no web URL, so it
    // has to be replaced by a real address before it gets here.
    if (!base.empty() && !isWebUrl(base)) {
        engine::logLine("promotion server ignored, not an http or https address: " + std::string(base));
        base = {};
    }
    base_.assign(base);
}

std::string PromotionAddress::getUrl(std::string_view path) const {
    if (base_.empty()) return {};
    std::string_view base = base_;
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::string url(base);
    url += '/';
    url += path;
    return url;
}

std::string PromotionAddress::readPackSetting() {
    auto text = engine::Files::instance().readText(kPackFile);
    if (!text) return {};
    std::string_view line = *text;
    // Without a newline, find returns npos and the whole text is kept; trimming also removes a
    // carriage return.
    line = line.substr(0, line.find('\n'));
    return std::string(trimmed(line));
}
