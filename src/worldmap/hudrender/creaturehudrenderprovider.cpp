#include "worldmap/hudrender/creaturehudrenderprovider.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/outfitappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/player/playerdata.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include <algorithm>

namespace norva::worldmap
{

namespace
{

enum ECreatureType : std::uint8_t
{
    Player = 0,
    Monster = 1,
    Npc = 2,
    Summon = 3,
};

// The player's own HUD stays readable in full darkness.
constexpr std::uint8_t MinimumOwnBrightness = 102;

bool isRaisedHeadOutfit(std::uint16_t Id)
{
    return Id == 1102 || Id == 1103 || Id == 1173 || Id == 1174;
}

bool isTallMountedOutfit(std::uint16_t Id)
{
    return Id == 1173 || Id == 1174;
}

} // namespace

TCreatureHUDRenderProvider::TCreatureHUDRenderProvider(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
                                                       std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                                       std::shared_ptr<TWorldMapViewport> pViewport,
                                                       std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                                                       std::shared_ptr<game::TPlayerData> pPlayerData,
                                                       std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pViewport(std::move(pViewport))
    , m_pRenderProvider(std::move(pRenderProvider))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions)
    {
        connect(m_pClientOptions.get(), &config::TClientOptions::creatureHUDRenderProviderOptionsChanged, this,
                &TCreatureHUDRenderProvider::readOptions);
    }
    readOptions();
}

TCreatureHUDRenderProvider::~TCreatureHUDRenderProvider() = default;

void TCreatureHUDRenderProvider::readOptions()
{
    if (!m_pClientOptions)
    {
        return;
    }
    using config::EClientOption;
    const auto Get = [this](EClientOption Option) { return m_pClientOptions->getBoolOption(Option); };
    m_PlayerHudEnabled = Get(EClientOption::playerHudEnabled);
    m_PlayerShowName = Get(EClientOption::playerShowName);
    // The bar style is the option's true value, the arcs its false value.
    m_PlayerShowAsArc = !Get(EClientOption::playerHudBarStyle);
    m_PlayerShowHealth = Get(EClientOption::playerShowHealth);
    m_PlayerShowMana = Get(EClientOption::playerShowMana);
    m_PlayerShowMarks = Get(EClientOption::playerShowMarks);
    m_CreatureHudEnabled = Get(EClientOption::creatureHudEnabled);
    m_CreatureShowName = Get(EClientOption::creatureShowName);
    m_CreatureShowHealth = Get(EClientOption::creatureShowHealth);
    m_CreatureShowMarks = Get(EClientOption::creatureShowMarks);
    m_CreatureShowNpcIcon = Get(EClientOption::creatueShowNpcIcon);
}

std::vector<TCreatureHUDData> TCreatureHUDRenderProvider::getCreatureHUDData() const
{
    std::vector<TCreatureHUDData> Records;
    if (!m_pWorldMapStorage || !m_pViewport || !m_pCreatureStorage)
    {
        return Records;
    }
    auto Creatures = m_pWorldMapStorage->getCreaturesInCuboid(m_pViewport->getVisibleArea());
    const bool HasOwnCreature =
        std::any_of(Creatures.begin(), Creatures.end(),
                    [](const std::shared_ptr<creatures::TCreature>& pCreature) { return pCreature->isLocalPlayer(); });
    if (!HasOwnCreature)
    {
        if (auto pPlayer = m_pCreatureStorage->getPlayer())
        {
            Creatures.push_back(std::move(pPlayer));
        }
    }
    const int FirstVisibleFloor = getFirstVisibleFloor(*m_pWorldMapStorage, m_pViewport->getCenterField());
    const bool TakePlayer =
        m_PlayerHudEnabled && (m_PlayerShowName || m_PlayerShowHealth || m_PlayerShowMana || m_PlayerShowMarks);
    const bool TakeOthers = m_CreatureHudEnabled && (m_CreatureShowName || m_CreatureShowHealth ||
                                                     m_CreatureShowMarks || m_CreatureShowNpcIcon);
    Records.reserve(Creatures.size());
    for (const auto& pCreature : Creatures)
    {
        if (pCreature->isLocalPlayer() ? TakePlayer : TakeOthers)
        {
            Records.push_back(createCreatureHUDData(*pCreature, FirstVisibleFloor));
        }
    }
    return Records;
}

