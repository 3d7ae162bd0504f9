#pragma once
// One promoted app of the publisher's catalogues, as the promotion panels show it.

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/media/image.h"

struct APP_TYPE {
    int32_t app_id = 0;
    std::string app_name;
    std::string app_link;   // handed to the host unchanged when the app is tapped
    std::string app_image;  // picture URL of the app catalogues
    std::string ac_image2;
    std::string ac_image1;  // picture URL of the activity catalogue
    engine::Ref<engine::Image> picture;  // none until downloaded and decoded
};
