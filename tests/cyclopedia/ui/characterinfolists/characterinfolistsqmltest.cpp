// QML reaches the character information lists through their registered types: it sets their
// filters by the enumerations' names and reads their properties.
#include "cyclopedia/charactertitlesinfostorage.h"
#include "cyclopedia/ui/characterinfolists/achievementinfocontroller.h"
#include "cyclopedia/ui/characterinfolists/characterinfolistsqmltypes.h"
#include "cyclopedia/ui/characterinfolists/charactertitlesinfoqmldata.h"
#include "cyclopedia/ui/characterinfolists/outfitmountsummonskinslistdatamodelsortfilterproxy.h"
#include "cyclopedia/ui/characterinfolists/titlessortproxymodel.h"
#include "shared/colorpalette.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace characterinfolistsqmltest
{
namespace
{

using norva::cyclopedia::TAchievementInfoController;
using norva::cyclopedia::TOutfitMountSummonSkinsListDataModelSortFilterProxy;
using norva::cyclopedia::TTitlesSortProxyModel;

const QByteArray ListsQml = R"(
import QtQml 2.15
import com.orlwick.qmlcomponents 1.0
QtObject {
    property QtObject titlesInfo
    property QtObject appearances
    property QtObject achievements
    function choose() {
        titlesInfo.titlesModel.titleFilter = TitlesSortProxyModel.ShowLockedTitles
        titlesInfo.titlesModel.nameFilter = "mon"
        appearances.typeFilter = OutfitMountSummonSkinsListDataModelSortFilterProxy.Mounts
        appearances.sourceFilter = OutfitMountSummonSkinsListDataModelSortFilterProxy.Quest
        achievements.sortingCriterion = AchievementInfoController.Grade
        achievements.filterCriterion = AchievementInfoController.All
        return [titlesInfo.currentTitle, titlesInfo.titlesModel.rowCount(), appearances.torsoColor,
                achievements.achievementList.length]
    }
}
)";

TEST(CharacterInfoListsQml, QmlSetsTheFiltersByNameAndReadsTheLists)
{
    norva::cyclopedia::registerCharacterInfoListsQmlTypes();
    auto pTitles = std::make_shared<norva::cyclopedia::TCharacterTitlesInfoStorage>();
    pTitles->currentTitleId = 1;
    pTitles->titles = {{1, "Archer", "", true, true}, {2, "Monarch", "", true, false}, {3, "Mongrel", "", false, true}};
    norva::cyclopedia::TCharacterTitlesInfoQmlData Titles(pTitles);
    TOutfitMountSummonSkinsListDataModelSortFilterProxy Appearances;
    Appearances.setColorIndices({0, 0, 0, 0}, {0, 42, 0, 0});
    TAchievementInfoController Achievements;

    QQmlEngine Engine;
    QQmlComponent Component(&Engine);
    Component.setData(ListsQml, QUrl("qrc:/test/CharacterInfoLists.qml"));
    std::unique_ptr<QObject> pRoot(Component.create());
    ASSERT_TRUE(pRoot) << Component.errorString().toStdString();
    pRoot->setProperty("titlesInfo", QVariant::fromValue<QObject*>(&Titles));
    pRoot->setProperty("appearances", QVariant::fromValue<QObject*>(&Appearances));
    pRoot->setProperty("achievements", QVariant::fromValue<QObject*>(&Achievements));

    QVariant Result;
    ASSERT_TRUE(QMetaObject::invokeMethod(pRoot.get(), "choose", Q_RETURN_ARG(QVariant, Result)));
    const QVariantList Values = Result.toList();
    ASSERT_EQ(Values.size(), 4);
    EXPECT_EQ(Values.at(0).toString(), "Archer");
    EXPECT_EQ(Values.at(1).toInt(), 1) << "only the locked Monarch matches";
    EXPECT_EQ(Values.at(2).value<QColor>(), ::shared::outfitColorFromIndex(42));
    EXPECT_EQ(Values.at(3).toInt(), 0) << "no session, no achievements";

    EXPECT_EQ(Titles.getTitlesModel()->getTitleFilter(), TTitlesSortProxyModel::ShowLockedTitles);
    EXPECT_EQ(Appearances.getSourceFilter(), TOutfitMountSummonSkinsListDataModelSortFilterProxy::Quest);
    EXPECT_EQ(Achievements.getSortingCriterion(), TAchievementInfoController::Grade);
    EXPECT_EQ(Achievements.getFilterCriterion(), TAchievementInfoController::All);
}

} // namespace
} // namespace characterinfolistsqmltest
