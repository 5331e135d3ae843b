#pragma once

#include "support/clientprocess.h"
#include "support/localworldprocesses.h"
#include "support/programsignin.h"
#include "support/tempinstallation.h"
#include "support/windowdriver.h"

#include <gtest/gtest.h>

#include <QString>

namespace norva::test
{

// A test of the real program against a local world of its own in one temporary installation; the
// test names the parts directly. Each suite takes it under its own name, so that the tests keep
// their names: using MapWindowInTheProgram = norva::test::TProgramInLocalWorldTest;
// SetUp needs the X display and installs the program under a clear sky (see turnCloudsOff). The
// test may then write the player's options into the installation or give the world extra
// arguments before it enters the world.
class TProgramInLocalWorldTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // Starts the local world, then the program at its start screen, and signs in. Returns an empty
    // text once the character stands in the world and, unless a dialog the world opens on entering
    // covers it (TEntryView::AnyView), the window shows the world map; else what went wrong.
    QString enterWorld(int TimeoutMilliseconds = ProgramScreenTimeoutMilliseconds,
                       TEntryView View = TEntryView::WorldMap);

    TTempInstallation Installation;
    TClientProcess Client{Installation};
    TLocalWorldProcesses World{Installation};
    TWindowDriver Window;
};

} // namespace norva::test
