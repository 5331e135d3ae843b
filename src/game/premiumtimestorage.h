#pragma once

#include "game/ipremiumstatusprovider.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::game
{

// The account's premium flag and premium end time (Unix seconds, 0 when no end is known). One
// storage for the whole run of the client: the login fills it and the current session's premium
// handler refreshes it. Every change, even to the same values, emits premiumTimeChanged.
class TPremiumTimeStorage : public QObject, public IPremiumStatusProvider
{
    Q_OBJECT

public:
    enum EPremiumStatus
    {
        PremiumStatusFreeAccount = 0,
        PremiumStatusPremiumAccount = 1,
        PremiumStatusFreePremium = 2,
    };

    explicit TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClockService);
    ~TPremiumTimeStorage() override;

    // Premium without an end time.
    virtual bool isFreePremium() const;
    virtual bool hasPremium() const;
    virtual bool isFreeAccount() const;
    // Whole days from the last setPremiumTime to the premium end; 0 when the end is not later.
    virtual int getRemainingPremiumDays() const;
    virtual int getPremiumStatus() const;
    // Stores both and stamps the update with the clock's wall-clock time.
    virtual void setPremiumTime(bool Premium, std::uint32_t PremiumEnd);
    virtual void reset();

    bool isPremium() const override { return m_Premium; }
    std::uint32_t getPremiumEnd() const { return m_PremiumEnd; }
    std::uint32_t getLastUpdate() const { return m_LastUpdate; }

signals:
    void premiumTimeChanged();

private:
    const std::shared_ptr<::shared::IClockService> m_pClockService;
    std::uint32_t m_PremiumEnd = 0;
    bool m_Premium = false;
    std::uint32_t m_LastUpdate = 0;
};

} // namespace norva::game
