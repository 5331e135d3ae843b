#include "chat/ui/chatcontroller.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatmessagemodecolor.h"
#include "chat/chatmodemanager.h"
#include "chat/gameactions/chatgameactionprovider.h"
#include "chat/protocol/chatprotocolmessagehandler.h"
#include "chat/ui/chatinputdispatch.h"
#include "config/clientoptions.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "creatures/creature.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionchatchannelmoderation.h"
#include "input/actions/gameactioncopytexttoclipboard.h"
#include "input/actions/gameactiongetchatchannellist.h"
#include "input/actions/gameactionrecentlytraded.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactionsetcurrentchatchannelinputtext.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionvisiblechatchannel.h"
#include "input/mouseinputtogameactionmapper.h"
#include "shared/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/timerservice.h"

#include <QFile>
#include <QLocale>
#include <QQuickItem>
#include <QTextStream>

using norva::contracts::IContextMenuController;

namespace norva::chat
{

namespace
{

using norva::chat::EChatChannelIdentifierType;
using norva::chat::TChatChannelIdentifierBase;
using norva::input::TGameActionChatChannel;

// The chat actions by their type ids.
enum EChatActionType : int32_t
{
    OpenChannel = 43,
    CloseChannel = 45,
    CloseCurrentChannel = 46,
    SubscribeToServerLog = 48,
    UnsubscribeFromServerLog = 49,
    ShowAsSecondary = 50,
    SelectAsSecondary = 51,
    HideSecondary = 52,
    ToggleServerLogSubscription = 53,
    SaveChannel = 54,
    SelectAllInView = 55,
    PressEnterInChat = 61,
    SetChatInputText = 67,
    OpenInviteDialog = 81,
    OpenExcludeDialog = 82,
    NextTab = 105,
    PreviousTab = 106,
    SelectAllText = 137,
    CopySelectedText = 138,
    ShowIgnoreList = 152,
    ShowTracerOptions = 153,
    RecentlyTraded = 161,
    TracerSuppressed = 261,
};

constexpr int InputContextChatTab = 4;

const std::vector<int32_t> TabContextMenuTypes = {81, 82, 1, 165, 166, 167, 1, 45, 48, 49, 1, 50, 52, 51, 1, 54, 47};

int32_t typeOf(const norva::input::IGameAction& Action)
{
    return Action.getType();
}

} // namespace

TChatController::TChatController(std::uint32_t MaxHistoryLength, QQmlEngine* pQmlEngine, QQuickItem* pChatItem,
                                 QQuickItem* pDialogParentItem, TChatControllerServices Services, QObject* pParent)
    : QObject(pParent)
    , m_History(MaxHistoryLength)
    , m_pChatItem(pChatItem)
    , m_Services(std::move(Services))
    , m_MainView(m_Services.pClientOptions, false)
    , m_SecondaryView(m_Services.pClientOptions, true)
    , m_OpenChannelDialog(pQmlEngine, pDialogParentItem)
    , m_InviteDialog(qtTrId("chat_invite_player_caption"), qtTrId("chat_enter_character_name"), 29, pQmlEngine,
                     pDialogParentItem)
    , m_ExcludeDialog(qtTrId("chat_exclude_player_caption"), qtTrId("chat_enter_character_name"), 29, pQmlEngine,
                      pDialogParentItem)
    , m_MessageDialog(pQmlEngine, pDialogParentItem, nullptr)
{
    m_MainView.setMouseInputMapper(m_Services.pMouseInputMapper);
    m_SecondaryView.setMouseInputMapper(m_Services.pMouseInputMapper);
    m_StartUpTimer.setSingleShot(true);
    m_StartUpTimer.setInterval(StartUpDelayMilliseconds);
    if (!m_Services.pTimerService)
    {
        m_Services.pTimerService = norva::shared::TQtTimerService::instance();
    }
    m_Tabs.setTimerService(m_Services.pTimerService);

    setChatItemProperty("chatController", QVariant::fromValue<QObject*>(this));
    setChatItemProperty("chatChannelModel", QVariant::fromValue<QObject*>(&m_MainView));
    setChatItemProperty("chatChannelTabModel", QVariant::fromValue<QObject*>(&m_Tabs));

    if (m_pChatItem)
    {
        connect(this, SIGNAL(selectAllChatInput()), m_pChatItem.data(), SLOT(onSelectAllChatInput()));
        connect(&m_MainView, SIGNAL(scrollViewToEnd()), m_pChatItem.data(), SLOT(onTriggerScrollChatListToEnd()));
        connect(&m_SecondaryView, SIGNAL(scrollViewToEnd()), m_pChatItem.data(),
                SLOT(onTriggerScrollSecondaryChatListToEnd()));
    }
    for (TChatChannelController* pView : {&m_MainView, &m_SecondaryView})
    {
        connect(pView, &TChatChannelController::requestCloseChannel, this, &TChatController::onRequestCloseChannel);
        connect(pView, &TChatChannelController::requestSubscribeToServerLog, this,
                &TChatController::onRequestSubscribeToServerLog);
        connect(pView, &TChatChannelController::publishGameAction, this, &TChatController::publishGameAction);
    }
    connect(&m_OpenChannelDialog, &TOpenChatChannelDialogController::requestOpenChanel, this,
            &TChatController::onRequestOpenChanel);
    connect(&m_Tabs, &TChatChannelTabController::chatChannelTabClicked, this,
            &TChatController::onChatChannelTabClicked);
    connect(&m_InviteDialog, &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
            &TChatController::onPlayerNameToInviteToChatChannelReceived);
    connect(&m_ExcludeDialog, &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
            &TChatController::onPlayerNameToExcludeFromChatChannelReceived);
    connect(&m_MessageDialog, &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TChatController::closeMessageDialog);
    if (m_Services.pChatModeManager)
    {
        connect(m_Services.pChatModeManager.get(), &norva::chat::TChatModeManager::chatModeChanged, this,
                &TChatController::chatModeChanged);
    }

    connect(&m_StartUpTimer, &QTimer::timeout, this, [this] { m_Tabs.setMakeNewTabsCurrent(true); });
    m_pMessageIgnoredTimer = m_Services.pTimerService->makeSingleShotTimer(
        FlashMilliseconds, [this] { endFlash(m_MessageIgnoredFlash, &TChatController::messageIgnoredFlashChanged); });
    m_pTracerSuppressedTimer = m_Services.pTimerService->makeSingleShotTimer(
        FlashMilliseconds,
        [this] { endFlash(m_TracerSuppressedFlash, &TChatController::tracerSuppressedFlashChanged); });

    if (m_Services.pChatModeManager)
    {
        const bool ChatModeOn = m_Services.pClientOptions && m_Services.pClientOptions->getChatOptions().chatModeOn;
        m_Services.pChatModeManager->setChatMode(ChatModeOn ? 1 : 0);
    }
}

TChatController::~TChatController()
{
    saveChatOptions();
    if (m_pChatItem)
    {
        setChatItemProperty("chatChannelTabModel", QVariant::fromValue<QObject*>(nullptr));
        setChatItemProperty("chatChannelModel", QVariant::fromValue<QObject*>(nullptr));
        setChatItemProperty("secondaryChatChannelModel", QVariant::fromValue<QObject*>(nullptr));
        setChatItemProperty("chatController", QVariant::fromValue<QObject*>(nullptr));
    }
    m_SessionConnections.disconnectAll();
}

void TChatController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    hideSecondaryView();
    saveChatOptions();

