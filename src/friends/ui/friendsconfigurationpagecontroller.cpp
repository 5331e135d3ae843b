#include "friends/ui/friendsconfigurationpagecontroller.h"

#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "shared/rowwisevectorlistmodel.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace norva::friends
{

namespace configurationpage
{

constexpr int NoFriendGroup = 0;

// One row per friend group. The row of accounts in no friend group (the first with group 0)
// overrides the others: a flag it allows reads allowed, and not changeable, in every row.
class TVisibilitySettingsModel : public ::shared::TRowWiseVectorListModel<norva::friends::TVisibilitySetting>
{
public:
    enum ERole
    {
        SettingTypeRole = 257,
        ShowCharacterInfoRole,
        ShowAccountInfoRole,
        AllowInspectRole,
        EnableShowCharacterInfoRole,
        EnableShowAccountInfoRole,
        EnableAllowInspectRole,
    };

    using TRowWiseVectorListModel::TRowWiseVectorListModel;

    QVariant data(const QModelIndex& Index, int Role) const override
    {
        const auto* pSetting = valueAt(Index);
        if (!pSetting)
        {
            return {};
        }
        const norva::friends::TVisibilitySetting NoFriend = noFriendSetting();
        const bool IsNoFriendRow = pSetting->friendGroup == NoFriendGroup;
        switch (Role)
        {
        case SettingTypeRole:
            return pSetting->friendGroup;
        case ShowCharacterInfoRole:
            return pSetting->showCharacterInfo || NoFriend.showCharacterInfo;
        case ShowAccountInfoRole:
            return pSetting->showAccountInfo || NoFriend.showAccountInfo;
        case AllowInspectRole:
            return pSetting->allowInspect || NoFriend.allowInspect;
        case EnableShowCharacterInfoRole:
            return IsNoFriendRow || !NoFriend.showCharacterInfo;
        case EnableShowAccountInfoRole:
            return IsNoFriendRow || !NoFriend.showAccountInfo;
        case EnableAllowInspectRole:
            return IsNoFriendRow || !NoFriend.allowInspect;
        default:
            return {};
        }
    }

    QHash<int, QByteArray> roleNames() const override
    {
        return {{SettingTypeRole, "settingType"},
                {ShowCharacterInfoRole, "showCharacterInfo"},
                {ShowAccountInfoRole, "showAccountInfo"},
                {AllowInspectRole, "allowInspect"},
                {EnableShowCharacterInfoRole, "enableShowCharacterInfo"},
                {EnableShowAccountInfoRole, "enableShowAccountInfo"},
                {EnableAllowInspectRole, "enableAllowInspect"}};
    }

private:
    // The first row of group 0; every flag false without one.
    norva::friends::TVisibilitySetting noFriendSetting() const
    {
        const auto Found = std::find_if(m_Values.begin(), m_Values.end(),
                                        [](const auto& Setting) { return Setting.friendGroup == NoFriendGroup; });
        return Found != m_Values.end() ? *Found : norva::friends::TVisibilitySetting{};
    }
};

} // namespace configurationpage

using configurationpage::TVisibilitySettingsModel;

TFriendsConfigurationPageController::TFriendsConfigurationPageController(QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
    , m_pModel(new TVisibilitySettingsModel(this))
{
}

TFriendsConfigurationPageController::~TFriendsConfigurationPageController()
{
    m_Connections.disconnectAll();
}

QObject* TFriendsConfigurationPageController::getFriendSettings() const
{
    return m_pModel;
}

void TFriendsConfigurationPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
}

void TFriendsConfigurationPageController::showDialogTab()
{
    const auto pStorage = m_SessionParts.get<norva::friends::TFriendsStorage>();
    if (!pStorage)
    {
        return;
    }
    // A showing without hiding in between must not connect twice.
    m_Connections.disconnectAll();
    m_Connections.add(connect(pStorage.get(), &norva::friends::TFriendsStorage::visibilitySettingsChanged, this,
                              &TFriendsConfigurationPageController::refreshVisibilitySettings));
    refreshVisibilitySettings();
    if (const auto pHandler = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>())
    {
        pHandler->sendRequestVisibilitySettings();
    }
}

void TFriendsConfigurationPageController::hideDialogTab()
{
    m_Connections.disconnectAll();
}

void TFriendsConfigurationPageController::refreshVisibilitySettings()
{
    const auto pStorage = m_SessionParts.get<norva::friends::TFriendsStorage>();
    if (!pStorage)
    {
        return;
    }
    auto Settings = pStorage->visibilitySettings();
    std::sort(Settings.begin(), Settings.end(),
              [](const auto& Left, const auto& Right) { return Left.friendGroup > Right.friendGroup; });
    m_pModel->setValues(std::move(Settings));
}

void TFriendsConfigurationPageController::setFriendGroupSetting(int FriendGroupID, bool ShowCharacterInfo,
                                                                bool ShowAccountInfo, bool AllowInspect)
{
    const auto pHandler = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>();
    if (!pHandler)
    {
        return;
    }
    // QML may hand any number; a group the protocol does not know is refused here, not thrown out
    // of the invokable.
    try
    {
        pHandler->sendSetVisibilitySetting({FriendGroupID, ShowCharacterInfo, ShowAccountInfo, AllowInspect});
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The visibility setting of friend group" << FriendGroupID
                             << "was not sent:" << Error.what();
    }
}

} // namespace norva::gamewindow

#include "moc_friendsconfigurationpagecontroller.cpp"
