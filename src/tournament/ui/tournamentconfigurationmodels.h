#pragma once

#include "shared/simplevectorabstractlistmodel.h"
#include "tournament/tournamentinformationdata.h"
#include "tournament/tournamentleaderboardtypes.h"
#include "tournament/tournamentruletypes.h"

#include <QObject>
#include <QString>

namespace norva::tournament
{

class TTournamentRuleModel : public ::shared::TSimpleVectorAbstractListModel<norva::tournament::TTournamentRule>
{
    Q_OBJECT

public:
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

class TTournamentScoreModel : public ::shared::TSimpleVectorAbstractListModel<norva::tournament::TTournamentScore>
{
    Q_OBJECT

public:
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

class TTournamentRewardModel : public ::shared::TSimpleVectorAbstractListModel<norva::tournament::TTournamentReward>
{
    Q_OBJECT

public:
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// "%1x" with the hundredths as a number with two decimals: 150 gives "1.50x".
QString tournamentMultiplierText(uint16_t Hundredths);
// The rows of a score document: its keys sorted, each key's row and then its "list" rows.
std::vector<norva::tournament::TTournamentScore> parseTournamentScores(const QString& ScoreText);
// The complete reward ranges of a reward document by rank range begin, and its voucher win
// probability (0 when not given).
std::vector<norva::tournament::TTournamentReward> parseTournamentRewards(const QString& RewardText,
                                                                         int* pVoucherWinProbability);

// One tournament configuration for QML: the rules, scores and rewards as list models, the cycle
// name and the voucher win probability. Built anew for every configuration the server sends.
class TTournamentInfoConfigurationDataWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* ruleModel READ getRuleModel CONSTANT)
    Q_PROPERTY(QObject* scoreModel READ getScoreModel CONSTANT)
    Q_PROPERTY(QObject* rewardModel READ getRewardModel CONSTANT)
    Q_PROPERTY(QString cycleName READ getCycleName CONSTANT)
    Q_PROPERTY(int voucherWinProbability READ getVoucherWinProbability CONSTANT)

public:
    explicit TTournamentInfoConfigurationDataWrapper(const norva::tournament::TTournamentInfoConfigurationData& Data,
                                                     QObject* pParent = nullptr);
    ~TTournamentInfoConfigurationDataWrapper() override;

    QObject* getRuleModel() { return &m_RuleModel; }
    QObject* getScoreModel() { return &m_ScoreModel; }
    QObject* getRewardModel() { return &m_RewardModel; }
    const TTournamentRuleModel& ruleModel() const { return m_RuleModel; }
    const TTournamentScoreModel& scoreModel() const { return m_ScoreModel; }
    const TTournamentRewardModel& rewardModel() const { return m_RewardModel; }
    QString getCycleName() const { return m_Data.cycleName; }
    int getVoucherWinProbability() const { return m_VoucherWinProbability; }

private:
    norva::tournament::TTournamentInfoConfigurationData m_Data;
    TTournamentRuleModel m_RuleModel;
    TTournamentScoreModel m_ScoreModel;
    TTournamentRewardModel m_RewardModel;
    int m_VoucherWinProbability = 0;
};

} // namespace norva::tournament
