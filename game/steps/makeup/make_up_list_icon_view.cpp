#include "game/steps/makeup/make_up_list_icon_view.h"

#include "engine/media/texture_cache.h"
#include "game/paint/draw_manager.h"
#include "game/state/makeup_list.h"
#include "game/steps/makeup/make_up_tool_view.h"
#include "game/steps/makeup/make_up_view.h"
#include "game/views/list_view.h"

void MakeUpListIconView::onClick() {
    const MakeUpKind* row = makeUpKind(getIconStyle());
    ListView* list = getListView();
    auto* view = list ? dynamic_cast<MakeUpView*>(list->parent()) : nullptr;
    if (!row || !view) return;
    const int32_t n = getIconNum();
    const bool clear = n == kMakeUpClearNumber;
    setMakeUpChoice(*row, clear ? kMakeUpClearedChoice : n);

    if (row->kind == MAKEUP_YANJING) {
        if (clear)
            view->addMakeUpYanJing(false, nullptr);
        else
            view->addMakeUpYanJing(true, this);
        return;
    }
    MakeUpToolView* tools = view->getToolView();
    if (clear) {
        // Choosing a new colour only changes what the brush lays on; clearing takes the kind off
        // her face: the layer shows its bare picture again and its painting is forgotten.
        if (engine::Sprite* layer = view->getFaceLayer(row->layer))
            if (engine::Texture* bare = engine::TextureCache::instance().get(std::string(row->barePicture)))
                layer->setTexture(bare);
        DrawManager::getInstance()->onClearDrawImage(std::string(row->barePicture));
    } else if (tools) {
        tools->onForeverJumpTool(std::string(row->tools[0]), true);
    }
    if (tools) tools->addTip(*row);
}
