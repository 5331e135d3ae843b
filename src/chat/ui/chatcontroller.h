#pragma once

#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "chat/ui/chatinputhistory.h"
#include "chat/ui/chatchannelcontroller.h"
#include "chat/ui/chatchanneltabcontroller.h"
#include "chat/ui/openchatchanneldialogcontroller.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace shared
{
class IClockService;
}

namespace norva::chat
{
class TChatModeManager;
}

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::input
{
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace norva::input

namespace norva::shared
{
class ISingleShotTimer;
class ITimerService;
class TNorvaFileSystemHelper;
class TNorvaUrlTools;
} // namespace norva::shared

namespace norva::chat
{

// The shared services the chat window works with.
struct TChatControllerServices
{
    std::shared_ptr<norva::config::TClientOptions> pClientOptions;
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> pClockService;
    std::shared_ptr<norva::shared::TNorvaUrlTools> pUrlTools;
    std::shared_ptr<norva::chat::TChatModeManager> pChatModeManager;
    // Runs the flashes of the chat window and its tabs; null takes the event loop's timers.
    std::shared_ptr<norva::shared::ITimerService> pTimerService;
};

// The chat window of the game window: two chat views (the main view shows the current tab, the
// secondary view a second channel beside it), the tab row, the open-channel dialog, the invite and
// exclude dialogs and a message dialog. Turns typed lines into chat game actions, handles the chat
// actions that hotkeys and menus publish, keeps the input history, follows the current session's
// channel storage, and keeps the open channels and the chat mode in the client options so that
// the next login opens them again. Lives as long as the game window. GUI thread only.
class TChatController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool messageIgnoredFlash READ getMessageIgnoredFlash NOTIFY messageIgnoredFlashChanged FINAL)
    Q_PROPERTY(bool tracerSuppressedFlash READ getTracerSuppressedFlash NOTIFY tracerSuppressedFlashChanged FINAL)
    Q_PROPERTY(bool tracerOptionsAvailable READ getTracerOptionsAvailable NOTIFY tracerOptionsAvailableChanged FINAL)
    Q_PROPERTY(int chatMode READ getChatMode NOTIFY chatModeChanged FINAL)

public:
    static constexpr int StartUpDelayMilliseconds = 2000;
    static constexpr int FlashMilliseconds = 1000;
    // Numbered channels up to this id are the server's public channels, which are reopened.
    static constexpr quint16 HighestStoredChannelId = 9;

    TChatController(std::uint32_t MaxHistoryLength, QQmlEngine* pQmlEngine, QQuickItem* pChatItem,
                    QQuickItem* pDialogParentItem, TChatControllerServices Services, QObject* pParent = nullptr);
    ~TChatController() override;

    // Binds the chat window to the session's chat, or to none.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    bool getMessageIgnoredFlash() const { return m_MessageIgnoredFlash; }
    bool getTracerSuppressedFlash() const { return m_TracerSuppressedFlash; }
    bool getTracerOptionsAvailable() const;
    int getChatMode() const;

    TChatChannelController& getMainView() { return m_MainView; }
    TChatChannelController& getSecondaryView() { return m_SecondaryView; }
    TChatChannelTabController& getTabs() { return m_Tabs; }
    TOpenChatChannelDialogController& getOpenChannelDialog() { return m_OpenChannelDialog; }
    const TChatInputHistory& getHistory() const { return m_History; }

    // Sends a typed line by its prefix and the current tab; returns the text to leave in the input.
    QString sendChatText(const QString& Text, int Volume, bool ToLocalChat);
    // Appends the view's channel as plain text to "<channel name>.txt" in the log folder and says
    // in the server log where it went; a failed write is shown in the console instead.
    void saveChannelContents(bool SecondaryView);
    void saveChatOptions();
    void showChannelInSecondaryView(const std::shared_ptr<norva::chat::TChatChannelIdentifierBase>& pIdentifier);
    void hideSecondaryView();

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void selectAllChatInput();
    void messageIgnoredFlashChanged();
    void tracerSuppressedFlashChanged();
    void tracerOptionsAvailableChanged();
    void chatModeChanged();

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void openChannelsFromConfig();
    void onMessageFiltered();
    void onTracerSuppressed();
    QString sendChatMessage(QString ChatMessage, int ChatVolume);
    void sendKeyword(QString Keyword);
    QString getOlderChatInputHistoryEntry();
    QString getNewerChatInputHistoryEntry();
    void addEntryToChatInputHistory(QString ChatInputText);
    void requestChannelList();
    void openWhiteBlacklistDialog();
    void openTracerOptionsDialog();
    void onChatModeButtonClicked();
    void onChatInputClicked();
    void onSecondaryChannelClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSelectTabAsSecondaryChannel(int RowId);
    void closeMessageDialog();
    void onRequestOpenChanel(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pChannelToOpen);
    void onRequestCloseChannel(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pChannelToClose);
    void onRequestSubscribeToServerLog(bool Subscribe,
                                       std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pChannelToClose);
    void onChatChannelTabClicked(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier,
                                 Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);
    void onPlayerNameToInviteToChatChannelReceived(QString PlayerName);
    void onPlayerNameToExcludeFromChatChannelReceived(QString PlayerName);
    void onChatChannelRemoved(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    void endTemporaryChatMode();
    void showCurrentTabInMainView(const std::shared_ptr<norva::chat::TChatChannelIdentifierBase>& pIdentifier);
    void closeCurrentChannel();
    void toggleServerLogSubscriptionOfCurrentChannel();
    void openModerationDialog(bool SecondaryView, bool Invite);
    void copySelectedText();
    void setChatItemProperty(const char* Name, const QVariant& Value);
    QVariant chatItemProperty(const char* Name) const;
    void startFlash(bool& Flag, norva::shared::ISingleShotTimer& Timer, void (TChatController::*Changed)());
    void endFlash(bool& Flag, void (TChatController::*Changed)());

    TChatInputHistory m_History;
    QPointer<QQuickItem> m_pChatItem;
    TChatControllerServices m_Services;
    TChatChannelController m_MainView;
    TChatChannelController m_SecondaryView;
    TChatChannelTabController m_Tabs;
    TOpenChatChannelDialogController m_OpenChannelDialog;
    norva::contracts::TGenericEnterTextDialogController m_InviteDialog;
    norva::contracts::TGenericEnterTextDialogController m_ExcludeDialog;
    norva::contracts::TMessageDialogController m_MessageDialog;
    std::shared_ptr<norva::chat::TChatChannelIdentifierBase> m_pModerationTarget;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::chat::TChatChannelStorage> m_pStorage;
    ::shared::TQtConnectionManager m_SessionConnections;
    QTimer m_StartUpTimer;
    bool m_ChannelsOpenedFromConfig = false;
    std::unique_ptr<norva::shared::ISingleShotTimer> m_pMessageIgnoredTimer;
    bool m_MessageIgnoredFlash = false;
    std::unique_ptr<norva::shared::ISingleShotTimer> m_pTracerSuppressedTimer;
    bool m_TracerSuppressedFlash = false;
};

} // namespace norva::chat
