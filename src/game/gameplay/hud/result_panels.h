// Writes how things went into the panels that tell it.
#pragma once

namespace fw {

class Job;
class Object;
struct DeliveryExperience;
struct PoliceVerdict;

// Reads the level, the experience and the count of jobs from the profile, which already holds this delivery.
void FillJobDonePanel(const Object& panel, const Job& job, const DeliveryExperience& earned);
void FillPoliceFinePanel(const Object& panel, const PoliceVerdict& verdict);

}  // namespace fw
