#include "gamewindow/sidebarpanels/stateqmlinfo.h"

namespace norva::gamewindow
{

TStateQMLInfo::TStateQMLInfo(QString ImageSource, QString Tooltip, int32_t Rank)
    : m_ImageSource(std::move(ImageSource))
    , m_Tooltip(std::move(Tooltip))
    , m_Rank(Rank)
{
}

} // namespace norva::gamewindow

#include "moc_stateqmlinfo.cpp"
