#include "questlog/qmlquestlinepart.h"

namespace norva::questlog
{

TQmlQuestLinePart::TQmlQuestLinePart(uint16_t QuestflagID, const QString& Name, const QString& Description)
    : m_QuestflagID(QuestflagID)
    , m_Name(Name)
    , m_Description(Description)
{
}

} // namespace norva::questlog

#include "moc_qmlquestlinepart.cpp"
