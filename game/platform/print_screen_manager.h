#pragma once
// The photo of the girl: the screen drawn without the button bar and effects, written as a PNG
// where the host says, then handed to the host to keep in the gallery or to send.

#include "engine/core/object.h"
#include "engine/media/render_texture.h"

class PrintScreenManager {
public:
    static constexpr int kActionSave = 1;
    static constexpr int kActionSend = 2;
    static constexpr float kHandOverDelay = 0.3f;

    static PrintScreenManager* getInstance();

    engine::RenderTexture* printScreen();
    void savePrintScreen();
    void sendEmailPrintScreen();
    void beginSavePrintScreen();
    void savePrintScreening();

    bool getIsWritten() const { return written_; }
    int getPendingAction() const { return pendingAction_; }
    void reset();

private:
    PrintScreenManager() = default;
    engine::Ref<engine::RenderTexture> picture_;
    bool written_ = false;
    int pendingAction_ = 0;
};
