#include "tournament/ui/tournamentconfigurationmodels.h"

#include "protocol/enumconverters.h"
#include "shared/timeformatting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <optional>

namespace norva::tournament
{

using norva::tournament::TTournamentReward;
using norva::tournament::TTournamentRule;
using norva::tournament::TTournamentScore;

namespace
{

enum ERuleRole
{
    RuleRole = Qt::UserRole + 1,
    SettingRole,
    RuleDescriptionRole,
};

enum EScoreRole
{
    ActionRole = Qt::UserRole + 1,
    ScoreRole,
    SubEntryRole,
    ScoreDescriptionRole,
};

enum ERewardRole
{
    RankingRangeBeginRole = Qt::UserRole + 1,
    RankingRangeEndRole,
    TournamentCoinsRole,
    NorvaCoinsRole,
    VouchersRole,
    TrophyIdRole,
    RewardItemIdRole,
    DeedIdRole,
};

// The value of a key when it is an integral number.
std::optional<int> integralValue(const QJsonObject& Object, const char* Key)
{
    const QJsonValue Value = Object.value(QLatin1String(Key));
    if (!Value.isDouble())
    {
        return std::nullopt;
    }
    const double Number = Value.toDouble();
    if (std::floor(Number) != Number)
    {
        return std::nullopt;
    }
    return Value.toInt();
}

QString stringValue(const QJsonObject& Object, const char* Key)
{
    const QJsonValue Value = Object.value(QLatin1String(Key));
    return Value.isString() ? Value.toString() : QString();
}

TTournamentScore scoreRow(const QJsonObject& Object, bool SubEntry)
{
    TTournamentScore Row;
    Row.action = stringValue(Object, "title");
    Row.description = stringValue(Object, "description");
    Row.subEntry = SubEntry;
    const int Score = integralValue(Object, "score").value_or(0);
    const QString Prefix = stringValue(Object, "score_prefix");
    if (Score != 0)
    {
        Row.score = Prefix.isEmpty() ? QString::number(Score) : QString("%1 %2").arg(Prefix).arg(Score);
    }
    return Row;
}

QString yesOrNo(bool Value)
{
    return QString("%1").arg(Value ? qtTrId("yes") : qtTrId("no"));
}

QString playtimeText(bool Limited, int64_t Seconds)
{
    return Limited ? ::shared::formatSecondsAsClockWithSeconds(Seconds)
                   : qtTrId("tournament_information_rule_no_limit");
}

std::vector<TTournamentRule> buildRules(const norva::tournament::TTournamentInfoConfigurationData& Data)
{
    using norva::tournament::PlaytimeTypeBoth;
    using norva::tournament::PlaytimeTypeDailyLimitOnly;
    using norva::tournament::PlaytimeTypeEntireLimitOnly;
    const bool DailyLimited = Data.playtimeType == PlaytimeTypeDailyLimitOnly || Data.playtimeType == PlaytimeTypeBoth;
    const bool EntireLimited =
        Data.playtimeType == PlaytimeTypeEntireLimitOnly || Data.playtimeType == PlaytimeTypeBoth;
    return {
        {qtTrId("tournament_information_rule_pvp_type_caption"),
         norva::protocol::getWorldPvpTypeName(int(Data.worldType)),
         {}},
        {qtTrId("tournament_information_rule_daily_playtime_caption"),
         playtimeText(DailyLimited, Data.dailyPlaytimeSeconds),
         {}},
        {qtTrId("tournament_information_rule_entire_playtime_caption"),
         playtimeText(EntireLimited, Data.entirePlaytimeSeconds),
         {}},
        {qtTrId("tournament_information_rule_playtime_reduction_on_active_battlesign"),
         yesOrNo(Data.playtimeReductionOnActiveBattleSign),
         {}},
        {qtTrId("tournament_information_rule_death_penalty_modifier_caption"),
         tournamentMultiplierText(Data.deathPenaltyModifier),
         {}},
        {qtTrId("tournament_information_rule_experience_multiplier_caption"),
         tournamentMultiplierText(Data.experienceMultiplier),
         {}},
        {qtTrId("tournament_information_rule_skill_multiplier_caption"), tournamentMultiplierText(Data.skillMultiplier),
         qtTrId("tournament_information_rule_skill_multiplier_description")},
        {qtTrId("tournament_information_rule_spawn_rate_multiplier_caption"),
         tournamentMultiplierText(Data.spawnRateMultiplier),
         {}},
        {qtTrId("tournament_information_rule_loot_probability_caption"),
         tournamentMultiplierText(Data.lootProbability),
         {}},
        {qtTrId("tournament_information_rule_rent_percentage_caption"), QString("%1%").arg(Data.rentPercentage), {}},
        {qtTrId("tournament_information_rule_house_auction_durations_caption"),
         QString("%1").arg(Data.houseAuctionDurations),
         {}},
        {qtTrId("tournament_information_rule_shared_experience_active"), yesOrNo(Data.sharedExperienceActive), {}},
    };
}

} // namespace

QString tournamentMultiplierText(uint16_t Hundredths)
{
    return QString("%1x").arg(double(Hundredths) / 100.0, 0, 'f', 2);
}

std::vector<TTournamentScore> parseTournamentScores(const QString& ScoreText)
{
    std::vector<TTournamentScore> Rows;
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(ScoreText.toUtf8(), &Error);
    if (Error.error != QJsonParseError::NoError)
    {
        return Rows;
    }
    const QJsonObject Top = Document.object();
    QStringList Keys = Top.keys();
    std::sort(Keys.begin(), Keys.end());
    for (const QString& Key : Keys)
    {
        const QJsonObject Object = Top.value(Key).toObject();
        Rows.push_back(scoreRow(Object, false));
        const QJsonValue List = Object.value(QLatin1String("list"));
        if (List.isArray())
        {
            for (const QJsonValue& Element : List.toArray())
            {
                Rows.push_back(scoreRow(Element.toObject(), true));
            }
        }
    }
    return Rows;
}

std::vector<TTournamentReward> parseTournamentRewards(const QString& RewardText, int* pVoucherWinProbability)
{
    std::vector<TTournamentReward> Rewards;
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(RewardText.toUtf8(), &Error);
    if (Error.error != QJsonParseError::NoError)
    {
        return Rewards;
    }
    const QJsonObject Top = Document.object();
    const QJsonValue Set = Top.value(QLatin1String("reward_set"));
    if (Set.isArray())
    {
        for (const QJsonValue& Element : Set.toArray())
        {
            const QJsonObject Object = Element.toObject();
            const auto Begin = integralValue(Object, "level_range_start");
            const auto End = integralValue(Object, "level_range_end");
            const auto NorvaCoins = integralValue(Object, "norva_coins");
            const auto TournamentCoins = integralValue(Object, "tournament_coins");
            const auto Vouchers = integralValue(Object, "voucher");
            if (!Begin || !End || !NorvaCoins || !TournamentCoins || !Vouchers)
            {
                continue;
            }
            TTournamentReward Reward;
            Reward.rankRangeBegin = *Begin;
            Reward.rankRangeEnd = *End;
            Reward.norvaCoins = *NorvaCoins;
            Reward.tournamentCoins = *TournamentCoins;
            Reward.vouchers = *Vouchers;
            Reward.trophyId = static_cast<uint16_t>(integralValue(Object, "trophy").value_or(0));
            Reward.rewardItemId = static_cast<uint16_t>(integralValue(Object, "rewarditem").value_or(0));
            Reward.deedId = static_cast<uint16_t>(integralValue(Object, "deed").value_or(0));
            Rewards.push_back(Reward);
        }
    }
    if (const auto Probability = integralValue(Top, "voucherwinprobability"); Probability && pVoucherWinProbability)
    {
        *pVoucherWinProbability = *Probability;
    }
    std::stable_sort(Rewards.begin(), Rewards.end(),
                     [](const TTournamentReward& Left, const TTournamentReward& Right)
                     { return Left.rankRangeBegin < Right.rankRangeBegin; });
    return Rewards;
}

QVariant TTournamentRuleModel::data(const QModelIndex& Index, int Role) const
{
    const TTournamentRule* pRule = valueAt(Index);
    if (!pRule)
    {
        return {};
    }
    switch (Role)
    {
    case RuleRole:
        return pRule->caption;
    case SettingRole:
        return pRule->setting;
    case RuleDescriptionRole:
        return pRule->description;
    default:
        return {};
    }
}

QHash<int, QByteArray> TTournamentRuleModel::roleNames() const
{
    QHash<int, QByteArray> Names = TSimpleVectorAbstractListModel::roleNames();
    Names.insert(RuleRole, "rule");
    Names.insert(SettingRole, "setting");
    Names.insert(RuleDescriptionRole, "description");
    return Names;
}

QVariant TTournamentScoreModel::data(const QModelIndex& Index, int Role) const
{
    const TTournamentScore* pScore = valueAt(Index);
    if (!pScore)
    {
        return {};
    }
    switch (Role)
    {
    case ActionRole:
        return pScore->action;
    case ScoreRole:
        return pScore->score;
    case SubEntryRole:
        return pScore->subEntry;
    case ScoreDescriptionRole:
        return pScore->description;
    default:
        return {};
    }
}

QHash<int, QByteArray> TTournamentScoreModel::roleNames() const
{
    QHash<int, QByteArray> Names = TSimpleVectorAbstractListModel::roleNames();
    Names.insert(ActionRole, "action");
    Names.insert(ScoreRole, "score");
    Names.insert(SubEntryRole, "subentry");
    Names.insert(ScoreDescriptionRole, "description");
    return Names;
}

QVariant TTournamentRewardModel::data(const QModelIndex& Index, int Role) const
{
    const TTournamentReward* pReward = valueAt(Index);
    if (!pReward)
    {
        return {};
    }
    switch (Role)
    {
    case RankingRangeBeginRole:
        return uint(pReward->rankRangeBegin);
    case RankingRangeEndRole:
        return uint(pReward->rankRangeEnd);
    case TournamentCoinsRole:
        return uint(pReward->tournamentCoins);
    case NorvaCoinsRole:
        return uint(pReward->norvaCoins);
    case VouchersRole:
        return uint(pReward->vouchers);
    case TrophyIdRole:
        return int(pReward->trophyId);
    case RewardItemIdRole:
        return int(pReward->rewardItemId);
    case DeedIdRole:
        return int(pReward->deedId);
    default:
        return {};
    }
}

QHash<int, QByteArray> TTournamentRewardModel::roleNames() const
{
    QHash<int, QByteArray> Names = TSimpleVectorAbstractListModel::roleNames();
    Names.insert(RankingRangeBeginRole, "rankingrangebegin");
    Names.insert(RankingRangeEndRole, "rankingrangeend");
    Names.insert(TournamentCoinsRole, "tournamentcoins");
    Names.insert(NorvaCoinsRole, "norvacoins");
    Names.insert(VouchersRole, "vouchers");
    Names.insert(TrophyIdRole, "trophyid");
    Names.insert(RewardItemIdRole, "rewarditemid");
    Names.insert(DeedIdRole, "deedid");
    return Names;
}

TTournamentInfoConfigurationDataWrapper::TTournamentInfoConfigurationDataWrapper(
    const norva::tournament::TTournamentInfoConfigurationData& Data, QObject* pParent)
    : QObject(pParent)
    , m_Data(Data)
{
    m_RuleModel.setValues(buildRules(m_Data));
    m_ScoreModel.setValues(parseTournamentScores(m_Data.scoreText));
    m_RewardModel.setValues(parseTournamentRewards(m_Data.rewardText, &m_VoucherWinProbability));
}

TTournamentInfoConfigurationDataWrapper::~TTournamentInfoConfigurationDataWrapper() = default;

} // namespace norva::tournament

#include "moc_tournamentconfigurationmodels.cpp"
