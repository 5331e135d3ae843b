#include "input/gameactions/genericobjectgameactionprovider.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/specialmeaningappearanceids.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "creatures/gameactions/inspectplayergameactionprovider.h"
#include "creatures/gameactions/partygameactionprovider.h"
#include "game/premiumtimestorage.h"
#include "input/actions/gameactionconfigureshowoffsocket.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactiongettextforreport.h"
#include "input/actions/gameactioninspectobject.h"
#include "input/actions/gameactionlook.h"
#include "input/actions/gameactionmarketbrowse.h"
#include "input/actions/gameactionmount.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionopen.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionopenpreydialog.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionplayertradeitem.h"
#include "input/actions/gameactionquickloot.h"
#include "input/actions/gameactionreportcharacter.h"
#include "input/actions/gameactionrequestoutfitsfromserver.h"
#include "input/actions/gameactionrotate.h"
#include "input/actions/gameactionshowlenshelp.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionsmartclick.h"
#include "input/actions/gameactionstarttalkingtonpc.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactionstashdialogs.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontoggleblackwhiteliststatus.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionuse.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/gameactionwrap.h"
#include "input/actions/liquidobjectapperancetypegameactioncontext.h"
#include "input/actions/locationbattlelistgameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "input/actions/upgradeableobjectapperancetypegameactioncontext.h"
#include "input/gameactions/genericchatgameactionprovider.h"
#include "quickloot/quicklootblackwhiteliststorage.h"

#include "store/storeopenparameters.h"

#include <QRectF>

#include <stdexcept>

