#pragma once

#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::creatures
{
class TCreature;
class TUnjustifiedPointsStorage;
} // namespace norva::creatures
namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{

// What the unjustified points widget shows: how close the player is to the next skull for
// unjustified kills (progress and remaining full kills for the day, the week and the month), the
// duration of the current skull, the open PvP situations, and the images of the current and the
// next skull. Read from the session's unjustified-points storage and the player creature's
// player-killer mark; every change is one displayDataChanged. The widget's controller owns it and
// offers it to the widget's QML as "unjustifiedPoints".
class TUnjustifiedPointsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float progressDay READ getProgressDay NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(uint fullKillsToNextSkullDay READ getFullKillsToNextSkullDay NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(float progressWeek READ getProgressWeek NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(uint fullKillsToNextSkullWeek READ getFullKillsToNextSkullWeek NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(float progressMonth READ getProgressMonth NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(uint fullKillsToNextSkullMonth READ getFullKillsToNextSkullMonth NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(uint skullDuration READ getSkullDuration NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(uint openPvpSituationCount READ getOpenPvpSituationCount NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(QString currentSkullSource READ getCurrentSkullSource NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(QString nextSkullSource READ getNextSkullSource NOTIFY displayDataChanged FINAL)

public:
    explicit TUnjustifiedPointsData(QObject* pParent = nullptr);
    ~TUnjustifiedPointsData() override;

    // Drops the old session's connections; with a session, follows its storage and the player's
    // mark (taken when the player arrives, if the player is missing at first) and announces once.
    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    // Progress values are the storage's percentages as fractions; everything is 0 without a storage.
    float getProgressDay() const;
    uint getFullKillsToNextSkullDay() const;
    float getProgressWeek() const;
    uint getFullKillsToNextSkullWeek() const;
    float getProgressMonth() const;
    uint getFullKillsToNextSkullMonth() const;
    uint getSkullDuration() const;
    uint getOpenPvpSituationCount() const;
    // The image of the player's current skull (marks 4 and 5); empty for any other mark or
    // without a player creature.
    QString getCurrentSkullSource() const;
    // The image of the skull that comes next: mark 5's once the player has mark 4 or 5, mark 4's
    // otherwise; empty without a player creature.
    QString getNextSkullSource() const;

    // The image of a player-killer mark.
    static QString skullSource(int Mark);

signals:
    void displayDataChanged();

private slots:
    void onPlayerCreatureAddedToCreatureStorage();

private:
    void connectPlayerKillerMarkChangedToDisplayDataChanged();
    std::shared_ptr<norva::creatures::TCreature> playerCreature() const;

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::creatures::TUnjustifiedPointsStorage> m_pStorage;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace norva::gamewindow
