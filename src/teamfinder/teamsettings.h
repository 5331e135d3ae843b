#pragma once

#include "teamfinder/teamfindertypes.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::teamfinder
{

class TTeamStartTimeManager;

// The own team's parameters as the assemble page edits them. Numbers read as text: an empty
// text for their empty value (0 for the levels, 65535 for team size and free slots).
class TTeamSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString minLevel READ getMinLevel WRITE setMinLevel NOTIFY changed)
    Q_PROPERTY(QString maxLevel READ getMaxLevel WRITE setMaxLevel NOTIFY changed)
    Q_PROPERTY(QString teamSize READ getTeamSize WRITE setTeamSize NOTIFY changed)
    Q_PROPERTY(QString freeSlots READ getFreeSlots WRITE setFreeSlots NOTIFY changed)
    Q_PROPERTY(bool druidNeeded READ getDruidNeeded WRITE setDruidNeeded NOTIFY changed)
    Q_PROPERTY(bool knightNeeded READ getKnightNeeded WRITE setKnightNeeded NOTIFY changed)
    Q_PROPERTY(bool paladinNeeded READ getPaladinNeeded WRITE setPaladinNeeded NOTIFY changed)
    Q_PROPERTY(bool sorcererNeeded READ getSorcererNeeded WRITE setSorcererNeeded NOTIFY changed)
    Q_PROPERTY(bool includeParty READ getIncludeParty WRITE setIncludeParty NOTIFY changed)
    Q_PROPERTY(QObject* startTimeManager READ getStartTimeManagerObject CONSTANT)

public:
    explicit TTeamSettings(std::shared_ptr<const ::shared::IClockService> pClock = nullptr, QObject* pParent = nullptr);
    ~TTeamSettings() override;

    QString getMinLevel() const;
    void setMinLevel(const QString& Text);
    QString getMaxLevel() const;
    void setMaxLevel(const QString& Text);
    QString getTeamSize() const;
    void setTeamSize(const QString& Text);
    QString getFreeSlots() const;
    void setFreeSlots(const QString& Text);
    bool getDruidNeeded() const { return m_DruidNeeded; }
    void setDruidNeeded(bool Needed);
    bool getKnightNeeded() const { return m_KnightNeeded; }
    void setKnightNeeded(bool Needed);
    bool getPaladinNeeded() const { return m_PaladinNeeded; }
    void setPaladinNeeded(bool Needed);
    bool getSorcererNeeded() const { return m_SorcererNeeded; }
    void setSorcererNeeded(bool Needed);
    bool getIncludeParty() const { return m_IncludeParty; }
    void setIncludeParty(bool IncludeParty);
    TTeamStartTimeManager* getStartTimeManager() const { return m_pStartTimeManager; }
    QObject* getStartTimeManagerObject() const;

    // Takes a listed team's parameters, its include-party choice among them; an immediate start
    // leaves no time chosen.
    void loadFrom(const TTeamParameters& Parameters);
    // Writes everything but the activity.
    void writeTo(TTeamParameters& Parameters) const;
    // The translated errors, in the order of the checks; empty when the settings may be sent.
    QStringList validate(unsigned MemberCount) const;

signals:
    void changed();

private:
    void setNumber(unsigned& Value, unsigned NewValue);
    void setFlag(bool& Value, bool NewValue);

    unsigned m_MinLevel = 0;
    unsigned m_MaxLevel = 0;
    bool m_DruidNeeded = true;
    bool m_KnightNeeded = true;
    bool m_PaladinNeeded = true;
    bool m_SorcererNeeded = true;
    unsigned m_TeamSize = TeamSlotsNotGiven;
    unsigned m_FreeSlots = TeamSlotsNotGiven;
    bool m_IncludeParty = true;
    TTeamStartTimeManager* m_pStartTimeManager = nullptr;
};

} // namespace norva::teamfinder
