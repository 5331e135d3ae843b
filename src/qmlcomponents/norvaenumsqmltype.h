#pragma once

#include <QObject>

namespace norva::qmlcomponents
{

// The small game concepts that QML compares and passes as named integers, gathered so that QML
// writes them as NorvaEnums.<enumerator> and controllers of other components can declare
// properties of these types. Never instantiated: QML knows it as the uncreatable type
// "NorvaEnums". The spellings are part of the interface to the QML files, irregular ones included
// (EHousSortOrder, _TeamFinderStatus_AfterLast, _FusionBonusEffect_AfterLast); an enumerator ending
// in "AfterLast" counts the values before it and is no valid value itself.
class TNorvaEnumsQmlType : public QObject
{
    Q_OBJECT

public:
    enum ECyclopediaMapSelectionType
    {
        SelectionTypeArea = 0,
        SelectionTypeSubArea = 1,
        SelectionTypePassage = 2,
    };
    Q_ENUM(ECyclopediaMapSelectionType)

    enum EAntialiasingMode
    {
        AntialiasingModeNone = 0,
        AntialiasingModeAntialiasing = 1,
        AntialiasingModeRetro = 2,
        _EAntialiasingMode_AfterLast = 3,
    };
    Q_ENUM(EAntialiasingMode)

    enum ECreatureLookDirection
    {
        NORTH = 0,
        EAST = 1,
        SOUTH = 2,
        WEST = 3,
        _ECreatureLookDirection_AfterLast = 4,
    };
    Q_ENUM(ECreatureLookDirection)

    enum ETournamentPhase
    {
        TournamentPhaseNone = -1,
        TournamentPhaseRegistration = 0,
        TournamentPhaseRunning = 1,
        TournamentPhaseFinished = 2,
    };
    Q_ENUM(ETournamentPhase)

    enum ETournamentTicketPurchaseState
    {
        TournamentTicketPurchaseStateNoTicket = 0,
        TournamentTicketPurchaseStatePending = 1,
        TournamentTicketPurchaseStateRegularPurchased = 2,
        TournamentTicketPurchaseStateRestrictedPurchased = 3,
    };
    Q_ENUM(ETournamentTicketPurchaseState)

    enum ETournamentPossibleTicketAction
    {
        TournamentPossibleTicketActionNoAction = 0,
        TournamentPossibleTicketActionCanBuyAndConfigureTicket = 1,
        TournamentPossibleTicketActionCanConfigureTicket = 2,
        _ETournamentPossibleTicketAction_AfterLast = 3,
    };
    Q_ENUM(ETournamentPossibleTicketAction)

    enum ETournamentServerType
    {
        TournamentServerTypeNoTournamentWorld = 0,
        TournamentServerTypeRegular = 1,
        TournamentServerTypeRestrictedStore = 2,
        TournamentServerTypeUnknown = 3,
    };
    Q_ENUM(ETournamentServerType)

    enum ETournamentTicketConfigurationState
    {
        Reconfigure = 0,
        BuyRestrictedStore = 1,
        BuyRegular = 2,
        RedeemVoucher = 3,
    };
    Q_ENUM(ETournamentTicketConfigurationState)

    enum EWorldType
    {
        WorldTypeOpenPvP = 0,
        WorldTypeOptionalPvp = 1,
        WorldTypeHardcorePvP = 2,
        WorldTypeRetroOpenPvP = 3,
        WorldTypeRetroHardcorePvP = 4,
    };
    Q_ENUM(EWorldType)

    enum EHouseState
    {
        HouseStateAuctioned = 0,
        HouseStateUnoccupied = 1,
        HouseStateRented = 2,
        HouseStateTransferPending = 3,
        HouseStateMoveOutPending = 4,
        HouseStateAllStates = 5,
        HouseStateUnknown = 6,
        _EHouseState_AfterLast = 7,
    };
    Q_ENUM(EHouseState)

    enum EHousSortOrder
    {
        HouseSortByName = 0,
        HouseSortBySize = 1,
        HouseSortByRent = 2,
        HouseSortByBid = 3,
        HouseSortByAuctionEnd = 4,
        _EHousSortOrder_AfterLast = 5,
    };
    Q_ENUM(EHousSortOrder)

