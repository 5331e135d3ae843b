#include "game/premiummessages.h"

#include "game/premiumfeature.h"
#include "game/premiummessage.h"

namespace norva::game
{

std::map<std::uint8_t, std::shared_ptr<TPremiumMessage>> createPremiumMessages(bool BigIcons)
{
    std::map<std::uint8_t, std::shared_ptr<TPremiumMessage>> Messages;
    for (int Feature = 0; Feature < PremiumFeatureCount; ++Feature)
    {
        if (Feature == static_cast<int>(EPremiumFeature::RenewPremium))
        {
            continue;
        }
        const auto Id = static_cast<std::uint8_t>(Feature);
        Messages.emplace(Id, std::make_shared<TPremiumMessage>(Id, BigIcons));
    }
    return Messages;
}

} // namespace norva::game
