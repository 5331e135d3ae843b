#include "gamewindow/battlelist/battlelistgameactionhandler.h"

#include "config/sidebaroptions.h"
#include "creatures/battlelist/battlelistrenderprovider.h"
#include "creatures/battlelist/battlelistrules.h"
#include "creatures/creaturestorage.h"
#include "input/actions/gameactionattacknexttarget.h"
#include "input/actions/gameactionattackprevioustarget.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/objectcreaturegameactioncontext.h"

#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace norva::gamewindow
{

namespace ActionType = norva::input::GameActionType;
using norva::creatures::TBattleListDrawCommand;

TBattleListGameActionHandler::TBattleListGameActionHandler(
    std::shared_ptr<norva::config::TSidebarOptions> pSidebarOptions,
    std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<norva::creatures::TBattleListRenderProvider> pRenderProvider)
    : m_pSidebarOptions(std::move(pSidebarOptions))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pRenderProvider(std::move(pRenderProvider))
{
}

TBattleListGameActionHandler::~TBattleListGameActionHandler() = default;

void TBattleListGameActionHandler::filterDrawCommands(std::vector<TBattleListDrawCommand>& DrawCommands,
                                                      const norva::config::TBattleListWidgetOptions& Options,
                                                      const norva::creatures::TCreatureStorage& CreatureStorage)
{
    DrawCommands.erase(std::remove_if(DrawCommands.begin(), DrawCommands.end(),
                                      [&](const TBattleListDrawCommand& Entry)
                                      {
                                          const auto pCreature = CreatureStorage.getCreature(Entry.creatureId);
                                          return !pCreature || norva::creatures::isHiddenByBattleListFilters(
                                                                   *pCreature, Options.filters);
                                      }),
                       DrawCommands.end());
}

void TBattleListGameActionHandler::sortDrawCommands(std::vector<TBattleListDrawCommand>& DrawCommands,
                                                    const norva::config::TBattleListWidgetOptions& Options)
{
    std::sort(DrawCommands.begin(), DrawCommands.end(),
              [&Options](const TBattleListDrawCommand& Left, const TBattleListDrawCommand& Right)
              {
                  return norva::creatures::isBattleListEntryBefore(
                      norva::creatures::sortValuesOf(Left), norva::creatures::sortValuesOf(Right), Options.sortOrder);
              });
}

void TBattleListGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case ActionType::AttackNextTarget:
        attackNextOrPreviousTarget(false);
        return;
    case ActionType::AttackPreviousTarget:
        attackNextOrPreviousTarget(true);
        return;
    case ActionType::AddGUITutorialMarker:
        handleAddGUITutorialMarkerAction(
            std::dynamic_pointer_cast<norva::input::TGameActionAddGUITutorialMarker>(pGameAction));
        return;
    case ActionType::RemoveAllTutorialMarkers:
        handleRemoveAllTutorialMarkersGameAction();
        return;
    default:
        return;
    }
}

void TBattleListGameActionHandler::handleAttackNextTargetGameAction(
    std::shared_ptr<norva::input::TGameActionAttackNextTarget>)
{
    attackNextOrPreviousTarget(false);
}

void TBattleListGameActionHandler::handleAttackPreviousTargetGameAction(
    std::shared_ptr<norva::input::TGameActionAttackPreviousTarget>)
{
    attackNextOrPreviousTarget(true);
}

void TBattleListGameActionHandler::attackNextOrPreviousTarget(bool Previous)
{
    if (!m_pCreatureStorage || !m_pRenderProvider || !m_pSidebarOptions)
    {
        return;
    }
    norva::config::TBattleListWidgetOptions Options;
    try
    {
        Options = m_pSidebarOptions->getPrimaryBattleListOptions();
    }
    catch (const std::runtime_error& Error)
    {
        qWarning().noquote() << "Target cycling without a primary battle list:" << Error.what();
        return;
    }
    std::vector<TBattleListDrawCommand> Candidates = m_pRenderProvider->getDrawCommands();
    filterDrawCommands(Candidates, Options, *m_pCreatureStorage);
    sortDrawCommands(Candidates, Options);
    if (Previous)
    {
        std::reverse(Candidates.begin(), Candidates.end());
    }
    if (Candidates.empty())
    {
        return;
    }
    const std::uint32_t Target = m_pCreatureStorage->getAttackTargetId();
    const auto Current = std::find_if(Candidates.begin(), Candidates.end(),
                                      [Target](const TBattleListDrawCommand& Entry)
                                      { return Target != 0 && Entry.creatureId == Target; });
    const std::size_t Start =
        Current == Candidates.end() ? 0 : (std::size_t(Current - Candidates.begin()) + 1) % Candidates.size();
    std::rotate(Candidates.begin(), Candidates.begin() + long(Start), Candidates.end());
    for (const TBattleListDrawCommand& Entry : Candidates)
    {
        const auto pCreature = m_pCreatureStorage->getCreature(Entry.creatureId);
        if (Entry.creatureId == Target ||
            (pCreature && pCreature->getCreatureType() == norva::creatures::CreatureType::NonPlayerCharacter))
        {
            continue;
        }
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionCreature>(ActionType::Attack, Entry.creatureId));
        return;
    }
}

void TBattleListGameActionHandler::handleAddGUITutorialMarkerAction(
    std::shared_ptr<norva::input::TGameActionAddGUITutorialMarker> pGameAction)
{
    if (!pGameAction || !m_pRenderProvider || !pGameAction->getContext() ||
        pGameAction->getContext()->getContextType() != norva::input::IGameActionContext::LocationBattleList)
    {
        return;
    }
    const auto pCreature =
        std::dynamic_pointer_cast<norva::input::TObjectCreatureGameActionContext>(pGameAction->getTarget());
    if (pCreature)
    {
        m_pRenderProvider->setTutorialMarkerId(pCreature->getCreatureID(), pGameAction->getMarkerId());
    }
}

void TBattleListGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    if (m_pRenderProvider)
    {
        m_pRenderProvider->removeAllTutorialMarkers();
    }
}

} // namespace norva::gamewindow

#include "moc_battlelistgameactionhandler.cpp"
