#include "quickloot/gameactions/quicklootgameactionhandler.h"

#include "config/clientoptions.h"
#include "input/actions/gameactionlootcontainer.h"
#include "input/actions/gameactionquickloot.h"
#include "input/actions/gameactionsetlootcontainerfallback.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontoggleblackwhiteliststatus.h"
#include "input/actions/gameactiontype.h"
#include "quickloot/protocol/quicklootprotocolmessagehandler.h"
#include "quickloot/quicklootblackwhiteliststorage.h"

#include <QColor>

#include <utility>

namespace norva::quickloot
{

namespace
{

namespace GameActionType = norva::input::GameActionType;

// The colour of quick loot's refusals on the status line.
const QColor RefusalColor(240, 240, 240);

template <typename TAction>
std::shared_ptr<TAction> as(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    return std::dynamic_pointer_cast<TAction>(pGameAction);
}

} // namespace

TQuickLootGameActionHandler::TQuickLootGameActionHandler(
    std::shared_ptr<TQuickLootProtocolMessageHandler> pProtocolHandler,
    std::shared_ptr<TQuickLootBlackWhitelistStorage> pBlackWhitelist,
    std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pBlackWhitelist(std::move(pBlackWhitelist))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TQuickLootGameActionHandler::~TQuickLootGameActionHandler() = default;

void TQuickLootGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    using namespace norva::input;
    switch (pGameAction->getType())
    {
    case GameActionType::QuickLoot:
        handleQuickLootAction(as<TGameActionQuickLoot>(pGameAction));
        return;
    case GameActionType::SelectLootContainer:
        handleSelectLootContainerAction(as<TGameActionSelectLootContainer>(pGameAction));
        return;
    case GameActionType::ClearLootContainer:
        handleClearLootContainerAction(as<TGameActionClearLootContainer>(pGameAction));
        return;
    case GameActionType::OpenLootContainer:
        handleOpenLootContainerAction(as<TGameActionOpenLootContainer>(pGameAction));
        return;
    case GameActionType::SetLootContainerFallback:
        handleSetLootContainerFallbackAction(as<TGameActionSetLootContainerFallback>(pGameAction));
        return;
    case GameActionType::AddToLootList:
        handleAddToBlackWhitelistStatusAction(as<TGameActionToggleBlackWhitelistStatus>(pGameAction));
        return;
    case GameActionType::RemoveFromLootList:
        handleRemoveFromBlackWhitelistStatusAction(as<TGameActionToggleBlackWhitelistStatus>(pGameAction));
        return;
    default:
        return;
    }
}

void TQuickLootGameActionHandler::handleQuickLootAction(std::shared_ptr<norva::input::TGameActionQuickLoot> pAction)
{
    if (!pAction)
    {
        return;
    }
    const bool AllCorpses =
        m_pClientOptions &&
        m_pClientOptions->getBoolOption(norva::config::EClientOption::quickLootAllCorpsesOnCoordinateEnabled);
    m_pProtocolHandler->quickLoot(pAction->getLocation(), pAction->getObject(), AllCorpses);
}

void TQuickLootGameActionHandler::handleSelectLootContainerAction(
    std::shared_ptr<norva::input::TGameActionSelectLootContainer> pAction)
{
    if (pAction)
    {
        m_pProtocolHandler->selectLootContainer(pAction->getCategory(), pAction->getLocation(), pAction->getObject());
    }
}

void TQuickLootGameActionHandler::handleClearLootContainerAction(
    std::shared_ptr<norva::input::TGameActionClearLootContainer> pAction)
{
    if (pAction)
    {
        m_pProtocolHandler->clearLootContainer(pAction->getCategory());
    }
}

void TQuickLootGameActionHandler::handleOpenLootContainerAction(
    std::shared_ptr<norva::input::TGameActionOpenLootContainer> pAction)
{
    if (pAction)
    {
        m_pProtocolHandler->openLootContainer(pAction->getCategory());
    }
}

void TQuickLootGameActionHandler::handleSetLootContainerFallbackAction(
    std::shared_ptr<norva::input::TGameActionSetLootContainerFallback> pAction)
{
    if (pAction)
    {
        m_pProtocolHandler->setLootContainerFallback(pAction->isUseMainBackpack());
    }
}

void TQuickLootGameActionHandler::handleAddToBlackWhitelistStatusAction(
    std::shared_ptr<norva::input::TGameActionToggleBlackWhitelistStatus> pAction)
{
    if (!pAction || !m_pBlackWhitelist)
    {
        return;
    }
    if (!m_pBlackWhitelist->addObject(pAction->getObjectTypeID()))
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionSetStatusLine>(
            qtTrId("iteminfo_maximum_number_of_blacklisted_items"), RefusalColor));
    }
}

void TQuickLootGameActionHandler::handleRemoveFromBlackWhitelistStatusAction(
    std::shared_ptr<norva::input::TGameActionToggleBlackWhitelistStatus> pAction)
{
    if (pAction && m_pBlackWhitelist)
    {
        m_pBlackWhitelist->removeObject(pAction->getObjectTypeID());
    }
}

} // namespace norva::quickloot

#include "moc_quicklootgameactionhandler.cpp"
