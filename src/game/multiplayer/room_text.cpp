#include "game/multiplayer/room_text.h"

#include "engine/core/text.h"
#include "engine/ui/text_block.h"

namespace fw {

std::string PlainLine(std::string_view text, std::size_t most_characters) {
    // In this order: a control character may be all that keeps the halves of a tag apart.
    return FirstCharacters(ui::StripMarkup(WithoutControlCharacters(text)), most_characters);
}

}  // namespace fw
