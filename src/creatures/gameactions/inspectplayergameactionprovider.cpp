#include "creatures/gameactions/inspectplayergameactionprovider.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creaturestorage.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactiontype.h"

namespace norva::creatures
{

namespace
{

namespace ActionType = norva::input::GameActionType;

} // namespace

TInspectPlayerGameActionProvider::TInspectPlayerGameActionProvider(
    std::shared_ptr<TCreatureStorage> pCreatureStorage, std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectPlayerGameActionProvider::~TInspectPlayerGameActionProvider() = default;

void TInspectPlayerGameActionProvider::getGameActionsForCreature(
    std::vector<std::shared_ptr<norva::input::IGameAction>>& GameActions, std::uint32_t CreatureID)
{
    const std::shared_ptr<TCreature> pCreature = m_pCreatureStorage->getCreature(CreatureID);
    if (!pCreature || !pCreature->isPlayer())
    {
        return;
    }
    const auto append = [&](std::int32_t Type) {
        GameActions.push_back(std::make_shared<norva::input::TGameActionCreatureWithName>(
            Type, pCreature->getId(), pCreature->getDisplayName()));
    };

    if (pCreature->isLocalPlayer())
    {
        append(ActionType::InspectPlayer);
        return;
    }
    // Bit 2: it lets the player inspect it; bit 3: it asked to inspect the player; bit 0: the
    // player lets it inspect him.
    append(pCreature->getInspectionFlag3() ? ActionType::InspectPlayer : ActionType::AskToInspectPlayer);
    if (!m_pClientOptions->getBoolOption(norva::config::EClientOption::inspectPlayerAllowAllEnabled))
    {
        if (pCreature->getInspectionFlag4())
        {
            append(ActionType::AllowToInspectPlayer);
        }
        else if (pCreature->getInspectionFlag1())
        {
            append(ActionType::RevokeInspectPlayer);
        }
        else
        {
            append(ActionType::InviteToInspectPlayer);
        }
    }
}

} // namespace norva::creatures
