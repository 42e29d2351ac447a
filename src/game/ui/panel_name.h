#pragma once

namespace fw {

// The panels of the main menu. The ids are kept as they are, gaps included.
enum class PanelName {
    Panel_Main = 0,
    Panel_About = 1,
    Panel_Settings = 2,
    Panel_Garage = 3,
    Panel_Map = 4,
    Panel_FreeRide = 5,
    Panel_Rate = 6,
    Panel_Multiplayer = 7,
    Panel_Multiplayer_Vehicle = 8,
    Panel_Multiplayer_Map = 9,
    Panel_Multiplayer_Lobby = 10,
    Panel_Stats = 11,
    Panel_Invite_Friend = 13,
    Panel_BeforeQuit = 14,
    Panel_GiftBox = 15,
    Panel_Cloud = 16,
    Panel_Multiplayer_Rooms = 17,
    Panel_FutureAd = 18,
    Panel_Level = 20,
    Panel_Velcora = 22,
    Panel_ControllerMapping = 23,
    Panel_GarageCustomization = 24,
    Panel_NewGame = 25,
    Panel_RestartGame = 26,
};

}  // namespace fw
