// The moments at which the main menu rewrites the profile as a whole.
#pragma once

namespace fw {

inline constexpr int kStartingMoney = 10000;  // euros

// A new career. It keeps the driving and graphics settings, and the trucks that were bought.
void ResetStuffForFirstTime();
// Starting over. It keeps only the main settings.
void RestartGame();
// The first visit to the menu, and the first after either reset.
void SetFirstTimeThings();

}  // namespace fw
