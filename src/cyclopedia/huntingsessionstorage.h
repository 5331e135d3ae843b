#pragma once

#include "config/icharacterconfigurationbase.h"
#include "shared/clockservice.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace norva::cyclopedia
{

class TProgressStorage;

// The hunting session: when it started (the first frame after creation or reset), the latest
// frame time as its end mark, a once-per-second refresh pulse for the widget's length and
// experience rows, and the monsters killed by name. Its per-character block
// "huntingsessionanalyser" holds whether base experience is shown. GUI thread only.
class THuntingSessionStorage : public norva::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    static constexpr ::shared::TMilliseconds PulseInterval = 1000;

    // Kill counts by monster name, in ascending name order (case-sensitive).
    using TKilledMonsters = std::map<QString, std::int32_t>;

    // The progress storage of the same session; may be empty.
    explicit THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgressStorage);
    ~THuntingSessionStorage() override;

    QString getJsonKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;
    virtual void prepareNextFrame(const ::shared::TMilliseconds& Now);

    // One more kill of the named monster.
    void addKilledMonster(const QString& MonsterName);
    void setShowBaseXp(bool Value);
    // The session starts again at the end mark and forgets its kills.
    void reset();

    const std::shared_ptr<TProgressStorage>& getProgressStorage() const { return m_pProgressStorage; }
    // 0 until the first frame.
    ::shared::TMilliseconds getSessionStart() const { return m_SessionStart; }
    // The latest frame's time; 0 before the first frame.
    ::shared::TMilliseconds getSessionEnd() const { return m_SessionEnd; }
    // Whole minutes from the start to the end mark.
    std::int64_t getSessionLengthMinutes() const { return (m_SessionEnd - m_SessionStart) / 60000; }
    const TKilledMonsters& getKilledMonsters() const { return m_KilledMonsters; }
    bool getShowBaseXp() const { return m_ShowBaseXp; }

signals:
    void sessionLengthChanged();
    void experienceChanged();
    void killedMonstersChanged();

private:
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
    ::shared::TMilliseconds m_SessionStart = 0;
    ::shared::TMilliseconds m_SessionEnd = 0;
    ::shared::TMilliseconds m_NextPulse = 0;
    TKilledMonsters m_KilledMonsters;
    bool m_ShowBaseXp = false;
};

} // namespace norva::cyclopedia
