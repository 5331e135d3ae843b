#pragma once

#include <QObject>
#include <QString>

namespace norva::cyclopedia
{

// A monster race by its id and name, as the bonus effects tab lists the races it can assign.
class TQmlMonsterInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ getId CONSTANT)
    Q_PROPERTY(QString name READ getName CONSTANT)

public:
    TQmlMonsterInfo(quint16 RaceID, QString Name, QObject* pParent = nullptr);

    int getId() const { return m_RaceID; }
    const QString& getName() const { return m_Name; }

private:
    quint16 m_RaceID;
    QString m_Name;
};

} // namespace norva::cyclopedia