    m_MessageDialog.close();
    m_OpenChannelDialog.close();
    m_InviteDialog.close();
    m_ExcludeDialog.close();

    m_History.browsePosition = 0;
    m_History.entries.clear();
    setChatItemProperty("currentChatInput", QString());

    m_SessionConnections.disconnectAll();
    m_MainView.resetChatChannel();
    m_SecondaryView.resetChatChannel();
    m_Tabs.setChatChannelStorage(nullptr);
    m_Tabs.setMakeNewTabsCurrent(false);
    m_StartUpTimer.stop();
    m_pStorage.reset();
    m_pGameSession = std::move(pGameSession);

    const auto pStorage = m_pGameSession ? m_pGameSession->getChatChannelStorage() : nullptr;
    const auto pHandler = m_pGameSession ? m_pGameSession->getChatProtocolMessageHandler() : nullptr;
    if (pStorage && pHandler)
    {
        m_pStorage = pStorage;
        m_Tabs.setChatChannelStorage(m_pStorage);
        showCurrentTabInMainView(m_Tabs.getCurrentIdentifier());
        m_SessionConnections.add(connect(&m_Tabs, &TChatChannelTabController::currentChatChannelChanged, this,
                                         &TChatController::showCurrentTabInMainView));
        m_SessionConnections.add(connect(m_pStorage.get(), &norva::chat::TChatChannelStorage::chatChannelRemoved, this,
                                         &TChatController::onChatChannelRemoved));
        m_SessionConnections.add(connect(pHandler.get(),
                                         &norva::chat::TChatProtocolMessageHandler::currentlyAvailableChannels,
                                         &m_OpenChannelDialog, &TOpenChatChannelDialogController::openWithChannels));
        m_SessionConnections.add(connect(m_pGameSession.get(), &norva::game::IGameSession::gameLoginSuccessful, this,
                                         &TChatController::openChannelsFromConfig));
        m_SessionConnections.add(connect(m_pGameSession.get(), &norva::game::IGameSession::worldTypeSet, this,
                                         &TChatController::tracerOptionsAvailableChanged));
        m_StartUpTimer.start();
    }
    else
    {
        m_ChannelsOpenedFromConfig = false;
    }
    m_MainView.setGameSession(m_pGameSession);
    m_SecondaryView.setGameSession(m_pGameSession);
}

