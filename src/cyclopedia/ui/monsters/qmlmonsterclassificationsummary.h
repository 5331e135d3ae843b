#pragma once

#include <QObject>
#include <QString>

namespace norva::cyclopedia
{

// One classification tile of the bestiary's overview: its name, how many races it has and how many
// of them the player knows, and its icon.
class TQmlMonsterClassificationSummary : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(uint totalMonsters READ getTotalMonsters CONSTANT)
    Q_PROPERTY(uint knownMonsters READ getKnownMonsters CONSTANT)
    Q_PROPERTY(QString imageSource READ getImageSource CONSTANT)

public:
    TQmlMonsterClassificationSummary(QString Name, uint TotalMonsters, uint KnownMonsters);

    const QString& getName() const { return m_Name; }
    uint getTotalMonsters() const { return m_TotalMonsters; }
    uint getKnownMonsters() const { return m_KnownMonsters; }
    QString getImageSource() const;

private:
    QString m_Name;
    uint m_TotalMonsters;
    uint m_KnownMonsters;
};

} // namespace norva::cyclopedia
