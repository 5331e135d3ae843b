#include "gamewindow/sidebarpanels/playerstateinformation.h"

#include "gamewindow/sidebarpanels/stateqmlinfo.h"
#include "shared/imageproviders.h"

#include <algorithm>
#include <map>

namespace norva::gamewindow
{

namespace
{

constexpr int StateFighting = 7;
constexpr int StateProtectionZoneBlock = 13;
constexpr int StateProtectionZoneEntered = 14;
constexpr int RestingAreaFirstCell = 27;
constexpr int32_t PlayerKillerRank = 100;
constexpr int32_t GuildWarRank = 101;
constexpr int32_t HungryRank = 102;

QString iconSource(const char* Provider, int Index)
{
    return ::shared::IMAGE_PROVIDER_URL_FORMAT.arg(QLatin1String(Provider)).arg(Index);
}

// The effect texts of the hazard states, each with the numbers of its effect.
QString teleportEffect()
{
    return qtTrId("playerstatus_hrmonsterteleport_effect").arg(10);
}

QString spawnEffect()
{
    return qtTrId("playerstatus_hrspawnoffurthermonsters_effect").arg(0.5, 0, 'g');
}

QString damageEffect()
{
    return qtTrId("playerstatus_hrdamageincrease_effect").arg(15);
}

QString resurrectionEffect()
{
    return qtTrId("playerstatus_hrmonsterresurrection_effect").arg(10);
}

QString lossEffect()
{
    return qtTrId("playerstatus_hrhpandmanaloss_effect").arg(10).arg(10);
}

QString playerKillerTooltip(int Flag)
{
    switch (Flag)
    {
    case 1:
        return qtTrId("playerstatus_pkflag_attacker");
    case 2:
        return qtTrId("playerstatus_pkflag_partymode");
    case 3:
        return qtTrId("playerstatus_pkflag_aggressor");
    case 4:
        return qtTrId("playerstatus_pkflag_playerkiller");
    case 5:
        return qtTrId("playerstatus_pkflag_excessive_playerkiller");
    case 6:
        return qtTrId("playerstatus_pkflag_revenge");
    default:
        return QString();
    }
}

} // namespace

QString playerStateTooltip(int State)
{
    static const std::map<int, const char*> Plain = {
        {0, "playerstatus_poisoned"},      {1, "playerstatus_burning"},
        {2, "playerstatus_electrified"},   {3, "playerstatus_drunk"},
        {4, "playerstatus_manashield"},    {5, "playerstatus_paralysed"},
        {6, "playerstatus_hasted"},        {7, "playerstatus_fighting"},
        {8, "playerstatus_drowning"},      {9, "playerstatus_freezing"},
        {10, "playerstatus_dazzled"},      {11, "playerstatus_cursed"},
        {12, "playerstatus_strengthened"}, {13, "playerstatus_pzblock"},
        {14, "playerstatus_pz"},           {15, "playerstatus_bleeding"},
        {19, "playerstatus_rooted"},       {20, "playerstatus_feared"},
        {26, "playerstatus_manashield"},   {PlayerStateHungry, "playerstatus_hungry"}};
    if (const auto Found = Plain.find(State); Found != Plain.end())
    {
        return qtTrId(Found->second);
    }
    switch (State)
    {
    case 16:
        return qtTrId("playerstatus_hex_lesser").arg(qtTrId("playerstatus_hex_lesser_effect"));
    case 17:
        return qtTrId("playerstatus_hex_intense")
            .arg(qtTrId("playerstatus_hex_lesser_effect"), qtTrId("playerstatus_hex_intense_effect"));
    case 18:
        return qtTrId("playerstatus_hex_greater")
            .arg(qtTrId("playerstatus_hex_lesser_effect"), qtTrId("playerstatus_hex_intense_effect"),
                 qtTrId("playerstatus_hex_greater_effect"));
    case 21:
        return qtTrId("playerstatus_hrmonsterteleport").arg(teleportEffect());
    case 22:
        return qtTrId("playerstatus_hrspawnoffurthermonsters").arg(teleportEffect(), spawnEffect());
    case 23:
        return qtTrId("playerstatus_hrdamageincrease").arg(teleportEffect(), spawnEffect(), damageEffect());
    case 24:
        return qtTrId("playerstatus_hrmonsterresurrection")
            .arg(teleportEffect(), spawnEffect(), damageEffect(), resurrectionEffect());
    case 25:
        return qtTrId("playerstatus_hrhpandmanaloss")
            .arg(teleportEffect(), spawnEffect(), damageEffect(), resurrectionEffect(), lossEffect());
    default:
        return QString();
    }
}

int32_t playerStateRank(int State)
{
    static const std::map<int, int32_t> Ranks = []
    {
        std::map<int, int32_t> Table = {{0, 0},   {1, 1},   {2, 2},   {19, 3},  {20, 4},  {3, 5},   {4, 6},
                                        {5, 7},   {6, 8},   {7, 9},   {8, 10},  {9, 11},  {10, 12}, {11, 13},
                                        {12, 14}, {13, 15}, {14, 16}, {15, 17}, {16, 18}, {17, 19}, {18, 20}};
        for (int State = 21; State <= 26; ++State)
        {
            Table[State] = State;
        }
        return Table;
    }();
    const auto Found = Ranks.find(State);
    return Found == Ranks.end() ? 9999 : Found->second;
}

void buildPlayerStateInfos(const std::vector<int>& States, QList<QObject*>& Out, bool InRestingArea,
                           bool RestingAreaHasBonus, bool GuildWar, bool Hungry, int PlayerKillerFlag,
                           const QString& RestingAreaText)
{
    Out.clear();
    std::vector<TStateQMLInfo*> Infos;
    if (InRestingArea)
    {
        Infos.push_back(
            new TStateQMLInfo(iconSource("playerstate-flags", RestingAreaFirstCell + (RestingAreaHasBonus ? 1 : 0)),
                              RestingAreaText, playerStateRank(StateProtectionZoneEntered)));
    }
    const bool ProtectionZoneBlock = std::find(States.begin(), States.end(), StateProtectionZoneBlock) != States.end();
    for (const int State : States)
    {
        // The block icon says more than the fighting icon it comes with.
        if (State == StateFighting && ProtectionZoneBlock)
        {
            continue;
        }
        Infos.push_back(new TStateQMLInfo(iconSource("playerstate-flags", State), playerStateTooltip(State),
                                          playerStateRank(State)));
    }
    if (PlayerKillerFlag != 0)
    {
        Infos.push_back(new TStateQMLInfo(iconSource("playerstate-playerkiller-flags", PlayerKillerFlag - 1),
                                          playerKillerTooltip(PlayerKillerFlag), PlayerKillerRank));
    }
    if (GuildWar)
    {
        Infos.push_back(new TStateQMLInfo(iconSource("playerstate-guildwar-flag", 0), qtTrId("playerstatus_guildwar"),
                                          GuildWarRank));
    }
    if (Hungry)
    {
        Infos.push_back(new TStateQMLInfo(iconSource("playerstate-flags", PlayerStateHungry),
                                          playerStateTooltip(PlayerStateHungry), HungryRank));
    }
    std::stable_sort(Infos.begin(), Infos.end(),
                     [](const TStateQMLInfo* pLeft, const TStateQMLInfo* pRight)
                     { return pLeft->getRank() < pRight->getRank(); });
    for (TStateQMLInfo* pInfo : Infos)
    {
        Out.append(pInfo);
    }
}

} // namespace norva::gamewindow
