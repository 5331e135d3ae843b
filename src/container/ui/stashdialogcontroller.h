#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <set>
#include <vector>

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::appearances
{
class TAppearancesManager;
class TQmlObjectCategory;
} // namespace norva::appearances

namespace norva::config
{
class TClientOptions;
}

namespace norva::container
{
class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TStashStorage;
} // namespace norva::container

namespace norva::game
{
class IGameSession;
class TTraderStorage;
} // namespace norva::game

namespace norva::input
{
class TMouseInputToGameActionMapper;
}

namespace norva::container
{

// The traders that buy at least ten stowable creature products, computed once per run from the
// appearance data (again only while the set is still empty).
QSet<QString> collectStashTraderNames(const std::shared_ptr<norva::appearances::TAppearancesManager>& pAppearances);

// The supply stash: its content as a filtered, sorted list of entries (by category, by the trader
// that buys an object and by name), the free stash slots, the entries' clicks and menus and the
// server's stash messages. The stash counts exist only while the dialog is open: every close
// empties them and the server sends them again on the next opening.
class TStashDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint freeSlots READ getFreeSlots NOTIFY freeSlotsChanged)
    Q_PROPERTY(bool hasUnlimitedSize READ hasUnlimitedSize NOTIFY freeSlotsChanged)
    Q_PROPERTY(QList<QObject*> stashContent READ getStashContent NOTIFY displaydStashContentChanged)
    Q_PROPERTY(QStringList categoryFilterModel READ getCategoryFilterModel NOTIFY categoryFilterModelChanged)
    Q_PROPERTY(QStringList traderFilterModel READ getTraderFilterModel NOTIFY traderFilterModelChanged)
    Q_PROPERTY(QString nameFilter READ getNameFilter WRITE setNameFilter NOTIFY nameFilterChanged)
    Q_PROPERTY(int categoryFilterIndex READ getCategoryFilterIndex WRITE setCategoryFilterIndex NOTIFY
                   categoryFilterIndexChanged)
    Q_PROPERTY(
        int traderFilterIndex READ getTraderFilterIndex WRITE setTraderFilterIndex NOTIFY traderFilterIndexChanged)

public:
    static constexpr int InputContextStashEntry = 8;
    static constexpr int AllCategories = 255;
    static constexpr const char* QmlUrl = "qrc:/qml/StashDialog.qml";

    TStashDialogController(std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper,
                           std::shared_ptr<norva::appearances::TAppearancesManager> pAppearances,
                           std::shared_ptr<norva::game::TTraderStorage> pTraderStorage,
                           std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine,
                           QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TStashDialogController() override;

    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    void close() override;
    void createQml() override;

    uint getFreeSlots() const;
    bool hasUnlimitedSize() const;
    QList<QObject*> getStashContent() const { return m_StashContent; }
    QStringList getCategoryFilterModel() const { return m_CategoryFilterModel; }
    QStringList getTraderFilterModel() const { return m_TraderFilterModel; }
    QString getNameFilter() const { return m_NameFilter; }
    int getCategoryFilterIndex() const { return m_CategoryFilterIndex; }
    int getTraderFilterIndex() const { return m_TraderFilterIndex; }
    void setNameFilter(const QString& NameFilter);
    void setCategoryFilterIndex(int Index);
    void setTraderFilterIndex(int Index);

    norva::contracts::TMessageDialogController& getMessageDialog() const { return *m_pMessageDialog; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void freeSlotsChanged();
    void displaydStashContentChanged();
    void categoryFilterModelChanged();
    void traderFilterModelChanged();
    void nameFilterChanged();
    void categoryFilterIndexChanged();
    void traderFilterIndexChanged();

public slots:
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void slotClicked(int TypeID, int MouseButtonRaw, int KeyboardModifiersRaw);
    void requestOpenManageQuickLootDialog();
    void onRequestShowStashMessageDialog(QString Message);
    void onStashContentChanged();
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void rebuildStashContent();

private:
    void rebuildCategoryFilter(const std::set<int>& Categories);
    void rebuildTraderFilter(const QSet<QString>& TraderNames);
    // Empties the list and lets QML drop its bindings before the old entries go.
    void clearStashContent();
    int selectedCategory() const;
    QString selectedTraderName() const;

    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearances;
    std::shared_ptr<norva::game::TTraderStorage> m_pTraderStorage;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pMessageDialog;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::container::TStashStorage> m_pStashStorage;
    std::shared_ptr<norva::container::TContainerProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<norva::container::TContainerGameActionProvider> m_pActionProvider;
    QList<QObject*> m_StashContent;
    QStringList m_CategoryFilterModel;
    QStringList m_TraderFilterModel;
    std::vector<std::shared_ptr<appearances::TQmlObjectCategory>> m_Categories;
    QStringList m_TraderNames;
    QString m_NameFilter;
    int m_CategoryFilterIndex = 0;
    int m_TraderFilterIndex = 0;
};

} // namespace norva::container
