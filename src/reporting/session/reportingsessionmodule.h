#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::reporting
{

// The reports' part of a live game session: the bug-report and rule-violation handlers, whose
// messages go to the server and which hear the server's confirmations and texts for reporting.
class TReportingSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // Both handlers; the rule-violation one shares the session's game-action context helper
        // and publishes the report-text action.
        ProtocolMessageHandlers,
        // The server's messages of mode 38 and texts for reporting reach the rule-violation handler.
        ServerMessages,
        // The handlers' messages go to the server.
        ClientMessages,
    };
    // The table rows name this module through its phases.
    friend TReportingSessionModule* moduleOfPhase(EPhase);

    TReportingSessionModule();
};

} // namespace norva::reporting
