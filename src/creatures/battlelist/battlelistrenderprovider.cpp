#include "creatures/battlelist/battlelistrenderprovider.h"

#include "creatures/creaturestorage.h"
#include "shared/colorpalette.h"
#include "shared/imageproviders.h"
#include "worldmap/worldmapviewport.h"

#include <cstdlib>

namespace norva::creatures
{

namespace
{

bool isInsideVisibleArea(const worldmap::TWorldMapCoordinate& Position, const worldmap::TWorldMapCuboid& Area)
{
    const worldmap::TWorldMapCoordinate& First = Area.getHighestTopLeftCoordinate();
    const worldmap::TWorldMapCoordinate& End = Area.getLowestBottomRightCoordinate();
    const std::int64_t Shift = static_cast<std::int64_t>(Position.getZ()) - First.getZ();
    const std::int64_t X = Position.getX() + Shift;
    const std::int64_t Y = Position.getY() + Shift;
    return First.getX() <= X && X < End.getX() && First.getY() <= Y && Y < End.getY() &&
           First.getZ() <= Position.getZ() && Position.getZ() < End.getZ();
}

std::uint32_t fieldDistance(const worldmap::TWorldMapCoordinate& A, const worldmap::TWorldMapCoordinate& B)
{
    const std::int64_t Dx = std::llabs(static_cast<std::int64_t>(A.getX()) - B.getX());
    const std::int64_t Dy = std::llabs(static_cast<std::int64_t>(A.getY()) - B.getY());
    return static_cast<std::uint32_t>(Dx > Dy ? Dx : Dy);
}

} // namespace

TBattleListRenderProvider::TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                                     std::shared_ptr<worldmap::TWorldMapViewport> pViewport)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pViewport(std::move(pViewport))
{
}

TBattleListRenderProvider::~TBattleListRenderProvider() = default;

std::vector<TBattleListDrawCommand> TBattleListRenderProvider::getDrawCommands()
{
    return buildBattleListDrawCommands(*this);
}

std::int32_t TBattleListRenderProvider::getTutorialMarkerId(std::uint32_t CreatureId) const
{
    const auto Found = m_TutorialMarkers.find(CreatureId);
    return Found == m_TutorialMarkers.end() ? 0 : Found->second;
}

void TBattleListRenderProvider::setTutorialMarkerId(std::uint32_t CreatureId, std::int32_t MarkerId)
{
    m_TutorialMarkers[CreatureId] = MarkerId;
}

void TBattleListRenderProvider::removeAllTutorialMarkers()
{
    m_TutorialMarkers.clear();
}

std::vector<TBattleListDrawCommand> buildBattleListDrawCommands(TBattleListRenderProvider& Provider)
{
    std::vector<TBattleListDrawCommand> Entries;
    const auto& pStorage = Provider.getCreatureStorage();
    const auto& pViewport = Provider.getViewport();
    if (!pStorage || !pViewport)
    {
        Provider.getPreviousCreatureIds().clear();
        return Entries;
    }
    const worldmap::TWorldMapCuboid Area = pViewport->getVisibleArea();
    const std::shared_ptr<TCreature> pPlayer = pStorage->getPlayer();
    const std::uint32_t PlayerId = pStorage->getPlayerId();
    const std::uint32_t SelectedId = pStorage->getHighlightedCreatureId();

    std::set<std::uint32_t> CurrentIds;
    auto& Orders = Provider.getBecomesVisibleOrders();
    const auto& PreviousIds = Provider.getPreviousCreatureIds();
    for (const auto& [Id, pCreature] : pStorage->getCreaturesInArea(Area))
    {
        if (!pCreature)
        {
            continue;
        }
        CurrentIds.insert(Id);
        if (PreviousIds.count(Id) == 0 || Orders.count(Id) == 0)
        {
            Orders[Id] = Provider.takeNextBecomesVisibleOrder();
        }

        TBattleListDrawCommand Entry;
        Entry.creatureId = Id;
        Entry.name = pCreature->getDisplayName();
        Entry.healthFraction = pCreature->getHealthFraction();
        Entry.healthColor = ::shared::healthColor(Entry.healthFraction);
        Entry.manaFraction = pCreature->getManaFraction();
        Entry.frameColors = pCreature->getMarkColorsForDisplay();
        for (const QColor& Color : Entry.frameColors)
        {
            Entry.frameColorNames.append(Color.name());
        }
        Entry.flags.summonFlag = 0;
        if (pCreature->getCreatureType() == 3 && pCreature->getSummonerId() != 0)
        {
            Entry.flags.summonFlag = pCreature->getSummonerId() == PlayerId ? 1 : 2;
        }
        Entry.flags.guildFlag = pCreature->getGuildFlag();
        Entry.flags.partyFlag = pCreature->getPartyFlag();
        Entry.flags.playerKillerFlag = pCreature->getPlayerKillerFlag();
        Entry.flags.marks = pCreature->getMarkColors();
        for (const QString& Icon : {::shared::creatureStateFlagSummonImageSource(Entry.flags.summonFlag),
                                    ::shared::creatureStateFlagGuildImageSource(Entry.flags.guildFlag),
                                    ::shared::creatureStateFlagPartyImageSource(Entry.flags.partyFlag),
                                    ::shared::flagImageSource(Entry.flags.playerKillerFlag,
                                                              QStringLiteral("creaturestateflags-playerkiller"))})
        {
            if (!Icon.isEmpty())
            {
                Entry.statusIcons.append(Icon);
            }
        }
        Entry.pOutfit = pCreature->getOutfitInstance();
        Entry.tutorialMarkerId = Provider.getTutorialMarkerId(Id);
        Entry.becomesVisibleOrder = Orders[Id];
        Entry.distance = pPlayer ? fieldDistance(pPlayer->getPosition(), pCreature->getPosition()) : 0;
        Entry.isTemporarySelected = SelectedId != 0 && SelectedId == Id;
        Entry.showMana = pCreature->isInParty();
        Entry.isInSharedXPDistance = pCreature->isInSharedXPDistance();
        Entry.isInViewport = pCreature->isOnMap() && isInsideVisibleArea(pCreature->getPosition(), Area);
        Entry.vocation = pCreature->getVocation();
        Entries.push_back(std::move(Entry));
    }
    for (auto Order = Orders.begin(); Order != Orders.end();)
    {
        Order = CurrentIds.count(Order->first) == 0 ? Orders.erase(Order) : std::next(Order);
    }
    Provider.getPreviousCreatureIds() = std::move(CurrentIds);
    return Entries;
}

} // namespace norva::creatures
