#include "config/optionpages/actionbarsqmloptionspage.h"

#include "config/optionpages/optionpagerules.h"

namespace norva::config
{
// The options in the order of the page's table, the lock options among them.
const std::vector<TBoolOptionBinding<TActionBarsQMLOptionsPage>>& TActionBarsQMLOptionsPage::bindings()
{
    static const std::vector<TBoolOptionBinding<TActionBarsQMLOptionsPage>> Bindings{
        {EClientOption::actionBarShowBottom1, &TActionBarsQMLOptionsPage::m_ShowBottomActionBar1},
        {EClientOption::actionBarShowBottom2, &TActionBarsQMLOptionsPage::m_ShowBottomActionBar2},
        {EClientOption::actionBarShowBottom3, &TActionBarsQMLOptionsPage::m_ShowBottomActionBar3},
        {EClientOption::actionBarsShowBottom, &TActionBarsQMLOptionsPage::m_ShowBottomActionBars},
        {EClientOption::actionBarShowLeft1, &TActionBarsQMLOptionsPage::m_ShowLeftActionBar1},
        {EClientOption::actionBarShowLeft2, &TActionBarsQMLOptionsPage::m_ShowLeftActionBar2},
        {EClientOption::actionBarShowLeft3, &TActionBarsQMLOptionsPage::m_ShowLeftActionBar3},
        {EClientOption::actionBarsShowLeft, &TActionBarsQMLOptionsPage::m_ShowLeftActionBars},
        {EClientOption::actionBarShowRight1, &TActionBarsQMLOptionsPage::m_ShowRightActionBar1},
        {EClientOption::actionBarShowRight2, &TActionBarsQMLOptionsPage::m_ShowRightActionBar2},
        {EClientOption::actionBarShowRight3, &TActionBarsQMLOptionsPage::m_ShowRightActionBar3},
        {EClientOption::actionBarsShowRight, &TActionBarsQMLOptionsPage::m_ShowRightActionBars},
        {EClientOption::actionBarBottomLocked, &TActionBarsQMLOptionsPage::m_ActionBarBottomLocked},
        {EClientOption::actionBarLeftLocked, &TActionBarsQMLOptionsPage::m_ActionBarLeftLocked},
        {EClientOption::actionBarRightLocked, &TActionBarsQMLOptionsPage::m_ActionBarRightLocked},
        {EClientOption::actionButtonShowHotkey, &TActionBarsQMLOptionsPage::m_ShowHotkey},
        {EClientOption::actionButtonShowAmount, &TActionBarsQMLOptionsPage::m_ShowAmount},
        {EClientOption::actionButtonShowSpellParameters, &TActionBarsQMLOptionsPage::m_ShowSpellParameters},
        {EClientOption::actionButtonShowGraphicalCooldown, &TActionBarsQMLOptionsPage::m_ShowCooldown},
        {EClientOption::actionButtonShowCooldownNumbers, &TActionBarsQMLOptionsPage::m_ShowCooldownNumber},
        {EClientOption::actionButtonAllowTooltip, &TActionBarsQMLOptionsPage::m_AllowTooltip},
    };
    return Bindings;
}

void TActionBarsQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    loadBoolOptions(*this, bindings(), ClientOptions);
    m_ClearFlags.fill(false);
    emit changed();
}

void TActionBarsQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    applyBoolOptions(*this, bindings(), ClientOptions);
}

void TActionBarsQMLOptionsPage::resetClearFlags()
{
    m_ClearFlags.fill(false);
    emit changed();
}

void TActionBarsQMLOptionsPage::toggleClearFlag(int Index)
{
    m_ClearFlags[std::size_t(Index)] = !m_ClearFlags[std::size_t(Index)];
    emit changed();
}

void TActionBarsQMLOptionsPage::onClearBottomActionBar1Clicked()
{
    toggleClearFlag(0);
}

void TActionBarsQMLOptionsPage::onClearBottomActionBar2Clicked()
{
    toggleClearFlag(1);
}

void TActionBarsQMLOptionsPage::onClearBottomActionBar3Clicked()
{
    toggleClearFlag(2);
}

void TActionBarsQMLOptionsPage::onClearLeftActionBar1Clicked()
{
    toggleClearFlag(3);
}

void TActionBarsQMLOptionsPage::onClearLeftActionBar2Clicked()
{
    toggleClearFlag(4);
}

void TActionBarsQMLOptionsPage::onClearLeftActionBar3Clicked()
{
    toggleClearFlag(5);
}

void TActionBarsQMLOptionsPage::onClearRightActionBar1Clicked()
{
    toggleClearFlag(6);
}

void TActionBarsQMLOptionsPage::onClearRightActionBar2Clicked()
{
    toggleClearFlag(7);
}

void TActionBarsQMLOptionsPage::onClearRightActionBar3Clicked()
{
    toggleClearFlag(8);
}

} // namespace norva::config

#include "moc_actionbarsqmloptionspage.cpp"
