#include "config/optionpages/gameplayqmloptionspage.h"

#include "config/optionpages/optionpagerules.h"

namespace norva::config
{

const std::vector<TBoolOptionBinding<TGameplayQMLOptionsPage>>& TGameplayQMLOptionsPage::bindings()
{
    static const std::vector<TBoolOptionBinding<TGameplayQMLOptionsPage>> Bindings{
        {EClientOption::inspectPlayerAllowAllEnabled, &TGameplayQMLOptionsPage::m_AllowAllToInspectPlayer},
        {EClientOption::autoChaseEnabled, &TGameplayQMLOptionsPage::m_AutoChaseEnabled},
        {EClientOption::quickLootAllCorpsesOnCoordinateEnabled,
         &TGameplayQMLOptionsPage::m_QuickLootAllCorpsesOnCoordinate},
    };
    return Bindings;
}

void TGameplayQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    loadBoolOptions(*this, bindings(), ClientOptions);
    emit changed();
}

void TGameplayQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    applyBoolOptions(*this, bindings(), ClientOptions);
}

bool TGameplayQMLOptionsPage::autoChaseOff() const
{
    return !m_AutoChaseEnabled;
}

void TGameplayQMLOptionsPage::setAutoChaseOff(bool AutoChaseOff)
{
    if (assignIfDifferent(m_AutoChaseEnabled, !AutoChaseOff))
    {
        emit changed();
    }
}

} // namespace norva::config

#include "moc_gameplayqmloptionspage.cpp"
