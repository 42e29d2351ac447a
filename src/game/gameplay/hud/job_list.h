#pragma once

namespace fw {

class Company;
class Object;

// Fills the rows below `panel` with the offers that the company has for a player of that level, and gives each offer
// its distance from the truck.
void FillJobList(Object& panel, const Company& company, int level, const Object& truck, bool has_multiple_axles);

}  // namespace fw
