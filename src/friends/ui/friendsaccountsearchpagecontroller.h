#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "friends/accountlistdata.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::friends
{
class TFriendsStorage;
class TFriendsProtocolMessageHandler;
} // namespace norva::friends
namespace norva::config
{
class TClientOptions;
}

namespace norva::friends
{
class TFriendsAccountSearchStorage;
struct TAccountSearchResult;
} // namespace norva::friends

namespace norva::cyclopedia
{
class TCharacterInfoDialogController;
}
namespace norva::friends
{

// The account search tab of the social dialog: searches an account by one of its characters'
// names and shows what the account lets others see, its badges and characters. From a result the
// player invites the account as a friend, blacklists it, or opens one character's information
// inside the tab (the dialog's back button leaves it). A search also starts from a game action
// that names the character.
class TFriendsAccountSearchPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(bool showAccountInfo READ getShowAccountInfo NOTIFY dataChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY dataChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY dataChanged)
    Q_PROPERTY(bool isFriendOrInvited READ isFriendOrInvited NOTIFY dataChanged)
    Q_PROPERTY(bool isOnBlacklist READ isOnBlacklist NOTIFY dataChanged)
    Q_PROPERTY(bool hasMainCharacter READ hasMainCharacter NOTIFY dataChanged)
    Q_PROPERTY(QString loyaltyTitle READ getLoyaltyTitle NOTIFY dataChanged)
    Q_PROPERTY(QString lastGameLogin READ getLastGameLogin NOTIFY dataChanged)
    Q_PROPERTY(bool showEmptyTab READ getShowEmptyTab NOTIFY showEmptyTabChanged)
    Q_PROPERTY(bool showNoResultsFound READ getShowNoResultsFound NOTIFY showNoResultsFoundChanged)
    Q_PROPERTY(bool showLoadingComponent READ getShowLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool disableButtonsAfterClick READ getDisableButtonsAfterClick NOTIFY disableButtonsAfterClickChanged)
    Q_PROPERTY(bool showCharacterInfo READ getShowCharacterInfo WRITE setShowCharacterInfo NOTIFY
                   showCharacterInfoChanged)
    Q_PROPERTY(norva::friends::TAccountBadgeListData* accountBadgeList READ getAccountBadgeList NOTIFY dataChanged)
    Q_PROPERTY(
        norva::friends::TAccountCharacterListData* accountCharacterList READ getAccountCharacterList NOTIFY dataChanged)
    Q_PROPERTY(QObject* characterInfoDialogController READ getCharacterInfoDialogController CONSTANT)

public:
    TFriendsAccountSearchPageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                        std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                        QObject* pParent = nullptr);
    ~TFriendsAccountSearchPageController() override;

    // From the stored result; false or empty without a session.
    bool getShowAccountInfo() const;
    bool isOnline() const;
    bool isPremium() const;
    bool isFriendOrInvited() const;
    bool isOnBlacklist() const;
    bool hasMainCharacter() const;
    QString getLoyaltyTitle() const;
    // The last login as a local date; "unknown" without a session.
    QString getLastGameLogin() const;

    bool getShowEmptyTab() const { return m_ShowEmptyTab; }
    bool getShowNoResultsFound() const { return m_ShowNoResultsFound; }
    bool getShowLoadingComponent() const { return m_ShowLoadingComponent; }
    bool getDisableButtonsAfterClick() const { return m_DisableButtonsAfterClick; }
    bool getShowCharacterInfo() const { return m_ShowCharacterInfo; }
    void setShowCharacterInfo(bool Value);
    friends::TAccountBadgeListData* getAccountBadgeList() const { return m_pBadgeList; }
    friends::TAccountCharacterListData* getAccountCharacterList() const { return m_pCharacterList; }
    QObject* getCharacterInfoDialogController() const;
    cyclopedia::TCharacterInfoDialogController& getCharacterInfo() const { return *m_pCharacterInfo; }

signals:
    void dataChanged();
    void showEmptyTabChanged();
    void showNoResultsFoundChanged();
    void showLoadingComponentChanged();
    void disableButtonsAfterClickChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void showCharacterInfoChanged();
    void showBackButton(bool Value);

private slots:
    void onErrorLoadingCharacter();
    void onNoPermissionToDisplayCharacterSummary();
    void onNoPermissionToInspectCharacter();

public slots:
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    void showDialogTab() override;
    void hideDialogTab() override;

    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onClickedSearchForCharacter(QString SearchString);
    void openCyclopediaCharacterInfo(int CharacterID);
    void refreshCurrentCharacterInfo();
    void onClickedInviteAsFriend();
    void onClickedSetOnBlacklist();
    void onBackButtonPressed();

private:
    std::shared_ptr<norva::friends::TFriendsAccountSearchStorage> searchStorage() const;
    // The stored result, or null without a session.
    const norva::friends::TAccountSearchResult* result() const;
    void setFlag(bool& Flag, bool Value, void (TFriendsAccountSearchPageController::*Signal)());
    void resetToEmptyTab();
    void backStep();
    void onSearchResults();
    void onNoResults();
    void onSearchError();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::friends::TFriendsStorage, norva::friends::TFriendsProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    friends::TAccountCharacterListData* m_pCharacterList;
    friends::TAccountBadgeListData* m_pBadgeList;
    std::unique_ptr<cyclopedia::TCharacterInfoDialogController> m_pCharacterInfo;
    bool m_ShowEmptyTab = true;
    bool m_ShowNoResultsFound = false;
    bool m_ShowLoadingComponent = false;
    bool m_DisableButtonsAfterClick = false;
    bool m_ShowCharacterInfo = false;
};

} // namespace norva::friends
