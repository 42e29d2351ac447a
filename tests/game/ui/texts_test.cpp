/*
 * Checks the text and panel data against each other, against the game sources and against what
 * fits on screen. The first two tests work on files alone: one reads the text entries, the other
 * scans the sources for keys passed as literals. The last builds the panels under one root and
 * measures each label that has text in each language, which needs a live App.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "app/app.h"
#include "engine/core/data_file.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/panel_file.h"
#include "game/ui/panel_bindings.h"

namespace fw {
namespace {

std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

TEST(Texts, EveryKeyIsInOneFileAndInEveryLanguage) {
    std::set<std::string> keys;
    for (const auto& file : FilesUnder(DataFolder() / "texts")) {
        for (const DataNode& entry : DataNode::Read(file)) {
            EXPECT_TRUE(keys.insert(entry.Key()).second) << entry.Key() << " again in " << file;
            EXPECT_THAT(entry.AsList<std::string>(),
                        testing::AllOf(testing::SizeIs(kLanguages.size()), testing::Each(testing::Ne(""))))
                << entry.Key();
        }
    }
}

TEST(Texts, EveryKeyThatTheCodeSpellsOutExists) {
    // Catches a key only where a plain literal is the whole argument: Localize("a") yields a,
    // while a key held in a variable is passed over.
    const std::regex use(R"re((?:Localize|SetKey)\("([^"]+)"\))re");
    for (const auto& file : FilesUnder(DataFolder() / "../src/game")) {
        const std::string code = ReadWholeFile(file);
        // The iterator keeps references into code, so that string must be a named local that
        // outlives the loop. The default-constructed end marks the finish.
        for (std::sregex_iterator match(code.begin(), code.end(), use), end; match != end; ++match)
            EXPECT_TRUE(HasText(match->str(1))) << match->str(1) << " in " << file;
    }
}

TEST(Texts, EveryLabelOfEveryPanelStaysReadableInEveryLanguage) {
    App app;
    ui::Bindings bindings = PanelBindings();
    bindings.lenient = true;
    Object& root = NewObject("root");
    for (const auto& file : FilesUnder(DataFolder() / "panels"))
        if (file.filename() != "theme.yaml") ui::BuildPanels(root, DataNode::Read(file), bindings);

    for (const ui::Label* label : root.AllInTree<ui::Label>()) {
        if (label->Text().empty()) continue;
        // Only what it takes to see this one, since hidden widgets are often alternatives.
        std::vector<Object*> revealed;
        // Climbs from the label to the root and notes just the objects that were inactive, so that
        // the restoring loop below leaves the others active.
        for (Object* object = &label->Owner(); object; object = object->Parent())
            if (!object->IsActive()) revealed.emplace_back(object)->SetActive(true);
        for (const std::string_view language : kLanguages) {
            SetLanguage(language);
            // Runs after the language is set and before Shrinkage is read, so that the measurement
            // belongs to that language.
            The<ui::Interface>().Refresh();
            EXPECT_GE(label->Shrinkage(), 0.7) << '"' << label->Text() << "\" at " << label->Owner().Path();
        }
        for (Object* object : revealed) object->SetActive(false);
    }
}

}  // namespace
}  // namespace fw
