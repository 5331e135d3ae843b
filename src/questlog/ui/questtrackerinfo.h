#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::questlog
{

// One entry of the quest tracker: a tracked quest flag's description, its names for the tooltip,
// and whether it is highlighted after an update.
class TQuestTrackerInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int questflagID READ getQuestflagID CONSTANT)
    Q_PROPERTY(QString questLineName READ getQuestLineName CONSTANT)
    Q_PROPERTY(QString questLinePart READ getQuestLinePart CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(QString tooltip READ getTooltip CONSTANT)
    Q_PROPERTY(bool updated READ isUpdated NOTIFY updatedChanged)

public:
    TQuestTrackerInfo(uint16_t QuestflagID, const QString& QuestLineName, const QString& QuestLinePart,
                      const QString& Description, int64_t LastUpdate, bool Updated);

    int getQuestflagID() const { return m_QuestflagID; }
    const QString& getQuestLineName() const { return m_QuestLineName; }
    const QString& getQuestLinePart() const { return m_QuestLinePart; }
    const QString& getDescription() const { return m_Description; }
    // "<quest line> / <quest flag>".
    QString getTooltip() const;
    bool isUpdated() const { return m_Updated; }
    int64_t getLastUpdate() const { return m_LastUpdate; }
    // Emits updatedChanged when the value changes.
    void setUpdated(bool Updated);

signals:
    void updatedChanged();

private:
    uint16_t m_QuestflagID;
    QString m_QuestLineName;
    QString m_QuestLinePart;
    QString m_Description;
    int64_t m_LastUpdate;
    bool m_Updated;
};

} // namespace norva::questlog
