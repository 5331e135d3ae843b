#pragma once

#include "config/icharacterconfigurationbase.h"
#include "shared/clockservice.h"

#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

namespace norva::input
{
class IGameAction;
}

namespace norva::cyclopedia
{

// The damage and healing the player deals: one-second buckets over the last 75 minutes, session
// totals overall and per damage type, the last hour's sums, rates per second over the session and
// over the last 15 seconds with their maxima, the largest single values ever seen and 60-point
// rate graphs. Also the impact analyser widget's options, saved per character as
// "impactanalyser". A new largest single value asks for an automatic screenshot. Times are the
// session clock's milliseconds, handed in by the caller. GUI thread only.
class TImpactStorage : public norva::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    // Damage types 0 (physical) to 9 (life drain) have counters; healing counts as type 7.
    static constexpr int DamageTypeCount = 10;
    static constexpr int HealingDamageType = 7;
    static constexpr std::size_t BucketCount = 4500;
    static constexpr std::size_t LastHourBucketCount = 3600;
    static constexpr std::size_t RecentBucketCount = 15;
    static constexpr std::size_t SessionAverageBucketCount = 900;
    static constexpr std::size_t GraphPointCount = 60;
    static constexpr std::uint8_t ScreenshotNewHighestDamage = 50;
    static constexpr std::uint8_t ScreenshotNewHighestHealing = 51;

    using TPerType = std::array<quint32, DamageTypeCount>;

    TImpactStorage();
    ~TImpactStorage() override;

    QString getJsonKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    virtual bool hasData() const;
    // Refreshes the figures at most every 401 ms and the graphs every 4 s (30 s with session
    // values), and only once something was recorded.
    virtual void updateForNextFrame(const ::shared::TMilliseconds& Now);
    // Starts a new measuring period; the all-time maxima and the options stay.
    virtual void reset();
    virtual void resetAllTimeMaxima();
    // A damage type outside 0 to 9 counts in the totals only.
    virtual void addDamage(quint32 Value, int DamageType, const ::shared::TMilliseconds& Time);
    virtual void addHealing(quint32 Value, const ::shared::TMilliseconds& Time);

    virtual quint32 getDamageOfLastHour() const { return m_Damage.LastHour; }
    virtual quint32 getSessionDamage() const { return m_Damage.Session; }
    virtual quint32 getAllTimeMaxDamage() const { return m_AllTimeMaxDamage; }
    virtual quint32 getHealingOfLastHour() const { return m_Healing.LastHour; }
    virtual quint32 getSessionHealing() const { return m_Healing.Session; }
    virtual quint32 getAllTimeMaxHealing() const { return m_AllTimeMaxHealing; }
    virtual TPerType getDamageOfLastHourByType() const { return m_Damage.LastHourByType; }
    virtual TPerType getSessionDamageByType() const { return m_Damage.SessionByType; }
    virtual double getSessionDamagePerSecond() const { return m_Damage.SessionPerSecond; }
    virtual double getMaxSessionDamagePerSecond() const { return m_Damage.MaxSessionPerSecond; }
    virtual double getSessionHealingPerSecond() const { return m_Healing.SessionPerSecond; }
    virtual double getMaxSessionHealingPerSecond() const { return m_Healing.MaxSessionPerSecond; }
    virtual double getRecentDamagePerSecond() const { return m_Damage.RecentPerSecond; }
    virtual double getMaxRecentDamagePerSecond() const { return m_Damage.MaxRecentPerSecond; }
    virtual double getRecentHealingPerSecond() const { return m_Healing.RecentPerSecond; }
    virtual double getMaxRecentHealingPerSecond() const { return m_Healing.MaxRecentPerSecond; }
    virtual std::vector<double> getDamageGraphValues() const { return m_DamageGraph; }
    virtual std::vector<double> getHealingGraphValues() const { return m_HealingGraph; }
    // The last bucket's time minus the first value's time, at least one second.
    virtual ::shared::TMilliseconds getSessionLength() const;
    // The session length, at most 15 seconds.
    virtual ::shared::TMilliseconds getRecentWindowLength() const;

