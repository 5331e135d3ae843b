#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QAbstractListModel;

namespace shared
{
class IClockService;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::highscores
{
class THighscoresData;
class THighscoresProtocolMessageHandler;
class THighscoresStorage;

// The highscores dialog: one page of one highscore list with its filters (world, world types,
// vocation, category), paging and a jump to the player's own place. It asks the session's
// highscores handler for pages and shows what the session's highscores storage holds. Each
// opening starts from the loading state with reset filters and fills them from the next answer.
// One controller lives as long as the game client and follows its current session.
class THighscoresDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showLoadingComponent READ getShowLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool dataAvailable READ getDataAvailable NOTIFY dataAvailableChanged)
    Q_PROPERTY(QStringList availableWorlds READ getAvailableWorlds NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedWorld READ getIndexOfSelectedWorld WRITE setIndexOfSelectedWorld NOTIFY
                   indexOfSelectedWorldChanged)
    Q_PROPERTY(QStringList availableVocations READ getAvailableVocations NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedVocation READ getIndexOfSelectedVocation WRITE setIndexOfSelectedVocation NOTIFY
                   indexOfSelectedVocationChanged)
    Q_PROPERTY(QStringList availableCategories READ getAvailableCategories NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedCategory READ getIndexOfSelectedCategory WRITE setIndexOfSelectedCategory NOTIFY
                   indexOfSelectedCategoryChanged)
    Q_PROPERTY(int selectedPage READ getSelectedPage NOTIFY dataChanged)
    Q_PROPERTY(int totalPages READ getTotalPages NOTIFY dataChanged)
    Q_PROPERTY(int selectedIndex READ getSelectedIndex NOTIFY dataChanged)
    Q_PROPERTY(QObject* highscoreData READ getHighscoreData NOTIFY dataChanged)
    Q_PROPERTY(QObject* worldTypeModel READ getWorldTypeModel CONSTANT)
    Q_PROPERTY(bool showLoyaltyTitle READ getShowLoyaltyTitle NOTIFY dataChanged)
    Q_PROPERTY(EValueType valueType READ getValueType NOTIFY dataChanged)
    Q_PROPERTY(QString dataActualisationText READ getDataActualisationText NOTIFY dataChanged)

public:
    enum EValueType
    {
        Skill = 0,
        Points = 1,
        Score = 2,
    };
    Q_ENUM(EValueType)

    static constexpr const char* QmlUrl = "qrc:/qml/HighscorePage.qml";
    // The world name of a request for the player's own world.
    static constexpr const char* OwnWorld = "OWN";

    THighscoresDialogController(std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine,
                                QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~THighscoresDialogController() override;

    // Closes the dialog, then follows the new session's highscores storage (or none).
    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    void createQml() override;
    // Every close: resets the filters and the loading state, destroys the dialog and emits
    // dialogClosed once.
    void close() override;

    bool getShowLoadingComponent() const { return m_ShowLoadingComponent; }
    bool getDataAvailable() const { return m_DataAvailable; }
    QStringList getAvailableWorlds() const;
    int getIndexOfSelectedWorld() const { return m_IndexOfSelectedWorld; }
    void setIndexOfSelectedWorld(int Index);
    QStringList getAvailableVocations() const;
    int getIndexOfSelectedVocation() const { return m_IndexOfSelectedVocation; }
    void setIndexOfSelectedVocation(int Index);
    QStringList getAvailableCategories() const;
    int getIndexOfSelectedCategory() const { return m_IndexOfSelectedCategory; }
    void setIndexOfSelectedCategory(int Index);
    int getSelectedPage() const;
    int getTotalPages() const;
    int getSelectedIndex() const;
    QObject* getHighscoreData() const;
    QObject* getWorldTypeModel() const;
    bool getShowLoyaltyTitle() const;
    EValueType getValueType() const;
    QString getDataActualisationText() const;
    // The `EWorldType` values the next request filters by.
    const std::vector<int>& getSelectedWorldTypes() const { return m_SelectedWorldTypes; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void toggleSelectedWorldType(int RawWorldType);

signals:
    void showLoadingComponentChanged();
    void dataAvailableChanged();
    void dataChanged();
    void indexOfSelectedWorldChanged();
    void indexOfSelectedVocationChanged();
    void indexOfSelectedCategoryChanged();

public slots:
    void showDialog();
    void closeDialog();
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onClickedFirstPage();
    void onClickedPreviousPage();
    void onClickedNextPage();
    void onClickedLastPage();
    void onClickedShowMyPlaceButton();
    void applyFilters();

private:
    std::shared_ptr<norva::highscores::THighscoresStorage> storage() const;
    std::shared_ptr<norva::highscores::THighscoresProtocolMessageHandler> handler() const;
    void setShowLoadingComponent(bool Show);
    void setDataAvailable(bool Available);
    // A request with the world, vocation and category of the current selection.
    void request(int RequestType, int Page, const std::vector<int>& WorldTypes);
    void onHighscoresUpdated();
    void onHighscoresError();
    void refreshWorldTypeModel();

    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::highscores::THighscoresStorage,
                                                     norva::highscores::THighscoresProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_SessionConnections;
    bool m_ShowLoadingComponent = true;
    bool m_DataAvailable = true;
    std::unique_ptr<norva::highscores::THighscoresData> m_pData;
    std::unique_ptr<QAbstractListModel> m_pWorldTypeModel;
    int m_IndexOfSelectedWorld = -1;
    int m_IndexOfSelectedVocation = -1;
    int m_IndexOfSelectedCategory = -1;
    std::vector<int> m_SelectedWorldTypes;
};

} // namespace norva::highscores
