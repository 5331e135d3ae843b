#include "config/optionpages/gamewindowqmloptionspage.h"

#include "config/optionpages/optionpagerules.h"

namespace norva::config
{

const std::vector<TBoolOptionBinding<TGameWindowQMLOptionsPage>>& TGameWindowQMLOptionsPage::bindings()
{
    static const std::vector<TBoolOptionBinding<TGameWindowQMLOptionsPage>> Bindings{
        {EClientOption::gameWindowShowTextualEffects, &TGameWindowQMLOptionsPage::m_ShowTextualEffects},
        {EClientOption::gameWindowShowMessages, &TGameWindowQMLOptionsPage::m_ShowMessages},
        {EClientOption::gameWindowShowPrivateMessages, &TGameWindowQMLOptionsPage::m_ShowPrivateMessages},
        {EClientOption::gameWindowShowBoostedCreatureMessages,
         &TGameWindowQMLOptionsPage::m_ShowBoostedCreatureMessages},
        {EClientOption::gameWindowShowOfflineTrainingMessages,
         &TGameWindowQMLOptionsPage::m_ShowOfflineTrainingMessages},
        {EClientOption::gameWindowShowStoreMessages, &TGameWindowQMLOptionsPage::m_ShowStoreMessages},
        {EClientOption::gameWindowShowPotionMessages, &TGameWindowQMLOptionsPage::m_ShowPotionMessages},
        {EClientOption::gameWindowShowHotkeyUsageMessages, &TGameWindowQMLOptionsPage::m_ShowHotkeyUsageMessages},
        {EClientOption::gameWindowShowLootMessages, &TGameWindowQMLOptionsPage::m_ShowLootMessages},
        {EClientOption::gameWindowShowOwnSpells, &TGameWindowQMLOptionsPage::m_ShowOwnSpells},
        {EClientOption::gameWindowShowOthersSpells, &TGameWindowQMLOptionsPage::m_ShowOthersSpells},
        {EClientOption::combatShowFrames, &TGameWindowQMLOptionsPage::m_ShowFrames},
        {EClientOption::combatShowPvpFrames, &TGameWindowQMLOptionsPage::m_ShowFramesPvp},
        {EClientOption::gameWindowShowTragetFrame, &TGameWindowQMLOptionsPage::m_ShowTargetFrame},
        {EClientOption::gameWindowShowTargetHighlight, &TGameWindowQMLOptionsPage::m_ShowTargetHighlight},
    };
    return Bindings;
}

void TGameWindowQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    loadBoolOptions(*this, bindings(), ClientOptions);
    emit changed();
}

void TGameWindowQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    applyBoolOptions(*this, bindings(), ClientOptions);
}

void TGameWindowQMLOptionsPage::setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight)
{
    const bool FrameChanged = assignIfDifferent(m_ShowTargetFrame, ShowFrame);
    const bool HighlightChanged = assignIfDifferent(m_ShowTargetHighlight, ShowHighlight);
    if (FrameChanged || HighlightChanged)
    {
        emit changed();
    }
}

} // namespace norva::config

#include "moc_gamewindowqmloptionspage.cpp"
