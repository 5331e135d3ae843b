#include "config/optionpages/tournamentqmloptionspage.h"

#include "config/optionpages/optionpagerules.h"

namespace norva::config
{

const std::vector<TBoolOptionBinding<TTournamentQMLOptionsPage>>& TTournamentQMLOptionsPage::bindings()
{
    static const std::vector<TBoolOptionBinding<TTournamentQMLOptionsPage>> Bindings{
        {EClientOption::showDailyRemainingTournamentPlaytimeIndicator,
         &TTournamentQMLOptionsPage::m_ShowDailyRemainingTournamentPlaytimeIndicator},
        {EClientOption::openCharacterTrackingChannelOnLogin,
         &TTournamentQMLOptionsPage::m_OpenCharacterTrackingChannelOnLogin},
    };
    return Bindings;
}

void TTournamentQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    loadBoolOptions(*this, bindings(), ClientOptions);
    emit changed();
}

void TTournamentQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    applyBoolOptions(*this, bindings(), ClientOptions);
}

} // namespace norva::config

#include "moc_tournamentqmloptionspage.cpp"
