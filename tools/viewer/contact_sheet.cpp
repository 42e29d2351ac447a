/*
 * Lays pictures out row by row on one canvas, scaling each to its cell, and writes the captions
 * over them.
 */
#include "viewer/contact_sheet.h"

#include "content/shapes/canvas.h"

namespace fw {

Image ContactSheet(const std::vector<Shot>& shots, int cell_width, int cell_height, int columns) {
    constexpr Lettering kCaption{.size = 13, .align = Lettered::kFromLeft};
    const int count = static_cast<int>(shots.size());
    const Vec2 cell{cell_width, cell_height};
    // Rounds the number of rows up: 5 pictures in 3 columns give (5 + 2) / 3 = 2 rows.
    Canvas sheet(cell_width * columns, cell_height * ((count + columns - 1) / columns), Color::Hex(0x5a5f66));
    for (int i = 0; i < count; ++i) {
        const Shot& shot = shots[i];
        const Vec2 corner = cell * Vec2{i % columns, i / columns};
        const Vec2 size{shot.picture.width, shot.picture.height};
        // The smaller ratio keeps the proportions: 1000 x 500 in a cell of 500 x 500 becomes 500 x
        // 250, centred with 125 above and below.
        const Vec2 fitted = size * std::min(cell.x / size.x, cell.y / size.y);
        sheet.Draw(shot.picture, corner + (cell - fitted) / 2, fitted);
        // A single picture stays free of a caption.
        if (count == 1) continue;
        sheet.Rect(corner, {TextWidth(shot.caption, kCaption) + 12, 20}).Fill(kBlack.WithAlpha(0.55));
        sheet.Text(shot.caption, corner + Vec2{6, 10}, kCaption).Fill(kWhite);
    }
    return sheet.ToImage();
}

}  // namespace fw
