#include "config/optionpages/miscqmloptionspage.h"

#include "config/optionpages/optionpagerules.h"

namespace norva::config
{

const std::vector<TBoolOptionBinding<TMiscQMLOptionsPage>>& TMiscQMLOptionsPage::bindings()
{
    static const std::vector<TBoolOptionBinding<TMiscQMLOptionsPage>> Bindings{
        {EClientOption::storeAskBeforeBuyingProducts, &TMiscQMLOptionsPage::m_AskBeforeBuyingStoreProducts},
        {EClientOption::stashAskBeforeStowContainerContent, &TMiscQMLOptionsPage::m_AskBeforeStowContainerContent},
        {EClientOption::sessionRemainLoggedIn, &TMiscQMLOptionsPage::m_StayLoggedInByDefault},
        {EClientOption::connectionStabilityOptimizationEnabled, &TMiscQMLOptionsPage::m_OptimizeConnectionStability},
        {EClientOption::quickLogin, &TMiscQMLOptionsPage::m_QuickLogin},
    };
    return Bindings;
}

void TMiscQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    loadBoolOptions(*this, bindings(), ClientOptions);
    emit changed();
}

void TMiscQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    applyBoolOptions(*this, bindings(), ClientOptions);
}

} // namespace norva::config

#include "moc_miscqmloptionspage.cpp"
