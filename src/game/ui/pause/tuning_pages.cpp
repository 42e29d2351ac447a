#include "game/ui/pause/tuning_pages.h"

#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "game/ui/pause/button_looks.h"
#include "game/ui/stepped.h"

namespace fw {

TuningPages::TuningPages(const Object& panel) {
    for (Object* page : panel.Require("pages").Children()) {
        const int index = std::ssize(pages_);
        auto& tab = panel.Require("tabs").Require<ui::Button>("tab_" + page->name);
        tab.on_click.Connect([this, index] { Open(index); });
        pages_.emplace_back(page);
        tabs_.emplace_back(tab);
    }
    Open(0);
}

void TuningPages::Turn(bool right) {
    Open(Stepped(current_, right, std::ssize(pages_)));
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
