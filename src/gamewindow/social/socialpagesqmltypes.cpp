#include "gamewindow/social/socialpagesqmltypes.h"

#include "gamewindow/accountlistdata.h"
#include "gamewindow/social/friendsaccountsearchpagecontroller.h"
#include "gamewindow/social/friendsbadgespagecontroller.h"
#include "gamewindow/social/friendsconfigurationpagecontroller.h"
#include "gamewindow/social/friendsfriendlistpagecontroller.h"
#include "gamewindow/social/friendsinvitespagecontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

namespace norva::gamewindow
{

namespace
{

// The social dialog makes its pages; QML reads them and their enumerations.
template <typename TPage>
void registerPage(const char* QmlName)
{
    qmlRegisterUncreatableType<TPage>(qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
                                      qmlcomponents::QmlTypesModuleMinorVersion, QmlName,
                                      QStringLiteral("%1 is made by the social dialog").arg(QLatin1String(QmlName)));
}

} // namespace

void registerSocialPagesQmlTypes()
{
    static const bool Registered = []
    {
        registerPage<TFriendsFriendListPageController>("FriendsFriendListPageController");
        registerPage<TFriendsInvitesPageController>("FriendsInvitesPageController");
        registerPage<TFriendsAccountSearchPageController>("FriendsAccountSearchPageController");
        registerPage<TFriendsBadgesPageController>("FriendsBadgesPageController");
        registerPage<TFriendsConfigurationPageController>("FriendsConfigurationPageController");
        qRegisterMetaType<TAccountBadgeListData*>();
        qRegisterMetaType<TAccountCharacterListData*>();
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