bool TChatController::getTracerOptionsAvailable() const
{
    return m_pGameSession && m_pGameSession->getWorldType() == norva::game::EWorldType::WorldTypeOptionalPvp;
}

int TChatController::getChatMode() const
{
    return m_Services.pChatModeManager ? m_Services.pChatModeManager->getChatMode() : 0;
}

QString TChatController::sendChatText(const QString& Text, int Volume, bool ToLocalChat)
{
    appendChatInputHistory(m_History, Text);
    const auto pCurrentTab = m_Tabs.getCurrentIdentifier();
    if (Text.isEmpty() || !m_pGameSession || !m_pStorage || !pCurrentTab)
    {
        return QString();
    }
    // The account's password never leaves in a chat line; the player learns why the input emptied.
    if (m_pGameSession->textContainsAccountPassword(Text))
    {
        m_MessageDialog.showDialog(qtTrId("chat_account_warning_caption"), qtTrId("chat_account_warning_description"),
                                   norva::contracts::createOkButtons());
        return QString();
    }
    TChatInputContext Context;
    Context.pCurrentTab = pCurrentTab;
    Context.writesToLocalChat = m_MainView.writesToLocalChat();
    Context.toLocalChat = ToLocalChat;
    Context.speechVolume = Volume;
    if (const auto pOwn = m_pStorage->getOwnPrivateChannelIdentifier())
    {
        Context.ownPrivateChannelId = pOwn->getChannelId();
    }
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock())
    {
        Context.ownName = pPlayer->getDisplayName();
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
    {
        Context.ownLevel = pPlayerData->getLevel();
    }
    TChatInputDispatch Dispatch = dispatchChatInput(Text, Context, m_Services.pUrlTools.get());
    for (const auto& pAction : Dispatch.gameActions)
    {
        emit publishGameAction(pAction);
    }
    return Dispatch.rest;
}

void TChatController::saveChannelContents(bool SecondaryView)
{
    TChatChannelController& View = SecondaryView ? m_SecondaryView : m_MainView;
    if (!View.getChatChannel() || !m_Services.pFileSystemHelper)
    {
        return;
    }
    const QString Name = View.getChatChannel()->getIdentifier()->getDisplayName();
    const QDateTime Now =
        m_Services.pClockService ? m_Services.pClockService->currentDateTime() : QDateTime::currentDateTime();
    const QString Time =
        QLocale(QLocale::English, QLocale::UnitedKingdom).toString(Now, QStringLiteral("ddd MMM dd hh:mm:ss yyyy"));
    const QString Header = QStringLiteral("\n") + qtTrId("chat_save_contents").arg(Name, Time);
    // The channel name comes from the server: it names a file in the log folder and nothing else
    // ("../x" names "<log>/.._x.txt").
    const QDir LogDirectory = m_Services.pFileSystemHelper->getLogDirectory();
    const QString Path = LogDirectory.filePath(QStringLiteral("%1.txt").arg(::shared::fileNameFromText(Name)));
    QFile File(Path);
    bool Saved = File.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    if (Saved)
    {
        QTextStream Stream(&File);
        Stream.setCodec("UTF-8");
        Stream << QStringLiteral("%1\n%2").arg(Header, View.allPlainText());
        Stream.flush();
        Saved = Stream.status() == QTextStream::Ok && File.flush();
        File.close();
        Saved = Saved && File.error() == QFileDevice::NoError;
    }
    if (!Saved)
    {
        const QString Text = qtTrId("chat_save_contents_failed").arg(Name, Path, File.errorString());
        qWarning().noquote() << Text;
        emit publishGameAction(std::make_shared<norva::input::TGameActionAddTextMessage>(Text));
        return;
    }
    if (m_pStorage)
    {
        m_pStorage->addTextToServerLogChannels(
            Now, norva::chat::getColorForChatMessageMode(norva::chat::EChatmessageMode::Status),
            qtTrId("chat_append_contents").arg(Name, Path));
    }
}

