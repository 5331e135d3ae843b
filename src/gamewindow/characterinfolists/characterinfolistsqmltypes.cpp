#include "gamewindow/characterinfolists/characterinfolistsqmltypes.h"

#include "gamewindow/characterinfolists/achievementinfocontroller.h"
#include "gamewindow/characterinfolists/charactertitlesinfoqmldata.h"
#include "gamewindow/characterinfolists/itemsummarymodelsortfilterproxy.h"
#include "gamewindow/characterinfolists/outfitmountsummonskinslistdatamodelsortfilterproxy.h"
#include "gamewindow/characterinfolists/outfitsmountssummonskinsmodel.h"
#include "gamewindow/characterinfolists/qmlachievement.h"
#include "gamewindow/characterinfolists/titlessortproxymodel.h"
#include "qmlcomponents/uncreatableqmltype.h"

namespace norva::gamewindow
{

void registerCharacterInfoListsQmlTypes()
{
    static const bool Registered = []
    {
        qmlcomponents::registerUncreatableQmlType<TAchievementInfoController>("AchievementInfoController");
        qmlcomponents::registerUncreatableQmlType<TQmlAchievement>("QmlAchievement");
        qmlcomponents::registerUncreatableQmlType<TItemSummaryModelSortFilterProxy>("ItemSummaryModelSortFilterProxy");
        qmlcomponents::registerUncreatableQmlType<TOutfitsMountsSummonSkinsModel>("OutfitsMountsSummonSkinsModel");
        qmlcomponents::registerUncreatableQmlType<TOutfitMountSummonSkinsListDataModelSortFilterProxy>(
            "OutfitMountSummonSkinsListDataModelSortFilterProxy");
        qmlcomponents::registerUncreatableQmlType<TTitlesSortProxyModel>("TitlesSortProxyModel");
        qmlcomponents::registerUncreatableQmlType<TCharacterTitlesInfoQmlData>("CharacterTitlesInfoQmlData");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
