#include "cyclopedia/ui/characterinfolists/characterinfolistsqmltypes.h"

#include "cyclopedia/ui/characterinfolists/achievementinfocontroller.h"
#include "cyclopedia/ui/characterinfolists/charactertitlesinfoqmldata.h"
#include "cyclopedia/ui/characterinfolists/itemsummarymodelsortfilterproxy.h"
#include "cyclopedia/ui/characterinfolists/outfitmountsummonskinslistdatamodelsortfilterproxy.h"
#include "cyclopedia/ui/characterinfolists/outfitsmountssummonskinsmodel.h"
#include "cyclopedia/ui/characterinfolists/qmlachievement.h"
#include "cyclopedia/ui/characterinfolists/titlessortproxymodel.h"
#include "qmlcomponents/uncreatableqmltype.h"

namespace norva::cyclopedia
{

void registerCharacterInfoListsQmlTypes()
{
    static const bool Registered = []
    {
        qmlcomponents::registerUncreatableQmlType<TAchievementInfoController>("AchievementInfoController");
        qmlcomponents::registerUncreatableQmlType<TQmlAchievement>("QmlAchievement");
        qmlcomponents::registerUncreatableQmlType<TItemSummaryModelSortFilterProxy>("ItemSummaryModelSortFilterProxy");
        qmlcomponents::registerEnumValuesQmlType<TOutfitsMountsSummonSkinsModel>("OutfitsMountsSummonSkinsModel");
        qmlcomponents::registerEnumValuesQmlType<TOutfitMountSummonSkinsListDataModelSortFilterProxy>(
            "OutfitMountSummonSkinsListDataModelSortFilterProxy");
        qmlcomponents::registerUncreatableQmlType<TTitlesSortProxyModel>("TitlesSortProxyModel");
        qmlcomponents::registerUncreatableQmlType<TCharacterTitlesInfoQmlData>("CharacterTitlesInfoQmlData");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::cyclopedia