void TChatController::saveChatOptions()
{
    if (!m_pGameSession || !m_ChannelsOpenedFromConfig || !m_Services.pClientOptions)
    {
        return;
    }
    norva::config::TChatOptions Options;
    for (int Row = 0; Row < m_Tabs.rowCount(); ++Row)
    {
        const auto pIdentifier = m_Tabs.getIdentifierOfRow(Row);
        if (const auto* pNumbered =
                dynamic_cast<const norva::chat::TChannelIDChatChannelIdentifier*>(pIdentifier.get());
            pNumbered && pIdentifier->getType() == EChatChannelIdentifierType::ChannelId &&
            pNumbered->getChannelId() <= HighestStoredChannelId)
        {
            Options.openChannels.push_back(pNumbered->getChannelId());
        }
        if (pIdentifier->getType() == EChatChannelIdentifierType::Loot)
        {
            Options.lootChannelOpen = true;
        }
    }
    Options.chatModeOn = getChatMode() == 1;
    if (Options != m_Services.pClientOptions->getChatOptions())
    {
        m_Services.pClientOptions->setChatOptions(Options);
    }
}

void TChatController::showChannelInSecondaryView(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    hideSecondaryView();
    if (!m_pGameSession || !m_pStorage || !pIdentifier)
    {
        return;
    }
    const auto pChannel = m_pStorage->findChannel(*pIdentifier);
    if (!pChannel)
    {
        return;
    }
    m_SecondaryView.setChatChannel(pChannel);
    pChannel->setShownAsSecondary(true);
    if (auto* pTab = m_Tabs.getTab(m_Tabs.indexOfChannel(*pIdentifier));
        pTab && pTab->getHighlight() != TabHighlightCurrent)
    {
        pTab->resetHighlight(TabHighlightNone);
    }
    setChatItemProperty("secondaryChatChannelModel", QVariant::fromValue<QObject*>(&m_SecondaryView));
}

void TChatController::hideSecondaryView()
{
    setChatItemProperty("secondaryChatChannelModel", QVariant::fromValue<QObject*>(nullptr));
    if (const auto pChannel = m_SecondaryView.getChatChannel())
    {
        pChannel->setShownAsSecondary(false);
        m_SecondaryView.resetChatChannel();
    }
}

