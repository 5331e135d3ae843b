#include "game/premiumtimestorage.h"

#include "shared/clockservice.h"

#include <QDebug>

namespace norva::game
{

namespace
{

constexpr std::uint32_t SecondsPerDay = 86400;

} // namespace

TPremiumTimeStorage::TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
    if (!m_pClockService)
    {
        qWarning() << "The premium time storage has no clock; update times read as 0";
    }
}

TPremiumTimeStorage::~TPremiumTimeStorage() = default;

bool TPremiumTimeStorage::isFreePremium() const
{
    return m_Premium && m_PremiumEnd == 0;
}

bool TPremiumTimeStorage::hasPremium() const
{
    return m_Premium || m_PremiumEnd != 0;
}

bool TPremiumTimeStorage::isFreeAccount() const
{
    return getPremiumStatus() == PremiumStatusFreeAccount;
}

int TPremiumTimeStorage::getRemainingPremiumDays() const
{
    if (m_PremiumEnd <= m_LastUpdate)
    {
        return 0;
    }
    return static_cast<int>((m_PremiumEnd - m_LastUpdate) / SecondsPerDay);
}

int TPremiumTimeStorage::getPremiumStatus() const
{
    if (isFreePremium())
    {
        return PremiumStatusFreePremium;
    }
    return m_Premium ? PremiumStatusPremiumAccount : PremiumStatusFreeAccount;
}

void TPremiumTimeStorage::setPremiumTime(bool Premium, std::uint32_t PremiumEnd)
{
    m_Premium = Premium;
    m_PremiumEnd = PremiumEnd;
    // Without a clock the update time stays unknown (0), so the days are counted from the epoch
    // rather than the client ending on a null clock.
    m_LastUpdate =
        m_pClockService ? static_cast<std::uint32_t>(m_pClockService->currentDateTime().toMSecsSinceEpoch() / 1000) : 0;
    emit premiumTimeChanged();
}

void TPremiumTimeStorage::reset()
{
    m_Premium = false;
    m_PremiumEnd = 0;
    m_LastUpdate = 0;
    emit premiumTimeChanged();
}

} // namespace norva::game

#include "moc_premiumtimestorage.cpp"
