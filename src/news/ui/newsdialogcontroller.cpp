#include "news/ui/newsdialogcontroller.h"

#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/window/imousecursor.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopennewsdialog.h"
#include "input/actions/gameactionopennewsdialogwithcategory.h"
#include "input/actions/gameactionopenurl.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontype.h"
#include "news/newsentry.h"
#include "news/newsprotocolmessagehandler.h"
#include "news/newsrequestuploader.h"
#include "news/newsstorage.h"
#include "news/qmlnewscategory.h"
#include "shared/jsondocumenthttppostsender.h"

#include <QColor>
#include <QDebug>

#include <algorithm>

namespace norva::news
{

using norva::news::ENewsCategory;
using norva::news::ENewsType;

namespace
{

const QColor StatusLineColor(240, 240, 240, 255);

} // namespace

TNewsDialogController::TNewsDialogController(QUrl Url, std::shared_ptr<norva::news::TNewsStorage> pNewsStorage,
                                             QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pNewsStorage(std::move(pNewsStorage))
    , m_LinkWarning(pQmlEngine, pParentItem, nullptr)
{
    m_LinkWarning.setCloseOnButtonClick(true);
    connect(&m_LinkWarning, &norva::contracts::TMessageDialogController::buttonClicked, this,
            &TNewsDialogController::onLinkWarningButtonClicked);
    qRegisterMetaType<norva::news::TNewsEntryID>("norva::news::TNewsEntryID");
    m_pRequestUploader = std::make_shared<norva::news::TNewsRequestUploader>(
        Url, m_pNewsStorage, nullptr, std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    m_pViewsUploader = std::make_shared<norva::news::TNewsViewsUploader>(
        Url, std::make_shared<::shared::TJsonDocumentHttpPostSender>());

    for (ENewsCategory Category : {ENewsCategory::GameContents, ENewsCategory::ClientFeatures,
                                   ENewsCategory::UsefulInfo, ENewsCategory::MajorUpdates, ENewsCategory::Support})
    {
        m_OwnedCategories.append(new norva::news::TQmlNewsCategory(Category));
    }
    m_CategoryList = m_OwnedCategories;

    m_RefreshTimer.setSingleShot(true);
    m_RefreshTimer.setInterval(RefreshDelayMilliseconds);
    connect(&m_RefreshTimer, &QTimer::timeout, this, &TNewsDialogController::refresh);

    if (m_pNewsStorage)
    {
        connect(m_pNewsStorage.get(), &norva::news::TNewsStorage::contentsChanged, this,
                &TNewsDialogController::onNewsStorageContentsChanged);
    }
    connect(m_pRequestUploader.get(), &norva::news::TNewsRequestUploader::newsQueryFailed, this,
            &TNewsDialogController::onNewsQueryFailed);
    // The storage merges first, so the dialog sees the merged data.
    if (m_pNewsStorage)
    {
        connect(m_pRequestUploader.get(), &norva::news::TNewsRequestUploader::receivedNewsEntries, m_pNewsStorage.get(),
                &norva::news::TNewsStorage::mergeReceivedNewsData);
    }
    connect(m_pRequestUploader.get(), &norva::news::TNewsRequestUploader::receivedNewsEntries, this,
            &TNewsDialogController::onReceivedNewsEntries);

    if (m_AutoOpenNewsEntryID == 0 && !m_UserSelected)
    {
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    }
    updateEntryList();
}

TNewsDialogController::~TNewsDialogController()
{
    // The view goes before the category objects it shows.
    destroyQml();
    m_SessionConnections.disconnectAll();
    qDeleteAll(m_OwnedCategories);
}

void TNewsDialogController::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pProtocolHandler.reset();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    m_pProtocolHandler = m_SessionParts.get<norva::news::TNewsProtocolMessageHandler>();
    if (m_pProtocolHandler)
    {
        m_pProtocolHandler->setNewsStorage(m_pNewsStorage);
        m_SessionConnections.add(connect(this, &TNewsDialogController::markGameNewsAsRead, m_pProtocolHandler.get(),
                                         &norva::news::TNewsProtocolMessageHandler::markGameNewsAsRead));
    }
    m_RefreshTimer.start();
}

void TNewsDialogController::createQml()
{
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TNewsDialogController::close()
{
    norva::contracts::TDialogControllerBase::close();
    m_QueriedEntriesBegin = 0;
    m_SelectedIndex = 0;
    m_AutoOpenNewsEntryID = 0;
}

void TNewsDialogController::closeDialog()
{
    close();
}

void TNewsDialogController::setCategoryList(const QList<QObject*>& List)
{
    if (List != m_CategoryList)
    {
        m_CategoryList = List;
        emit categoryListChanged();
    }
}

void TNewsDialogController::setEntryList(const QList<QObject*>& List)
{
    if (List != m_EntryList)
    {
        m_EntryList = List;
        emit entryListChanged();
    }
}

TNewsDialogController::EDialogTab TNewsDialogController::getDialogTab() const
{
    if (m_SelectedIndex < 0 || m_SelectedIndex >= m_CategoryList.size())
    {
        return NoTabInitialState;
    }
    const int Tab = static_cast<int>(selectedCategory()) + 1;
    return Tab >= ClientFeatures && Tab <= Support ? static_cast<EDialogTab>(Tab) : NoTabInitialState;
}

void TNewsDialogController::setQueriedEntriesBegin(uint Begin)
{
    if (Begin != m_QueriedEntriesBegin)
    {
        m_QueriedEntriesBegin = Begin;
        emit entryListChanged();
    }
}

uint TNewsDialogController::getMaxEntryCount() const
{
    if (m_SelectedIndex < 0 || !m_pNewsStorage)
    {
        return 0;
    }
    return m_pNewsStorage->getCategoryCount(selectedCategory());
}

uint TNewsDialogController::getQueriedEntriesEnd() const
{
    if (m_SelectedIndex < 0)
    {
        return 0;
    }
    return std::min<uint32_t>(getMaxEntryCount(), m_QueriedEntriesBegin + MaxEntriesPerPage);
}

uint32_t TNewsDialogController::pageSize() const
{
    const uint32_t End = getQueriedEntriesEnd();
    return End > m_QueriedEntriesBegin ? End - m_QueriedEntriesBegin : 0;
}

int TNewsDialogController::findCategoryIndex(ENewsCategory Category) const
{
    for (int Index = 0; Index < m_CategoryList.size(); ++Index)
    {
        const auto* pCategory = qobject_cast<const norva::news::TQmlNewsCategory*>(m_CategoryList[Index]);
        if (pCategory != nullptr && pCategory->getCategory() == Category)
        {
            return Index;
        }
    }
    return -1;
}

ENewsCategory TNewsDialogController::selectedCategory() const
{
    if (m_SelectedIndex >= 0 && m_SelectedIndex < m_CategoryList.size())
    {
        if (const auto* pCategory = qobject_cast<const norva::news::TQmlNewsCategory*>(m_CategoryList[m_SelectedIndex]))
        {
            return pCategory->getCategory();
        }
    }
    return ENewsCategory::GameContents;
}

void TNewsDialogController::refresh()
{
    if (!m_pNewsStorage)
    {
        return;
    }
    m_pRequestUploader->queryNews({0, 0, m_pNewsStorage->getIsReturner(), m_pNewsStorage->getShowRewardNews()});
}

void TNewsDialogController::requestMissingEntries()
{
    if (!m_pNewsStorage || m_SelectedIndex < 0)
    {
        return;
    }
    const uint32_t Count = pageSize();
    if (static_cast<uint32_t>(
            m_pNewsStorage->getEntriesInRange(selectedCategory(), m_QueriedEntriesBegin, Count).size()) < Count)
    {
        m_pRequestUploader->queryNews(
            {m_QueriedEntriesBegin, Count, m_pNewsStorage->getIsReturner(), m_pNewsStorage->getShowRewardNews()});
    }
}

void TNewsDialogController::updateEntryList()
{
    m_HeldEntries.clear();
    if (m_pNewsStorage && m_SelectedIndex >= 0)
    {
        m_HeldEntries = m_pNewsStorage->getEntriesInRange(selectedCategory(), m_QueriedEntriesBegin, pageSize());
    }
    auto Sorted = m_HeldEntries;
    std::stable_sort(Sorted.begin(), Sorted.end(),
                     [](const std::shared_ptr<norva::news::TNewsEntry>& pFirst,
                        const std::shared_ptr<norva::news::TNewsEntry>& pSecond)
                     {
                         if (pFirst->displayFrom != pSecond->displayFrom)
                         {
                             return pFirst->displayFrom > pSecond->displayFrom;
                         }
                         return pFirst->id < pSecond->id;
                     });
    m_EntryList.clear();
    for (const auto& pEntry : Sorted)
    {
        m_EntryList.append(pEntry.get());
    }
    emit entryListChanged();
}

void TNewsDialogController::selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged()
{
    if (!m_pNewsStorage || m_pNewsStorage->getEntryCount() == 0)
    {
        return;
    }
    const int Index = findCategoryIndex(m_pNewsStorage->getCategoryOfNewestEntry());
    if (Index >= 0 && Index != m_SelectedIndex)
    {
        m_SelectedIndex = Index;
        emit selectedCategoryChanged();
    }
}

bool TNewsDialogController::openPendingEntry()
{
    norva::news::TNewsEntry* pEntry = m_pNewsStorage ? m_pNewsStorage->findEntryByType(m_PendingNewsType) : nullptr;
    if (pEntry == nullptr)
    {
        return false;
    }
    m_PendingNewsType = ENewsType::Regular;
    const int Index = findCategoryIndex(pEntry->category);
    if (Index < 0)
    {
        return true;
    }
    m_SelectedIndex = Index;
    m_AutoOpenNewsEntryID = pEntry->id;
    pEntry->setIsRead(true);
    emit markGameNewsAsRead(pEntry->id, false);
    return true;
}

void TNewsDialogController::openPendingType(ENewsType Type)
{
    m_PendingNewsType = Type;
    if (Type == ENewsType::Regular || openPendingEntry())
    {
        showDialog();
    }
}

void TNewsDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case norva::input::GameActionType::OpenNewsDialog:
        if (const auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenNewsDialog>(pGameAction))
        {
            handleOpenNewsDialogGameAction(pOpen);
        }
        return;
    case norva::input::GameActionType::OpenNewsDialogWithCategory:
        if (const auto pOpen =
                std::dynamic_pointer_cast<norva::input::TGameActionOpenNewsDialogWithCategory>(pGameAction))
        {
            showDialog();
            const int Index = findCategoryIndex(static_cast<ENewsCategory>(pOpen->getCategory()));
            if (Index >= 0)
            {
                selectMainCategory(Index);
            }
        }
        return;
    case norva::input::GameActionType::RefreshCompendiumNews:
        refresh();
        return;
    default:
        return;
    }
}

void TNewsDialogController::handleOpenNewsDialogGameAction(
    std::shared_ptr<norva::input::TGameActionOpenNewsDialog> pGameAction)
{
    if (pGameAction)
    {
        openPendingType(static_cast<ENewsType>(pGameAction->getNewsType()));
    }
}

void TNewsDialogController::showDialog()
{
    m_UserSelected = false;
    refresh();
    if (m_AutoOpenNewsEntryID == 0)
    {
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    }
    requestMissingEntries();
    updateEntryList();
    if (getDialogItem() == nullptr)
    {
        createQml();
        show();
        if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
        {
            pCursor->setPointingHand(false);
        }
    }
}

void TNewsDialogController::requestClose()
{
    if (m_pNewsStorage)
    {
        m_pNewsStorage->markAllEntriesRead();
    }
    close();
}

void TNewsDialogController::onNewsQueryFailed(QString ErrorMessage)
{
    qWarning().noquote() << "News query failed:" << ErrorMessage;
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionSetStatusLine>(qtTrId("news_error_text"), StatusLineColor));
}

