/*
 * Shows developer windows with Dear ImGui, painted through the game's own Overlay. The first
 * Window call begins an ImGui frame and feeds it the screen, time and input; later windows join
 * the same frame. In the kBeforeDraw phase Run closes it, and Paint passes its triangles on.
 * `in_frame_` links these steps, so widgets belong inside the contents given to Window, which
 * makes sure that a frame has begun.
 */
#include "engine/debug/debug_gui.h"

#include <imgui.h>

#include <bit>
#include <utility>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"

namespace fw {
namespace {

constexpr std::pair<ImGuiKey, const char*> kEditingKeys[] = {{ImGuiKey_Backspace, "Backspace"},
                                                             {ImGuiKey_Enter, "Return"},
                                                             {ImGuiKey_KeyPadEnter, "Keypad Enter"},
                                                             {ImGuiKey_Escape, "Escape"}};
constexpr double kScreenHeightAtUnitScale = 720;
// ImGui needs a frame time above zero, even when no time has passed.
constexpr double kShortestFrame = 1e-4;  // seconds
constexpr std::size_t kLongestLine = 120;

ImVec2 ToImGui(const Vec2& v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

void PassOn(const Input& input, ImGuiIO& io) {
    // The first finger acts as the mouse. When it ends, its position still counts, so the release
    // falls where it was lifted.
    const Touch* finger = input.Touches().empty() ? nullptr : &input.Touches().front();
    io.MousePos = ToImGui(finger ? finger->position : input.PointerPosition());
    io.MouseDown[0] = finger && finger->phase != TouchPhase::kEnded;
    io.MouseWheel = static_cast<float>(input.WheelNotches());
    io.AddInputCharactersUTF8(input.TypedText().c_str());
    for (const auto& [key, name] : kEditingKeys) io.KeysDown[key] = input.IsKeyHeld(name);
}

Overlay::PlainCorner CornerOf(const ImDrawVert& vertex) {
    // The colour is carried over bit for bit, so Color32 must order its channels as ImGui does.
    return {{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, std::bit_cast<Color32>(vertex.col)};
}

}  // namespace

DebugGui::DebugGui() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui does not store window positions on disk.
    io.IniFilename = nullptr;
    // Each key is mapped to its own number, which lets PassOn index KeysDown by ImGuiKey.
    for (const auto& [key, name] : kEditingKeys) io.KeyMap[key] = key;

    unsigned char* coverage = nullptr;
    Vec2i size;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    font_ = std::make_unique<Texture>(size.x, size.y, TextureFormat::kCoverage);
    font_->mipmapped = false;
    // The pixels belong to ImGui's font atlas, so they are copied, one byte for each.
    std::copy_n(coverage, size.x * size.y, font_->EditBytes().begin());
}

DebugGui::~DebugGui() { ImGui::DestroyContext(); }

void DebugGui::BeginFrame() {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen = The<Screen>().size;
    io.DisplaySize = ToImGui(screen);
    // Whole steps only: a height of 1080 is 1.5 and rounds to 2, while 300 would round to 0 and is
    // raised to 1.
    io.FontGlobalScale = static_cast<float>(std::max(1.0, std::round(screen.y / kScreenHeightAtUnitScale)));
    io.DeltaTime = static_cast<float>(std::max(RealDeltaTime(), kShortestFrame));
    PassOn(The<Input>(), io);
    ImGui::NewFrame();
}

void DebugGui::Run(Phase phase) {
    if (phase != Phase::kBeforeDraw) return;
    // Without a window in this frame typing counts as over, so closing the last one gives the
    // keyboard back. Input is told only of changes.
    const bool typing = in_frame_ && ImGui::GetIO().WantTextInput;
    if (std::exchange(typing_, typing) != typing) The<Input>().SetTyping(typing);
    // Clearing the flag makes the next Window call begin a new frame.
    if (!std::exchange(in_frame_, false)) return;
    ImGui::Render();
    Paint();
}

void DebugGui::Paint() const {
    Overlay& overlay = The<Overlay>();
    const ImDrawData& frame = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
        const auto corner = [&](unsigned i) { return CornerOf(list->VtxBuffer.Data[list->IdxBuffer.Data[i]]); };
        for (const ImDrawCmd& run : list->CmdBuffer) {
            // ImGui gives the clip as two corners, the lower one in x and y, the upper one in z
            // and w.
            overlay.PushClip({{run.ClipRect.x, run.ClipRect.y}, {run.ClipRect.z, run.ClipRect.w}});
            // Three indices make a triangle, so a run of 6 draws two.
            for (unsigned i = run.IdxOffset; i < run.IdxOffset + run.ElemCount; i += 3)
                overlay.AddTriangle({corner(i), corner(i + 1), corner(i + 2)}, *font_);
            overlay.PopClip();
        }
    }
}

void DebugGui::Window(const char* title, const Vec2& corner, const Vec2& size, const std::function<void()>& contents) {
    if (!std::exchange(in_frame_, true)) BeginFrame();
    const Vec2 screen = The<Screen>().size;
    // Corner and size are fractions of the screen: 0.5 on a width of 1280 is 640. They apply only
    // as the window appears, so it can be moved and resized afterwards.
    ImGui::SetNextWindowPos(ToImGui(corner * screen), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ToImGui(size * screen), ImGuiCond_Appearing);
    if (ImGui::Begin(title)) contents();
    // End is due even when Begin returns false for a collapsed window, whereas EndTable may only
    // follow a BeginTable that succeeded.
    ImGui::End();
}

void DebugGui::Heading(const char* text) {
    ImGui::Spacing();
    ImGui::TextUnformatted(text);
    ImGui::Separator();
}

bool DebugGui::Button(const char* label) { return ImGui::Button(label); }

void DebugGui::Buttons(const char* heading, int count, int columns, const std::function<std::string(int)>& label,
                       const std::function<void(int)>& click) {
    Heading(heading);
    if (!ImGui::BeginTable(heading, columns)) return;
    for (int i = 0; i < count; ++i) {
        ImGui::TableNextColumn();
        // ImGui tells widgets apart by label, so the index keeps buttons with equal labels
        // separate.
        ImGui::PushID(i);
        if (ImGui::Button(label(i).c_str(), {-1, 0})) click(i);
        ImGui::PopID();
    }
    ImGui::EndTable();
}

void DebugGui::IntegerField(const char* label, int& value) { ImGui::InputInt(label, &value); }

void DebugGui::ScrollingText(std::span<const std::string> lines) {
    // The negative height leaves room below for one row, such as the LineField.
    ImGui::BeginChild("lines", {0, -ImGui::GetFrameHeightWithSpacing()});
    // Passing the line as an argument keeps its percent signs from being read as a format.
    for (const std::string& line : lines) ImGui::TextWrapped("%s", line.c_str());
    // Follows new lines only if the view is already at the bottom, so someone reading further up
    // is not pulled away.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

bool DebugGui::LineField(std::string& text) {
    // The extra byte, zeroed like the rest, ends the string, since copy() writes no terminator.
    // Text beyond 120 bytes is cut off.
    std::array<char, kLongestLine + 1> typed{};
    text.copy(typed.data(), kLongestLine);
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(-1);
    const bool entered = ImGui::InputText("##line", typed.data(), typed.size(), ImGuiInputTextFlags_EnterReturnsTrue);
    // Enter takes the focus from the field; -1 means the widget just made, so the next line can be
    // typed at once.
    if (entered) ImGui::SetKeyboardFocusHere(-1);
    text = typed.data();
    return entered;
}

}  // namespace fw
