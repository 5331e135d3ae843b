#pragma once

namespace norva::prey
{

// Registers the prey slot views with their enumerations in "com.orlwick.qmlcomponents" 1.0:
// "PreyRenderInfo", "ListRerollEntryInfo" and "SinglePreyHuntingTaskController". Once per process.
void registerPreyQmlTypes();

} // namespace norva::prey
