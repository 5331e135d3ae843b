#pragma once

namespace norva::game
{

// Whether the account is premium, for readers that need nothing else of the premium state.
class IPremiumStatusProvider
{
public:
    virtual ~IPremiumStatusProvider() = default;
    virtual bool isPremium() const = 0;
};

} // namespace norva::game