    virtual bool getShowSessionValues() const { return m_ShowSessionValues; }
    // Clears both graphs so that the next frame draws them over the other window.
    virtual void setShowSessionValues(bool Show);
    virtual bool getDesiredDpsGaugeVisible() const { return m_DesiredDpsGaugeVisible; }
    virtual void setDesiredDpsGaugeVisible(bool Visible);
    virtual double getDpsGaugeTargetValue() const { return m_DpsGaugeTargetValue; }
    virtual void setDpsGaugeTargetValue(double Value);
    virtual bool getDesiredHpsGaugeVisible() const { return m_DesiredHpsGaugeVisible; }
    virtual void setDesiredHpsGaugeVisible(bool Visible);
    virtual double getHpsGaugeTargetValue() const { return m_HpsGaugeTargetValue; }
    virtual void setHpsGaugeTargetValue(double Value);
    virtual bool getDesiredDpsGraphVisible() const { return m_DesiredDpsGraphVisible; }
    virtual void setDesiredDpsGraphVisible(bool Visible);
    virtual bool getDesiredHpsGraphVisible() const { return m_DesiredHpsGraphVisible; }
    virtual void setDesiredHpsGraphVisible(bool Visible);
    virtual bool getDesiredDamageTypesVisible() const { return m_DesiredDamageTypesVisible; }
    virtual void setDesiredDamageTypesVisible(bool Visible);

signals:
    void damageDataChanged();
    void healingDataChanged();
    void allTimeMaxChanged();
    void sessionLengthChanged();
    void graphValuesChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void onTriggerUpdateImpactData(const ::shared::TMilliseconds& CurrentTimestamp);
    void onTriggerUpdateImpactGraphsValues(const ::shared::TMilliseconds& CurrentTimestamp);

private:
    struct TBucket
    {
        quint32 Total = 0;
        TPerType ByType{};
    };

    struct TFigures
    {
        quint32 LastHour = 0;
        TPerType LastHourByType{};
        quint32 Session = 0;
        TPerType SessionByType{};
        double SessionPerSecond = 0.0;
        double MaxSessionPerSecond = 0.0;
        double RecentPerSecond = 0.0;
        double MaxRecentPerSecond = 0.0;
    };

    void advanceBucketsTo(::shared::TMilliseconds Time);
    void record(quint32 Value, int DamageType, ::shared::TMilliseconds Time, std::vector<TBucket>& Buckets,
                TFigures& Figures);
    void recompute(const std::vector<TBucket>& Buckets, TFigures& Figures) const;
    void computeGraph(const std::vector<TBucket>& Buckets, std::vector<double>& Graph) const;
    template <typename T>
    void setOption(T& Member, T Value);

    bool m_HasData = false;
    TFigures m_Damage;
    TFigures m_Healing;
    std::vector<TBucket> m_DamageBuckets;
    std::vector<TBucket> m_HealingBuckets;
    std::vector<double> m_DamageGraph;
    std::vector<double> m_HealingGraph;
    ::shared::TMilliseconds m_FirstValueTime = 0;
    ::shared::TMilliseconds m_LastBucketTime = 0;
    ::shared::TMilliseconds m_LastGraphTime = 0;
    bool m_ShowSessionValues = false;
    bool m_DesiredDpsGaugeVisible = true;
    // The targets start where a block without them reads, so that a character whose file was
    // never written keeps the same targets after it is saved and read again.
    double m_DpsGaugeTargetValue = 100.0;
    bool m_DesiredHpsGaugeVisible = true;
    double m_HpsGaugeTargetValue = 100.0;
    bool m_DesiredDpsGraphVisible = true;
    bool m_DesiredHpsGraphVisible = true;
    bool m_DesiredDamageTypesVisible = true;
    quint32 m_AllTimeMaxDamage = 0;
    quint32 m_AllTimeMaxHealing = 0;
};

} // namespace norva::cyclopedia
