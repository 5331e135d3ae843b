#pragma once

#include <QObject>

#include <memory>

namespace norva::config
{
class TClientOptions;
}

namespace norva::input
{
class IGameAction;
class TGameActionQuickLoot;
class TGameActionSelectLootContainer;
class TGameActionClearLootContainer;
class TGameActionOpenLootContainer;
class TGameActionSetLootContainerFallback;
class TGameActionToggleBlackWhitelistStatus;
} // namespace norva::input

namespace norva::quickloot
{

class TQuickLootBlackWhitelistStorage;
class TQuickLootProtocolMessageHandler;

// Turns the quick-loot game actions into requests (looting, choosing, clearing and opening loot
// containers, the main-backpack fallback) and into edits of the character's black or white
// list; a refused addition to the list shows on the status line. GUI thread only.
class TQuickLootGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TQuickLootGameActionHandler(std::shared_ptr<TQuickLootProtocolMessageHandler> pProtocolHandler,
                                std::shared_ptr<TQuickLootBlackWhitelistStorage> pBlackWhitelist,
                                std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    ~TQuickLootGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Dispatches the actions 12 and 253 to 258 by type; every other action is ignored.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void handleQuickLootAction(std::shared_ptr<norva::input::TGameActionQuickLoot> pAction);
    void handleSelectLootContainerAction(std::shared_ptr<norva::input::TGameActionSelectLootContainer> pAction);
    void handleClearLootContainerAction(std::shared_ptr<norva::input::TGameActionClearLootContainer> pAction);
    void handleOpenLootContainerAction(std::shared_ptr<norva::input::TGameActionOpenLootContainer> pAction);
    void
    handleSetLootContainerFallbackAction(std::shared_ptr<norva::input::TGameActionSetLootContainerFallback> pAction);
    void
    handleAddToBlackWhitelistStatusAction(std::shared_ptr<norva::input::TGameActionToggleBlackWhitelistStatus> pAction);
    void handleRemoveFromBlackWhitelistStatusAction(
        std::shared_ptr<norva::input::TGameActionToggleBlackWhitelistStatus> pAction);

private:
    std::shared_ptr<TQuickLootProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<TQuickLootBlackWhitelistStorage> m_pBlackWhitelist;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
};

} // namespace norva::quickloot
