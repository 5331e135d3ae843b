#include "client/registration/qmltyperegistration.h"

#include "authentication/ui/characterselectioncontroller.h"
#include "chat/ui/chatwindowqmltypes.h"
#include "cyclopedia/ui/characterinfo/characterinfodialogcontroller.h"
#include "cyclopedia/ui/characterinfolists/achievementinfocontroller.h"
#include "cyclopedia/ui/characterinfolists/outfitmountsummonskinslistdatamodelsortfilterproxy.h"
#include "cyclopedia/ui/characterinfolists/outfitsmountssummonskinsmodel.h"
#include "cyclopedia/ui/characterinfolists/titlessortproxymodel.h"
#include "cyclopedia/ui/cyclopediadialogcontroller.h"
#include "cyclopedia/ui/monsters/monsterdialogcontroller.h"
#include "exaltation/ui/exaltationforgedialogcontroller.h"
#include "friends/ui/friendsbadgespagecontroller.h"
#include "friends/ui/friendsfriendlistpagecontroller.h"
#include "friends/ui/friendsinvitespagecontroller.h"
#include "friends/ui/socialdialogcontroller.h"
#include "friends/ui/socialpagesqmltypes.h"
#include "gamewindow/actionbars/actionbuttoncontroller.h"
#include "gamewindow/battlelist/battlelistcontroller.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "gamewindow/listmodels/sidebarmodelsqmltypes.h"
#include "gamewindow/optionsmenu/hotkeyspage/hotkeysqmloptionspage.h"
#include "gamewindow/optionsmenu/optionsmenudialogcontroller.h"
#include "gamewindow/outfits/selectoutfitdialogcontroller.h"
#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "gamewindow/sidebarpanels/buttonbarcontroller.h"
#include "gamewindow/sidebarpanels/playerinventoryandstatuscontroller.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "gamewindow/statusbar/statusbarcontroller.h"
#include "highscores/ui/highscoresdialogcontroller.h"
#include "market/ui/marketcointransactiondetailsdialogcontroller.h"
#include "news/ui/newsdialogcontroller.h"
#include "prey/ui/preydialogcontroller.h"
#include "prey/ui/preyqmltypes.h"
#include "prey/ui/preyrenderinfo.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "qmlcomponents/registration/qmltyperegistration.h"
#include "store/qml/qmlstoreofferquantityconfiguration.h"
#include "store/qml/qmlstorevisualisation.h"
#include "store/qml/qmltransactionhistoryentry.h"
#include "store/ui/dialogs/storedialogsqmltypes.h"
#include "tournament/tournamentleaderboardentriesmodel.h"
#include "tournament/ui/tournamentdialogcontroller.h"
#include "tutorial/ui/tutorialwindowqmltypes.h"

#include <QtQml/qqml.h>

