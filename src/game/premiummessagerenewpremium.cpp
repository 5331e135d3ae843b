#include "game/premiummessagerenewpremium.h"

#include "game/premiumfeature.h"

namespace norva::game
{

TPremiumMessageRenewPremium::TPremiumMessageRenewPremium(bool BigIcons)
    : TPremiumMessage(static_cast<std::uint8_t>(EPremiumFeature::RenewPremium), BigIcons)
{
}

TPremiumMessageRenewPremium::~TPremiumMessageRenewPremium() = default;

QString TPremiumMessageRenewPremium::getMessage() const
{
    const QString Text = m_Days == 1 ? qtTrId("premium_time_expires") : qtTrId("premium_time_expires_plural");
    return QString(Text).replace(QStringLiteral("%1"), QString::number(m_Days));
}

} // namespace norva::game

#include "moc_premiummessagerenewpremium.cpp"
