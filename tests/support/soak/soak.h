#pragma once

namespace norva::test
{

// Plays two or three real programs in the local world for the time the command line gives and
// watches them (soak.cpp); 0 when no fault was found, 1 when one was, 2 for a wrong command line.
int runSoak(int argc, char** argv);

} // namespace norva::test
