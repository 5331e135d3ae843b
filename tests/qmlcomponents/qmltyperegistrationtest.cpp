// The program's QML module as QML sees it after the one registration: the shared enumerations, the
// reasons QML gets for types it may not create, and the singletons.
#include "client/registration/qmltyperegistration.h"
#include "cyclopedia/ui/cyclopediadialogclientmodule.h"
#include "exaltation/ui/exaltationdialogsclientmodule.h"
#include "friends/ui/socialdialogclientmodule.h"
#include "gamewindow/optionsmenu/optionsmenuclientmodule.h"
#include "highscores/ui/highscoresdialogclientmodule.h"
#include "prey/ui/preydialogclientmodule.h"
#include "qmlcomponents/helperproxymodel.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "tournament/ui/tournamentdialogsclientmodule.h"

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{

using norva::qmlcomponents::TNorvaEnumsQmlType;

void registerOnce()
{
    static const bool Registered = []
    {
        norva::client::registerQmlTypes();
        // Then, as the running program does before it makes their dialogs, the features that also
        // register some of the module's names themselves.
        norva::cyclopedia::TCyclopediaDialogClientModule().registerQmlTypes();
        norva::exaltation::TExaltationDialogsClientModule().registerQmlTypes();
        norva::friends::TSocialDialogClientModule().registerQmlTypes();
        norva::gamewindow::TOptionsMenuClientModule().registerQmlTypes();
        norva::highscores::THighscoresDialogClientModule().registerQmlTypes();
        norva::prey::TPreyDialogClientModule().registerQmlTypes();
        norva::tournament::TTournamentDialogsClientModule().registerQmlTypes();
        return true;
    }();
    Q_UNUSED(Registered);
}

struct TCreation
{
    std::unique_ptr<QObject> pObject;
    QString Errors;
};

TCreation create(QQmlEngine& Engine, const QByteArray& Body)
{
    QQmlComponent Component(&Engine);
    Component.setData("import QtQuick 2.5\nimport com.orlwick.qmlcomponents 1.0\n" + Body,
                      QUrl(QStringLiteral("qrc:/test/registration.qml")));
    TCreation Result;
    Result.pObject.reset(Component.create());
    Result.Errors = Component.errorString();
    return Result;
}

struct TEnumeration
{
    const char* Name;
    std::vector<std::pair<const char*, int>> Enumerators;
};

// Every enumeration of NorvaEnums in declaration order, with its enumerators as QML spells them.
const std::vector<TEnumeration> ExpectedEnumerations = {
    {"ECyclopediaMapSelectionType",
     {{"SelectionTypeArea", 0}, {"SelectionTypeSubArea", 1}, {"SelectionTypePassage", 2}}},
    {"EAntialiasingMode",
     {{"AntialiasingModeNone", 0},
      {"AntialiasingModeAntialiasing", 1},
      {"AntialiasingModeRetro", 2},
      {"_EAntialiasingMode_AfterLast", 3}}},
    {"ECreatureLookDirection",
     {{"NORTH", 0}, {"EAST", 1}, {"SOUTH", 2}, {"WEST", 3}, {"_ECreatureLookDirection_AfterLast", 4}}},
    {"ETournamentPhase",
     {{"TournamentPhaseNone", -1},
      {"TournamentPhaseRegistration", 0},
      {"TournamentPhaseRunning", 1},
      {"TournamentPhaseFinished", 2}}},
    {"ETournamentTicketPurchaseState",
     {{"TournamentTicketPurchaseStateNoTicket", 0},
      {"TournamentTicketPurchaseStatePending", 1},
      {"TournamentTicketPurchaseStateRegularPurchased", 2},
      {"TournamentTicketPurchaseStateRestrictedPurchased", 3}}},
    {"ETournamentPossibleTicketAction",
     {{"TournamentPossibleTicketActionNoAction", 0},
      {"TournamentPossibleTicketActionCanBuyAndConfigureTicket", 1},
      {"TournamentPossibleTicketActionCanConfigureTicket", 2},
      {"_ETournamentPossibleTicketAction_AfterLast", 3}}},
    {"ETournamentServerType",
     {{"TournamentServerTypeNoTournamentWorld", 0},
      {"TournamentServerTypeRegular", 1},
      {"TournamentServerTypeRestrictedStore", 2},
      {"TournamentServerTypeUnknown", 3}}},
    {"ETournamentTicketConfigurationState",
     {{"Reconfigure", 0}, {"BuyRestrictedStore", 1}, {"BuyRegular", 2}, {"RedeemVoucher", 3}}},
    {"EWorldType",
     {{"WorldTypeOpenPvP", 0},
      {"WorldTypeOptionalPvp", 1},
      {"WorldTypeHardcorePvP", 2},
      {"WorldTypeRetroOpenPvP", 3},
      {"WorldTypeRetroHardcorePvP", 4}}},
    {"EHouseState",
     {{"HouseStateAuctioned", 0},
      {"HouseStateUnoccupied", 1},
      {"HouseStateRented", 2},
      {"HouseStateTransferPending", 3},
      {"HouseStateMoveOutPending", 4},
      {"HouseStateAllStates", 5},
      {"HouseStateUnknown", 6},
      {"_EHouseState_AfterLast", 7}}},
    {"EHousSortOrder",
     {{"HouseSortByName", 0},
      {"HouseSortBySize", 1},
      {"HouseSortByRent", 2},
      {"HouseSortByBid", 3},
      {"HouseSortByAuctionEnd", 4},
      {"_EHousSortOrder_AfterLast", 5}}},
    {"EHouseType", {{"HouseTypeHouseOrFlat", 0}, {"HouseTypeGuildHall", 1}, {"_EHouseType_AfterLast", 2}}},
    {"EHouseAction",
     {{"HouseActionNone", -1},
      {"HouseActionBid", 1},
      {"HouseActionMoveOut", 2},
      {"HouseActionTransfer", 3},
      {"HouseActionCancelMoveOut", 4},
      {"HouseActionCancelTransfer", 5},
      {"HouseActionAcceptTransfer", 6},
      {"HouseActionRejectTransfer", 7},
      {"_EHouseAction_AfterLast", 8}}},
    {"ETournamentPlaytimeType",
     {{"TournamentPlaytimeTypeDailyOnly", 0},
      {"TournamentPlaytimeTypeEntireOnly", 1},
      {"TournamentPlaytimeTypeDailyAndEntire", 2},
      {"_ETournamentPlaytimeType_AfterLast", 3}}},
    {"EDailyRewardState",
     {{"DailyRewardStateCollected", 0},
      {"DailyRewardStateNotCollected", 1},
      {"DailyRewardStateNotAvailable", 2},
      {"_EDailyRewardState_AfterLast", 3}}},
    {"EDailyRewardStreakState",
     {{"AlreadyCollected", 0},
      {"Expired", 1},
      {"Running", 2},
      {"Frozen", 3},
      {"NeverCollected", 4},
      {"_EDailyRewardStreakState_AfterLast", 5}}},
    {"ETeamFinderStatus",
     {{"TeamFinderStatusNotInTeam", 0},
      {"TeamFinderStatusRequest", 1},
      {"TeamFinderStatusInvited", 2},
      {"TeamFinderStatusAccepted", 3},
      {"TeamFinderStatusRejected", 4},
      {"_TeamFinderStatus_AfterLast", 5}}},
    {"EYesNoWarning", {{"Yes", 0}, {"No", 1}, {"Warning", 2}}},
    {"EOutfitSource", {{"OutfitSourceStandard", 0}, {"OutfitSourceQuest", 1}, {"OutfitSourceStore", 2}}},
    {"EOutfitType",
     {{"OutfitTypeOwned", 0},
      {"OutfitTypeStoreSold", 1},
      {"OutfitTypeUnavailableGoldenOutfit", 2},
      {"OutfitTypeUnavailableTokenOutfit", 3}}},
    {"EFusionBonusEffect",
     {{"FusionBonusEffectNone", 0},
      {"FusionBonusEffectNoDustCost", 1},
      {"FusionBonusEffectNoCoreCost", 2},
      {"FusionBonusEffectNoGoldCost", 3},
      {"FusionBonusEffectDowngradeResourceObject", 4},
      {"FusionBonusEffectKeepResourceObject", 5},
      {"FusionBonusEffectUpgradeResourceObject", 6},
      {"FusionBonusEffectDoubleUpgrade", 7},
      {"FusionBonusEffectTierLossPreventionTriggered", 8},
      {"_FusionBonusEffect_AfterLast", 9}}},
};

// The meta-object is what QML reads: names, order and values of every enumeration, and nothing
// besides them.
TEST(QmlEnumerations, EveryEnumerationKeepsItsSpellingsOrderAndValues)
{
    const QMetaObject& Meta = TNorvaEnumsQmlType::staticMetaObject;
    ASSERT_EQ(Meta.enumeratorCount() - Meta.enumeratorOffset(), static_cast<int>(ExpectedEnumerations.size()));
    for (size_t Index = 0; Index < ExpectedEnumerations.size(); ++Index)
    {
        const TEnumeration& Expected = ExpectedEnumerations[Index];
        const QMetaEnum Enum = Meta.enumerator(Meta.enumeratorOffset() + static_cast<int>(Index));
        EXPECT_STREQ(Enum.name(), Expected.Name);
        ASSERT_EQ(Enum.keyCount(), static_cast<int>(Expected.Enumerators.size())) << Expected.Name;
        for (int Key = 0; Key < Enum.keyCount(); ++Key)
        {
            EXPECT_STREQ(Enum.key(Key), Expected.Enumerators[Key].first) << Expected.Name;
            EXPECT_EQ(Enum.value(Key), Expected.Enumerators[Key].second) << Enum.key(Key);
        }
    }
    EXPECT_EQ(Meta.propertyCount(), Meta.propertyOffset());
    EXPECT_EQ(Meta.methodCount(), Meta.methodOffset());
}

// QML reads the enumerators through the type name; reading one of a type QML may not create
// works, creating either type fails with its reason.
TEST(QmlEnumerations, QmlReadsEnumeratorsAndGetsTheReasonForUncreatableTypes)
{
    registerOnce();
    QQmlEngine Engine;
    const TCreation Reader =
        create(Engine, "QtObject {\n"
                       "    property int phaseNone: NorvaEnums.TournamentPhaseNone\n"
                       "    property int actionNone: NorvaEnums.HouseActionNone\n"
                       "    property int upgrade: NorvaEnums.FusionBonusEffectDoubleUpgrade\n"
                       "    property int west: NorvaEnums.WEST\n"
                       "    property int participant: CharacterInformationModelData.TournamentActive\n"
                       "}\n");
    ASSERT_NE(Reader.pObject, nullptr) << Reader.Errors.toStdString();
    EXPECT_EQ(Reader.pObject->property("phaseNone").toInt(), -1);
    EXPECT_EQ(Reader.pObject->property("actionNone").toInt(), -1);
    EXPECT_EQ(Reader.pObject->property("upgrade").toInt(), 7);
    EXPECT_EQ(Reader.pObject->property("west").toInt(), 3);
    EXPECT_EQ(Reader.pObject->property("participant").toInt(), 4);

    const struct
    {
        const char* Type;
        const char* Reason;
    } Uncreatable[] = {
        {"NorvaEnums", "can not instantiate NorvaEnums in qml"},
        {"CharacterInformationModelData", "Only exported for enum values"},
    };
    for (const auto& Case : Uncreatable)
    {
        const TCreation Creation = create(Engine, QByteArray("Item { property QtObject x: ") + Case.Type + " {} }\n");
        EXPECT_EQ(Creation.pObject, nullptr) << Case.Type;
        EXPECT_TRUE(Creation.Errors.contains(QLatin1String(Case.Reason))) << Creation.Errors.toStdString();
    }
}

enum class EKind
{
    Creatable,
    Uncreatable,
    Singleton,
};

struct TRegisteredName
{
    const char* Name;
    EKind Kind;
    const char* Reason;
};

constexpr const char* EnumValuesOnly = "Only exported for enum values";

// Every name QML uses from the program's module, with what QML may do with it.
const TRegisteredName RegisteredNames[] = {
    {"ActionButton", EKind::Creatable, nullptr},
    {"TPlayerInventoryAndStatus", EKind::Creatable, nullptr},
    {"PreyRenderInfo", EKind::Creatable, nullptr},
    {"SkillsWidgetEntryData", EKind::Creatable, nullptr},
    {"ButtonBar", EKind::Uncreatable, EnumValuesOnly},
    {"OutfitDialogController", EKind::Uncreatable, EnumValuesOnly},
    {"CyclopediaDialogController", EKind::Uncreatable, EnumValuesOnly},
    {"TournamentDialogController", EKind::Uncreatable, EnumValuesOnly},
    {"MonsterDialogController", EKind::Uncreatable, EnumValuesOnly},
    {"CharacterInfoDialogController", EKind::Uncreatable, EnumValuesOnly},
    {"AchievementController", EKind::Uncreatable, EnumValuesOnly},
    {"OptionsMenuDialogController", EKind::Uncreatable, EnumValuesOnly},
    {"BattleListController", EKind::Uncreatable, EnumValuesOnly},
    {"SocialDialogController", EKind::Uncreatable, EnumValuesOnly},
    {"FriendsInvitesController", EKind::Uncreatable, EnumValuesOnly},
    {"FriendsBadgesController", EKind::Uncreatable, EnumValuesOnly},
    {"FriendsFriendListController", EKind::Uncreatable, EnumValuesOnly},
    {"NewsDialogController", EKind::Uncreatable, EnumValuesOnly},
    {"HotkeyOptions", EKind::Uncreatable, EnumValuesOnly},
    {"StatusBarController", EKind::Uncreatable, EnumValuesOnly},
    {"MarketCoinTransactionDetailsDialogController", EKind::Uncreatable, EnumValuesOnly},
    {"QmlChildTransaction", EKind::Uncreatable, EnumValuesOnly},
    {"TournamentLeaderboardEntriesModel", EKind::Uncreatable, EnumValuesOnly},
    {"CharacterInformationModelData", EKind::Uncreatable, EnumValuesOnly},
    {"OutfitMountSummonSkinsListDataModelSortFilterProxy", EKind::Uncreatable, EnumValuesOnly},
    {"OutfitsMountsSummonSkinsModel", EKind::Uncreatable, EnumValuesOnly},
    {"TitlesModel", EKind::Uncreatable, EnumValuesOnly},
    {"PreyDialogController", EKind::Uncreatable, EnumValuesOnly},
    {"ExaltationForgeDialogController", EKind::Uncreatable, EnumValuesOnly},
    {"Minimap", EKind::Creatable, nullptr},
    {"DynamicallyLoadedImage", EKind::Creatable, nullptr},
    {"Lenshelp", EKind::Creatable, nullptr},
    {"NorvaTargetSelection", EKind::Creatable, nullptr},
    {"Tooltip", EKind::Creatable, nullptr},
    {"TooltipArea", EKind::Creatable, nullptr},
    {"NorvaTutorialMarker", EKind::Creatable, nullptr},
    {"TOffer", EKind::Creatable, nullptr},
    {"TOfferVisualisation", EKind::Creatable, nullptr},
    {"THistoryEntry", EKind::Creatable, nullptr},
    {"LightMap", EKind::Creatable, nullptr},
    {"NumericalEffectOverlay", EKind::Creatable, nullptr},
    {"SpeechBubbleOvelay", EKind::Creatable, nullptr},
    {"WorldMap", EKind::Creatable, nullptr},
    {"AppearanceInstanceRenderer", EKind::Creatable, nullptr},
    {"SingleObjecAppearanceInstanceRenderer", EKind::Creatable, nullptr},
    {"AppearanceInstance", EKind::Uncreatable, "can not instantiate AppearanceInstance in qml"},
    {"ObjectAppearanceInstance", EKind::Creatable, nullptr},
    {"OutfitAppearanceInstance", EKind::Creatable, nullptr},
    {"WorldMapCoordinate", EKind::Creatable, nullptr},
    {"WorldMapSubfieldCoordinate", EKind::Creatable, nullptr},
    {"MinimapRenderer", EKind::Creatable, nullptr},
    {"WorldMapCamera", EKind::Uncreatable, "can not instantiate WorldMapCamera in qml"},
    {"NorvaEnums", EKind::Uncreatable, "can not instantiate NorvaEnums in qml"},
    {"RenderDriver", EKind::Creatable, nullptr},
    {"WorldMapCameraViewport", EKind::Creatable, nullptr},
    {"HighscoresDialogController", EKind::Uncreatable, EnumValuesOnly},
    {"OutfitColor", EKind::Creatable, nullptr},
    {"OutfitPreset", EKind::Creatable, nullptr},
    {"TextHelper", EKind::Singleton, nullptr},
    {"NorvaObjects", EKind::Singleton, nullptr},
    {"AbstractItemModelHelper", EKind::Singleton, nullptr},
    {"GlobalConstants", EKind::Singleton, nullptr},
    {"ClipboardHelper", EKind::Singleton, nullptr},
};

// Each name resolves in "com.orlwick.qmlcomponents" 1.0: QML creates the creatable ones, gets the
// reason for the others, and reads the singletons.
TEST(QmlTypeRegistration, EveryNameResolvesWithItsKindAndReason)
{
    registerOnce();
    QQmlEngine Engine;
    for (const TRegisteredName& Row : RegisteredNames)
    {
        const QByteArray Name(Row.Name);
        const QByteArray Value = Row.Kind == EKind::Singleton ? Name : Name + " {}";
        const TCreation Creation = create(Engine, "Item { property QtObject made: " + Value + " }\n");
        if (Row.Kind == EKind::Uncreatable)
        {
            EXPECT_EQ(Creation.pObject, nullptr) << Row.Name;
            EXPECT_TRUE(Creation.Errors.contains(QLatin1String(Row.Reason)))
                << Row.Name << ": " << Creation.Errors.toStdString();
            continue;
        }
        ASSERT_NE(Creation.pObject, nullptr) << Row.Name << ": " << Creation.Errors.toStdString();
        EXPECT_NE(Creation.pObject->property("made").value<QObject*>(), nullptr) << Row.Name;
    }
}

// QML reads the enumerations of the controllers through the names of the module.
TEST(QmlTypeRegistration, QmlReadsEnumeratorsThroughTheControllersNames)
{
    registerOnce();
    QQmlEngine Engine;
    const TCreation Reader = create(Engine, "QtObject {\n"
                                            "    property int style: StatusBarController.Parallel\n"
                                            "    property int button: ButtonBar.SPELLS_WIDGET\n"
                                            "    property int mode: HotkeyOptions.CustomHotkeys\n"
                                            "}\n");
    ASSERT_NE(Reader.pObject, nullptr) << Reader.Errors.toStdString();
    EXPECT_EQ(Reader.pObject->property("style").toInt(), 3);
    EXPECT_EQ(Reader.pObject->property("button").toInt(), 4);
    EXPECT_EQ(Reader.pObject->property("mode").toInt(), 2);
}

TEST(QmlTypeRegistration, CreatableTypesAndSingletonsResolve)
{
    registerOnce();
    QQmlEngine Engine;
    const TCreation User = create(Engine, "Item {\n"
                                          "    property QtObject entry: SkillsWidgetEntryData {}\n"
                                          "    property QtObject driver: RenderDriver {}\n"
                                          "    property QtObject helperOnce: AbstractItemModelHelper\n"
                                          "    property QtObject helperAgain: AbstractItemModelHelper\n"
                                          "    property QtObject constantsOnce: GlobalConstants\n"
                                          "    property QtObject constantsAgain: GlobalConstants\n"
                                          "}\n");
    ASSERT_NE(User.pObject, nullptr) << User.Errors.toStdString();
    EXPECT_NE(User.pObject->property("entry").value<QObject*>(), nullptr);
    EXPECT_NE(User.pObject->property("driver").value<QObject*>(), nullptr);
    QObject* pHelper = User.pObject->property("helperOnce").value<QObject*>();
    ASSERT_NE(pHelper, nullptr);
    EXPECT_EQ(User.pObject->property("helperAgain").value<QObject*>(), pHelper);
    QObject* pConstants = User.pObject->property("constantsOnce").value<QObject*>();
    ASSERT_NE(pConstants, nullptr);
    EXPECT_EQ(User.pObject->property("constantsAgain").value<QObject*>(), pConstants);
}

// The flag follows the scene-graph backend that the renderer choice selects, read when the
// singleton is first used in an engine.
TEST(QmlTypeRegistration, GlobalConstantsTellWhetherTheSoftwareRendererIsInUse)
{
    registerOnce();
    const QString Before = QQuickWindow::sceneGraphBackend();
    for (const bool Software : {false, true})
    {
        QQuickWindow::setSceneGraphBackend(Software ? QStringLiteral("software") : QString());
        QQmlEngine Engine;
        const TCreation User =
            create(Engine, "QtObject { property bool software: GlobalConstants.isSoftwareRenderer }\n");
        ASSERT_NE(User.pObject, nullptr) << User.Errors.toStdString();
        EXPECT_EQ(User.pObject->property("software").toBool(), Software);
    }
    QQuickWindow::setSceneGraphBackend(Before);
}

// QML reads a row of one of the program's models by the helper singleton, as a JavaScript object.
TEST(QmlTypeRegistration, QmlReadsModelRowsThroughTheHelperSingleton)
{
    registerOnce();
    QStandardItemModel Model;
    Model.setItemRoleNames({{Qt::UserRole + 1, "name"}, {Qt::UserRole + 2, "level"}});
    auto* pRow = new QStandardItem();
    pRow->setData(QStringLiteral("Knight"), Qt::UserRole + 1);
    pRow->setData(42, Qt::UserRole + 2);
    Model.appendRow(pRow);

    QQmlEngine Engine;
    Engine.rootContext()->setContextProperty(QStringLiteral("testModel"), &Model);
    const TCreation User =
        create(Engine, "QtObject {\n"
                       "    property var proxy: AbstractItemModelHelper.wrapInHelperProxyModel(testModel)\n"
                       "    property string name: proxy.sourceItemDataByRowIndex(0).name\n"
                       "    property int level: proxy.sourceItemDataByRowIndex(0)['level']\n"
                       "    property bool pastEndUndefined: proxy.sourceItemDataByRowIndex(1) === undefined\n"
                       "}\n");
    ASSERT_NE(User.pObject, nullptr) << User.Errors.toStdString();
    EXPECT_EQ(User.pObject->property("name").toString(), "Knight");
    EXPECT_EQ(User.pObject->property("level").toInt(), 42);
    EXPECT_TRUE(User.pObject->property("pastEndUndefined").toBool());
    auto* pProxy =
        qobject_cast<norva::qmlcomponents::THelperProxyModel*>(User.pObject->property("proxy").value<QObject*>());
    ASSERT_NE(pProxy, nullptr);
    EXPECT_EQ(pProxy->parent(), &Model);
}

} // namespace
