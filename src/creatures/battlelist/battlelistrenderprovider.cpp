#include "creatures/battlelist/battlelistrenderprovider.h"

#include "config/clientoptions.h"
#include "creatures/battlelist/battlelistrules.h"
#include "creatures/creaturestorage.h"
#include "shared/colorpalette.h"
#include "shared/imageproviders.h"
#include "worldmap/worldmapviewport.h"

#include <algorithm>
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

QStringList statusIconSources(const TCreatureIcons& Flags)
{
    QStringList Icons;
    for (const TCreatureOtherIcon& Icon : Flags.otherIcons)
    {
        if (Icon.isShownCreatureIcon())
        {
            Icons.append(Icon.imageSource());
        }
    }
    Icons.append(::shared::creatureStateFlagSummonImageSource(Flags.summonFlag));
    Icons.append(::shared::creatureStateFlagGuildImageSource(Flags.guildFlag));
    Icons.append(::shared::creatureStateFlagPartyImageSource(Flags.partyFlag));
    Icons.append(::shared::flagImageSource(Flags.playerKillerFlag, QStringLiteral("creaturestateflags-playerkiller")));
    return Icons;
}

bool hasFiendishMonsterIcon(const std::vector<TCreatureOtherIcon>& Icons)
{
    return std::any_of(Icons.begin(), Icons.end(),
                       [](const TCreatureOtherIcon& Icon) { return Icon.isFiendishMarker(); });
}

// Sets the creatures' show-target-frame switch for one build and puts the previous value back.
class TTargetFrameSwitch
{
public:
    explicit TTargetFrameSwitch(bool Shown)
        : m_Saved(TCreature::isTargetMarkShown())
    {
        TCreature::setTargetMarkShown(Shown);
    }
    ~TTargetFrameSwitch() { TCreature::setTargetMarkShown(m_Saved); }
    TTargetFrameSwitch(const TTargetFrameSwitch&) = delete;
    TTargetFrameSwitch& operator=(const TTargetFrameSwitch&) = delete;

private:
    bool m_Saved;
};

} // namespace

TBattleListRenderProvider::TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                                     std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
                                                     std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pViewport(std::move(pViewport))
    , m_pClientOptions(std::move(pClientOptions))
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
    const std::shared_ptr<TCreature> pPlayer = pStorage ? pStorage->getPlayer() : nullptr;
    if (!pPlayer || !pViewport)
    {
        return Entries;
    }
    const worldmap::TWorldMapCoordinate PlayerPosition = pPlayer->getPosition();
    const worldmap::TWorldMapCuboid Area = pViewport->getVisibleArea();
    const TCreatureStorage::TCreatures Listed = pStorage->getCreaturesInArea(Area);

    std::set<std::uint32_t>& Seen = Provider.getSeenCreatureIds();
    if (Seen.empty())
    {
        // The creatures present at a fresh start keep the numbers they carry.
        for (const auto& Creature : Listed)
        {
            Seen.insert(Creature.first);
        }
    }

    const auto& pOptions = Provider.getClientOptions();
    const bool ShowTargetFrame =
        pOptions && (pOptions->getBoolOption(config::EClientOption::gameWindowShowTragetFrame) ||
                     pOptions->getBoolOption(config::EClientOption::gameWindowShowTargetHighlight));
    const std::uint32_t PlayerId = pStorage->getPlayerId();
    const std::uint32_t SelectedId = pStorage->getHighlightedCreatureId();
    {
        const TTargetFrameSwitch FrameSwitch(ShowTargetFrame);
        Entries.reserve(Listed.size());
        for (const auto& [Id, pCreature] : Listed)
        {
            if (!pCreature)
            {
                continue;
            }
            if (Seen.insert(Id).second)
            {
                pCreature->renewSequenceNumber();
            }

            TBattleListDrawCommand Entry;
            Entry.creatureId = Id;
            Entry.name = pCreature->getDisplayName();
            Entry.healthFraction = pCreature->getHealthFraction();
            Entry.healthColor = ::shared::healthColor(Entry.healthFraction);
            Entry.manaFraction = pCreature->getManaFraction();
            Entry.frameColors = pCreature->getMarkColorsForDisplay();
            Entry.frameColorNames.reserve(static_cast<int>(Entry.frameColors.size()));
            for (const QColor& Color : Entry.frameColors)
            {
                Entry.frameColorNames.append(Color.name());
            }
            if (pCreature->getCreatureType() == CreatureType::Summon)
            {
                Entry.stateFlags.summonFlag = pCreature->getSummonerId() == PlayerId ? 1 : 2;
            }
            Entry.stateFlags.guildFlag = pCreature->getGuildFlag();
            Entry.stateFlags.partyFlag = pCreature->getPartyFlag();
            Entry.stateFlags.playerKillerFlag = pCreature->getPlayerKillerFlag();
            Entry.stateFlags.otherIcons = pCreature->getOtherIcons();
            Entry.statusIcons = statusIconSources(Entry.stateFlags);
            Entry.isFiendish = hasFiendishMonsterIcon(Entry.stateFlags.otherIcons);
            Entry.pOutfit = pCreature->getOutfitInstance();
            Entry.tutorialMarkerId = Provider.getTutorialMarkerId(Id);
            Entry.becomesVisibleOrder = static_cast<std::uint32_t>(pCreature->getSequenceNumber());
            Entry.distance = fieldDistance(PlayerPosition, pCreature->getPosition());
            Entry.isTemporarySelected = Id == SelectedId;
            Entry.showMana = pCreature->isInParty() && pCreature->isPlayer();
            Entry.isInSharedXPDistance = pCreature->isInSharedXPDistance();
            Entry.isInViewport = pCreature->isOnMap() && isInsideVisibleArea(pCreature->getPosition(), Area);
            Entry.vocation = pCreature->getVocation();
            Entries.push_back(std::move(Entry));
        }
    }

    // A creature that left draws a new number when it comes back.
    for (auto It = Seen.begin(); It != Seen.end();)
    {
        It = Listed.count(*It) == 0 ? Seen.erase(It) : std::next(It);
    }
    return Entries;
}

} // namespace norva::creatures
