#pragma once

#include <vector>

#include "engine/scene/handle.h"

namespace fw {

class Object;
namespace ui {
class Widget;
}

// The pages of a tuning panel, one at a time: the children of its "pages", each marked among the "tabs".
class TuningPages {
public:
    explicit TuningPages(const Object& panel);
    TuningPages(const TuningPages&) = delete;
    TuningPages& operator=(const TuningPages&) = delete;

    // The last page is followed by the first.
    void Turn(bool right);

private:
    void Open(int page);

    std::vector<Handle<Object>> pages_;
    std::vector<Handle<ui::Widget>> tabs_;
    int current_ = 0;
};

}  // namespace fw
