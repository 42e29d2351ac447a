/*
 * Gives the game static access to its settings, progress and saved drive. Getters and setters go
 * through a few typed private helpers straight to the store, with no copy held here, so what a
 * getter's fallback says is what a new profile looks like. Per-truck values add the truck's number
 * to a key. The static variables are separate: they are not stored, but `multiplayer` decides
 * which key GetMap and SetMap use, so it must be set before either is called.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace fw {

// The player's profile: a getter and a setter for each stored key, and the few values that outlive a scene but not
// the app. The keys are spelled as they lie in players' profiles, oddities included. A new key also goes into
// profile_keys.cpp.
class Level {
public:
    // The per-truck functions below do not compare their index with this, so the caller has to
    // keep it in range.
    static constexpr int total_trucks = 40;
    static constexpr int total_trailers = 14;
    // The fallback of the optional parts, which leaves 0 free to be a part's number. Paint and
    // wheels fall back to 0 instead.
    static constexpr int kNoPart = -1;
    // GetTutorial falls back to 0, which comes before both.
    static constexpr int kTutorialWelcomed = 1, kTutorialDone = 3;  // of GetTutorial
    // Negative, so that it cannot be mistaken for an empty tank at 0. It survives storage as a
    // float exactly, so a plain comparison works.
    static constexpr double kFuelNeverStored = -1;

    // Flags, 0 or 1, as every scene of the game reads them.
    static inline int loadGame = 0;  // the loader goes on to a game, not back to the menu
    // Switches GetMap and SetMap from "map" to "mpmap". Changing it between a read and a write
    // would carry one mode's city into the other.
    static inline int multiplayer = 0;
    static inline int showads = 0;  // a full-screen ad is due on the main menu
    static inline int host = 0;
    static inline int debug = 0;  // the settings show the developer's rows
    // The room's shared job.
    static inline int from_city = 0, dest_city = 0, cargo_id = 0, reward = 0;
    static inline int mp_spawnpos = 0;

    // Puts the values above back to those of a fresh launch.
    static void ResetStatics();

    // Options and device
    static bool GetControllerConnected() { return Flag("controllerconnected", false); }
    static void SetControllerConnected(bool value) { SetInt("controllerconnected", value); }
    static int GetGameCamera() { return Int("gamecamera", 0); }
    static void SetGameCamera(int value) { SetInt("gamecamera", value); }
    static double GetInteriorZoom() { return Real("interiorzoom", 0); }
    static void SetInteriorZoom(double value) { SetReal("interiorzoom", value); }
    // Full volume until another value is stored.
    static double GetVolume() { return Real("gamevolume", 1); }
    static void SetVolume(double value) { SetReal("gamevolume", value); }
    static int GetGear() { return Int("gear", 0); }  // 0 automatic, 1 manual
    static void SetGear(int value) { SetInt("gear", value); }
    static int GetSpeed() { return Int("speed", 0); }  // 0 km/h, 1 mph
    // A value set here lasts past the next launch only together with SetMetricsManual(true),
    // because Intro::OnStart otherwise writes 0 again.
    static void SetSpeed(int value) { SetInt("speed", value); }
    static bool GetMetricsManual() { return Flag("metricsmanual", false); }
    static void SetMetricsManual(bool value) { SetInt("metricsmanual", value); }
    static int GetDrivingMode() { return Int("drivingmode", 0); }
    static void SetDrivingMode(int value) { SetInt("drivingmode", value); }
    // The second Set belongs to the value's name: GetSetDrivingPopup only reads, and
    // SetSetDrivingPopup writes.
    static bool GetSetDrivingPopup() { return Flag("drivingpopup", false); }
    static void SetSetDrivingPopup(bool value) { SetInt("drivingpopup", value); }
    static double GetSensitivity() { return Real("sensitivity", 0.5); }
    static void SetSensitivity(double value) { SetReal("sensitivity", value); }
    static bool GetSliderPedals() { return Flag("sliderpedals", false); }
    static void SetSliderPedals(bool value) { SetInt("sliderpedals", value); }
    static int GetMirrorsMode() { return Int("mirrorsmode", 0); }
    static void SetMirrorsMode(int value) { SetInt("mirrorsmode", value); }
    static bool GetRenderMirrors() { return Flag("rendermirrors", true); }
    // Intro::AutoChooseQualitySettings turns this on again at launch unless the device class was
    // chosen by hand.
    static void SetRenderMirrors(bool value) { SetInt("rendermirrors", value); }
    // The automatic choice in Intro stores 0, 1 or 2, not -1 or 3.
    static int GetDeviceRange() { return Int("devicerange", 0); }  // the device class, -1 to 3
    static void SetDeviceRange(int value) { SetInt("devicerange", value); }
    // While this is set, Intro::AutoChooseQualitySettings returns before it touches the class,
    // mirrors, shadows or resolution.
    static bool GetDeviceRangeManual() { return Flag("devicerangemanual", false); }
    static void SetDeviceRangeManual(bool value) { SetInt("devicerangemanual", value); }
    // Falls back to 2, the value a class 2 device gets. The automatic choice stores the device
    // class itself here.
    static int GetResolution() { return Int("gameplayresolution", 2); }
    static void SetResolution(int value) { SetInt("gameplayresolution", value); }
    // Protects the resolution alone: the class, mirrors and shadows are still chosen
    // automatically.
    static bool GetResolutionManual() { return Flag("resolutionmanual", false); }
    static void SetResolutionManual(bool value) { SetInt("resolutionmanual", value); }
    // The automatic choice keeps this on for class 2 and turns it off for the lower ones.
    static bool GetShadowsHigh() { return Flag("shadowshigh", true); }
    static void SetShadowsHigh(bool value) { SetInt("shadowshigh", value); }
    static bool GetAntialiasing() { return Flag("antialiasing", false); }
    static void SetAntialiasing(bool value) { SetInt("antialiasing", value); }
    static double GetDrawDistance() { return Real("drawdistance", 0.2); }
    static void SetDrawDistance(double value) { SetReal("drawdistance", value); }
    // Intro::OnStart writes the screen's width here at launch, and the height below. Both are 0
    // before the first time.
    static int GetDeviceResolutionX() { return Int("deviceresolutionx", 0); }
    static void SetDeviceResolutionX(int value) { SetInt("deviceresolutionx", value); }
    static int GetDeviceResolutionY() { return Int("deviceresolutiony", 0); }
    static void SetDeviceResolutionY(int value) { SetInt("deviceresolutiony", value); }
    static bool GetUnlockFramerate() { return Flag("unlockfps", false); }
    static void SetUnlockFramerate(bool value) { SetInt("unlockfps", value); }
    static int GetTutorial() { return Int("tutorial", 0); }
    static void SetTutorial(int value) { SetInt("tutorial", value); }
    // The fallback is false, so a profile without this key reads as false.
    static bool GetFirstTime() { return Flag("firsttime", false); }
    static void SetFirstTime(bool value) { SetInt("firsttime", value); }
    static bool GetGameRated() { return Flag("gamerated", false); }
    static void SetGameRated(bool value) { SetInt("gamerated", value); }
    static int GetPlayTimes() { return Int("playtimes", 0); }
    static void SetPlayTimes(int value) { SetInt("playtimes", value); }
    static bool GetAnalyticsSent() { return Flag("analytics", false); }
    static void SetAnalyticsSent(bool value) { SetInt("analytics", value); }

    // Progress
    static int GetMoney() { return Int("money", 0); }
    // Stores the amount as given. To change the balance by a sum, use AddMoney, which guards the
    // addition against overflow.
    static void SetMoney(int value) { SetInt("money", value); }
    static int GetGold() { return Int("gold", 0); }
    static void SetGold(int value) { SetInt("gold", value); }
    static int GetTotalXP() { return Int("xppoints", 0); }
    static void SetTotalXP(int value) { SetInt("xppoints", value); }
    // Levels start at 1, which Company::LevelBand puts in band 0, so a new player sees offers of
    // the lowest band.
    static int GetLevel() { return Int("level", 1); }
    static void SetLevel(int value) { SetInt("level", value); }
    // Kept as a float, which holds whole numbers exactly only up to 16,777,216; beyond that, small
    // additions can be lost in rounding.
    static double GetTotalDistance() { return Real("totaldistance", 0); }  // km
    static void SetTotalDistance(double value) { SetReal("totaldistance", value); }
    static int GetTotalTime() { return Int("totaltime", 0); }  // seconds
    static void SetTotalTime(int value) { SetInt("totaltime", value); }
    static int GetTotalJobsDone() { return Int("totaljobsdone", 0); }
    static void SetTotalJobsDone(int value) { SetInt("totaljobsdone", value); }
    // The truck number that the per-truck functions take. A new profile starts with truck 0.
    static int GetVehicle() { return Int("vehicle", 0); }
    static void SetVehicle(int value) { SetInt("vehicle", value); }
    // False for truck 0 as well until it is stored, although GetVehicle falls back to that truck.
    static bool GetPurchasedVehicle(int truck) { return Flag(Key("vehiclepurchased", truck), false); }
    static void SetPurchasedVehicle(int truck, bool value) { SetInt(Key("vehiclepurchased", truck), value); }
    static double GetTruckDistance(int truck) { return Real(Key("truckdistance", truck), 0); }
    static void SetTruckDistance(int truck, double value) { SetReal(Key("truckdistance", truck), value); }
    static bool GetHiredDriver(int driver) { return Flag(Key("hireddriver", driver), false); }
    static void SetHiredDriver(int driver, bool value) { SetInt(Key("hireddriver", driver), value); }
    // The key's spelling has to stay: with a corrected one, coins already collected would read as
    // not collected.
    static bool GetCollectedCoin(int coin) { return Flag(Key("collctedcoin", coin), false); }
    static void SetCollectedCoin(int coin, bool value) { SetInt(Key("collctedcoin", coin), value); }
    // A profile without the key gives 0, a moment in 1970, so a wait counted from it has long
    // passed.
    static int GetDailyRewardTime() { return Int("dailyreward", 0); }  // UTC seconds
    static void SetDailyRewardTime(int value) { SetInt("dailyreward", value); }
    static int GetLastTimeRewardedVideo() { return Int("lastrewarded", 0); }
    static void SetLastTimeRewardedVideo(int value) { SetInt("lastrewarded", value); }
    // A negative amount takes money away and can leave less than 0, so the balance has to be
    // checked before spending.
    static void AddMoney(int euros);

    // The saved game
    static bool GetSavedOnce() { return Flag("savedonce", false); }
    static void SetSavedOnce(bool value) { SetInt("savedonce", value); }
    static bool GetUpdateSync() { return Flag("updatesync", false); }
    static void SetUpdateSync(bool value) { SetInt("updatesync", value); }
    // A key of its own, apart from the one behind GetMap. Its fallback is the text "0", not an
    // empty one.
    static std::string GetMapName() { return Text("mapname", "0"); }
    static void SetMapName(std::string_view value) { SetText("mapname", value); }
    // A new profile starts at noon.
    static double GetGameTime() { return Real("gametime", 12); }  // the hour
    static void SetGameTime(double value) { SetReal("gametime", value); }
    // Without a stored position this gives the origin, just as it would for one saved there, so
    // the value alone cannot tell whether a position was saved.
    static Vec3 GetVehiclePos() { return Vector("vehicle_pos"); }
    static void SetVehiclePos(const Vec3& value) { SetVector("vehicle_pos", value); }
    static Vec3 GetVehicleRot() { return Vector("vehicle_rot"); }
    static void SetVehicleRot(const Vec3& value) { SetVector("vehicle_rot", value); }
    // The trailer's position, rotation and damage getters do not look at this flag. They return
    // what was stored last even when it is false, so test it first.
    static bool GetTrailer() { return Flag("has_trailer", false); }
    static void SetTrailer(bool value) { SetInt("has_trailer", value); }
    static Vec3 GetTrailerPos() { return Vector("trailer_pos"); }
    static void SetTrailerPos(const Vec3& value) { SetVector("trailer_pos", value); }
    static Vec3 GetTrailerRot() { return Vector("trailer_rot"); }
    static void SetTrailerRot(const Vec3& value) { SetVector("trailer_rot", value); }
    static int GetTrailerDamage() { return Int("trailer_damage", 0); }
    static void SetTrailerDamage(int value) { SetInt("trailer_damage", value); }
    static int GetFatigue() { return Int("fatigue_seconds", 0); }
    static void SetFatigue(int value) { SetInt("fatigue_seconds", value); }
    // Compare the result with kFuelNeverStored before using it as an amount, or a truck that was
    // never driven counts as having -1.
    static double GetFuel(int truck) { return Real(Key("fuel_left_", truck), kFuelNeverStored); }
    static void SetFuel(int truck, double value) { SetReal(Key("fuel_left_", truck), value); }
    // The fallback is 1, not 100, though the key speaks of percent.
    static double GetOil(int truck) { return Real(Key("oilpercent", truck), 1); }
    static void SetOil(int truck, double value) { SetReal(Key("oilpercent", truck), value); }
    static int GetVehicleDamage(int truck) { return Int(Key("vehicle_damage", truck), 0); }
    static void SetVehicleDamage(int truck, int value) { SetInt(Key("vehicle_damage", truck), value); }
    // The fallback 0 is also a real cargo, Beer, just as 0 is Amsterdam for the destination city.
    // A 0 in these job values therefore does not mean that there is no job.
    static int GetJobCargo() { return Int("job_cargo", 0); }
    static void SetJobCargo(int value) { SetInt("job_cargo", value); }
    static int GetJobDestCity() { return Int("job_dest_city", 0); }
    static void SetJobDestCity(int value) { SetInt("job_dest_city", value); }
    static int GetJobDestCompany() { return Int("job_dest_company", 0); }
    static void SetJobDestCompany(int value) { SetInt("job_dest_company", value); }
    static int GetJobReward() { return Int("job_reward", 0); }
    static void SetJobReward(int value) { SetInt("job_reward", value); }
    static double GetJobDistance() { return Real("job_distance", 0); }
    static void SetJobDistance(double value) { SetReal("job_distance", value); }
    // The current city's id, in decimal. Multiplayer has its own.
    static std::string GetMap() { return Text(multiplayer ? "mpmap" : "map", "0"); }
    // In multiplayer this writes the same key as SetMultiplayerMap, and the other city stays
    // untouched. RegionTable::Of reads such a text strictly: "20" names a city, while "020" leads
    // to the default region.
    static void SetMap(std::string_view value) { SetText(multiplayer ? "mpmap" : "map", value); }

    // Tuning
    static int GetVehiclePaint(int truck) { return Int(Key("vehiclepaint", truck), 0); }
    static void SetVehiclePaint(int truck, int value) { SetInt(Key("vehiclepaint", truck), value); }
    // Falls back to 0 rather than kNoPart, so a truck without a stored choice still has a wheel
    // number.
    static int GetVehicleWheels(int truck) { return Int(Key("vehiclewheels", truck), 0); }
    static void SetVehicleWheels(int truck, int value) { SetInt(Key("vehiclewheels", truck), value); }
    static int GetVehicleExhaust(int truck) { return Int(Key("vehicleexhaust", truck), kNoPart); }
    static void SetVehicleExhaust(int truck, int value) { SetInt(Key("vehicleexhaust", truck), value); }
    static int GetVehicleBullbar(int truck) { return Int(Key("vehiclebullbar", truck), kNoPart); }
    static void SetVehicleBullbar(int truck, int value) { SetInt(Key("vehiclebullbar", truck), value); }
    static int GetVehicleLeds(int truck) { return Int(Key("vehicleleds", truck), kNoPart); }
    static void SetVehicleLeds(int truck, int value) { SetInt(Key("vehicleleds", truck), value); }
    static int GetVehicleTopbar(int truck) { return Int(Key("vehicletopbar", truck), kNoPart); }
    static void SetVehicleTopbar(int truck, int value) { SetInt(Key("vehicletopbar", truck), value); }
    // Also what GetVehicleGearbox returns, so a new engine number changes the gearbox with it.
    static int GetVehicleEngine(int truck) { return Int(Key("vehicleengine", truck), kNoPart); }
    static void SetVehicleEngine(int truck, int value) { SetInt(Key("vehicleengine", truck), value); }
    static int GetVehicleAntenna(int truck) { return Int(Key("vehicleantenna", truck), kNoPart); }
    static void SetVehicleAntenna(int truck, int value) { SetInt(Key("vehicleantenna", truck), value); }
    static int GetVehicleBeacon(int truck) { return Int(Key("vehiclebeacon", truck), kNoPart); }
    static void SetVehicleBeacon(int truck, int value) { SetInt(Key("vehiclebeacon", truck), value); }
    static int GetVehicleSmallFlags(int truck) { return Int(Key("vehiclesmallflags", truck), kNoPart); }
    static void SetVehicleSmallFlags(int truck, int value) { SetInt(Key("vehiclesmallflags", truck), value); }
    static int GetVehicleBigFlags(int truck) { return Int(Key("vehiclebigflags", truck), kNoPart); }
    static void SetVehicleBigFlags(int truck, int value) { SetInt(Key("vehiclebigflags", truck), value); }
    static int GetVehicleBlowoff(int truck) { return Int(Key("vehicleblowoff", truck), kNoPart); }
    static void SetVehicleBlowoff(int truck, int value) { SetInt(Key("vehicleblowoff", truck), value); }
    // Empty both for a truck that was never lettered and for one whose text was cleared.
    static std::string GetVehicleNameplate(int truck) { return Text(Key("vehiclenameplate", truck), ""); }
    static void SetVehicleNameplate(int truck, std::string_view value) {
        SetText(Key("vehiclenameplate", truck), value);
    }
    static std::string GetVehicleCompany(int truck) { return Text(Key("vehiclecompany", truck), ""); }
    static void SetVehicleCompany(int truck, std::string_view value) { SetText(Key("vehiclecompany", truck), value); }
    // The gearbox has no key of its own, and stored profiles rely on that: it is whatever the engine is.
    static int GetVehicleGearbox(int truck) { return GetVehicleEngine(truck); }
    // Overwrites the engine. Engine 1 followed by gearbox 3 on the same truck leaves both at 3, so
    // the later call wins.
    static void SetVehicleGearbox(int truck, int value) { SetVehicleEngine(truck, value); }
    static Color GetVehicleColor(int truck);
    // Makes three writes, one for each channel, and GetVehicleColor puts them together again.
    static void SetVehicleColor(int truck, const Color& color);

    // Social links
    static bool GetFbLiked() { return Flag("fblike", false); }
    static void SetFbLiked(bool value) { SetInt("fblike", value); }
    static bool GetYoutubeSubscribed() { return Flag("youtubesubscribed", false); }
    static void SetYoutubeSubscribed(bool value) { SetInt("youtubesubscribed", value); }
    static bool GetInstaFollowed() { return Flag("instafollow", false); }
    static void SetInstaFollowed(bool value) { SetInt("instafollow", value); }
    static bool GetGoogleFollowed() { return Flag("googlefollowed", false); }
    static void SetGoogleFollowed(bool value) { SetInt("googlefollowed", value); }
    static bool GetFbShared() { return Flag("fbshared", false); }
    static void SetFbShared(bool value) { SetInt("fbshared", value); }
    static bool GetFbLogin() { return Flag("fblogin", false); }
    static void SetFbLogin(bool value) { SetInt("fblogin", value); }
    static bool GetFbInvited() { return Flag("fbinvited", false); }
    static void SetFbInvited(bool value) { SetInt("fbinvited", value); }

    // Multiplayer
    static std::string GetMPUsername() { return Text("mpusername", "Player"); }
    static void SetMPUsername(std::string_view value) { SetText("mpusername", value); }
    // Reads "mpmap" whatever `multiplayer` says, so the room's city can be had before that flag is
    // raised.
    static std::string GetMultiplayerMap() { return Text("mpmap", "0"); }
    static void SetMultiplayerMap(std::string_view value) { SetText("mpmap", value); }
    // Kept apart from GetVehicle, so choosing a truck for a room leaves the one for single play as
    // it was.
    static int GetMultiplayerVehicle() { return Int("mpvehicle", 0); }
    static void SetMultiplayerVehicle(int value) { SetInt("mpvehicle", value); }

    // Reserved: profiles may hold these keys, and nothing acts on them
    static bool GetAutoStartEngine() { return Flag("autoengine", true); }
    static void SetAutoStartEngine(bool value) { SetInt("autoengine", value); }
    static bool GetESP() { return Flag("espon", true); }
    static void SetESP(bool value) { SetInt("espon", value); }
    static bool GetArcader() { return Flag("arcader", false); }
    static void SetArcader(bool value) { SetInt("arcader", value); }
    static int GetWeather() { return Int("gameweather", 0); }
    static void SetWeather(int value) { SetInt("gameweather", value); }
    static bool GetSpeedLimiter() { return Flag("speedlimiter", true); }
    static void SetSpeedLimiter(bool value) { SetInt("speedlimiter", value); }
    static bool GetGoogleLogin() { return Flag("googlelogin", false); }
    static void SetGoogleLogin(bool value) { SetInt("googlelogin", value); }
    static bool GetFbScoreShared() { return Flag("fbscoreshared", false); }
    static void SetFbScoreShared(bool value) { SetInt("fbscoreshared", value); }
    static std::string GetFBUserID() { return Text("fbuserid", ""); }
    static void SetFBUserID(std::string_view value) { SetText("fbuserid", value); }
    static std::string GetFBName() { return Text("fbname", ""); }
    static void SetFBName(std::string_view value) { SetText("fbname", value); }
    static std::string GetFBEmail() { return Text("fbemail", ""); }
    static void SetFBEmail(std::string_view value) { SetText("fbemail", value); }

private:
    // The number follows the prefix directly, so a prefix must not end in a digit: "a1" with 2 and
    // "a" with 12 would both give "a12".
    static std::string Key(std::string_view prefix, int index);
    static int Int(std::string_view key, int fallback);
    // Flags are stored as ints. A bool handed to SetInt becomes 0 or 1, and a value other than 0
    // reads as true.
    static bool Flag(std::string_view key, bool fallback) { return Int(key, fallback) != 0; }
    // Passes through a float both ways, so 0.2 comes back as about 0.200000003. Compare such
    // values with a tolerance.
    static double Real(std::string_view key, double fallback);
    // Returns a string of its own, which stays valid when the key is written again.
    static std::string Text(std::string_view key, std::string_view fallback);
    // Takes a std::string because the axis suffixes are joined to it with +.
    static Vec3 Vector(const std::string& key);
    static void SetInt(std::string_view key, int value);
    static void SetReal(std::string_view key, double value);
    static void SetText(std::string_view key, std::string_view value);
    // Must use the same three suffixes as Vector, or saved positions and rotations would read back
    // as 0.
    static void SetVector(const std::string& key, const Vec3& value);
};

}  // namespace fw
