/*
 * Joins the kept entries into one text and paints the window of its lines that fits. lines_back_
 * counts from the newest line, in fractions while dragging, and a new entry sets it to 0.
 */
#include "engine/ui/text_list.h"

#include <fmt/ranges.h>

namespace fw::ui {

void TextList::Add(std::string entry) {
    // Closed, so that a colour left open does not run into the next entry.
    entries_.push_back(style.markup && StripMarkup(entry) != entry ? entry + "[-]" : std::move(entry));
    if (entries_.size() > kKeptEntries) entries_.pop_front();
    lines_back_ = 0;
    SetText(fmt::to_string(fmt::join(entries_, "\n")));
}

// The block measures in ems, so the room is divided by the font size.
void TextList::OnArranged() { block_.Break(Room().x / font_size); }

void TextList::OnDrag(const Finger& finger) {
    lines_back_ += finger.delta.y / (glm::length(Place().y_axis) * font_size * line_spacing);
}

void TextList::Paint(Painter& painter) {
    const std::size_t total = block_.Lines().size();
    const std::size_t count = std::min<std::size_t>(total, std::max(Room().y, 0.0) / (font_size * line_spacing));
    lines_back_ = Clamp(lines_back_, 0, total - count);
    PaintLines(painter, total - count - std::lround(lines_back_), count);
}

}  // namespace fw::ui
