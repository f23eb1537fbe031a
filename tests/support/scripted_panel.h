#pragma once

#include "platform/panel.h"

namespace crossword {

// A panel to which a test gives its scripts from outside.
class ScriptedPanel : public Panel {
public:
    using Panel::onFrame;
    using Panel::Panel;
};

} // namespace crossword
