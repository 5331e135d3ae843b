#include "config/optionpages/controlsqmloptionspage.h"

#include "config/clientoptions.h"
#include "config/optionpages/optionpagerules.h"

#include <QDebug>

#include <stdexcept>

namespace norva::config
{

void TControlsQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    m_ControlScheme = ClientOptions.getControlScheme();
    m_LootScheme = ClientOptions.getLootScheme();
    m_UseDefaultKeyboardDelay = ClientOptions.getBoolOption(EClientOption::keyboardDelayUseDefault);
    m_KeyboardDelayMillis = uint(ClientOptions.getIntOption(EClientOption::keyboardDelayMs));
    m_RotateWithAlt = ClientOptions.getBoolOption(EClientOption::rotateWithAlt);
    m_RotateWithShift = ClientOptions.getBoolOption(EClientOption::rotateWithShift);
    m_RotateWithCtrl = ClientOptions.getBoolOption(EClientOption::rotateWithCtrl);
    m_DragAndDropDefaultActionIsMoveAll = ClientOptions.getBoolOption(EClientOption::dragAndDropDefaultActionIsMoveAll);
    emit changed();
}

void TControlsQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    ClientOptions.setControlScheme(m_ControlScheme);
    ClientOptions.setLootScheme(m_LootScheme);
    ClientOptions.setBoolOption(EClientOption::keyboardDelayUseDefault, m_UseDefaultKeyboardDelay);
    ClientOptions.setIntOption(EClientOption::keyboardDelayMs, int(m_KeyboardDelayMillis));
    ClientOptions.setBoolOption(EClientOption::rotateWithAlt, m_RotateWithAlt);
    ClientOptions.setBoolOption(EClientOption::rotateWithShift, m_RotateWithShift);
    ClientOptions.setBoolOption(EClientOption::rotateWithCtrl, m_RotateWithCtrl);
    ClientOptions.setBoolOption(EClientOption::dragAndDropDefaultActionIsMoveAll, m_DragAndDropDefaultActionIsMoveAll);
}

QStringList TControlsQMLOptionsPage::controlSchemeListModel() const
{
    return norva::config::controlSchemeListModel();
}

QStringList TControlsQMLOptionsPage::lootSchemeListModel() const
{
    return norva::config::lootSchemeListModel();
}

uint TControlsQMLOptionsPage::controlSchemeIndex() const
{
    return uint(FindControlSchemeListModelIndex(m_ControlScheme));
}

void TControlsQMLOptionsPage::setControlSchemeIndex(uint Index)
{
    // QML offers only the list's rows; anything else must not throw through the property write.
    try
    {
        if (assignIfDifferent(m_ControlScheme, FindControlSchemeForListModelIndex(int(Index))))
        {
            emit changed();
        }
    }
    catch (const std::logic_error& Error)
    {
        qWarning().noquote() << "Control scheme row" << Index << "refused:" << Error.what();
    }
}

uint TControlsQMLOptionsPage::lootSchemeIndex() const
{
    return uint(FindLootSchemeListModelIndex(m_LootScheme));
}

void TControlsQMLOptionsPage::setLootSchemeIndex(uint Index)
{
    try
    {
        if (assignIfDifferent(m_LootScheme, FindLootSchemeForListModelIndex(int(Index))))
        {
            emit changed();
        }
    }
    catch (const std::logic_error& Error)
    {
        qWarning().noquote() << "Loot scheme row" << Index << "refused:" << Error.what();
    }
}

bool TControlsQMLOptionsPage::ctrlToDragStacks() const
{
    return !m_DragAndDropDefaultActionIsMoveAll;
}

void TControlsQMLOptionsPage::setCtrlToDragStacks(bool CtrlToDragStacks)
{
    if (assignIfDifferent(m_DragAndDropDefaultActionIsMoveAll, !CtrlToDragStacks))
    {
        emit changed();
    }
}

} // namespace norva::config

#include "moc_controlsqmloptionspage.cpp"