void TChatController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    using namespace norva::input;
    switch (typeOf(*pGameAction))
    {
    case CloseCurrentChannel:
        closeCurrentChannel();
        return;
    case ShowAsSecondary:
    case SelectAsSecondary:
        if (const auto* pAction = dynamic_cast<const TGameActionChatChannel*>(pGameAction.get()))
        {
            showChannelInSecondaryView(pAction->getIdentifier());
        }
        return;
    case HideSecondary:
        hideSecondaryView();
        return;
    case ToggleServerLogSubscription:
        toggleServerLogSubscriptionOfCurrentChannel();
        return;
    case SaveChannel:
    case SelectAllInView:
    case OpenInviteDialog:
    case OpenExcludeDialog:
    {
        const auto* pAction = dynamic_cast<const TGameActionVisibleChatChannel*>(pGameAction.get());
        if (!pAction)
        {
            return;
        }
        const bool Secondary = pAction->isSecondaryView();
        const int32_t Type = typeOf(*pGameAction);
        if (Type == SaveChannel)
        {
            saveChannelContents(Secondary);
        }
        else if (Type == SelectAllInView)
        {
            (Secondary ? m_SecondaryView : m_MainView).selectAll();
        }
        else
        {
            openModerationDialog(Secondary, Type == OpenInviteDialog);
        }
        return;
    }
    case PressEnterInChat:
    {
        const QString Input = chatItemProperty("currentChatInput").toString();
        const int Volume = chatItemProperty("currentSpeechVolume").toInt();
        endTemporaryChatMode();
        setChatItemProperty("currentChatInput", sendChatText(Input, Volume, false));
        setChatItemProperty("currentSpeechVolumeButtonState", QString());
        return;
    }
    case SetChatInputText:
        if (const auto* pAction = dynamic_cast<const TGameActionSetCurrentChatChannelInputText*>(pGameAction.get()))
        {
            if (pAction->isSendAutomatically())
            {
                sendChatText(pAction->getText(), 0, pAction->isToLocalChat());
                setChatItemProperty("currentChatInput", QString());
            }
            else
            {
                setChatItemProperty("currentChatInput", pAction->getText());
            }
        }
        return;
    case NextTab:
        m_Tabs.onMakeNextChannelCurrent();
        return;
    case PreviousTab:
        m_Tabs.onMakePreviousChannelCurrent();
        return;
    case SelectAllText:
        if (!chatItemProperty("currentChatInput").toString().isEmpty())
        {
            m_MainView.startNewSelection(0, 0);
            emit selectAllChatInput();
        }
        else
        {
            m_MainView.selectAll();
        }
        return;
    case CopySelectedText:
        copySelectedText();
        return;
    case RecentlyTraded:
        if (const auto* pAction = dynamic_cast<const TGameActionRecentlyTraded*>(pGameAction.get()))
        {
            m_MessageDialog.showDialog(qtTrId("recently_traded_titel"),
                                       qtTrId("recently_traded_text").arg(pAction->getName()),
                                       norva::contracts::createOkButtons());
        }
        return;
    case TracerSuppressed:
        onTracerSuppressed();
        return;
    default:
        return;
    }
}

void TChatController::openChannelsFromConfig()
{
    if (m_Services.pClientOptions)
    {
        const norva::config::TChatOptions Options = m_Services.pClientOptions->getChatOptions();
        for (const quint16 Id : Options.openChannels)
        {
            emit publishGameAction(std::make_shared<TGameActionChatChannel>(
                OpenChannel,
                std::make_shared<norva::chat::TChannelIDChatChannelIdentifier>(Id, QStringLiteral("Channel to open"))));
        }
        if (Options.lootChannelOpen)
        {
            emit publishGameAction(std::make_shared<TGameActionChatChannel>(
                OpenChannel, std::make_shared<norva::chat::TLootChannelIdentifier>()));
        }
        if (m_Services.pClientOptions->getBoolOption(
                norva::config::EClientOption::openCharacterTrackingChannelOnLogin) &&
            m_pGameSession && static_cast<int>(m_pGameSession->getWorldTournamentType()) != 0)
        {
            emit publishGameAction(std::make_shared<TGameActionChatChannel>(
                OpenChannel, std::make_shared<norva::chat::TCharacterTrackingChannelIdentifier>()));
            QTimer::singleShot(FlashMilliseconds, this,
                               [this]
                               {
                                   hideSecondaryView();
                                   if (m_pStorage)
                                   {
                                       if (const auto pChannel = m_pStorage->getCharacterTrackingChannel())
                                       {
                                           showChannelInSecondaryView(pChannel->getIdentifier());
                                       }
                                   }
                               });
        }
    }
    m_ChannelsOpenedFromConfig = true;
}

void TChatController::onMessageFiltered()
{
    startFlash(m_MessageIgnoredFlash, *m_pMessageIgnoredTimer, &TChatController::messageIgnoredFlashChanged);
}

void TChatController::onTracerSuppressed()
{
    startFlash(m_TracerSuppressedFlash, *m_pTracerSuppressedTimer, &TChatController::tracerSuppressedFlashChanged);
}

QString TChatController::sendChatMessage(QString ChatMessage, int ChatVolume)
{
    endTemporaryChatMode();
    return sendChatText(ChatMessage, ChatVolume, false);
}

void TChatController::sendKeyword(QString Keyword)
{
    // Keyword links only ever carry the keyword back into the conversation; no address is opened.
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionSetCurrentChatChannelInputText>(Keyword, true, false));
}

