#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/sessioninterface/sessionparts.h"
#include "news/newsdata.h"
#include "news/newsenums.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <memory>

namespace norva::game
{
class IGameSession;
} // namespace norva::game

namespace norva::input
{
class IGameAction;
class TGameActionOpenNewsDialog;
} // namespace norva::input

namespace norva::news
{
class TNewsEntry;
class TNewsProtocolMessageHandler;
class TNewsRequestUploader;
class TNewsStorage;
class TNewsViewsUploader;
} // namespace norva::news

namespace norva::news
{

// The news dialog: five category tabs, pages of ten entries per category, the entry the server or
// a game action asks to open, and the read reports to the game server and the web service. Made
// once with the game window; it fetches the news into the client-wide news storage. GUI thread
// only.
class TNewsDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categoryList READ getCategoryList WRITE setCategoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QList<QObject*> entryList READ getEntryList WRITE setEntryList NOTIFY entryListChanged)
    Q_PROPERTY(EDialogTab dialogTab READ getDialogTab NOTIFY selectedCategoryChanged)
    Q_PROPERTY(
        uint queriedEntriesBegin READ getQueriedEntriesBegin WRITE setQueriedEntriesBegin NOTIFY entryListChanged)
    Q_PROPERTY(uint queriedEntriesEnd READ getQueriedEntriesEnd NOTIFY entryListChanged)
    Q_PROPERTY(uint maxEntryCount READ getMaxEntryCount NOTIFY entryListChanged)
    Q_PROPERTY(uint maxEntriesPerPage READ getMaxEntriesPerPage CONSTANT)
    Q_PROPERTY(uint autoOpenNewsEntryID READ getAutoOpenNewsEntryID WRITE setAutoOpenNewsEntryID)

public:
    enum EDialogTab
    {
        NoTabInitialState = 0,
        ClientFeatures = 1,
        UsefulInfo = 2,
        GameContents = 3,
        MajorUpdates = 4,
        Support = 5,
    };
    Q_ENUM(EDialogTab)

    static constexpr const char* QmlUrl = "qrc:/qml/NewsDialog.qml";
    static constexpr uint32_t MaxEntriesPerPage = 10;
    static constexpr int RefreshDelayMilliseconds = 1000;

    TNewsDialogController(QUrl Url, std::shared_ptr<norva::news::TNewsStorage> pNewsStorage, QQmlEngine* pQmlEngine,
                          QQuickItem* pParentItem, QObject* pParent);
    ~TNewsDialogController() override;

    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    void close() override;
    void createQml() override;

    QList<QObject*> getCategoryList() const { return m_CategoryList; }
    void setCategoryList(const QList<QObject*>& List);
    QList<QObject*> getEntryList() const { return m_EntryList; }
    void setEntryList(const QList<QObject*>& List);
    EDialogTab getDialogTab() const;
    uint getQueriedEntriesBegin() const { return m_QueriedEntriesBegin; }
    void setQueriedEntriesBegin(uint Begin);
    uint getQueriedEntriesEnd() const;
    uint getMaxEntryCount() const;
    uint getMaxEntriesPerPage() const { return MaxEntriesPerPage; }
    uint getAutoOpenNewsEntryID() const { return m_AutoOpenNewsEntryID; }
    void setAutoOpenNewsEntryID(uint Id) { m_AutoOpenNewsEntryID = Id; }
    int getSelectedIndex() const { return m_SelectedIndex; }
    norva::news::ENewsType getPendingNewsType() const { return m_PendingNewsType; }
    // The uploaders, made by the dialog; exchanged by tests.
    const std::shared_ptr<norva::news::TNewsRequestUploader>& getRequestUploader() const { return m_pRequestUploader; }
    const std::shared_ptr<norva::news::TNewsViewsUploader>& getViewsUploader() const { return m_pViewsUploader; }
    // Asks before a news link leaves the client; "yes" opens the link.
    norva::contracts::TMessageDialogController& getLinkWarning() { return m_LinkWarning; }
    const QString& getPendingLink() const { return m_PendingLink; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void selectMainCategory(int CategoryIndex);
    Q_INVOKABLE void requestTabSwitch(EDialogTab NewTab);
    Q_INVOKABLE void showNewsWithLowerIndex();
    Q_INVOKABLE void showNewsWithHigherIndex();
    Q_INVOKABLE void openedNewsEntry(uint ID);
    Q_INVOKABLE void linkClicked(QString Url);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);

signals:
    void selectedCategoryChanged();
    void categoryListChanged();
    void entryListChanged();
    void markGameNewsAsRead(norva::news::TNewsEntryID NewsEntryID, bool NewsSelectedActively);
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void handleOpenNewsDialogGameAction(std::shared_ptr<norva::input::TGameActionOpenNewsDialog> pGameAction);
    void showDialog();
    void closeDialog();
    void onNewsQueryFailed(QString ErrorMessage);
    void onReceivedNewsEntries(std::shared_ptr<norva::news::TNewsData> pNewsData);

private slots:
    void onNewsStorageContentsChanged();
    void selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();

private:
    void onLinkWarningButtonClicked(norva::contracts::EMessageDialogButtonIdentifier ButtonIdentifier);
    int findCategoryIndex(norva::news::ENewsCategory Category) const;
    norva::news::ENewsCategory selectedCategory() const;
    // The number of entries of the page shown; 0 when the category has fewer entries than the
    // page's first index, so that no query asks for a wrapped-around count.
    uint32_t pageSize() const;
    void refresh();
    void requestMissingEntries();
    void updateEntryList();
    bool openPendingEntry();
    void openPendingType(norva::news::ENewsType Type);

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::news::TNewsProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::news::TNewsStorage> m_pNewsStorage;
    std::shared_ptr<norva::news::TNewsProtocolMessageHandler> m_pProtocolHandler;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::news::TNewsRequestUploader> m_pRequestUploader;
    std::shared_ptr<norva::news::TNewsViewsUploader> m_pViewsUploader;
    QTimer m_RefreshTimer;
    QList<QObject*> m_CategoryList;
    QList<QObject*> m_OwnedCategories;
    QList<QObject*> m_EntryList;
    QList<std::shared_ptr<norva::news::TNewsEntry>> m_HeldEntries;
    uint32_t m_QueriedEntriesBegin = 0;
    int m_SelectedIndex = 0;
    uint32_t m_AutoOpenNewsEntryID = 0;
    bool m_UserSelected = false;
    norva::news::ENewsType m_PendingNewsType = norva::news::ENewsType::Regular;
    norva::contracts::TMessageDialogController m_LinkWarning;
    QString m_PendingLink;
};

} // namespace norva::news
