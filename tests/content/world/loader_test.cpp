/*
 * Follows the loading scene frame by frame to its destination, and looks up city names by the text
 * of their id. Empty scenes stand in for the game and the menu, so only the choice between them is
 * tested.
 */
#include "content/content.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/profile/level.h"
#include "game/world/map.h"

namespace fw {
namespace {

TEST(Loader, GoesOnToTheGameOrBackToTheMenuWithAnAdDue) {
    Engine engine;
    RegisterContent();
    Scenes& scenes = The<Scenes>();
    for (const char* name : {"Gameplay", "MainMenu"}) scenes.Register(name, [](Scene&) {});
    for (const bool to_game : {true, false}) {
        Level::loadGame = to_game;
        scenes.Load("LoadGameplay");
        engine.RunFrame();
        EXPECT_TRUE(scenes.IsLoaded("LoadGameplay")) << "its screen is drawn once before the long frame";
        engine.RunFrame();
        EXPECT_TRUE(scenes.IsLoaded(to_game ? "Gameplay" : "MainMenu"));
        EXPECT_EQ(Level::showads, !to_game);
    }
}

TEST(CityMarker, IsNamedOnlyByAnExactId) {
    EXPECT_EQ(Map::GetShortMapName("20"), "Lyon");
    // An unknown number, no text, a leading zero and a leading space all give an empty name.
    for (const char* text : {"21", "", "03", " 3"}) EXPECT_EQ(Map::GetShortMapName(text), "") << text;
}

}  // namespace
}  // namespace fw
