#include "gamewindow/spellsandskills/cooldownprogressdataforqml.h"

namespace norva::gamewindow
{

TCooldownProgressDataForQML::TCooldownProgressDataForQML(const QString& SourceURL, int RemainingDurationMilliseconds,
                                                         int TotalDurationMilliseconds, const QString& Tooltip)
    : m_SourceURL(SourceURL)
    , m_RemainingDurationMilliseconds(RemainingDurationMilliseconds)
    , m_TotalDurationMilliseconds(TotalDurationMilliseconds)
    , m_Tooltip(Tooltip)
{
}

TCooldownProgressDataForQML::~TCooldownProgressDataForQML() = default;

} // namespace norva::gamewindow

#include "moc_cooldownprogressdataforqml.cpp"
