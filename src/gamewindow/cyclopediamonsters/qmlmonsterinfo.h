#pragma once

#include <QObject>
#include <QString>

namespace norva::gamewindow
{

// A monster race the player can pick: its id and its shown name.
class TQmlMonsterInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ getId CONSTANT)
    Q_PROPERTY(QString name READ getName CONSTANT)

public:
    TQmlMonsterInfo(quint16 RaceId, QString Name);

    int getId() const { return m_RaceId; }
    const QString& getName() const { return m_Name; }

private:
    quint16 m_RaceId;
    QString m_Name;
};

} // namespace norva::gamewindow
