#include "questlog/ui/questtrackerinfo.h"

namespace norva::questlog
{

TQuestTrackerInfo::TQuestTrackerInfo(uint16_t QuestflagID, const QString& QuestLineName, const QString& QuestLinePart,
                                     const QString& Description, int64_t LastUpdate, bool Updated)
    : m_QuestflagID(QuestflagID)
    , m_QuestLineName(QuestLineName)
    , m_QuestLinePart(QuestLinePart)
    , m_Description(Description)
    , m_LastUpdate(LastUpdate)
    , m_Updated(Updated)
{
}

QString TQuestTrackerInfo::getTooltip() const
{
    return QStringLiteral("%1 / %2").arg(m_QuestLineName).arg(m_QuestLinePart);
}

void TQuestTrackerInfo::setUpdated(bool Updated)
{
    if (Updated == m_Updated)
    {
        return;
    }
    m_Updated = Updated;
    emit updatedChanged();
}

} // namespace norva::questlog

#include "moc_questtrackerinfo.cpp"
