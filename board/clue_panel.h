#pragma once

#include "platform/panel.h"

namespace crossword {

// `mc_s10_83`: opens with `s1`, closes with `s1ttp`, and between the two shows the across list
// `mendatar1` or the down list `menurun1`, as the tabs `acr1` and `dwn1` choose.
class CluePanel : public Panel {
public:
    static constexpr int closedFrame = 1;
    static constexpr int openingFrame = 2;
    static constexpr int openFrame = 20;
    static constexpr int closingFrame = 21;
    static constexpr int lastFrame = 41;

    CluePanel();

private:
    void restClosed();
    void restOpen();
    void finishClosing();
    void pops1();
    void pops1ttp();
    void showacr1();
    void showdwn1();
};

} // namespace crossword
