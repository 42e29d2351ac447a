/*
 * Looks up translated texts in the current language. The files are read together on the first
 * lookup and kept from then on. The language is held as an index into kLanguages, which is also
 * the place of its translation in each text; SetLanguage changes that index and the store
 * together.
 */
#include "engine/ui/localization.h"

#include <map>

#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/store/store.h"

namespace fw {
namespace {

constexpr std::string_view kLanguageKey = "Language";

using Translations = std::array<std::string, kLanguages.size()>;
using Texts = std::map<std::string, Translations, std::less<>>;

void ReadTexts(const DataNode& file, Texts& texts) {
    for (const DataNode& entry : file) {
        if (entry.size() != kLanguages.size()) entry.Fail(fmt::format("expected {} translations", kLanguages.size()));
        Translations translations;
        for (std::size_t i = 0; i < translations.size(); ++i) translations[i] = entry.At(i).As<std::string>();
        // Does not replace a key that is already there, so the first file to define it wins.
        texts.emplace(entry.Key(), std::move(translations));
    }
}

const Texts& AllTexts() {
    static const Texts texts = [] {
        std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(DataFolder() / "texts"), {});
        // A directory is listed in no particular order, and without sorting a key in two files
        // could change its text from one machine to another.
        std::ranges::sort(files);
        Texts all;
        for (const auto& file : files) ReadTexts(LoadData("texts/" + file.filename().string()), all);
        return all;
    }();
    return texts;
}

// Gives the number of languages, 6, for a name that is not among them.
std::size_t IndexOf(std::string_view language) { return std::ranges::find(kLanguages, language) - kLanguages.begin(); }

// Read from the store once, so that wiping the profile does not change the language under the player's eyes.
struct Language : Service {
    // The remainder turns that 6 into 0, so an empty or unknown stored name means English.
    std::size_t index = IndexOf(The<Store>().GetString(kLanguageKey)) % kLanguages.size();
};

}  // namespace

void SetLanguage(std::string_view language) {
    if (IndexOf(language) == kLanguages.size()) return;
    The<Language>().index = IndexOf(language);
    The<Store>().SetString(kLanguageKey, language);
}

std::string_view CurrentLanguage() { return kLanguages[The<Language>().index]; }

bool HasText(std::string_view key) { return AllTexts().contains(key); }

std::string Localize(std::string_view key) {
    const auto found = AllTexts().find(key);
    if (found != AllTexts().end()) return found->second[The<Language>().index];
    LogWarning("There is no text \"{}\"", key);
    return std::string(key);
}

}  // namespace fw
