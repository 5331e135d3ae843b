#include "gamewindow/vip/viprenderinfo.h"

namespace norva::gamewindow
{

TVipRenderInfo::TVipRenderInfo(const norva::creatures::TVipData& VipData, const QString& GroupName, bool FirstRowOfVip)
    : m_CharacterId(VipData.characterId)
    , m_Name(VipData.name)
    , m_IconId(VipData.iconId)
    , m_State(VipData.state)
    , m_GroupIds(VipData.groupIds)
    , m_GroupName(GroupName)
    , m_FirstRowOfVip(FirstRowOfVip)
{
    m_HighlightTimer.setSingleShot(true);
    m_HighlightTimer.setInterval(HighlightMilliseconds);
    connect(&m_HighlightTimer, &QTimer::timeout, this, &TVipRenderInfo::onHighlightedTimerTimeout);
}

TVipRenderInfo::~TVipRenderInfo() = default;

void TVipRenderInfo::setState(norva::creatures::EVipState State)
{
    if (State == m_State)
    {
        return;
    }
    m_HighlightTimer.stop();
    if (m_State == norva::creatures::BUDDY_STATUS_OFFLINE && State == norva::creatures::BUDDY_STATUS_ONLINE)
    {
        m_Highlighted = true;
        m_HighlightTimer.start();
    }
    m_State = State;
    emit vipRenderInfoChanged(m_CharacterId);
}

void TVipRenderInfo::onHighlightedTimerTimeout()
{
    m_Highlighted = false;
    emit vipRenderInfoChanged(m_CharacterId);
}

} // namespace norva::gamewindow

#include "moc_viprenderinfo.cpp"
