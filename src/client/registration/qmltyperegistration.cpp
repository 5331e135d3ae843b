#include "client/registration/qmltyperegistration.h"

#include "authentication/ui/characterselectioncontroller.h"
#include "chat/ui/chatwindowqmltypes.h"
#include "friends/ui/socialpagesqmltypes.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "gamewindow/listmodels/sidebarmodelsqmltypes.h"
#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "prey/ui/preyqmltypes.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "qmlcomponents/registration/qmltyperegistration.h"
#include "store/ui/dialogs/storedialogsqmltypes.h"
#include "tutorial/ui/tutorialwindowqmltypes.h"

#include <QtQml/qqml.h>

namespace norva::client
{

void registerQmlTypes()
{
    // The game window's dialog controllers, which their dialogs name as the type of their
    // controller. First, so that the entries below are the ones QML finds for a name that both
    // register.
    gamewindow::registerGameWindowQmlTypes();
    // The store's dialogs with the account and coin transfer dialogs it opens.
    norva::store::registerStoreDialogsQmlTypes();

    qmlRegisterUncreatableType<norva::authentication::TCharacterInformationModelData>(
        norva::qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        norva::qmlcomponents::QmlTypesModuleMinorVersion, "CharacterInformationModelData",
        QString::fromLatin1(qmlcomponents::QmlReasonOnlyExportedForEnumValues));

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
