#pragma once

#include "platform/canvas.h"
#include "platform/geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crossword {

class Element;
class Stage;

// A still image. It draws inside its bounds only, and takes every click that falls in them.
struct Picture {
    Rect bounds{};
    std::function<void(Canvas&, const Element&)> draw{};
    // Hides all that lies behind its bounds, which then need not be drawn.
    bool isOpaque = false;
};

// A solid colour that replaces the colour of a picture and keeps its shape.
struct Tint {
    std::string_view name;
    Colour colour;
};

// Anything that stands on the stage: a decoration, a control or a panel.
class Element {
public:
    explicit Element(std::string name, Picture picture = {});
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return name_; }

    void show() { setShown(true); }
    void hide() { setShown(false); }
    bool isShown() const { return isShown_; }

    // A control has one handler, so arming it again changes nothing.
    void arm(std::string_view handlerName, std::function<void()> handler);
    bool isArmed() const { return handler_ != nullptr; }
    const std::string& handlerName() const { return handlerName_; }

    Element& markWithHandCursor();
    virtual bool hasHandCursor() const { return hasHandCursor_; }

    void setTint(const Tint& tint);
    const std::optional<Tint>& tint() const { return tint_; }

    // Only an armed control is ever hovered or pressed.
    bool isHovered() const;
    bool isPressed() const;

    const Rect& bounds() const { return picture_.bounds; }
    // The bounds as the current pose shows them.
    Rect extent() const;

    // Reports that the picture would now draw something else.
    void repaint();

protected:
    // Null before the element comes into view and after it is discarded.
    Stage* stage() const { return stage_; }

private:
    friend class Panel;
    friend class Stage;

    virtual void enter(Stage& stage);
    virtual void leave();
    virtual void click();
    // Appends whatever can be seen of this element, from back to front.
    virtual void collectVisible(std::vector<Element*>& visible);

    void setShown(bool isShown);
    void setPose(const Pose& pose);
    bool isVisible() const;
    bool hides(Rect area) const;
    void draw(Canvas& canvas) const;

    std::string name_;
    Picture picture_;
    Pose pose_;
    std::optional<Tint> tint_;
    std::string handlerName_;
    std::function<void()> handler_;
    Stage* stage_ = nullptr;
    bool isShown_ = true;
    bool hasHandCursor_ = false;
};

// A button that brings its own pointer: it shows the hand once armed, without being marked.
class PlainButton : public Element {
public:
    using Element::Element;

    bool hasHandCursor() const override { return isArmed(); }
};

} // namespace crossword
