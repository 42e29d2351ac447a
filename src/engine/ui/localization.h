// Texts by key, from the files of data/texts. The current language is kept in the store.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace fw {

// In the order of a text's translations.
inline constexpr std::array<std::string_view, 6> kLanguages = {"English", "Italian", "German",
                                                               "French",  "Spanish", "Brazilian"};

// One of kLanguages; any other name is ignored. Labels that show a key follow at once.
void SetLanguage(std::string_view language);
std::string_view CurrentLanguage();

bool HasText(std::string_view key);
// A key that has no text is logged and stands for itself.
std::string Localize(std::string_view key);

}  // namespace fw
