#include "config/optionpages/hudqmloptionspage.h"

#include "config/optionpages/optionpagerules.h"

namespace norva::config
{

const std::vector<TBoolOptionBinding<THudQMLOptionsPage>>& THudQMLOptionsPage::bindings()
{
    static const std::vector<TBoolOptionBinding<THudQMLOptionsPage>> Bindings{
        {EClientOption::playerHudEnabled, &THudQMLOptionsPage::m_PlayerHudEnabled},
        {EClientOption::playerHudBarStyle, &THudQMLOptionsPage::m_PlayerHudBarStyle},
        {EClientOption::playerShowName, &THudQMLOptionsPage::m_PlayerShowName},
        {EClientOption::playerShowHealth, &THudQMLOptionsPage::m_PlayerShowHealth},
        {EClientOption::playerShowMana, &THudQMLOptionsPage::m_PlayerShowMana},
        {EClientOption::playerShowMarks, &THudQMLOptionsPage::m_PlayerShowMarks},
        {EClientOption::creatureHudEnabled, &THudQMLOptionsPage::m_CreatureHudEnabled},
        {EClientOption::creatureShowName, &THudQMLOptionsPage::m_CreatureShowName},
        {EClientOption::creatureShowHealth, &THudQMLOptionsPage::m_CreatureShowHealth},
        {EClientOption::creatureShowMarks, &THudQMLOptionsPage::m_CreatureShowMarks},
        {EClientOption::creatueShowNpcIcon, &THudQMLOptionsPage::m_CreatureNpcShowIcon},
        {EClientOption::statusBarEnabled, &THudQMLOptionsPage::m_StatusBarEnabled},
        {EClientOption::statusPanelEnabled, &THudQMLOptionsPage::m_StatusPanelEnabled},
    };
    return Bindings;
}

void THudQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    loadBoolOptions(*this, bindings(), ClientOptions);
    emit changed();
}

void THudQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    applyBoolOptions(*this, bindings(), ClientOptions);
}

} // namespace norva::config

#include "moc_hudqmloptionspage.cpp"
