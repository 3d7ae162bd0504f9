// What the shell looks up: start-up and layers, the curtain and logo, the button bar, the home
// screen, the map, and the consent, rate, support and more-games panels the home screen carries.

#include "game/app/asset_contract.h"

namespace {

constexpr ContractRow kShell[] = {
    // Start-up and layers
    picture("hei.png", "the dark strip behind the banner advert, stretched from 10 x 10 pixels")
        .sized(10, 10),
    picture("ads.png", "the small mark under the banner advert"),
    text("ad_mark", "the word on the advert's mark"),
    text("notice", "the notice line at the bottom of the home screen"),
    picture("xingxing.png", "the stars that twinkle across the home screen"),
    picture("common/hui.png", "the veil that dims the screen behind a pop-up panel"),
    particle("xiaoxing.plist", "the burst of stars when the next button appears"),

    // Loading curtain and logo
    picture("loader/loading.png", "the loading curtain and the logo screen"),
    timeline("loader/loading.csb", "the animation that loops on the loading curtain"),
    layoutNode("loader/loading_words.csb", "title/tagline", NodeType::BitmapText,
               "the tagline on the ribbon of the curtain's and the logo's picture, in the picture's own space"),

    // Button bar
    picture("mainbtn_set_on.png", "the settings button that unfolds the button bar"),
    picture("mainbtn_set_off.png", "the button that folds the button bar again"),
    picture("mainbtn_home.png", "the home button of the button bar"),
    picture("mainbtn_music_on.png", "the sound button while sound is on"),
    picture("mainbtn_music_off.png", "the sound button while sound is off"),
    picture("mainbtn_next.png", "the pulsing next button that ends a step"),
    picture("mainbtn_save.png", "the button that saves a picture of the screen"),
    picture("mainbtn_common.png", "the rate-us button of the button bar"),
    picture("mainbtn_map.png", "the map button of the button bar"),
    sound("click_btn.mp3", "the click of every button"),
    sound("lingling.mp3", "the chime when the next button appears"),
    sound("sound/bg.mp3", "the background tune of every screen but practice; it loops"),
    sound("sound/bg1.mp3", "the background tune of the practice screen; it loops"),
    sound("doudou.mp3", "the pop of a tapped item, icon or policy button"),
    sound("drop_music.mp3", "the sound of an item dropped back to its place"),
    picture("common/page_c.png", "the dot of the page on display under a paged panel"),
    picture("common/page_n.png", "the dots of the other pages under a paged panel"),

    // Home screen
    layout("kaichang_bj.csb", "the home screen's background"),
    layoutNode("kaichang.csb", "title", NodeType::Any, "the game's title that drops in and wiggles"),
    layoutNode("kaichang.csb", "start", NodeType::Any, "the start button that leads to the map"),
    layoutNode("kaichang.csb", "common", NodeType::Any, "the home screen's rate button"),
    picture("zhuyi.png", "the notice line at the bottom of the home screen"),
    particle("home_start.plist", "the burst when the start button is pressed"),

    // Map
    layout("ditu_bj.csb", "the map's background"),
    timeline("ditu.csb", "the map's looping animation"),
    layoutNode("ditu.csb", "level#{}", NodeType::Any, "the stations on the path, one per step")
        .numbered(1, 6),
    layoutNode("ditu.csb", "step#{}", NodeType::Any, "the picture or label of each station")
        .numbered(1, 6),
    layoutNode("ditu.csb", "flag", NodeType::Any, "the flag on the station chosen last"),

    // Privacy consent
    layoutNode("yinsizhengce_res/yinsi_view_shu.csb", "di", NodeType::Any, "the consent dialog's panel"),
    layoutNode("yinsizhengce_res/yinsi_view_shu.csb", "di/agree", NodeType::Any,
               "the button that accepts the privacy terms"),
    layoutNode("yinsizhengce_res/yinsi_view_shu.csb", "di/disagree", NodeType::Any,
               "the button that refuses them and leaves the game"),
    layoutNode("yinsizhengce_res/yinsi_view_shu.csb", "di/yinsi_lianjie", NodeType::Any,
               "the link that opens the privacy policy"),
    sound("yinsizhengce_res/tanchukuang.mp3", "the consent dialog opening"),
    sound("yinsizhengce_res/tanjinkuang.mp3", "the privacy terms accepted"),
    layoutNode("yinsizhengce/yinsizhengce_shuping.csb", "yinsizhengce", NodeType::Any,
               "the holder of the home screen's privacy-policy buttons"),
    layoutNode("yinsizhengce/yinsizhengce_shuping.csb", "yinsizhengce/*#1", NodeType::Any,
               "the privacy-policy button shown (the holder's child tagged 1)"),

    // Rate, support and more games
    timeline("rateus/rateus.csb", "the rate button's looping animation"),
    layoutNode("rateus/rateus.csb", "common", NodeType::Sprite, "the rate button; its picture is set by the code"),
    picture("rateus/pingjia_zhongwen.png", "the rate button's picture"),
    layoutNode("kefu/kefu_shu_btn.csb", "kefu", NodeType::Any, "the customer-support button"),
    layoutNode("kefu/kefu_shu.csb", "close", NodeType::Any, "the close button of the support panel"),
    timeline("moregames/moregames.csb", "the more-games button's looping animation"),
    layoutNode("moregames/moregames.csb", "moregames", NodeType::Sprite,
               "the more-games button; its picture is set by the code"),
    timeline("moregames/moregames_btn.csb", "the button bar's more-games button animation"),
    layoutNode("moregames/moregames_btn.csb", "moregames", NodeType::Sprite,
               "the button bar's more-games button; its picture is set by the code"),
    picture("moregames/moregame_zhongwen.png", "the more-games button's first picture"),
    picture("more_game_res/more_zh.png", "the more-games frame the app icons show through"),
    picture("more_game_res/{}.png", "the app icons that cycle behind the more-games frame").numbered(1, 7),
    particle("moregames/anniu_gen.plist", "the sparkle that runs round the more-games button"),

    // Languages: one text table per language the game knows
    language("language/language_zhongwen.xml", "the Chinese texts"),
    language("language/language_yingyu.xml", "the English texts"),
    language("language/language_alaboyu.xml", "the Arabic texts"),
    language("language/language_putaoyayu.xml", "the Portuguese texts"),
    language("language/language_xibanyayu.xml", "the Spanish texts"),
    language("language/language_yuenanyu.xml", "the Vietnamese texts"),
    language("language/language_yinniyu.xml", "the Indonesian texts"),
    language("language/language_eyu.xml", "the Russian texts"),
    language("language/language_fayu.xml", "the French texts"),
    language("language/language_hanyu.xml", "the Korean texts"),
    language("language/language_riyu.xml", "the Japanese texts"),
    language("language/language_taiyu.xml", "the Thai texts"),

    // Fonts of the text widgets, in the order they are tried for a character
    font("fonts/NotoSans-Regular.ttf", "the text of Latin, Greek and Cyrillic scripts"),
    font("fonts/NotoSans-Bold.ttf", "bold text"),
    font("fonts/NotoSansArabic-Regular.ttf", "Arabic text"),
    font("fonts/NotoSansArabic-Bold.ttf", "bold Arabic text"),
    font("fonts/NotoSansThai-Regular.ttf", "Thai text"),
    font("fonts/NotoSansThai-Bold.ttf", "bold Thai text"),
    font("fonts/NotoSansCJK-Regular.ttc", "Chinese, Japanese and Korean text"),
    font("fonts/DejaVuSans.ttf", "any character the other fonts lack"),
};

}  // namespace

// Returns a view of the constant table without copying it. The table lives for the whole run, so
// the span may be kept. Its length comes from the array itself, so an added row is included with
// no count to update.
std::span<const ContractRow> shellAssets() { return kShell; }
