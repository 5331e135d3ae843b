#pragma once

#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <variant>

namespace norva::cyclopedia
{

// The captured states of the cyclopedia's tabs. Each is a plain value with member-wise equality:
// every field takes part, also one the captured view does not use, strings compare exactly and
// case-sensitively, and floats compare exactly (a not-a-number scale equals nothing, itself included).

// The item information tab: a category (-1 for a name search or a single object) or a name search,
// the four filter buttons and the selected object type (0 for none).
struct TItemInfoCyclopediaContext
{
    int32_t categoryIdentifier = -1;
    QString nameFilter;
    bool filterByLevel = false;
    bool filterByVocation = false;
    bool onlyOneHandWeapons = false;
    bool onlyTwoHandWeapons = false;
    quint16 selectedAppearanceTypeId = 0;

    bool operator==(const TItemInfoCyclopediaContext& Other) const;
};

// The monster tab: its view (0 classification summary, 1 races, 2 single race), the pages of the
// classification summary and of the race list, the search text, the selected classification (empty
// when the races came from a search) and the race of the single-race view.
struct TMonsterInfoCyclopediaContext
{
    int32_t dialogState = 0;
    int32_t classificationPage = 0;
    QString searchString;
    QString classificationId;
    int32_t racesPage = 0;
    quint16 monsterRaceId = 0;

    bool operator==(const TMonsterInfoCyclopediaContext& Other) const;
};

// The bonus effects tab: the selected bonus effect and the monster row chosen for it.
struct TMonsterBonusEffectCyclopediaContext
{
    quint8 selectedBonusEffectId = 0;
    int32_t temporarySelectedMonsterIndex = -1;

    bool operator==(const TMonsterBonusEffectCyclopediaContext& Other) const;
};

// The map tab: the camera's centre in sub-field units and its scale.
struct TMapInfoCyclopediaContext
{
    norva::worldmap::TWorldMapSubfieldCoordinate mapCenter;
    float scaleFactor = 1.0F;

    bool operator==(const TMapInfoCyclopediaContext& Other) const;
};

// The houses tab: its filters and sort order, the selected house and the house view's camera.
struct THousesInfoCyclopediaContext
{
    QString townFilter;
    int32_t stateFilter = 0;
    int32_t houseTypeFilter = 0;
    int32_t sortOrder = 0;
    quint32 currentHouseId = 0;
    norva::worldmap::TWorldMapSubfieldCoordinate cameraCenter;
    float cameraScale = 1.0F;

    bool operator==(const THousesInfoCyclopediaContext& Other) const;
};

// The character information tab: the category and its page.
struct TCharacterInfoCyclopediaContext
{
    int32_t category = 0;
    int32_t page = 0;

    bool operator==(const TCharacterInfoCyclopediaContext& Other) const;
};

// One entry of the dialog's navigation backlog. Two entries are equal when they hold the same kind
// and that kind's values are equal.
using TCyclopediaDialogContext =
    std::variant<TItemInfoCyclopediaContext, TMonsterInfoCyclopediaContext, TMonsterBonusEffectCyclopediaContext,
                 TMapInfoCyclopediaContext, THousesInfoCyclopediaContext, TCharacterInfoCyclopediaContext>;

// The kinds of context as the dialog numbers them for going back (another order than the variant's).
enum class ECyclopediaDialogContextType : int32_t
{
    ItemInfo = 0,
    Monsters = 1,
    CharacterInfo = 2,
    BonusEffects = 3,
    Map = 4,
    Houses = 5,
};

ECyclopediaDialogContextType getCyclopediaDialogContextType(const TCyclopediaDialogContext& Context);

// The tabs' restoreContext throw this when handed a context of another tab.
[[noreturn]] void throwInvalidCyclopediaContextType();

// The context of kind T in Context; throws std::invalid_argument "Invalid cyclopedia context type."
// when Context holds another kind.
template <typename T>
const T& getCyclopediaContextOfKind(const TCyclopediaDialogContext& Context)
{
    const auto* pContext = std::get_if<T>(&Context);
    if (pContext == nullptr)
    {
        throwInvalidCyclopediaContextType();
    }
    return *pContext;
}

} // namespace norva::cyclopedia

Q_DECLARE_METATYPE(norva::cyclopedia::TCyclopediaDialogContext)
