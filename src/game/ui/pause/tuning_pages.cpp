/*
 * Keeps one page of a tuning panel active and its tab marked: every change of page goes through
 * Open, which walks both lists by one index.
 */
#include "game/ui/pause/tuning_pages.h"

#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/ui/pause/button_looks.h"
#include "game/ui/stepped.h"

namespace fw {

TuningPages::TuningPages(const Object& panel) {
    for (Object* page : panel.Require("pages").Children()) {
        pages_.emplace_back(page);
        tabs_.emplace_back(panel.Require("tabs").Require<ui::Widget>("tab_" + page->name));
    }
    Open(0);
}

void TuningPages::Turn(bool right) {
    Open(Stepped(current_, right, std::ssize(pages_)));
    // The focused widget may have gone inactive with the old page, so focus moves to the new one.
    if (ui::Focused() && !ui::Focused()->IsLive()) ui::FocusFirst(pages_[current_]);
}

void TuningPages::Open(int page) {
    current_ = page;
    for (int i = 0; i < std::ssize(pages_); ++i) {
        pages_[i]->SetActive(i == page);
        SetChosen(*tabs_[i], i == page);
    }
}

}  // namespace fw