QString TChatController::getOlderChatInputHistoryEntry()
{
    return stepToOlderChatInputHistoryEntry(m_History);
}

QString TChatController::getNewerChatInputHistoryEntry()
{
    return stepToNewerChatInputHistoryEntry(m_History);
}

void TChatController::addEntryToChatInputHistory(QString ChatInputText)
{
    appendChatInputHistory(m_History, ChatInputText);
}

void TChatController::requestChannelList()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionGetChatChannelList>());
}

void TChatController::openWhiteBlacklistDialog()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ShowIgnoreList));
}

void TChatController::openTracerOptionsDialog()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ShowTracerOptions));
}

void TChatController::onChatModeButtonClicked()
{
    if (m_Services.pChatModeManager)
    {
        m_Services.pChatModeManager->setChatMode(getChatMode() == 0 ? 1 : 0);
    }
}

void TChatController::onChatInputClicked()
{
    if (m_Services.pChatModeManager && getChatMode() == 0)
    {
        m_Services.pChatModeManager->setChatMode(1);
    }
}

void TChatController::onSecondaryChannelClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    const auto pChannel = m_SecondaryView.getChatChannel();
    onChatChannelTabClicked(pChannel ? pChannel->getIdentifier() : nullptr,
                            static_cast<Qt::MouseButton>(MouseButtonRaw), Qt::KeyboardModifiers(KeyboardModifiersRaw));
}

void TChatController::onSelectTabAsSecondaryChannel(int RowId)
{
    showChannelInSecondaryView(m_Tabs.getIdentifierOfRow(RowId));
}

void TChatController::closeMessageDialog()
{
    m_MessageDialog.close();
}

void TChatController::onRequestOpenChanel(std::shared_ptr<TChatChannelIdentifierBase> pChannelToOpen)
{
    emit publishGameAction(std::make_shared<TGameActionChatChannel>(OpenChannel, pChannelToOpen));
}

void TChatController::onRequestCloseChannel(std::shared_ptr<TChatChannelIdentifierBase> pChannelToClose)
{
    emit publishGameAction(std::make_shared<TGameActionChatChannel>(CloseChannel, pChannelToClose));
}

void TChatController::onRequestSubscribeToServerLog(bool Subscribe,
                                                    std::shared_ptr<TChatChannelIdentifierBase> pChannelToClose)
{
    emit publishGameAction(std::make_shared<TGameActionChatChannel>(
        Subscribe ? SubscribeToServerLog : UnsubscribeFromServerLog, pChannelToClose));
}

void TChatController::onChatChannelTabClicked(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier,
                                              Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers)
{
    if (!m_pGameSession || !m_Services.pMouseInputMapper)
    {
        return;
    }
    const auto pProvider = m_pGameSession->getChatGameActionProvider();
    if (!pProvider)
    {
        return;
    }
    const auto Candidates = pProvider->getGameActionsForChatChannel(pIdentifier);
    const auto Bound = m_Services.pMouseInputMapper->getAvailableGameActionsForMouseInput(
        InputContextChatTab, MouseButton, KeyboardModifiers, Candidates);
    if (Bound.empty() || !Bound.front())
    {
        return;
    }
    if (Bound.front()->getType() != norva::input::GameActionType::ContextMenu)
    {
        emit publishGameAction(Bound.front());
        return;
    }
    std::vector<std::shared_ptr<norva::input::IGameAction>> Entries;
    if (pIdentifier)
    {
        Entries = norva::input::buildContextMenuGameActions(Candidates, TabContextMenuTypes);
    }
    else
    {
        for (const auto& pCandidate : Candidates)
        {
            if (pCandidate && pCandidate->getType() == SelectAsSecondary)
            {
                Entries.push_back(pCandidate);
            }
        }
    }
    if (!Entries.empty())
    {
        if (IContextMenuController* pMenu = IContextMenuController::getInstance())
        {
            pMenu->showGameActions(Entries, InputContextChatTab, *m_Services.pMouseInputMapper);
        }
    }
}

