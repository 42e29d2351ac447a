// The part of the profile that the cloud keeps, as nine texts. It covers trucks 0 to 19.
#pragma once

#include "engine/net/cloud_protocol.h"

namespace fw {

using CloudUserData = cloud::Values;

CloudUserData CloudUserDataOfProfile();
// All of it or, when a value does not parse, none of it: then it returns false. Unknown keys are ignored.
bool WriteToProfile(const CloudUserData& data);

}  // namespace fw
