/*
 * Answers which names the stored profile uses, from one space-separated list cut apart on each
 * call. IsProfileKey takes a full key, strips its index and looks the rest up among the names that
 * ProfileKeys returns. A name missing from the list counts as foreign to the game.
 */
#include "game/profile/profile_keys.h"

#include "engine/core/text.h"

namespace fw {
namespace {

// Every key of Level, less its index, and the three that are kept beside them.
constexpr std::string_view kKeys =
    "Language analytics antialiasing arcader autoengine collctedcoin controllerconnected dailyreward devicerange "
    "devicerangemanual deviceresolutionx deviceresolutiony drawdistance drivingmode drivingpopup espon fatigue_seconds "
    "fbemail fbinvited fblike fblogin fbname fbscoreshared fbshared fbuserid firsttime fuel_left_ gamecamera "
    "gameplayresolution gamerated gametime gamevolume gameweather gear gold googlefollowed googlelogin has_trailer "
    "hireddriver instafollow interiorzoom job_cargo job_dest_city job_dest_company job_distance job_reward lang "
    "lastrewarded level map mapname metricsmanual mirrorsmode money mpmap mpusername mpvehicle oilpercent playtimes "
    "rendermirrors resolutionmanual savedonce screenshot sensitivity shadowshigh sliderpedals speed speedlimiter "
    "totaldistance totaljobsdone totaltime trailer_damage trailer_pos_x trailer_pos_y trailer_pos_z trailer_rot_x "
    "trailer_rot_y trailer_rot_z truckdistance tutorial unlockfps updatesync vehicle vehicle_damage vehicle_pos_x "
    "vehicle_pos_y vehicle_pos_z vehicle_rot_x vehicle_rot_y vehicle_rot_z vehicleantenna vehiclebeacon "
    "vehiclebigflags vehicleblowoff vehiclebullbar vehiclecolor_b vehiclecolor_g vehiclecolor_r vehiclecompany "
    "vehicleengine vehicleexhaust vehicleleds vehiclenameplate vehiclepaint vehiclepurchased vehiclesmallflags "
    "vehicletopbar vehiclewheels xppoints youtubesubscribed";

}  // namespace

std::vector<std::string_view> ProfileKeys() { return Split(kKeys, ' '); }

bool IsProfileKey(std::string_view key) {
    // Cuts the trailing run of digits and minus signs, so "vehiclecolor_r0" is looked up as
    // "vehiclecolor_r" and "fuel_left_3" as "fuel_left_", which is why that entry ends in an
    // underscore. A key of digits alone, or an empty one, makes the search return npos; adding 1
    // wraps to 0 and leaves an empty name, which is not in the list.
    return std::ranges::count(ProfileKeys(), key.substr(0, key.find_last_not_of("-0123456789") + 1)) > 0;
}

}  // namespace fw
