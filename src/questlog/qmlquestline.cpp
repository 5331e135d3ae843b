#include "questlog/qmlquestline.h"

namespace norva::questlog
{

TQmlQuestLine::TQmlQuestLine(int QuestLineID, const QString& QuestLineName, bool Completed)
    : m_QuestLineID(QuestLineID)
    , m_QuestLineName(QuestLineName)
    , m_Completed(Completed)
{
}

QString TQmlQuestLine::getDisplayText() const
{
    return m_Completed ? qtTrId("quest_line_completed").arg(m_QuestLineName) : m_QuestLineName;
}

} // namespace norva::questlog

#include "moc_qmlquestline.cpp"
