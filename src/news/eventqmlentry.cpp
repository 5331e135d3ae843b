#include "news/eventqmlentry.h"

namespace norva::news
{

TEventQMLEntry::TEventQMLEntry(const TEventInformation& Event, bool StartsOrEndsThatDay)
    : m_Title(Event.name)
    , m_Description(Event.description)
    , m_PrimaryColor(Event.colorLight)
    , m_SecondaryColor(Event.colorDark)
    , m_DisplayPriority(Event.displayPriority)
    , m_StartsOrEndsThatDay(StartsOrEndsThatDay)
{
}

bool TEventQMLEntry::displaysBefore(const TEventQMLEntry& First, const TEventQMLEntry& Second)
{
    if (First.m_DisplayPriority != Second.m_DisplayPriority)
    {
        return First.m_DisplayPriority < Second.m_DisplayPriority;
    }
    return First.m_Title < Second.m_Title;
}

} // namespace norva::news

#include "moc_eventqmlentry.cpp"
