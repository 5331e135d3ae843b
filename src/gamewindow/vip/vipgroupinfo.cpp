#include "gamewindow/vip/vipgroupinfo.h"

namespace norva::gamewindow
{

TVipGroupInfo::TVipGroupInfo(signed char GroupId, QString GroupName, bool Selected)
    : m_GroupId(GroupId)
    , m_GroupName(std::move(GroupName))
    , m_Selected(Selected)
{
}

TVipGroupInfo::~TVipGroupInfo() = default;

void TVipGroupInfo::setSelected(bool Selected)
{
    if (Selected == m_Selected)
    {
        return;
    }
    m_Selected = Selected;
    emit selectedChanged();
}

} // namespace norva::gamewindow

#include "moc_vipgroupinfo.cpp"
