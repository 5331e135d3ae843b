#include "cyclopedia/ui/characterinfo/accountinfoqmldata.h"

#include "friends/accountlistdata.h"

#include <utility>

namespace norva::cyclopedia
{

TAccountInfoQmlData::TAccountInfoQmlData(norva::cyclopedia::TAccountInfosStorage Information, QObject* pParent)
    : QObject(pParent)
    , m_Information(std::move(Information))
    , m_pBadges(new friends::TAccountBadgesModel(m_Information.badges, this))
{
}

TAccountInfoQmlData::~TAccountInfoQmlData() = default;

QObject* TAccountInfoQmlData::getAccountBadges() const
{
    return m_pBadges;
}

} // namespace norva::cyclopedia

#include "moc_accountinfoqmldata.cpp"
