/*
 * Puts pictures on a WelcomePanel and gives each a motion in two parts: its own entrance, then an
 * exit over the closing frames that all of them share. The kind's closing label marks the first of
 * those frames.
 */
#pragma once

#include "artwork/buttons.h"
#include "artwork/motion.h"
#include "screens/welcome_panel.h"

#include <memory>
#include <utility>

namespace crossword {

// Lays out a welcome panel, on which everything makes its own entrance and all leaves together.
class WelcomeLayout {
public:
    WelcomeLayout(RootScreen& root, const WelcomePanel::Kind& kind)
        : panel_(std::make_unique<WelcomePanel>(root, kind)), closing_{WelcomePanel::waitingFrame +
                                                                           1,
                                                                       kind.lastFrame} {
        panel_->label(kind.closingLabel, closing_.first);
    }

    void add(Picture picture, Motion entrance, std::string name = {}) {
        // The entrance holds until closing begins; from then on each picture fades with the same
        // offset over the same frames.
        panel_->place(panel_->allFrames(), std::move(name), std::move(picture),
                      switchAt(closing_.first, std::move(entrance), fadeOut(closing_, {0, -28})));
    }

    // Lands just as it is armed.
    void addPlayButton(Point centre, std::string label) {
        add(button(Rect::around(centre, 260, 72), std::move(label), theme::goldOnDark),
            fadeIn({30, WelcomePanel::waitingFrame - 1}, {0, 20}), panel_->kind().playButton);
    }

    // Leaves panel_ null, so this must be the last call: add would dereference it.
    std::unique_ptr<Panel> finish() { return std::move(panel_); }

private:
    std::unique_ptr<WelcomePanel> panel_;
    Frames closing_;
};

} // namespace crossword