TCreatureHUDData TCreatureHUDRenderProvider::createCreatureHUDData(const creatures::TCreature& Creature,
                                                                   int FirstVisibleFloor) const
{
    TCreatureHUDData Record;
    Record.creatureId = Creature.getId();
    Record.name = Creature.getDisplayName();
    Record.showName = m_CreatureShowName;
    Record.raised = Creature.isLocalPlayer();
    Record.position = getCreatureHUDPosition(Creature);
    if (m_pWorldMapStorage)
    {
        Record.greyed = !hasNoGroundAbove(*m_pWorldMapStorage, Creature.getPosition(), FirstVisibleFloor);
    }
    if (m_pRenderProvider)
    {
        Record.brightness = m_pRenderProvider->getLightLevelAtSubfield(Creature.getSpriteSubfieldPosition());
    }

    const auto PlayerIcons = [&Creature]
    {
        TCreatureIcons Flags;
        Flags.guildFlag = Creature.getGuildFlag();
        Flags.partyFlag = Creature.getPartyFlag();
        Flags.playerKillerFlag = Creature.getPlayerKillerFlag();
        Flags.otherIcons = Creature.getOtherIcons();
        return Flags;
    };

    switch (Creature.getCreatureType())
    {
    case Player:
        if (Creature.isLocalPlayer())
        {
            Record.showAsArc = m_PlayerShowAsArc;
            Record.showName = m_PlayerShowName;
            Record.showHealthBar = m_PlayerShowHealth;
            Record.showManaBar = m_PlayerShowMana;
            if (m_pPlayerData)
            {
                Record.healthPercent = m_pPlayerData->getHitPointsPercent();
                Record.manaPercent = m_pPlayerData->getManaPercent();
                Record.manaShieldPercent = m_pPlayerData->getManaShieldPercent();
                // The gauge the server switches on, as the status bar shows it.
                Record.showManaShieldBar = m_pPlayerData->getBasicDataFlag7();
            }
            Record.brightness = std::max(Record.brightness, MinimumOwnBrightness);
            if (m_PlayerShowMarks)
            {
                Record.stateFlags = PlayerIcons();
            }
        }
        else
        {
            Record.showHealthBar = m_CreatureShowHealth;
            Record.healthPercent = Creature.getHealthPercent();
            if (m_CreatureShowMarks)
            {
                Record.stateFlags = PlayerIcons();
            }
        }
        break;
    case Monster:
        Record.showHealthBar = m_CreatureShowHealth;
        Record.healthPercent = Creature.getHealthPercent();
        if (m_CreatureShowMarks)
        {
            TCreatureIcons Flags;
            Flags.otherIcons = Creature.getOtherIcons();
            Record.stateFlags = Flags;
        }
        break;
    case Npc:
        if (m_CreatureShowNpcIcon)
        {
            TCreatureIcons Flags;
            Flags.npcSpeechFlag = Creature.getNpcSpeechFlag();
            Record.stateFlags = Flags;
        }
        break;
    case Summon:
        Record.showHealthBar = m_CreatureShowHealth;
        Record.healthPercent = Creature.getHealthPercent();
        if (m_CreatureShowMarks)
        {
            TCreatureIcons Flags;
            const bool OwnSummon = m_pCreatureStorage && Creature.getSummonerId() == m_pCreatureStorage->getPlayerId();
            Flags.summonFlag = OwnSummon ? 1 : 2;
            Flags.partyFlag = Creature.getPartyFlag();
            Record.stateFlags = Flags;
        }
        break;
    default:
        break;
    }
    return Record;
}

TWorldMapSubfieldCoordinate TCreatureHUDRenderProvider::getCreatureHUDPosition(const creatures::TCreature& Creature) const
{
    TWorldMapSubfieldCoordinate Position = Creature.getSpriteSubfieldPosition();
    const auto pOutfit = Creature.getOutfitInstance();
    if (!pOutfit)
    {
        return Position;
    }
    const auto& Type = pOutfit->getAppearanceType();
    if (Type.getKind() != appearances::APPEARANCE_KIND_OUTFIT)
    {
        return Position;
    }
    std::int32_t X = Position.getX();
    std::int32_t Y = Position.getY();
    if (isRaisedHeadOutfit(Type.getId()))
    {
        X -= 5;
        Y -= Creature.isMounted() ? 17 : 12;
    }
    if (Creature.isMounted() && isTallMountedOutfit(Type.getId()))
    {
        Y -= 5;
    }
    return TWorldMapSubfieldCoordinate(X, Y, Position.getZ());
}

} // namespace norva::worldmap

#include "moc_creaturehudrenderprovider.cpp"
