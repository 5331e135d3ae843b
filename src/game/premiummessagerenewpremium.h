#pragma once

#include "game/premiummessage.h"

namespace norva::game
{

// The renew-premium entry of the premium panel: its text names the days of premium left, which
// the panel sets whenever they change.
class TPremiumMessageRenewPremium : public TPremiumMessage
{
    Q_OBJECT

public:
    explicit TPremiumMessageRenewPremium(bool BigIcons);
    ~TPremiumMessageRenewPremium() override;

    // Built on every call from the current days.
    QString getMessage() const override;

    int getDays() const { return m_Days; }
    void setDays(int Days) { m_Days = Days; }

private:
    int m_Days = 0;
};

} // namespace norva::game
