#include "friends/ui/socialdialogcontroller.h"

#include "contracts/dialogs/idialogtabpage.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopensocialdialog.h"
#include "input/actions/gameactiontype.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"

#include <QDebug>
#include <QFile>
#include <QMetaMethod>
#include <QUrl>

#include <exception>

namespace norva::friends
{

namespace
{

using TSocialGameAction = std::shared_ptr<norva::input::IGameAction>;

constexpr const char* SocialPublishSignal = "publishGameAction(std::shared_ptr<norva::input::IGameAction>)";

// The meta-method of a page by its signature; invalid when the page has none.
QMetaMethod socialPageMethod(const QObject* pPage, const char* Signature)
{
    if (!pPage)
        return {};
    const QMetaObject* pMeta = pPage->metaObject();
    return pMeta->method(pMeta->indexOfMethod(QMetaObject::normalizedSignature(Signature).constData()));
}

// Connects a page's signal to a signal or slot of Receiver when the page has it.
void connectSocialPage(QObject* pPage, const char* SignalSignature, QObject* pReceiver, const char* ReceiverSignature)
{
    const QMetaMethod Signal = socialPageMethod(pPage, SignalSignature);
    const QMetaMethod Receiver = socialPageMethod(pReceiver, ReceiverSignature);
    if (Signal.isValid() && Receiver.isValid())
        QObject::connect(pPage, Signal, pReceiver, Receiver);
}

} // namespace

TSocialDialogController::TSocialDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                 std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                                 TPageFactory PageFactory, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
    // The dialog's QML names the controller's enumerations.
    registerSocialDialogQmlTypes();
    if (!PageFactory)
        PageFactory = &createSocialDialogPage;
    const TSocialDialogPageContext Context{pQmlEngine, pParentItem, m_pClientOptions, this};
    for (int Index = 0; Index < PageCount; ++Index)
        m_Pages[Index] = PageFactory(static_cast<EDialogTab>(Index + 1), Context);
    m_pMessageDialog = new norva::contracts::TMessageDialogController(pQmlEngine, pParentItem, this);
    m_pMessageDialog->setCloseOnButtonClick(true);
    // The server's texts are shown as they are, never as markup.
    m_pMessageDialog->setUseStyledText(false);

    for (norva::contracts::IDialogTabPage* pPage : m_Pages)
        connectSocialPage(pPage, SocialPublishSignal, this, SocialPublishSignal);
    QObject* pAccountSearch = pageOfTab(AccountSearch);
    connectSocialPage(pAccountSearch, "showBackButton(bool)", this, "onShowBackButton(bool)");
    if (pAccountSearch)
    {
        const QMetaMethod Back = socialPageMethod(pAccountSearch, "onBackButtonPressed()");
        if (Back.isValid())
            connect(this, &TSocialDialogController::backButtonClicked, pAccountSearch,
                    [pAccountSearch, Back]() { Back.invoke(pAccountSearch, Qt::DirectConnection); });
    }
}

TSocialDialogController::~TSocialDialogController()
{
    m_SessionConnections.disconnectAll();
    for (auto It = m_Pages.rbegin(); It != m_Pages.rend(); ++It)
    {
        delete *It;
        *It = nullptr;
    }
}

norva::contracts::IDialogTabPage* TSocialDialogController::pageOfTab(EDialogTab Tab) const
{
    const int Index = static_cast<int>(Tab) - 1;
    return Index >= 0 && Index < PageCount ? m_Pages[Index] : nullptr;
}

QObject* TSocialDialogController::getFriendListController() const
{
    return pageOfTab(FriendList);
}

QObject* TSocialDialogController::getInvitesController() const
{
    return pageOfTab(Invites);
}

QObject* TSocialDialogController::getAccountSearchController() const
{
    return pageOfTab(AccountSearch);
}

QObject* TSocialDialogController::getBadgesController() const
{
    return pageOfTab(Badges);
}

QObject* TSocialDialogController::getConfigurationController() const
{
    return pageOfTab(FriendsConfiguration);
}

QObject* TSocialDialogController::getJoinTeamController() const
{
    return pageOfTab(JoinTeam);
}

QObject* TSocialDialogController::getAssembleTeamController() const
{
    return pageOfTab(AssembleTeam);
}

QString TSocialDialogController::pageSource(EDialogTab Tab) const
{
    static const char* const PageFiles[PageCount] = {
        "FriendsFriendListPage.qml", "FriendsInvitesPage.qml",       "FriendsAccountSearchPage.qml",
        "FriendsBadgesPage.qml",     "FriendsConfigurationPage.qml", "TeamJoinPage.qml",
        "TeamAssemblePage.qml",
    };
    const int Index = static_cast<int>(Tab) - 1;
    if (Index < 0 || Index >= PageCount)
        return {};
    const QString File = QString::fromLatin1(PageFiles[Index]);
    return QFile::exists(QStringLiteral(":/qml/") + File) ? QStringLiteral("qrc:/qml/") + File : QString();
}

bool TSocialDialogController::hasPremium() const
{
    const norva::game::IPremiumStatusProvider* pStatus = m_pPremiumTimeStorage.get();
    return pStatus && pStatus->isPremium();
}

