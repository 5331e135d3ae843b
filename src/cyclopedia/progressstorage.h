#pragma once

#include "config/icharacterconfigurationbase.h"
#include "game/player/playerdatarecords.h"
#include "shared/clockservice.h"

#include <QVariantList>

#include <memory>

namespace norva::cyclopedia
{

class TExperienceChangeTracker;

// The experience the player gains, with all bonuses (actual) and without them (base), each in a
// tracker of its own that the widgets and the skills rows read. Also the progress analyser
// widget's options, saved per character as "xpanalyser". Times are the session clock's
// milliseconds, handed in by the caller. GUI thread only.
class TProgressStorage : public norva::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    TProgressStorage();
    ~TProgressStorage() override;

    QString getJsonKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    // Moves both series to Now; experienceDataChanged whenever the time moved, which at every
    // frame is nearly always: readers throttle.
    virtual void updateForNextFrame(const ::shared::TMilliseconds& Now);
    // Clears both trackers; their series keep their time.
    virtual void reset();
    virtual bool getDesiredExperienceGaugeVisible() const { return m_DesiredExperienceGaugeVisible; }
    virtual void setDesiredExperienceGaugeVisible(bool Visible);
    // Experience per second.
    virtual double getExperienceGaugeTargetValue() const { return m_ExperienceGaugeTargetValue; }
    virtual void setExperienceGaugeTargetValue(double Value);
    virtual bool getDesiredXPGraphVisible() const { return m_DesiredXPGraphVisible; }
    virtual void setDesiredXPGraphVisible(bool Visible);
    // Gives each of the points (QVector2D, one minute apart, the last one now) the actual
    // experience per hour at its time and grows or shrinks AxisMaximum to the highest. The points
    // keep the first point's x and count up from it; an empty list changes nothing.
    virtual void computeGraphValues(QVariantList& Points, double& AxisMaximum) const;

    bool getShowBaseXp() const { return m_ShowBaseXp; }
    void setShowBaseXp(bool Show);

    const std::shared_ptr<TExperienceChangeTracker>& getActualExperienceTracker() const { return m_pActual; }
    const std::shared_ptr<TExperienceChangeTracker>& getBaseExperienceTracker() const { return m_pBase; }

signals:
    void experienceDataChanged();
    void experienceDataReset();

public slots:
    void onExperienceGained(norva::game::TExperiencePoints BaseExperiencePoints,
                            norva::game::TExperiencePoints ActualExperiencePoints,
                            const ::shared::TMilliseconds& CurrentTimestamp);

private:
    template <typename T>
    void setOption(T& Member, T Value);

    std::shared_ptr<TExperienceChangeTracker> m_pActual;
    std::shared_ptr<TExperienceChangeTracker> m_pBase;
    bool m_DesiredExperienceGaugeVisible = true;
    // Starts where a block without it reads, so that saving and reading it again keeps it.
    double m_ExperienceGaugeTargetValue = 100.0;
    bool m_DesiredXPGraphVisible = true;
    bool m_ShowBaseXp = false;
};

} // namespace norva::cyclopedia
