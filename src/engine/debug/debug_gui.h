#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace fw {

class Texture;

// Plain windows for developers, by Dear ImGui, over all else. They show in each frame in which they are asked for.
class DebugGui : public Service {
public:
    DebugGui();
    ~DebugGui() override;

    // `corner` and `size` are shares of the screen. The rest may be called from `contents` only.
    void Window(const char* title, const Vec2& corner, const Vec2& size, const std::function<void()>& contents);

    void Heading(const char* text);
    bool Button(const char* label);
    // Buttons in rows of `columns`. `click` is told which one was clicked.
    void Buttons(const char* heading, int count, int columns, const std::function<std::string(int)>& label,
                 const std::function<void(int)>& click);
    void IntegerField(const char* label, int& value);
    // Fills the window but for one row, and keeps its last line in view.
    void ScrollingText(std::span<const std::string> lines);
    // Has the keyboard when its window appears. True when Enter is pressed.
    bool LineField(std::string& text);

private:
    void Run(Phase phase) override;
    void BeginFrame();
    void Paint() const;

    std::unique_ptr<Texture> font_;
    bool in_frame_ = false;
    bool typing_ = false;
};

}  // namespace fw
