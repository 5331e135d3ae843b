#pragma once

#include "cyclopedia/ui/tab/icyclopediadialogtab.h"
#include "input/actions/igameaction.h"
#include "worldmap/worldmapcoordinate.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::cyclopedia
{

class TCyclopediaDialogController;

// The six tabs of the cyclopedia dialog, made by whoever knows their types, and what the dialog asks
// of particular tabs when an action opens the cyclopedia at a selection. A missing tab is null and
// its operations empty: the dialog then treats the tab as absent.
struct TCyclopediaDialogTabs
{
    std::unique_ptr<ICyclopediaDialogTab> pItemInfo;
    std::unique_ptr<ICyclopediaDialogTab> pMonsters;
    std::unique_ptr<ICyclopediaDialogTab> pCharacterInfo;
    std::unique_ptr<ICyclopediaDialogTab> pBonusEffects;
    std::unique_ptr<ICyclopediaDialogTab> pMap;
    std::unique_ptr<ICyclopediaDialogTab> pHouses;

    // The item information tab shows one object type.
    std::function<void(quint16 AppearanceTypeID)> selectAppearanceType;
    // The monster tab shows one race.
    std::function<void(quint16 MonsterRaceID)> showMonsterRace;
    // The map tab centres at a field, at a scale (not-a-number keeps the map's own).
    std::function<void(const norva::worldmap::TWorldMapCoordinate& Coordinate, float ScaleFactor)> centerMapAt;
    // The houses tab shows one house.
    std::function<void(quint32 HouseID)> makeHouseVisible;
    // The map tab sees every game action the dialog handles.
    std::function<void(std::shared_ptr<norva::input::IGameAction> pGameAction)> handleMapGameAction;
    // The tabs that follow the premium time storage, in the order item information, bonus effects,
    // character information.
    std::vector<std::function<void(std::shared_ptr<norva::game::TPremiumTimeStorage>)>> premiumTimeStorageReceivers;
    // Connections of particular tabs to the dialog, made once the dialog exists (the monster tab's
    // request to show an object type goes to onSwitchToItemInfoDialogRequested).
    std::vector<std::function<void(TCyclopediaDialogController& Dialog)>> connectToDialog;
};

} // namespace norva::cyclopedia
