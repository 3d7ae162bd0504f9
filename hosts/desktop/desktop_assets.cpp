/*
 * Lists the pictures and texts that the desktop host asks for by name, and hands them out as one
 * read-only span. Each row pairs a name with a note on where it is used: a path for a picture, an
 * id for a text.
 */
#include "hosts/desktop/desktop_assets.h"

namespace {

// A row has to carry the exact string the host passes. The banner, for one, asks for the picture
// "desktop/banner.png" and the text "desktop_banner", so renaming either means changing it here
// and in the host. The host does not stop when that picture is missing but puts the words on a
// plain node.
constexpr ContractRow kRows[] = {
    picture("desktop/notice.png", "a short notice of the host (a picture saved, a page opening)"),
    picture("desktop/dialog.png", "the host's rating and address dialogs"),
    picture("desktop/star_on.png", "the rating dialog's lit stars"),
    picture("desktop/star_off.png", "the rating dialog's unlit stars"),
    picture("desktop/button.png", "the host's dialog and advert buttons"),
    picture("desktop/backdrop.png", "the sky behind a simulated advert and the splash"),
    picture("desktop/advert.png", "a simulated full-window advert"),
    picture("desktop/video.png", "a simulated rewarded video"),
    picture("desktop/banner.png", "the simulated banner advert"),
    picture("kaichang/title.png", "the title on the splash"),
    text("title_tagline", "the tagline on the splash"),
    text("ok", "the address dialog's button"),
    text("desktop_advert", "a simulated advert's title"),
    text("desktop_video", "a simulated rewarded video's title"),
    text("desktop_advert_line", "what a simulated advert stands for"),
    text("desktop_closes_in", "a simulated advert's countdown"),
    text("desktop_close", "a simulated advert's close button"),
    text("desktop_banner", "the simulated banner's words"),
    text("desktop_rate_title", "the rating dialog's title"),
    text("desktop_rate_line", "the rating dialog's line"),
    text("desktop_not_now", "the rating dialog's button"),
    text("desktop_thanks", "the rating dialog's thanks"),
    text("desktop_stars", "the rating given"),
    text("desktop_no_browser", "the address dialog's line"),
    text("desktop_app_page", "the title of an app's page"),
    text("desktop_a_page", "the title of a page opened earlier"),
    text("desktop_privacy_policy", "the title of the privacy policy"),
    text("desktop_opening_policy", "the notice of the policy opening"),
    text("desktop_opening_app", "the notice of an app's page opening"),
    text("desktop_not_saved", "the notice of a picture not saved"),
    text("desktop_cannot_write", "why a picture could not be saved"),
    text("desktop_saved_to", "the notice of a picture saved"),
    text("desktop_not_written", "why a picture is missing"),
    text("desktop_shared", "the notice of a picture shared"),
    text("desktop_picture_is", "where a shared picture is"),
    text("desktop_not_shared", "the notice of a picture not shared"),
};

}  // namespace

// The span points into a table that lives as long as the program, so a caller may keep it. Its
// length comes from the array, so a new row needs no count changed.
std::span<const ContractRow> desktopHostAssets() { return kRows; }
