#include "game/premiumtimefollower.h"

#include "game/premiumtimestorage.h"

#include <QObject>

namespace norva::game
{

TPremiumTimeFollower::~TPremiumTimeFollower()
{
    QObject::disconnect(m_Connection);
}

void TPremiumTimeFollower::follow(std::shared_ptr<TPremiumTimeStorage> pStorage, QObject* pContext,
                                  std::function<void()> Notify)
{
    QObject::disconnect(m_Connection);
    m_pStorage = std::move(pStorage);
    if (!Notify)
    {
        return;
    }
    if (m_pStorage)
    {
        m_Connection = QObject::connect(m_pStorage.get(), &TPremiumTimeStorage::premiumTimeChanged, pContext, Notify);
    }
    Notify();
}

} // namespace norva::game
