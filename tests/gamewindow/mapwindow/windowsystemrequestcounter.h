#pragma once

namespace norva::test
{

// How many pointer queries (each a round trip to the X server) the process's platform plugin has
// made, and how many window cursor changes it has sent, since the program started.
int windowSystemPointerQueries();
int windowSystemCursorChanges();

} // namespace norva::test
