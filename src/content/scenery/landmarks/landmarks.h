// The building by which each city is known. Each stands within 45 m of the origin, with its front towards -z.
#pragma once

namespace fw {

class Model;

// "Landmarks/" and the city's name.
void RegisterLandmarks();

// structures.cpp
void AddIronTower(Model& model);
void AddAtomSculpture(Model& model);
void AddFerrisWheel(Model& model);
void AddWindmill(Model& model);
void AddBankTowers(Model& model);
void AddHarbourConcertHall(Model& model);

// churches.cpp
void AddSpiredBasilica(Model& model);
void AddTwinDomedCathedral(Model& model);
void AddTwinSpiredChurch(Model& model);
void AddHilltopBasilica(Model& model);
void AddCampanile(Model& model);

// halls.cpp
void AddClockTowerAndParliament(Model& model);
void AddDomedParliament(Model& model);
void AddWaterfrontOffices(Model& model);
void AddOldExchange(Model& model);
void AddThreeCrownsHall(Model& model);
void AddWhiteTownHall(Model& model);

// monuments.cpp
void AddColumnedGate(Model& model);
void AddBellGate(Model& model);
void AddSteppedPalace(Model& model);
void AddPalaceTower(Model& model);

}  // namespace fw