namespace norva::input
{

namespace
{

namespace ActionType = GameActionType;
using norva::appearances::TAppearanceType;
using norva::creatures::TCreature;

// The appearance file's PLAYER_ACTION values.
constexpr int DefaultActionNone = 0;
constexpr int DefaultActionLook = 1;
constexpr int DefaultActionUse = 2;
constexpr int DefaultActionOpen = 3;
constexpr int DefaultActionAutowalkHighlight = 4;

// Lens-help ids of things without one of their own.
constexpr int LensHelpCreature = 1000;
constexpr int LensHelpOwnCreature = 1001;
constexpr int LensHelpContainer = 1002;

constexpr std::uint8_t CreatureTypeNpc = 2;
constexpr std::uint8_t NpcSpeechFlagHireling = 7;

// Outfit-dialog kinds of the outfit request.
constexpr std::int32_t OutfitDialogPlayer = 0;
constexpr std::int32_t OutfitDialogHireling = 2;

bool isNonPlayerCorpseContainer(const TAppearanceType& Type)
{
    return Type.isContainer() && Type.isCorpse() && !Type.isPlayerCorpse() &&
           Type.getKind() == norva::appearances::APPEARANCE_KIND_OBJECT;
}

bool offersLootListEntry(const TAppearanceType& Type)
{
    return Type.isTake() && !Type.isUnmove() && !Type.isCorpse() && !Type.isPlayerCorpse();
}

std::shared_ptr<IGameAction> creatureAction(std::int32_t ActionType, std::uint32_t CreatureID)
{
    return std::make_shared<TGameActionCreature>(ActionType, CreatureID);
}

// The store page where a hireling's name or sex is changed.
norva::store::TStoreOpenParameters hirelingNameOrSexChangeStorePage()
{
    norva::store::TStoreOpenParameters Parameters;
    Parameters.openType = norva::store::TStoreOpenParameters::OpenCategoryDeeplink;
    Parameters.categoryDeeplink = 7;
    Parameters.offerDeeplink = -1;
    return Parameters;
}

bool isHireling(const TCreature& Creature)
{
    return Creature.getCreatureType() == CreatureTypeNpc && Creature.getNpcSpeechFlag() == NpcSpeechFlagHireling;
}

} // namespace

TGenericObjectGameActionProvider::TGenericObjectGameActionProvider(
    std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TGenericChatGameActionProvider> pGenericChatProvider,
    std::shared_ptr<norva::creatures::TPartyGameActionProvider> pPartyProvider,
    std::shared_ptr<norva::creatures::TInspectPlayerGameActionProvider> pInspectPlayerProvider,
    std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootListStorage)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pGenericChatProvider(std::move(pGenericChatProvider))
    , m_pPartyProvider(std::move(pPartyProvider))
    , m_pInspectPlayerProvider(std::move(pInspectPlayerProvider))
    , m_pQuickLootListStorage(std::move(pQuickLootListStorage))
{
}

TGenericObjectGameActionProvider::~TGenericObjectGameActionProvider() = default;

void TGenericObjectGameActionProvider::setPremiumTimeStorage(
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

std::shared_ptr<TCreature> TGenericObjectGameActionProvider::getCreature(std::uint32_t CreatureID) const
{
    return m_pCreatureStorage->getCreature(CreatureID);
}

void TGenericObjectGameActionProvider::getGameActionsForCreature(TGameActions& GameActions, std::uint32_t CreatureID)
{
    const std::shared_ptr<TCreature> pCreature = getCreature(CreatureID);
    if (pCreature)
    {
        const std::uint32_t Id = pCreature->getId();
        if (pCreature->isLocalPlayer())
        {
            GameActions.push_back(std::make_shared<TGameActionRequestOutfitsFromServer>(OutfitDialogPlayer, 0, 0));
            if (pCreature->isMounted())
            {
                GameActions.push_back(std::make_shared<TGameActionUnmountPlayer>());
            }
            else
            {
                GameActions.push_back(std::make_shared<TGameActionMountPlayer>());
            }
            GameActions.push_back(std::make_shared<TGameActionOpenPreyDialog>(0));
        }
        else
        {
            const bool Hireling = isHireling(*pCreature);
            if (pCreature->getCreatureType() == CreatureTypeNpc)
            {
                GameActions.push_back(std::make_shared<TGameActionStartTalkingToNPC>(Id));
                if (Hireling)
                {
                    GameActions.push_back(
                        std::make_shared<TGameActionRequestOutfitsFromServer>(OutfitDialogHireling, 0, Id));
                    GameActions.push_back(std::make_shared<TGameActionReportHireling>(pCreature->getDisplayName(), Id));
                    GameActions.push_back(
                        std::make_shared<TGameActionBuyHirelingNameOrSexChange>(hirelingNameOrSexChangeStorePage()));
                }
            }
            else
            {
                const bool Attacked = m_pCreatureStorage->getAttackTargetId() == Id;
                GameActions.push_back(creatureAction(Attacked ? ActionType::StopAttack : ActionType::Attack, Id));
            }
            if (!Hireling)
            {
                const bool Followed = m_pCreatureStorage->getFollowTargetId() == Id;
                GameActions.push_back(creatureAction(Followed ? ActionType::StopFollow : ActionType::Follow, Id));
            }
        }

        if (pCreature->isPlayer())
        {
            if (!pCreature->isLocalPlayer())
            {
                m_pGenericChatProvider->getGameActionsForCharacterName(GameActions, pCreature->getDisplayName());
                GameActions.push_back(
                    std::make_shared<TGameActionReportCharacter>(ActionType::ReportBot, pCreature->getDisplayName()));
            }
            m_pPartyProvider->getGameActionsForCreature(GameActions, Id);
            m_pInspectPlayerProvider->getGameActionsForCreature(GameActions, Id);
        }

        GameActions.push_back(creatureAction(ActionType::CopyNameOfCreature, Id));
        GameActions.push_back(std::make_shared<TGameActionTargetSelected>(
            std::make_shared<TLocationBattleListGameActionContext>(),
            std::make_shared<TObjectCreatureGameActionContext>(Id)));
        GameActions.push_back(creatureAction(ActionType::LookAtCreature, Id));
        addCreatureSmartClickAction(GameActions, pCreature);
    }
    GameActions.push_back(creatureAction(ActionType::HighlightCreature, pCreature ? pCreature->getId() : 0));
}

void TGenericObjectGameActionProvider::addCreatureSmartClickAction(TGameActions& GameActions,
                                                                   const std::shared_ptr<TCreature>& pCreature)
{
    const std::uint32_t Id = pCreature->getId();
    std::shared_ptr<IGameAction> pDefault;
    if (pCreature->isLocalPlayer())
    {
        pDefault = creatureAction(ActionType::LookAtCreature, Id);
    }
    else if (pCreature->getCreatureType() == CreatureTypeNpc)
    {
        pDefault = std::make_shared<TGameActionStartTalkingToNPC>(Id);
    }
    else if (pCreature->isInParty())
    {
        pDefault = creatureAction(ActionType::LookAtCreature, Id);
    }
    else
    {
        const bool Attacked = m_pCreatureStorage->getAttackTargetId() == Id;
        pDefault = creatureAction(Attacked ? ActionType::StopAttack : ActionType::Attack, Id);
    }
    GameActions.push_back(std::make_shared<TGameActionSmartClick>(pDefault));
}

std::shared_ptr<TObjectApperanceTypeGameActionContext> TGenericObjectGameActionProvider::createObjectTypeContext(
    const std::shared_ptr<norva::appearances::TAppearanceInstance>& pObject) const
{
    const TAppearanceType& Type = pObject->getAppearanceType();
    if (Type.isLiquidContainer())
    {
        if (const auto pLiquid = std::dynamic_pointer_cast<norva::appearances::TLiquidObjectAppearanceInstance>(pObject))
        {
            return std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(Type.getId(),
                                                                                  pLiquid->getLiquidType());
        }
    }
    else if (Type.getUpgradeClassification())
    {
        if (const auto pUpgradeable =
                std::dynamic_pointer_cast<norva::appearances::TUpgradeableObjectAppearanceInstance>(pObject))
        {
            return std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(Type.getId(),
                                                                                      pUpgradeable->getTier());
        }
    }
    return std::make_shared<TObjectApperanceTypeGameActionContext>(Type.getId());
}

void TGenericObjectGameActionProvider::getGameActionsForObject(
    TGameActions& GameActions, const std::shared_ptr<norva::appearances::TAppearanceInstance>& pObject,
    const std::shared_ptr<IGameActionContext>& pLocation, bool StashAvailable, bool MarketAvailable)
{
    const TAppearanceType& Type = pObject->getAppearanceType();
    const std::shared_ptr<IGameActionContext> pTypeContext = createObjectTypeContext(pObject);
    const std::uint16_t TypeId = Type.getId();
    const bool IsSupplyStash = TypeId == norva::appearances::TSpecialMeaningAppearanceIds::SupplyStashId;
    const std::int32_t LocationKind = pLocation->getContextType();

    const auto pPlaceholder =
        std::dynamic_pointer_cast<norva::appearances::TCreaturePlaceholderAppearanceInstance>(pObject);
    const std::shared_ptr<TCreature> pPlaceholderCreature = pPlaceholder ? pPlaceholder->getCreature() : nullptr;
    const bool IsOwnCreature = pPlaceholderCreature && pPlaceholderCreature->isLocalPlayer();

    std::uint8_t Amount = 1;
    if (Type.isCumulative())
    {
        if (const auto pCumulative =
                std::dynamic_pointer_cast<norva::appearances::TCumulativeObjectAppearanceInstance>(pObject))
        {
            Amount = pCumulative->getCount();
        }
    }

    // 1. Look, always.
    const auto pLook = std::make_shared<TGameActionLook>(pLocation, pTypeContext);
    GameActions.push_back(pLook);
    // 2. Inspect.
    if (Type.isTake() && !Type.isIgnoreLook())
    {
        GameActions.push_back(std::make_shared<TGameActionInspectObject>(pLocation));
    }
    // 3. Use or open, and the preliminary default.
    std::shared_ptr<IGameAction> pPreliminaryDefault;
    if (Type.isContainer())
    {
        const auto pOpen = std::make_shared<TGameActionOpen>(pLocation, pTypeContext);
        GameActions.push_back(pOpen);
        std::shared_ptr<IGameAction> pOpenInNewWindow;
        if (!IsSupplyStash)
        {
            pOpenInNewWindow = std::make_shared<TGameActionOpenInNewWindow>(pLocation, pTypeContext);
            GameActions.push_back(pOpenInNewWindow);
        }
        const bool OpenInPlace =
            IsSupplyStash || LocationKind == IGameActionContext::LocationContainerWithSlot || !pOpenInNewWindow;
        pPreliminaryDefault = OpenInPlace ? std::shared_ptr<IGameAction>(pOpen) : pOpenInNewWindow;
        GameActions.push_back(std::make_shared<TGameActionSimple>(ActionType::OpenManageLootContainer));
    }
    else
    {
        if (Type.isMultiUse())
        {
            pPreliminaryDefault = std::make_shared<TGameActionUseWith>(pLocation, pTypeContext);
        }
        else
        {
            pPreliminaryDefault = std::make_shared<TGameActionUse>(pLocation, pTypeContext);
        }
        GameActions.push_back(pPreliminaryDefault);
    }
    // 4. to 7. Wrapping, show-off socket, rotation, report.
    if (Type.isWrap())
    {
        GameActions.push_back(std::make_shared<TGameActionWrap>(pLocation, pTypeContext));
    }
    else if (Type.isUnwrap())
    {
        GameActions.push_back(std::make_shared<TGameActionUnwrap>(pLocation, pTypeContext));
    }
    if (Type.isShowOffSocket())
    {
        GameActions.push_back(std::make_shared<TGameActionConfigureShowOffSocket>(pLocation, pTypeContext));
    }
    if (Type.isRotate() || Type.isShowOffSocket())
    {
        GameActions.push_back(std::make_shared<TGameActionRotate>(pLocation, pTypeContext));
    }
    if (Type.isReportable())
    {
        GameActions.push_back(std::make_shared<TGameActionGetTextForReport>(pLocation, pTypeContext));
    }
    // 8. Trade, with the partner still to be chosen.
    if (Type.isTake() && !Type.isUnmove())
    {
        GameActions.push_back(std::make_shared<TGameActionPlayerTradeItem>(pLocation, pTypeContext, 0));
    }
    // 9. The loot list.
    if (m_pQuickLootListStorage && offersLootListEntry(Type))
    {
        const bool Listed = m_pQuickLootListStorage->containsObject(TypeId);
        GameActions.push_back(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
            Listed ? ActionType::RemoveFromLootList : ActionType::AddToLootList, TypeId));
    }
    // 10. Cyclopedia.
    if (const std::optional<std::uint16_t> CyclopediaType = Type.getCyclopediaType())
    {
        GameActions.push_back(std::make_shared<TGameActionOpenCyclopedia>(0, *CyclopediaType, std::nullopt));
    }
    // 11. Move, the destination left to the drop.
    GameActions.push_back(std::make_shared<TGameActionMoveObject>(pLocation, pTypeContext, Amount));
    // 12. As the target of a target selection.
    std::shared_ptr<IGameActionContext> pTarget = pTypeContext;
    if (pPlaceholderCreature && !IsOwnCreature)
    {
        pTarget = std::make_shared<TObjectCreatureGameActionContext>(pPlaceholderCreature->getId());
    }
    GameActions.push_back(std::make_shared<TGameActionTargetSelected>(pLocation, pTarget));
    // 13. Lens help on a map field.
    if (LocationKind == IGameActionContext::LocationWorldMapCoordinateWithStackPosition)
    {
        int LensHelpId = 0;
        if (pPlaceholder)
        {
            LensHelpId = IsOwnCreature ? LensHelpOwnCreature : LensHelpCreature;
        }
        else
        {
            LensHelpId = Type.getLensHelpId();
            if (LensHelpId == 0 && Type.isContainer())
            {
                LensHelpId = LensHelpContainer;
            }
        }
        if (LensHelpId != 0)
        {
            const auto& Field = static_cast<const TLocationWorldMapCoordinateWithStackPositionContext&>(*pLocation);
            GameActions.push_back(std::make_shared<TGameActionShowLenshelp>(LensHelpId, Field.getCoordinate(), QRectF()));
        }
    }
    // 14. Quick loot.
    bool QuickLoot = false;
    if (LocationKind == IGameActionContext::LocationWorldMapCoordinateWithStackPosition)
    {
        QuickLoot = isNonPlayerCorpseContainer(Type);
    }
    else if (LocationKind == IGameActionContext::LocationContainerWithSlot)
    {
        const auto& Slot = static_cast<const TLocationContainerWithSlotGameActionContext&>(*pLocation);
        QuickLoot = (isNonPlayerCorpseContainer(Type) && Slot.isBrowseField()) ||
                    (Slot.isNonPlayerCorpse() && hasPremiumStatus());
    }
    if (QuickLoot)
    {
        GameActions.push_back(std::make_shared<TGameActionQuickLoot>(pLocation, pTypeContext));
    }
    // 15. The default action as a smart click.
    std::shared_ptr<IGameAction> pDefault;
    if (const std::optional<int> DefaultAction = Type.getDefaultAction())
    {
        switch (*DefaultAction)
        {
        case DefaultActionAutowalkHighlight:
            if (LocationKind == IGameActionContext::LocationWorldMapCoordinateWithStackPosition)
            {
                const auto& Field =
                    static_cast<const TLocationWorldMapCoordinateWithStackPositionContext&>(*pLocation);
                pDefault = createMoveToCoordinateGameAction(Field.getCoordinate(), true);
            }
            else
            {
                pDefault = pLook;
            }
            break;
        case DefaultActionUse:
        case DefaultActionOpen:
            pDefault = pPreliminaryDefault;
            break;
        case DefaultActionNone:
        case DefaultActionLook:
            pDefault = pLook;
            break;
        default:
            throw std::logic_error("missing case statement (AppearanceType.defaultAction())");
        }
    }
    else if (pPlaceholder)
    {
        if (pPlaceholderCreature)
        {
            addCreatureSmartClickAction(GameActions, pPlaceholderCreature);
        }
    }
    else if (!Type.isUsable())
    {
        pDefault = pLook;
    }
    else
    {
        pDefault = pPreliminaryDefault;
    }
    if (pDefault)
    {
        GameActions.push_back(std::make_shared<TGameActionSmartClick>(pDefault));
    }
    // 16. The stash.
    if (StashAvailable)
    {
        if (Type.isStowable())
        {
            GameActions.push_back(std::make_shared<TGameActionStashStowType>(pLocation, pTypeContext));
            const auto pStowStack = std::make_shared<TGameActionStashStowStack>(pLocation, pTypeContext, Amount);
            GameActions.push_back(std::make_shared<TGameActionStashOpenStowStackDialog>(pStowStack));
        }
        if (Type.isContainer() && !IsSupplyStash)
        {
            GameActions.push_back(std::make_shared<TGameActionStashStowContainerContent>(pLocation, pTypeContext, false));
        }
    }
    // 17. The market.
    if (MarketAvailable && Type.getMarketProperties())
    {
        std::optional<std::uint8_t> Tier;
        if (Type.getUpgradeClassification())
        {
            const auto pUpgradeable =
                std::dynamic_pointer_cast<norva::appearances::TUpgradeableObjectAppearanceInstance>(pObject);
            Tier = pUpgradeable ? pUpgradeable->getTier() : 0;
        }
        GameActions.push_back(std::make_shared<TGameActionMarketBrowse>(TypeId, Tier));
    }
}

bool TGenericObjectGameActionProvider::hasPremiumStatus() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

} // namespace norva::input
