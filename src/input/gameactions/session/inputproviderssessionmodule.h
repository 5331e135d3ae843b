#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::input
{

// The session's providers of the actions on character names and on objects and creatures, and
// what the session hands them later: the ignore list and the premium status.
class TInputProvidersSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The actions on character names, on the chat channel storage and the VIP storage.
        GenericChatGameActionProvider,
        // The actions on objects and creatures, on the creature storage, the name, party and
        // inspection providers and the character's loot list.
        GenericObjectGameActionProvider,
        // The white and black list handed to the session (or none) to the name provider.
        GenericChatWhiteBlacklist,
        // The premium time storage handed to the session (or none) to the object provider.
        GenericObjectPremiumTimeStorage,
    };
    // The table rows name this module through its phases.
    friend TInputProvidersSessionModule* moduleOfPhase(EPhase);

    TInputProvidersSessionModule();
};

} // namespace norva::input