void TSocialDialogController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    closeDialog();
    m_pMessageDialog->close();
    m_SessionConnections.disconnectAll();
    for (norva::contracts::IDialogTabPage* pPage : m_Pages)
    {
        if (pPage)
            pPage->setGameSession(pGameSession);
    }
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pFriends = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>())
    {
        using Handler = norva::friends::TFriendsProtocolMessageHandler;
        m_SessionConnections.add(connect(pFriends.get(), &Handler::cannotUseFriendSystemError, this,
                                         &TSocialDialogController::onCannotUseFriendSystem));
        m_SessionConnections.add(connect(pFriends.get(), &Handler::genericFriendSystemError, this,
                                         &TSocialDialogController::showFriendsError));
    }
}

void TSocialDialogController::setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pStorage)
{
    const QObject* pTeamPages[] = {pageOfTab(JoinTeam), pageOfTab(AssembleTeam)};
    if (m_pPremiumTimeStorage)
    {
        for (const QObject* pPage : pTeamPages)
        {
            if (pPage)
                disconnect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, pPage,
                           nullptr);
        }
        disconnect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                   &TSocialDialogController::premiumTimeChanged);
    }
    for (norva::contracts::IDialogTabPage* pPage : {pageOfTab(JoinTeam), pageOfTab(AssembleTeam)})
    {
        const QMetaMethod SetStorage =
            socialPageMethod(pPage, "setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage>)");
        if (SetStorage.isValid())
            SetStorage.invoke(pPage, Qt::DirectConnection,
                              Q_ARG(std::shared_ptr<norva::game::TPremiumTimeStorage>, pStorage));
    }
    m_pPremiumTimeStorage = std::move(pStorage);
    if (m_pPremiumTimeStorage)
        connect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TSocialDialogController::premiumTimeChanged);
    emit premiumTimeChanged();
}

void TSocialDialogController::close()
{
    switchToTab(NoTabInitialState);
    norva::contracts::TDialogControllerBase::close();
}

void TSocialDialogController::createQml()
{
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TSocialDialogController::onBeforeShow()
{
    norva::contracts::TDialogControllerBase::onBeforeShow();
    if (m_DialogTab != AccountSearch)
        return;
    QObject* pPage = pageOfTab(AccountSearch);
    if (!pPage || !pPage->property("showCharacterInfo").toBool())
        return;
    const QMetaMethod Refresh = socialPageMethod(pPage, "refreshCurrentCharacterInfo()");
    if (Refresh.isValid())
        Refresh.invoke(pPage, Qt::DirectConnection);
}

void TSocialDialogController::switchToTab(EDialogTab NewTab)
{
    if (norva::contracts::IDialogTabPage* pCurrent = pageOfTab(m_DialogTab))
        pCurrent->hideDialogTab();
    if (norva::contracts::IDialogTabPage* pNew = pageOfTab(NewTab))
    {
        pNew->showDialogTab();
        m_DialogTab = NewTab;
    }
    else
    {
        m_DialogTab = NoTabInitialState;
    }
    emit dialogTabChanged();
}

void TSocialDialogController::showDialog(EDialogTab Tab)
{
    close();
    if (!getDialogItem())
    {
        try
        {
            createQml();
            show();
        }
        catch (const std::exception& Error)
        {
            qWarning().noquote() << "The social dialog could not be shown:" << Error.what();
            return;
        }
    }
    switchToTab(Tab);
}

void TSocialDialogController::closeDialog()
{
    close();
}

void TSocialDialogController::requestClose()
{
    close();
}

void TSocialDialogController::requestTabSwitch(EDialogTab NewTab)
{
    if (NewTab == m_DialogTab)
        return;
    switchToTab(NewTab);
    emit buttonVisibleChanged();
}

void TSocialDialogController::signalBackButtonClicked()
{
    emit backButtonClicked();
}

void TSocialDialogController::onRefreshButtonClicked()
{
    if (!m_pGameSession || !hasPremium())
        return;
    if (const auto pTeamFinder = m_SessionParts.get<norva::teamfinder::TTeamFinderProtocolMessageHandler>())
        pTeamFinder->requestTeamList();
}

void TSocialDialogController::onShowBackButton(bool Value)
{
    if (Value == m_BackButtonVisible)
        return;
    m_BackButtonVisible = Value;
    emit buttonVisibleChanged();
}

void TSocialDialogController::handleGameAction(TSocialGameAction pGameAction)
{
    if (!pGameAction)
        return;
    namespace ActionType = norva::input::GameActionType;
    if (pGameAction->getType() == ActionType::OpenSocialDialog)
    {
        const auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenSocialDialog>(pGameAction);
        const int Page = pOpen ? pOpen->getPage() : -1;
        showDialog(Page >= 0 && Page < PageCount ? static_cast<EDialogTab>(Page + 1) : FriendList);
    }
    else if (pGameAction->getType() == ActionType::FriendsDialogSearchAccount)
    {
        switchToTab(AccountSearch);
    }
    QObject* pAccountSearch = pageOfTab(AccountSearch);
    const QMetaMethod Handle =
        socialPageMethod(pAccountSearch, "handleGameAction(std::shared_ptr<norva::input::IGameAction>)");
    if (Handle.isValid())
        Handle.invoke(pAccountSearch, Qt::DirectConnection,
                      Q_ARG(std::shared_ptr<norva::input::IGameAction>, pGameAction));
}

void TSocialDialogController::showFriendsError(const QString& Message)
{
    m_pMessageDialog->showDialog(qtTrId("error"), Message, norva::contracts::createOkButtons());
}

void TSocialDialogController::onCannotUseFriendSystem()
{
    showFriendsError(qtTrId("friends_function_not_available"));
    closeDialog();
}

} // namespace norva::gamewindow

#include "moc_socialdialogcontroller.cpp"
