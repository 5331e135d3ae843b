#include "input/actionbuttongameactionhandler.h"

#include "input/actions/gameactionactionbuttontriggered.h"
#include "input/actions/gameactiontype.h"
#include "input/gameactionfromhotkeyactionsetting.h"

#include "config/clientoptions.h"

namespace norva::input
{

TActionButtonGameActionHandler::TActionButtonGameActionHandler(
    std::shared_ptr<norva::config::TClientOptions> ClientOptions)
    : m_pClientOptions(std::move(ClientOptions))
{
}

TActionButtonGameActionHandler::~TActionButtonGameActionHandler() = default;

void TActionButtonGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != GameActionType::ActionButtonTriggered)
    {
        return;
    }
    if (auto pAction = std::dynamic_pointer_cast<TGameActionActionButtonTriggered>(pGameAction))
    {
        handleActionButtonTriggeredGameAction(std::move(pAction));
    }
}

void TActionButtonGameActionHandler::handleActionButtonTriggeredGameAction(
    std::shared_ptr<TGameActionActionButtonTriggered> pGameAction)
{
    if (!pGameAction || !m_pClientOptions)
    {
        return;
    }
    const norva::config::THotkeyActionBarMappings mappings = m_pClientOptions->getActivePresetActionBarMappings();
    norva::config::TNorvaHotkeyActionSetting setting;
    const auto bar = mappings.find(pGameAction->getActionBar());
    if (bar != mappings.end())
    {
        const auto button = bar->second.find(pGameAction->getActionButton());
        if (button != bar->second.end())
        {
            setting = button->second;
        }
    }
    if (std::shared_ptr<IGameAction> action = makeGameActionFromHotkeyActionSetting(setting))
    {
        emit publishGameAction(std::move(action));
    }
}

} // namespace norva::input

#include "moc_actionbuttongameactionhandler.cpp"