void TChatController::onPlayerNameToInviteToChatChannelReceived(QString PlayerName)
{
    const auto pTarget = std::move(m_pModerationTarget);
    m_pModerationTarget.reset();
    if (const auto* pNumbered = dynamic_cast<const norva::chat::TChannelIDChatChannelIdentifier*>(pTarget.get());
        pNumbered && pTarget->getType() == EChatChannelIdentifierType::ChannelId)
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionInvitePlayerToChatChannel>(
            pNumbered->getChannelId(), PlayerName));
    }
}

void TChatController::onPlayerNameToExcludeFromChatChannelReceived(QString PlayerName)
{
    const auto pTarget = std::move(m_pModerationTarget);
    m_pModerationTarget.reset();
    if (const auto* pNumbered = dynamic_cast<const norva::chat::TChannelIDChatChannelIdentifier*>(pTarget.get());
        pNumbered && pTarget->getType() == EChatChannelIdentifierType::ChannelId)
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionExcludePlayerFromChatChannel>(
            pNumbered->getChannelId(), PlayerName));
    }
}

void TChatController::onChatChannelRemoved(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    const auto pChannel = m_SecondaryView.getChatChannel();
    if (pChannel && pChannel->getIdentifier() == pIdentifier)
    {
        hideSecondaryView();
    }
}

void TChatController::endTemporaryChatMode()
{
    if (m_Services.pChatModeManager && getChatMode() == 2)
    {
        m_Services.pChatModeManager->setChatMode(0);
    }
}

void TChatController::showCurrentTabInMainView(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    if (!pIdentifier || !m_pStorage)
    {
        return;
    }
    if (const auto pChannel = m_pStorage->findChannel(*pIdentifier))
    {
        m_MainView.setChatChannel(pChannel);
    }
}

void TChatController::closeCurrentChannel()
{
    const auto pCurrent = m_Tabs.getCurrentIdentifier();
    if (!pCurrent || pCurrent->getType() == EChatChannelIdentifierType::LocalChat ||
        pCurrent->getType() == EChatChannelIdentifierType::ServerLog)
    {
        return;
    }
    emit publishGameAction(std::make_shared<TGameActionChatChannel>(CloseChannel, pCurrent));
}

void TChatController::toggleServerLogSubscriptionOfCurrentChannel()
{
    const auto pCurrent = m_Tabs.getCurrentIdentifier();
    if (!pCurrent || !m_pStorage || pCurrent->getType() == EChatChannelIdentifierType::LocalChat ||
        pCurrent->getType() == EChatChannelIdentifierType::ServerLog)
    {
        return;
    }
    if (const auto pChannel = m_pStorage->findChannel(*pCurrent))
    {
        emit publishGameAction(std::make_shared<TGameActionChatChannel>(
            pChannel->receivesServerLog() ? UnsubscribeFromServerLog : SubscribeToServerLog, pCurrent));
    }
}

void TChatController::openModerationDialog(bool SecondaryView, bool Invite)
{
    const auto pChannel = (SecondaryView ? m_SecondaryView : m_MainView).getChatChannel();
    if (!pChannel)
    {
        return;
    }
    m_pModerationTarget = pChannel->getIdentifier();
    (Invite ? m_InviteDialog : m_ExcludeDialog).showDialog(QString());
}

void TChatController::copySelectedText()
{
    const QString Selected = chatItemProperty("currentChatInputselectedText").toString();
    if (!Selected.isEmpty())
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionCopyTextToClipboard>(Selected));
    }
    else if (m_MainView.hasSelection())
    {
        m_MainView.copySelection();
    }
    else if (m_SecondaryView.hasSelection())
    {
        m_SecondaryView.copySelection();
    }
}

void TChatController::setChatItemProperty(const char* Name, const QVariant& Value)
{
    if (m_pChatItem)
    {
        m_pChatItem->setProperty(Name, Value);
    }
}

QVariant TChatController::chatItemProperty(const char* Name) const
{
    return m_pChatItem ? m_pChatItem->property(Name) : QVariant();
}

void TChatController::endFlash(bool& Flag, void (TChatController::*Changed)())
{
    if (Flag)
    {
        Flag = false;
        emit(this->*Changed)();
    }
}

void TChatController::startFlash(bool& Flag, norva::shared::ISingleShotTimer& Timer, void (TChatController::*Changed)())
{
    if (!Flag)
    {
        Flag = true;
        emit(this->*Changed)();
    }
    Timer.start();
}

} // namespace norva::chat

#include "moc_chatcontroller.cpp"
