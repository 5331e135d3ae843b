#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>

#include <memory>

namespace norva::friends
{
class TFriendsStorage;
class TFriendsProtocolMessageHandler;
} // namespace norva::friends
namespace norva::friends
{

namespace configurationpage
{
class TVisibilitySettingsModel;
}

// The configuration tab of the social dialog: per friend group, and for accounts in no friend
// group, whether they may see the character information, see the account information and inspect
// the character. A flag allowed for accounts in no friend group shows as allowed, and not
// changeable, in every group. Changes go to the server; the rows change when it answers.
class TFriendsConfigurationPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* friendSettings READ getFriendSettings CONSTANT)

public:
    explicit TFriendsConfigurationPageController(QObject* pParent = nullptr);
    ~TFriendsConfigurationPageController() override;

    QObject* getFriendSettings() const;

    Q_INVOKABLE void setFriendGroupSetting(int FriendGroupID, bool ShowCharacterInfo, bool ShowAccountInfo,
                                           bool AllowInspect);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    void showDialogTab() override;
    void hideDialogTab() override;
    void refreshVisibilitySettings();

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::friends::TFriendsStorage, norva::friends::TFriendsProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    configurationpage::TVisibilitySettingsModel* m_pModel;
};

} // namespace norva::friends
