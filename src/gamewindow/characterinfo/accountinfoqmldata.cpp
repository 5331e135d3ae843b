#include "gamewindow/characterinfo/accountinfoqmldata.h"

#include "gamewindow/accountlistdata.h"

#include <utility>

namespace norva::gamewindow
{

TAccountInfoQmlData::TAccountInfoQmlData(norva::cyclopedia::TAccountInfosStorage Information, QObject* pParent)
    : QObject(pParent)
    , m_Information(std::move(Information))
    , m_pBadges(new TAccountBadgesModel(m_Information.badges, this))
{
}

TAccountInfoQmlData::~TAccountInfoQmlData() = default;

QObject* TAccountInfoQmlData::getAccountBadges() const
{
    return m_pBadges;
}

} // namespace norva::gamewindow

#include "moc_accountinfoqmldata.cpp"
