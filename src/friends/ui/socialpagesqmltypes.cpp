#include "friends/ui/socialpagesqmltypes.h"

#include "friends/accountlistdata.h"
#include "friends/ui/friendsaccountsearchpagecontroller.h"
#include "friends/ui/friendsbadgespagecontroller.h"
#include "friends/ui/friendsconfigurationpagecontroller.h"
#include "friends/ui/friendsfriendlistpagecontroller.h"
#include "friends/ui/friendsinvitespagecontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

using norva::friends::TAccountBadgeListData;
using norva::friends::TAccountCharacterListData;

namespace norva::friends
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

} // namespace norva::friends
