#pragma once

#include "platform/panel.h"
#include "screens/root_screen.h"

namespace crossword {

// The start popup or the intro panel: it opens, waits for its play button, closes, and moves the
// root screen one stage on.
class WelcomePanel : public Panel {
public:
    struct Kind {
        const char* name;
        const char* playButton;
        // Labels the first frame of the closing animation. `tutup` means "close".
        const char* closingLabel;
        int lastFrame;
    };

    static constexpr Kind startPopup{"mc_pop_1", "btn_playhm", "tutup", 59};
    static constexpr Kind introPanel{"MC_ATR_6", "btn_playatr", "ttp", 60};
    static constexpr int waitingFrame = 49;

    WelcomePanel(RootScreen& root, const Kind& kind);

    const Kind& kind() const { return kind_; }

private:
    void waitForPlay();
    void l22();

    Kind kind_;
};

} // namespace crossword
