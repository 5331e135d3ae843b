#include "creatures/gameactions/partygameactionprovider.h"

#include "creatures/creaturestorage.h"
#include "game/player/playerdata.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionsetsharedexperience.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"

namespace norva::creatures
{

namespace
{

namespace ActionType = norva::input::GameActionType;

// Party flags as the server sends them.
constexpr std::uint8_t PartyNone = 0;
constexpr std::uint8_t PartyLeader = 1;
constexpr std::uint8_t PartyMemberInvited = 2;
constexpr std::uint8_t PartyOther = 11;

bool isLeaderOfFormedParty(std::uint8_t Flag)
{
    return Flag == 4 || Flag == 6 || Flag == 8 || Flag == 10;
}

bool isPartner(std::uint8_t Flag)
{
    return Flag >= 3 && Flag <= 10;
}

// The entry one player offers another, by the party flag of each; 0 for none.
std::int32_t partyEntryFor(std::uint8_t Own, std::uint8_t Other)
{
    if (Own == PartyNone || Own == PartyMemberInvited)
    {
        if (Other == PartyLeader)
        {
            return ActionType::JoinParty;
        }
        return Other == PartyOther ? 0 : ActionType::InviteToParty;
    }
    if (Own == PartyLeader)
    {
        return Other == PartyMemberInvited ? ActionType::RevokePartyInvitation : 0;
    }
    if (isLeaderOfFormedParty(Own))
    {
        switch (Other)
        {
        case PartyMemberInvited:
            return ActionType::RevokePartyInvitation;
        case 3:
        case 5:
        case 7:
        case 9:
            return ActionType::PassPartyLeadership;
        case PartyOther:
            return 0;
        default:
            return ActionType::InviteToParty;
        }
    }
    return 0;
}

} // namespace

TPartyGameActionProvider::TPartyGameActionProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                                   std::shared_ptr<norva::game::TPlayerData> pPlayerData)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPartyGameActionProvider::~TPartyGameActionProvider() = default;

void TPartyGameActionProvider::getGameActionsForCreature(
    std::vector<std::shared_ptr<norva::input::IGameAction>>& GameActions, std::uint32_t CreatureID)
{
    const std::shared_ptr<TCreature> pCreature = m_pCreatureStorage->getCreature(CreatureID);
    const std::shared_ptr<TCreature> pPlayer = m_pCreatureStorage->getPlayer();
    if (!pCreature || !pPlayer)
    {
        return;
    }
    const std::uint8_t OwnFlag = pPlayer->getPartyFlag();
    const std::uint8_t OtherFlag = pCreature->getPartyFlag();
    const bool IsOwn = pCreature->isLocalPlayer();
    const auto withName = [&](std::int32_t Type) {
        return std::make_shared<norva::input::TGameActionCreatureWithName>(Type, pCreature->getId(),
                                                                          pCreature->getDisplayName());
    };

    if (!IsOwn)
    {
        if (const std::int32_t Entry = partyEntryFor(OwnFlag, OtherFlag); Entry != 0)
        {
            GameActions.push_back(withName(Entry));
        }
    }
    else if (pPlayer->isInvitingOrInParty() && !m_pPlayerData->isFighting())
    {
        if (pPlayer->isPartyLeader())
        {
            GameActions.push_back(std::make_shared<norva::input::TGameActionSetSharedExperience>(
                !pPlayer->hasSharedExperience()));
        }
        GameActions.push_back(std::make_shared<norva::input::TGameActionSimple>(ActionType::LeaveParty));
    }

    if (!IsOwn && isPartner(OtherFlag))
    {
        GameActions.push_back(withName(ActionType::JoinAggression));
    }
}

} // namespace norva::creatures
