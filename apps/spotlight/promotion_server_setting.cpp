/*
 * Settles the base address held by the PromotionAddress singleton and returns at the first source
 * that decides it, so the demo server is started only when neither the command line nor the pack
 * has named another address.
 */
#include "apps/spotlight/promotion_server_setting.h"

#include <cstdio>

#include "apps/spotlight/demo_catalogue/demo_catalogue_server.h"
#include "engine/io/files.h"
#include "game/promotion/promotion_address.h"

void choosePlayPromotionServer(const std::string& commandLine) {
    PromotionAddress& address = PromotionAddress::getInstance();
    if (!commandLine.empty()) {
        address.setBaseAddress(commandLine);
        return;
    }
    const std::string setting = PromotionAddress::readPackSetting();
    if (setting != PromotionAddress::kBuiltInDemo) {
        address.setBaseAddress(setting);
        return;
    }
    const std::string demo = startDemoCatalogueServer(engine::Files::instance().root());
    if (demo.empty()) std::fputs("play: the demo catalogue server could not start; the promotion panels stay empty\n", stderr);
    else std::printf("play: demo catalogue server at %s\n", demo.c_str());
    // After a failed start this stores the empty string.
    address.setBaseAddress(demo);
}