void TNewsDialogController::onReceivedNewsEntries(std::shared_ptr<norva::news::TNewsData> pNewsData)
{
    if (m_pProtocolHandler && pNewsData && getDialogItem() == nullptr)
    {
        const bool AnyUnread = std::any_of(pNewsData->gameNews.begin(), pNewsData->gameNews.end(),
                                           [](const std::shared_ptr<norva::news::TNewsEntry>& pEntry)
                                           { return pEntry && !pEntry->getIsRead(); });
        if (AnyUnread)
        {
            emit m_pProtocolHandler->showGameNewsMessage(ENewsType::Regular, true);
        }
    }
    if (m_PendingNewsType != ENewsType::Regular && openPendingEntry())
    {
        showDialog();
    }
    requestMissingEntries();
    if (m_AutoOpenNewsEntryID == 0 && !m_UserSelected)
    {
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    }
    updateEntryList();
}

void TNewsDialogController::onNewsStorageContentsChanged()
{
    if (m_AutoOpenNewsEntryID == 0 && !m_UserSelected)
    {
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    }
    updateEntryList();
}

void TNewsDialogController::selectMainCategory(int CategoryIndex)
{
    if (!m_pNewsStorage || CategoryIndex == m_SelectedIndex || CategoryIndex < 0 ||
        CategoryIndex >= m_CategoryList.size())
    {
        return;
    }
    m_SelectedIndex = CategoryIndex;
    m_UserSelected = true;
    m_QueriedEntriesBegin = 0;
    emit selectedCategoryChanged();
    requestMissingEntries();
    updateEntryList();
}

