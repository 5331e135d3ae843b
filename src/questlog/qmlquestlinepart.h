#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::questlog
{

// One quest flag (mission) of the quest line the quest log dialog shows.
class TQmlQuestLinePart : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(int questflagID READ getQuestflagID CONSTANT)

public:
    TQmlQuestLinePart(uint16_t QuestflagID, const QString& Name, const QString& Description);

    const QString& getName() const { return m_Name; }
    const QString& getDescription() const { return m_Description; }
    int getQuestflagID() const { return m_QuestflagID; }

private:
    uint16_t m_QuestflagID;
    QString m_Name;
    QString m_Description;
};

} // namespace norva::questlog
