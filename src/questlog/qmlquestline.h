#pragma once

#include <QObject>
#include <QString>

namespace norva::questlog
{

// One quest line as the quest log dialog lists it.
class TQmlQuestLine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int questLineID READ getQuestLineID CONSTANT)
    Q_PROPERTY(QString questLineName READ getQuestLineName CONSTANT)
    Q_PROPERTY(QString displayText READ getDisplayText CONSTANT)

public:
    TQmlQuestLine(int QuestLineID, const QString& QuestLineName, bool Completed);

    int getQuestLineID() const { return m_QuestLineID; }
    const QString& getQuestLineName() const { return m_QuestLineName; }
    // The name, marked as completed for a completed quest line.
    QString getDisplayText() const;

private:
    int m_QuestLineID;
    QString m_QuestLineName;
    bool m_Completed;
};

} // namespace norva::questlog