void TNewsDialogController::requestTabSwitch(EDialogTab NewTab)
{
    ENewsCategory Category = ENewsCategory::GameContents;
    switch (NewTab)
    {
    case ClientFeatures:
        Category = ENewsCategory::ClientFeatures;
        break;
    case UsefulInfo:
        Category = ENewsCategory::UsefulInfo;
        break;
    case MajorUpdates:
        Category = ENewsCategory::MajorUpdates;
        break;
    case Support:
        Category = ENewsCategory::Support;
        break;
    default:
        break;
    }
    selectMainCategory(findCategoryIndex(Category));
}

void TNewsDialogController::showNewsWithLowerIndex()
{
    m_UserSelected = true;
    if (m_QueriedEntriesBegin > MaxEntriesPerPage - 1)
    {
        m_QueriedEntriesBegin -= MaxEntriesPerPage;
    }
    requestMissingEntries();
    updateEntryList();
}

void TNewsDialogController::showNewsWithHigherIndex()
{
    m_UserSelected = true;
    if (getQueriedEntriesEnd() < getMaxEntryCount())
    {
        m_QueriedEntriesBegin += MaxEntriesPerPage;
    }
    requestMissingEntries();
    updateEntryList();
}

void TNewsDialogController::openedNewsEntry(uint ID)
{
    const auto pEntry = m_pNewsStorage ? m_pNewsStorage->getEntry(ID) : nullptr;
    if (!pEntry)
    {
        return;
    }
    pEntry->setIsRead(true);
    m_UserSelected = true;
    if (ID != m_AutoOpenNewsEntryID)
    {
        emit markGameNewsAsRead(ID, true);
    }
    m_pViewsUploader->uploadNewsViewed(ID);
}

void TNewsDialogController::linkClicked(QString Url)
{
    // News texts come from the web service: only web addresses leave the client, and only once the
    // player agreed. The warning shows the address as plain text.
    const QString Scheme = QUrl(Url, QUrl::StrictMode).scheme().toLower();
    if (Scheme != QLatin1String("http") && Scheme != QLatin1String("https"))
    {
        qWarning().noquote() << "Refused to open a news link that is neither http nor https:" << Url;
        return;
    }
    m_PendingLink = Url;
    m_LinkWarning.showDialog(qtTrId("news_link_warning_caption"), qtTrId("news_link_warning_body").arg(Url),
                             norva::contracts::createYesNoButtons());
}

void TNewsDialogController::onLinkWarningButtonClicked(norva::contracts::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    const QString Link = m_PendingLink;
    m_PendingLink.clear();
    if (ButtonIdentifier == norva::contracts::EMessageDialogButtonIdentifier::Yes && !Link.isEmpty())
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionOpenUrl>(Link));
    }
}

void TNewsDialogController::linkHoverChanged(bool IsOverLink)
{
    if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursor->setPointingHand(IsOverLink);
    }
}

} // namespace norva::news

#include "moc_newsdialogcontroller.cpp"