namespace norva::client
{

namespace
{

// The controllers and models that QML names for their enumerations and as property types; the
// program makes them and hands them over.
template <typename T>
void registerForEnumValues(const char* QmlName)
{
    qmlRegisterUncreatableType<T>(qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
                                  qmlcomponents::QmlTypesModuleMinorVersion, QmlName,
                                  QString::fromLatin1(qmlcomponents::QmlReasonOnlyExportedForEnumValues));
}

// Classes that QML may also create itself, in their empty state.
template <typename T>
void registerCreatable(const char* QmlName)
{
    qmlRegisterType<T>(qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
                       qmlcomponents::QmlTypesModuleMinorVersion, QmlName);
}

// The feature classes that QML names, under the module's names for them. A feature that registers
// one of these names itself, for the dialogs it makes, gives it the same kind and reason.
void registerFeatureTypes()
{
    registerCreatable<gamewindow::TActionButtonController>("ActionButton");
    registerCreatable<gamewindow::TPlayerInventoryAndStatusController>("TPlayerInventoryAndStatus");
    registerCreatable<prey::TPreyRenderInfo>("PreyRenderInfo");

    registerForEnumValues<gamewindow::TButtonBarController>("ButtonBar");
    registerForEnumValues<gamewindow::TSelectOutfitDialogController>("OutfitDialogController");
    registerForEnumValues<cyclopedia::TCyclopediaDialogController>("CyclopediaDialogController");
    registerForEnumValues<tournament::TTournamentDialogController>("TournamentDialogController");
    registerForEnumValues<cyclopedia::TMonsterDialogController>("MonsterDialogController");
    registerForEnumValues<cyclopedia::TCharacterInfoDialogController>("CharacterInfoDialogController");
    registerForEnumValues<cyclopedia::TAchievementInfoController>("AchievementController");
    registerForEnumValues<gamewindow::TOptionsMenuDialogController>("OptionsMenuDialogController");
    registerForEnumValues<gamewindow::TBattleListController>("BattleListController");
    registerForEnumValues<friends::TSocialDialogController>("SocialDialogController");
    registerForEnumValues<friends::TFriendsInvitesPageController>("FriendsInvitesController");
    registerForEnumValues<friends::TFriendsBadgesPageController>("FriendsBadgesController");
    registerForEnumValues<friends::TFriendsFriendListPageController>("FriendsFriendListController");
    registerForEnumValues<news::TNewsDialogController>("NewsDialogController");
    registerForEnumValues<gamewindow::THotkeysQMLOptionsPage>("HotkeyOptions");
    registerForEnumValues<gamewindow::TStatusBarController>("StatusBarController");
    registerForEnumValues<market::TMarketCoinTransactionDetailsDialogController>(
        "MarketCoinTransactionDetailsDialogController");
    registerForEnumValues<market::TQmlChildTransaction>("QmlChildTransaction");
    registerForEnumValues<tournament::TTournamentLeaderboardEntriesModel>("TournamentLeaderboardEntriesModel");
    registerForEnumValues<authentication::TCharacterInformationModelData>("CharacterInformationModelData");
    registerForEnumValues<cyclopedia::TOutfitMountSummonSkinsListDataModelSortFilterProxy>(
        "OutfitMountSummonSkinsListDataModelSortFilterProxy");
    registerForEnumValues<cyclopedia::TOutfitsMountsSummonSkinsModel>("OutfitsMountsSummonSkinsModel");
    registerForEnumValues<cyclopedia::TTitlesSortProxyModel>("TitlesModel");
    registerForEnumValues<prey::TPreyDialogController>("PreyDialogController");
    registerForEnumValues<exaltation::TExaltationForgeDialogController>("ExaltationForgeDialogController");

    registerCreatable<store::TQmlStoreOfferQuantityConfiguration>("TOffer");
    registerCreatable<store::TQmlStoreVisualisation>("TOfferVisualisation");
    registerCreatable<store::TQmlTransactionHistoryEntry>("THistoryEntry");

    registerForEnumValues<highscores::THighscoresDialogController>("HighscoresDialogController");
}

} // namespace

void registerQmlTypes()
{
    registerFeatureTypes();

    // The game window's dialog controllers, which their dialogs name as the type of their
    // controller. First, so that the entries below are the ones QML finds for a name that both
    // register.
    gamewindow::registerGameWindowQmlTypes();
    // The store's dialogs with the account and coin transfer dialogs it opens.
    norva::store::registerStoreDialogsQmlTypes();

    // The components, the map and minimap items and the singletons.
    norva::qmlcomponents::registerQmlTypes();

    // The sidebar's panels and the object list models the feature widgets show.
    gamewindow::registerSidebarPanelsQmlTypes();
    // The sidebar columns, their managers and the widgets in them.
    gamewindow::registerSidebarQmlTypes();
    gamewindow::registerSidebarModelsQmlTypes();
    // The chat window's tab row and the chat dialogs.
    chat::registerChatWindowQmlTypes();
    // The tutorial's hint dialog controller.
    norva::tutorial::registerTutorialWindowQmlTypes();
    // The prey slot views with their enumerations.
    prey::registerPreyQmlTypes();
    // The friend-system pages of the social dialog with their enumerations.
    friends::registerSocialPagesQmlTypes();
}

} // namespace norva::client
