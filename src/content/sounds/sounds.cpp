/*
 * Turns the recipe tables into clips registered by name, each holding a callback that runs its
 * recipe on a blank sound and finishes it at the recipe's peak.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/cb_chatter.h"
#include "content/sounds/recipes.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

AudioClip::Samples Render(const SoundRecipe& recipe) {
    Sound sound = recipe.playing == Playing::kLooped ? Sound::Loop(recipe.seconds) : Sound::Once(recipe.seconds);
    recipe.make(sound);
    return sound.Finish(recipe.peak);
}

}  // namespace

void RegisterSounds() {
    RegisterChatter();
    for (const auto recipes : {EngineSounds(), TruckSounds(), WorldSounds(), InterfaceSounds(), Music()}) {
        for (const SoundRecipe& recipe : recipes) {
            // Both callbacks keep a reference to the recipe, so the tables behind the spans must
            // outlive the registration, as static arrays do.
            The<Art>().Register<AudioClip>(std::string("Sounds/") + recipe.name, [&recipe] {
                return std::make_shared<AudioClip>(recipe.seconds, [&recipe] { return Render(recipe); });
            });
        }
    }
}

}  // namespace fw
