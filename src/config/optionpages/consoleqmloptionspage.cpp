#include "config/optionpages/consoleqmloptionspage.h"

#include "config/optionpages/optionpagerules.h"

namespace norva::config
{

const std::vector<TBoolOptionBinding<TConsoleQMLOptionsPage>>& TConsoleQMLOptionsPage::bindings()
{
    static const std::vector<TBoolOptionBinding<TConsoleQMLOptionsPage>> Bindings{
        {EClientOption::consoleShowInfoMessages, &TConsoleQMLOptionsPage::m_ShowInfoMessages},
        {EClientOption::consoleShowEventMessages, &TConsoleQMLOptionsPage::m_ShowEventMessages},
        {EClientOption::consoleShowStatusMessagesOwn, &TConsoleQMLOptionsPage::m_ShowStatusMessages},
        {EClientOption::consoleShowStatusMessagesOfOthers, &TConsoleQMLOptionsPage::m_ShowStatusMessagesOfOthers},
        {EClientOption::consoleShowTimestamps, &TConsoleQMLOptionsPage::m_ShowTimestamps},
        {EClientOption::consoleShowLevels, &TConsoleQMLOptionsPage::m_ShowLevels},
    };
    return Bindings;
}

void TConsoleQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    loadBoolOptions(*this, bindings(), ClientOptions);
    emit changed();
}

void TConsoleQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    applyBoolOptions(*this, bindings(), ClientOptions);
}

} // namespace norva::config

#include "moc_consoleqmloptionspage.cpp"