    enum EHouseType
    {
        HouseTypeHouseOrFlat = 0,
        HouseTypeGuildHall = 1,
        _EHouseType_AfterLast = 2,
    };
    Q_ENUM(EHouseType)

    // There is no action with the value 0.
    enum EHouseAction
    {
        HouseActionNone = -1,
        HouseActionBid = 1,
        HouseActionMoveOut = 2,
        HouseActionTransfer = 3,
        HouseActionCancelMoveOut = 4,
        HouseActionCancelTransfer = 5,
        HouseActionAcceptTransfer = 6,
        HouseActionRejectTransfer = 7,
        _EHouseAction_AfterLast = 8,
    };
    Q_ENUM(EHouseAction)

    enum ETournamentPlaytimeType
    {
        TournamentPlaytimeTypeDailyOnly = 0,
        TournamentPlaytimeTypeEntireOnly = 1,
        TournamentPlaytimeTypeDailyAndEntire = 2,
        _ETournamentPlaytimeType_AfterLast = 3,
    };
    Q_ENUM(ETournamentPlaytimeType)

    enum EDailyRewardState
    {
        DailyRewardStateCollected = 0,
        DailyRewardStateNotCollected = 1,
        DailyRewardStateNotAvailable = 2,
        _EDailyRewardState_AfterLast = 3,
    };
    Q_ENUM(EDailyRewardState)

    enum EDailyRewardStreakState
    {
        AlreadyCollected = 0,
        Expired = 1,
        Running = 2,
        Frozen = 3,
        NeverCollected = 4,
        _EDailyRewardStreakState_AfterLast = 5,
    };
    Q_ENUM(EDailyRewardStreakState)

    enum ETeamFinderStatus
    {
        TeamFinderStatusNotInTeam = 0,
        TeamFinderStatusRequest = 1,
        TeamFinderStatusInvited = 2,
        TeamFinderStatusAccepted = 3,
        TeamFinderStatusRejected = 4,
        _TeamFinderStatus_AfterLast = 5,
    };
    Q_ENUM(ETeamFinderStatus)

    enum EYesNoWarning
    {
        Yes = 0,
        No = 1,
        Warning = 2,
    };
    Q_ENUM(EYesNoWarning)

    enum EOutfitSource
    {
        OutfitSourceStandard = 0,
        OutfitSourceQuest = 1,
        OutfitSourceStore = 2,
    };
    Q_ENUM(EOutfitSource)

    enum EOutfitType
    {
        OutfitTypeOwned = 0,
        OutfitTypeStoreSold = 1,
        OutfitTypeUnavailableGoldenOutfit = 2,
        OutfitTypeUnavailableTokenOutfit = 3,
    };
    Q_ENUM(EOutfitType)

    enum EFusionBonusEffect
    {
        FusionBonusEffectNone = 0,
        FusionBonusEffectNoDustCost = 1,
        FusionBonusEffectNoCoreCost = 2,
        FusionBonusEffectNoGoldCost = 3,
        FusionBonusEffectDowngradeResourceObject = 4,
        FusionBonusEffectKeepResourceObject = 5,
        FusionBonusEffectUpgradeResourceObject = 6,
        FusionBonusEffectDoubleUpgrade = 7,
        FusionBonusEffectTierLossPreventionTriggered = 8,
        _FusionBonusEffect_AfterLast = 9,
    };
    Q_ENUM(EFusionBonusEffect)

private:
    // Only the meta-object is used; nothing creates an instance.
    TNorvaEnumsQmlType() = delete;
};

// Why QML may not instantiate the enumerations type; QML that tries fails to load with this text.
inline constexpr const char* QmlReasonNorvaEnums = "can not instantiate NorvaEnums in qml";

// Makes the enumerations known to QML as "NorvaEnums" in the module "com.orlwick.qmlcomponents"
// 1.0. Every QML file that compares with them needs it before it loads; later calls do nothing.
void registerNorvaEnumsQmlType();

} // namespace norva::qmlcomponents
