#include "worldmap/gameactions/worldmapgameactionprovider.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionbrowsefield.h"
#include "input/actions/gameactioncontextmenu.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionlook.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionreportbug.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactionsmartclick.h"
#include "input/actions/gameactionstarttalkingtonpc.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionuse.h"
#include "input/actions/gameactionuseoncreature.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/movementintenttargetcoordinate.h"
#include "input/gameactions/genericobjectgameactionprovider.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/render/worldmappicker.h"

#include <QColor>
#include <QString>

#include <algorithm>

namespace norva::worldmap
{

namespace
{

namespace ActionType = norva::input::GameActionType;
using norva::input::IGameAction;
using norva::input::IGameActionContext;
using TGameActions = TWorldMapGameActionProvider::TGameActions;
using TInstance = std::shared_ptr<appearances::TAppearanceInstance>;
using TStackEntry = TWorldMapPickResult::TStackEntry;

// The appearance file's PLAYER_ACTION values the smart click looks at.
constexpr int DefaultActionNone = 0;
constexpr int DefaultActionAutowalkHighlight = 4;

constexpr std::uint8_t CreatureTypeNpc = 2;
constexpr std::uint8_t NpcSpeechFlagHireling = 7;

// The ids each sub-list keeps, in the order it lists them.
const std::vector<std::int32_t> LookListIds = {ActionType::Look, 11, 244, 193, ActionType::SmartClick, 151};
const std::vector<std::int32_t> LootListIds = {257, 258};
const std::vector<std::int32_t> UseListIds = {ActionType::Use,
                                              ActionType::UseWith,
                                              ActionType::OpenInNewWindow,
                                              ActionType::QuickLoot,
                                              20,
                                              21,
                                              22,
                                              23,
                                              142,
                                              ActionType::SmartClick,
                                              151};
const std::vector<std::int32_t> CorpseListIds = {ActionType::QuickLoot};
const std::vector<std::int32_t> UseTargetListIds = {76};
const std::vector<std::int32_t> MoveListIds = {ActionType::MoveObject};

constexpr std::int32_t LookAtCreature = ActionType::LookAtCreature;

std::shared_ptr<IGameAction> smartClick(std::shared_ptr<IGameAction> pAction)
{
    return std::make_shared<norva::input::TGameActionSmartClick>(std::move(pAction));
}

std::shared_ptr<IGameAction> wrappedAction(const std::shared_ptr<IGameAction>& pSmartClick)
{
    const auto* pClick = dynamic_cast<const norva::input::TGameActionSmartClick*>(pSmartClick.get());
    return pClick ? pClick->getGameAction() : nullptr;
}

bool wrapsType(const std::shared_ptr<IGameAction>& pSmartClick, std::int32_t Type)
{
    const auto pWrapped = wrappedAction(pSmartClick);
    return pWrapped && pWrapped->getType() == Type;
}

std::shared_ptr<IGameAction> firstSmartClick(const TGameActions& Actions)
{
    return norva::input::findGameActionByType(Actions, ActionType::SmartClick);
}

void removeSmartClicks(TGameActions& Actions)
{
    Actions.erase(std::remove_if(Actions.begin(), Actions.end(),
                                 [](const std::shared_ptr<IGameAction>& pAction)
                                 { return pAction && pAction->getType() == ActionType::SmartClick; }),
                  Actions.end());
}

// A walk to a coordinate, as its target, or null for any other action.
const TWorldMapCoordinate* walkTarget(const std::shared_ptr<IGameAction>& pAction)
{
    const auto* pWalk = dynamic_cast<const norva::input::TGameActionPlayerMovementIntent*>(pAction.get());
    if (!pWalk)
    {
        return nullptr;
    }
    const auto* pTarget = dynamic_cast<const norva::input::TMovementIntentTargetCoordinate*>(pWalk->getIntent().get());
    return pTarget ? &pTarget->getCoordinate() : nullptr;
}

int defaultActionOf(const TInstance& pInstance)
{
    return pInstance ? pInstance->getAppearanceType().getDefaultAction().value_or(DefaultActionNone)
                     : DefaultActionNone;
}

bool isNoneOrAutowalk(int DefaultAction)
{
    return DefaultAction == DefaultActionNone || DefaultAction == DefaultActionAutowalkHighlight;
}

std::shared_ptr<creatures::TCreature> creatureOf(const TInstance& pInstance)
{
    const auto* pPlaceholder =
        dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance*>(pInstance.get());
    return pPlaceholder ? pPlaceholder->getCreature() : nullptr;
}

bool isHireling(const creatures::TCreature& Creature)
{
    return Creature.getCreatureType() == CreatureTypeNpc && Creature.getNpcSpeechFlag() == NpcSpeechFlagHireling;
}

// The object at a field with stack position named by a location context.
TInstance instanceAtLocation(const std::shared_ptr<IGameActionContext>& pLocation, const TWorldMapStorage& Storage)
{
    const auto* pField =
        dynamic_cast<const norva::input::TLocationWorldMapCoordinateWithStackPositionContext*>(pLocation.get());
    if (!pField)
    {
        return nullptr;
    }
    return Storage.getAppearanceInstanceAt(pField->getCoordinate(), pField->getStackPosition());
}

TInstance topLookObjectAt(const TWorldMapCoordinate& Coordinate, const TWorldMapStorage& Storage)
{
    const auto pField = Storage.getField(Coordinate);
    return pField ? pField->getTopLookObject().second : nullptr;
}

} // namespace

TWorldMapGameActionProvider::TWorldMapGameActionProvider(
    std::shared_ptr<TWorldMapPicker> pPicker,
    std::shared_ptr<norva::input::TGenericObjectGameActionProvider> pGenericProvider)
    : m_pPicker(std::move(pPicker))
    , m_pGenericProvider(std::move(pGenericProvider))
{
}

TWorldMapGameActionProvider::~TWorldMapGameActionProvider() = default;

void TWorldMapGameActionProvider::setCanReportBugs(bool CanReportBugs)
{
    m_CanReportBugs = CanReportBugs;
}

TGameActions TWorldMapGameActionProvider::getGameActions(std::int32_t X, std::int32_t Y)
{
    const TWorldMapPickResult Pick = m_pPicker->pick(X, Y);
    TGameActions Main;
    TGameActions CreatureList;
    if (!Pick.picked)
    {
        m_pGenericProvider->getGameActionsForCreature(CreatureList, 0);
        return CreatureList;
    }

    Main.push_back(norva::input::createMoveToCoordinateGameAction(Pick.pointField, true));
    if (Pick.light == 0)
    {
        // Nothing can be seen there: no object, browse, report or context-menu entries.
        const auto pMessage = std::make_shared<norva::input::TGameActionAddTextMessage>(
            ActionType::AddTextMessageToMapWindow, qtTrId("you_see_nothing"), QColor(Qt::green));
        Main.push_back(pMessage);
        Main.push_back(smartClick(pMessage));
        m_pGenericProvider->getGameActionsForCreature(CreatureList, 0);
        Main.insert(Main.end(), CreatureList.begin(), CreatureList.end());
        return Main;
    }

    const TStackEntry& Look = Pick.topLookObject;
    if (!Look.second)
    {
        return Main;
    }

    TStackEntry Use = Pick.topUseObject;
    if (const auto pTopCreature = creatureOf(Pick.topCreature.second); pTopCreature && isHireling(*pTopCreature))
    {
        Use = Pick.topCreature;
    }
    if (!Use.second)
    {
        Use = Look;
    }

    const auto actionsOf = [this, &Pick](const TStackEntry& Entry, const std::vector<std::int32_t>& Ids)
    {
        TGameActions Offered;
        m_pGenericProvider->getGameActionsForObject(
            Offered, Entry.second,
            std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(Pick.pickedField,
                                                                                                Entry.first),
            false, false);
        return norva::input::selectGameActionsByTypeIds(Offered, Ids);
    };

    TGameActions LookList = actionsOf(Look, LookListIds);
    TGameActions LootList = actionsOf(Look, LootListIds);
    TGameActions UseList = actionsOf(Use, UseListIds);
    TGameActions CorpseList;
    if (Pick.topCorpseContainer.second && Pick.topCorpseContainer.second != Use.second)
    {
        CorpseList = actionsOf(Pick.topCorpseContainer, CorpseListIds);
    }
    TGameActions UseTargetList;
    if (Pick.topUseTarget.second)
    {
        UseTargetList = actionsOf(Pick.topUseTarget, UseTargetListIds);
    }
    TGameActions MoveList;
    if (Pick.topMoveObject.second)
    {
        MoveList = actionsOf(Pick.topMoveObject, MoveListIds);
    }

    Main.push_back(std::make_shared<norva::input::TGameActionBrowseField>(
        std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(Pick.pickedField)));
    if (m_CanReportBugs)
    {
        Main.push_back(std::make_shared<norva::input::TGameActionReportMapBug>(Pick.pickedField));
    }
    const auto pCreatureUnderPoint = creatureOf(m_pPicker->pickCreatureAt(X, Y));
    if (pCreatureUnderPoint)
    {
        m_pGenericProvider->getGameActionsForCreature(CreatureList, pCreatureUnderPoint->getId());
    }
    Main.push_back(std::make_shared<norva::input::TGameActionContextMenu>());

    // The smart click: what a plain click on the point does.
    std::shared_ptr<IGameAction> SmartClick;
    std::shared_ptr<IGameAction> LookAtSelf;
    if (Pick.pickedField.getZ() != Pick.pointField.getZ())
    {
        SmartClick = smartClick(norva::input::createMoveToCoordinateGameAction(Pick.pointField, true));
    }
    else
    {
        SmartClick = firstSmartClick(CreatureList);
        const auto pTopCreature = creatureOf(Pick.topCreature.second);
        if (SmartClick && wrapsType(SmartClick, LookAtCreature) && pTopCreature && pTopCreature->isLocalPlayer())
        {
            // Looking at oneself is kept for a click on one's own figure; a click on one's own field
            // otherwise acts on what lies there.
            LookAtSelf = SmartClick;
            SmartClick = nullptr;
        }
        if (!SmartClick)
        {
            SmartClick = firstSmartClick(UseList);
        }
        if (!SmartClick)
        {
            SmartClick = firstSmartClick(LookList);
        }
    }
    removeSmartClicks(CreatureList);
    removeSmartClicks(UseList);
    removeSmartClicks(LookList);

    if (SmartClick && wrapsType(SmartClick, ActionType::Look) && isNoneOrAutowalk(defaultActionOf(Use.second)) &&
        isNoneOrAutowalk(defaultActionOf(Look.second)) && Pick.walkability == 1)
    {
        // A look-only obstacle: walk up to it instead.
        SmartClick = smartClick(norva::input::createMoveToCoordinateGameAction(Pick.pickedField, true));
    }
    if (LookAtSelf && SmartClick && pCreatureUnderPoint && pCreatureUnderPoint->isLocalPlayer())
    {
        const TWorldMapCoordinate* pTarget = walkTarget(wrappedAction(SmartClick));
        if (pTarget && *pTarget == pCreatureUnderPoint->getPosition())
        {
            SmartClick = LookAtSelf;
        }
    }
    if (SmartClick)
    {
        Main.push_back(SmartClick);
    }
    if (!pCreatureUnderPoint)
    {
        m_pGenericProvider->getGameActionsForCreature(CreatureList, 0);
    }

    TGameActions Result = std::move(Main);
    for (const TGameActions* pList :
         {&LookList, &UseList, &MoveList, &UseTargetList, &CreatureList, &LootList, &CorpseList})
    {
        Result.insert(Result.end(), pList->begin(), pList->end());
    }
    return Result;
}

std::shared_ptr<appearances::TAppearanceInstance>
TWorldMapGameActionProvider::findGameActionTargetInstance(const std::shared_ptr<IGameAction>& pGameAction,
                                                          const TWorldMapStorage& Storage) const
{
    if (!pGameAction)
    {
        return nullptr;
    }
    const std::int32_t Type = pGameAction->getType();
    switch (Type)
    {
    case ActionType::Use:
    case 20:
    case 21:
    case ActionType::Open:
    case ActionType::OpenInNewWindow:
    {
        const auto* pUse = dynamic_cast<const norva::input::TGameActionUse*>(pGameAction.get());
        return pUse ? instanceAtLocation(pUse->getLocation(), Storage) : nullptr;
    }
    case ActionType::UseWith:
    {
        const auto* pUseWith = dynamic_cast<const norva::input::TGameActionUseWith*>(pGameAction.get());
        if (!pUseWith)
        {
            return nullptr;
        }
        return instanceAtLocation(pUseWith->hasTarget() ? pUseWith->getTargetLocation() : pUseWith->getLocation(),
                                  Storage);
    }
    case ActionType::UseOnCreature:
    case ActionType::LookAtCreature:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case ActionType::StartTalkingToNPC:
    {
        std::uint32_t CreatureID = 0;
        if (const auto* pUse = dynamic_cast<const norva::input::TGameActionUseOnCreature*>(pGameAction.get()))
        {
            CreatureID = pUse->getCreatureID();
        }
        else if (const auto* pCreature = dynamic_cast<const norva::input::TGameActionCreature*>(pGameAction.get()))
        {
            CreatureID = pCreature->getCreatureID();
        }
        else if (const auto* pTalk = dynamic_cast<const norva::input::TGameActionStartTalkingToNPC*>(pGameAction.get()))
        {
            CreatureID = pTalk->getCreatureID();
        }
        else
        {
            return nullptr;
        }
        const auto pCreature = m_pGenericProvider->getCreature(CreatureID);
        return pCreature ? pCreature->getPlaceholderInstance() : nullptr;
    }
    case ActionType::Look:
    {
        const auto* pLook = dynamic_cast<const norva::input::TGameActionLook*>(pGameAction.get());
        if (!pLook)
        {
            return nullptr;
        }
        TWorldMapCoordinate Coordinate;
        const auto& pLocation = pLook->getLocation();
        if (const auto* pField =
                dynamic_cast<const norva::input::TLocationWorldMapCoordinateWithStackPositionContext*>(pLocation.get()))
        {
            Coordinate = pField->getCoordinate();
        }
        else if (const auto* pPlain =
                     dynamic_cast<const norva::input::TLocationWorldMapCoordinateContext*>(pLocation.get()))
        {
            Coordinate = pPlain->getCoordinate();
        }
        if (Coordinate == TWorldMapCoordinate(0, 0, 0))
        {
            return nullptr;
        }
        return topLookObjectAt(Coordinate, Storage);
    }
    case ActionType::PlayerMovementIntent:
    {
        const TWorldMapCoordinate* pTarget = walkTarget(pGameAction);
        if (!pTarget)
        {
            return nullptr;
        }
        TInstance pLookObject = topLookObjectAt(*pTarget, Storage);
        return defaultActionOf(pLookObject) == DefaultActionAutowalkHighlight && pLookObject ? pLookObject : nullptr;
    }
    case ActionType::SmartClick:
        return findGameActionTargetInstance(wrappedAction(pGameAction), Storage);
    default:
        return nullptr;
    }
}

} // namespace norva::worldmap
