// The JSON form of the sidebar options: what toJson writes and how fromJson reads it back. Reading
// is lenient: wrong types and unknown names are skipped or replaced by defaults, never reported.
#include "config/sidebaroptions.h"
#include "config/sidebarvaluenames.h"

#include "input/actions/gameactionsettactics.h"
#include "input/actions/gameactiontype.h"
#include "shared/jsonvalidatorgetters.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace norva::config
{
namespace
{
const QString PanelsManagerKey = QStringLiteral("sidebarPanelsMangerOptions");
const QString PanelsOptionsKey = QStringLiteral("sidebarPanelsOptions");
const QString WidgetsManagerKey = QStringLiteral("sidebarWidgetsMangerOptions");
const QString PreyKey = QStringLiteral("preyWidgetOptions");
const QString BattleListsKey = QStringLiteral("battleListsOptions");
const QString SkillsKey = QStringLiteral("skillsWidgetOptions");
const QString SpellListKey = QStringLiteral("spellListWidgetOptions");
const QString VipKey = QStringLiteral("vipWidgetOptions");
const QString HuntingSessionKey = QStringLiteral("huntingSessionAnalyserWidgetOptions");
const QString ImpactKey = QStringLiteral("impactAnalyserWidgetOptions");
const QString DamageInputKey = QStringLiteral("damageInputAnalyserWidgetOptions");
const QString LootAnalyserKey = QStringLiteral("lootAnalyserWidgetOptions");
const QString SupplyAnalyserKey = QStringLiteral("supplyAnalyserWidgetOptions");
const QString LootTrackerKey = QStringLiteral("lootTrackerWidgetOptions");
const QString XpAnalyserKey = QStringLiteral("xpAnalyserWidgetOptions");
const QString QuestTrackerKey = QStringLiteral("questTrackerWidgetOptions");
const QString BestiaryTrackerKey = QStringLiteral("bestiaryTrackerWidgetOptions");
const QString NpcTradeKey = QStringLiteral("npcTradeOptions");
const QString ContainersKey = QStringLiteral("containersOptions");
const QString UnjustifiedPointsKey = QStringLiteral("unjustifiedPointsOptions");
const QString AnalyticsSelectorKey = QStringLiteral("analyticsSelectorOptions");
const QString TournamentLeaderboardKey = QStringLiteral("tournamentLeaderboardWidgetOptions");
const QString DepotSearchKey = QStringLiteral("deoptSearchWidgetOptions");
const QString PartyHuntKey = QStringLiteral("partyHuntAnalyserOptions");

const QString PanelsOrderKey = QStringLiteral("panelsOrder");
const QString MinimapZoomLevelKey = QStringLiteral("minimapZoomLevel");
const QString ControlButtonsVisibleKey = QStringLiteral("controlButtonsVisible");
const QString MinimizeInventoryKey = QStringLiteral("minimizeInventory");
const QString CombatModeKey = QStringLiteral("combatMode");
const QString ChaseModeEnabledKey = QStringLiteral("chaseModeEnabled");
const QString OpenWidgetsOrderKey = QStringLiteral("openWidgetsOrderPerSidebar");
const QString LeftSidebarCountKey = QStringLiteral("leftSidebarCount");
const QString TypeKey = QStringLiteral("type");
const QString InstanceKey = QStringLiteral("instance");
const QString ContentHeightKey = QStringLiteral("contentHeight");
const QString ContentMaximizedKey = QStringLiteral("contentMaximized");
const QString BattleListSortOrderKey = QStringLiteral("battleListSortOrder");
const QString BattleListFiltersKey = QStringLiteral("battleListFilters");
const QString ShowFiltersKey = QStringLiteral("showFilters");
const QString IsPartyViewKey = QStringLiteral("isPartyView");
const QString IsPrimaryKey = QStringLiteral("isPrimary");
const QString NameKey = QStringLiteral("name");
const QString InvisibleProgressBarsKey = QStringLiteral("invisibleProgressBars");
const QString VipSortOrderKey = QStringLiteral("vipSortOrder");
const QString HideOfflineVipsKey = QStringLiteral("hideOfflineVips");
const QString ShowGroupedKey = QStringLiteral("showGrouped");
const QString SortKeyKey = QStringLiteral("sortKey");
const QString SortOrderKey = QStringLiteral("sortOrder");
const QString AllowSellingEquippedItemsKey = QStringLiteral("allowSellingEquippedItems");
const QString IgnoreCapacityWhenBuyingKey = QStringLiteral("ignoreCapacityWhenBuying");
const QString PurchaseShoppingBagWhenBuyingKey = QStringLiteral("purchaseShoppingBagWhenBuying");
const QString SortFieldWhenBuyingKey = QStringLiteral("sortFieldWhenBuying");
const QString SortFieldWhenSellingKey = QStringLiteral("sortFieldWhenSelling");
const QString DisplayRangeKey = QStringLiteral("displayRange");
const QString ShowLockerOnlyKey = QStringLiteral("showLockerOnly");

// The spell-list flags in file order; the first three default to false when reading, the rest to true.
const std::array<std::pair<const char*, bool TSpellListWidgetOptions::*>, 12> SpellListFlags = {{
    {"showOnlyCurrentVocation", &TSpellListWidgetOptions::showOnlyCurrentVocation},
    {"showOnlyCurrentLevel", &TSpellListWidgetOptions::showOnlyCurrentLevel},
    {"showUnkownSpells", &TSpellListWidgetOptions::showUnkownSpells},
    {"showDruidSpells", &TSpellListWidgetOptions::showDruidSpells},
    {"showKnightSpells", &TSpellListWidgetOptions::showKnightSpells},
    {"showPaladinSpells", &TSpellListWidgetOptions::showPaladinSpells},
    {"showSorcererSpells", &TSpellListWidgetOptions::showSorcererSpells},
    {"showAttackSpellGroup", &TSpellListWidgetOptions::showAttackSpellGroup},
    {"showHealingSpellGroup", &TSpellListWidgetOptions::showHealingSpellGroup},
    {"showSupportSpellGroup", &TSpellListWidgetOptions::showSupportSpellGroup},
    {"showPremiumOnlySpells", &TSpellListWidgetOptions::showPremiumOnlySpells},
    {"showFreeSpells", &TSpellListWidgetOptions::showFreeSpells},
}};
constexpr std::size_t SpellListFlagsDefaultingToFalse = 3;

// --- writing ---

template <typename TContainer>
QJsonArray valueNamesToJson(const TValueNameTable& Names, const TContainer& Values)
{
    QJsonArray Array;
    for (const qint32 Value : Values)
    {
        if (const auto Name = Names.nameOf(Value))
        {
            Array.append(*Name);
        }
    }
    return Array;
}

void insertName(QJsonObject& Object, const QString& Key, const TValueNameTable& Names, qint32 Value)
{
    if (const auto Name = Names.nameOf(Value))
    {
        Object.insert(Key, *Name);
    }
}

QJsonObject widgetToJson(const TWidgetOptions& Options)
{
    return QJsonObject{{ContentHeightKey, Options.contentHeight}, {ContentMaximizedKey, Options.contentMaximized}};
}

QJsonObject battleListToJson(const TBattleListWidgetOptions& Options)
{
    return QJsonObject{{BattleListSortOrderKey, valueNamesToJson(BattleListSortOrderNames, Options.sortOrder)},
                       {BattleListFiltersKey, valueNamesToJson(BattleListFilterNames, Options.filters)},
                       {ShowFiltersKey, Options.showFilters},
                       {IsPartyViewKey, Options.isPartyView},
                       {IsPrimaryKey, Options.isPrimary},
                       {NameKey, Options.name},
                       {ContentHeightKey, Options.contentHeight},
                       {ContentMaximizedKey, Options.contentMaximized}};
}

QJsonObject widgetsManagerToJson(const TSidebarWidgetsManagerOptions& Options)
{
    QJsonArray Sidebars;
    for (const auto& Sidebar : Options.openWidgetsOrderPerSidebar)
    {
        QJsonArray Widgets;
        for (const auto& [Type, Instance] : Sidebar)
        {
            const auto Name = WidgetTypeNames.nameOf(Type);
            if (!Name)
            {
                continue;
            }
            QJsonObject Widget{{TypeKey, *Name}};
            if (MultiInstanceWidgetTypes.count(Type) != 0)
            {
                Widget.insert(InstanceKey, Instance);
            }
            Widgets.append(Widget);
        }
        Sidebars.append(Widgets);
    }
    return QJsonObject{{OpenWidgetsOrderKey, Sidebars},
                       {LeftSidebarCountKey, static_cast<int>(Options.leftSidebarCount)}};
}

QJsonObject panelsOptionsToJson(const TSidebarPanelsOptions& Options)
{
    // The zoom level is kept in hundredths, halves rounded up.
    const double Zoom = std::floor(static_cast<double>(Options.minimapZoomLevel) * 100.0 + 0.5);
    return QJsonObject{{MinimapZoomLevelKey, Zoom},
                       {ControlButtonsVisibleKey, Options.controlButtonsVisible},
                       {MinimizeInventoryKey, Options.minimizeInventory},
                       {CombatModeKey, Options.combatMode},
                       {ChaseModeEnabledKey, Options.chaseModeEnabled}};
}

// --- reading ---

// A number clamped into the bounds and cut to an integer; the default when the key holds none.
int readInt(const QJsonObject& Object, const QString& Key, int Minimum, int Maximum, int Default)
{
    const QJsonValue Value = Object.value(Key);
    if (!Value.isDouble())
    {
        return std::clamp(Default, Minimum, Maximum);
    }
    const double Number = std::clamp(Value.toDouble(), double(Minimum), double(Maximum));
    return static_cast<int>(Number);
}

// The element names found in the table, in array order; other elements are skipped.
std::vector<qint32> readNames(const QJsonObject& Object, const QString& Key, const TValueNameTable& Names)
{
    std::vector<qint32> Values;
    for (const QJsonValue Element : ::shared::getJsonArray(Object, Key))
    {
        if (const auto Value = Names.idOf(Element.toString()))
        {
            Values.push_back(*Value);
        }
    }
    return Values;
}

qint32 readName(const QJsonObject& Object, const QString& Key, const TValueNameTable& Names, qint32 Default)
{
    return Names.idOf(Object.value(Key).toString()).value_or(Default);
}

// Map keys are ids in decimal; text that is not a number is id 0, and only the low 8 bits count.
quint8 readIdKey(const QString& Key)
{
    return static_cast<quint8>(Key.toInt());
}

void readWidget(const QJsonObject& Object, TWidgetOptions& Options)
{
    Options.contentHeight = readInt(Object, ContentHeightKey, 0, std::numeric_limits<int>::max(), 0);
    Options.contentMaximized = ::shared::getJsonBool(Object, ContentMaximizedKey, true);
}

TWidgetOptions widgetFromJson(const QJsonObject& Object)
{
    TWidgetOptions Options;
    readWidget(Object, Options);
    return Options;
}

TBattleListWidgetOptions battleListFromJson(const QJsonObject& Object)
{
    TBattleListWidgetOptions Options;
    Options.contentHeight = readInt(Object, ContentHeightKey, 0, std::numeric_limits<int>::max(), 0);
    Options.contentMaximized = ::shared::getJsonBool(Object, ContentMaximizedKey, true);
    const std::vector<qint32> SortOrder = readNames(Object, BattleListSortOrderKey, BattleListSortOrderNames);
    Options.setSortOrder(SortOrder.empty() ? 0 : SortOrder.front());
    Options.filters = readNames(Object, BattleListFiltersKey, BattleListFilterNames);
    Options.showFilters = ::shared::getJsonBool(Object, ShowFiltersKey, true);
    Options.isPartyView = ::shared::getJsonBool(Object, IsPartyViewKey, false);
    Options.isPrimary = ::shared::getJsonBool(Object, IsPrimaryKey, false);
    Options.name = ::shared::getJsonString(Object, NameKey);
    return Options;
}

TSidebarPanelsOptions panelsOptionsFromJson(const QJsonObject& Object)
{
    TSidebarPanelsOptions Options;
    Options.minimapZoomLevel =
        static_cast<float>(::shared::getJsonDoubleInRange(Object, MinimapZoomLevelKey, -100.0, 200.0, 0.0) / 100.0);
    Options.controlButtonsVisible = ::shared::getJsonBool(Object, ControlButtonsVisibleKey, false);
    Options.minimizeInventory = ::shared::getJsonBool(Object, MinimizeInventoryKey, false);
    Options.combatMode = readInt(Object, CombatModeKey, 1, 3, 1);
    Options.chaseModeEnabled = ::shared::getJsonBool(Object, ChaseModeEnabledKey, true);
    Options.secureModeEnabled = true;
    Options.pvpMode = 0;
    return Options;
}

// Whole numbers within the 32-bit range only.
std::optional<qint32> readIntegralInstance(const QJsonValue& Value)
{
    if (!Value.isDouble())
    {
        return std::nullopt;
    }
    const double Number = Value.toDouble();
    if (std::trunc(Number) != Number || Number < double(std::numeric_limits<qint32>::min()) ||
        Number > double(std::numeric_limits<qint32>::max()))
    {
        return std::nullopt;
    }
    return static_cast<qint32>(Number);
}

TSidebarWidgetsManagerOptions widgetsManagerFromJson(const QJsonObject& Object)
{
    TSidebarWidgetsManagerOptions Options;
    Options.openWidgetsOrderPerSidebar.clear();
    for (const QJsonValue SidebarValue : ::shared::getJsonArray(Object, OpenWidgetsOrderKey))
    {
        TSidebarWidgetsManagerOptions::TSidebarWidgets Sidebar;
        for (const QJsonValue WidgetValue : SidebarValue.toArray())
        {
            if (!WidgetValue.isObject())
            {
                continue;
            }
            const QJsonObject Widget = WidgetValue.toObject();
            const auto Type = WidgetTypeNames.idOf(::shared::getJsonString(Widget, TypeKey));
            if (!Type)
            {
                continue;
            }
            qint32 Instance = 0;
            if (MultiInstanceWidgetTypes.count(*Type) != 0)
            {
                const auto Read = readIntegralInstance(Widget.value(InstanceKey));
                if (!Read)
                {
                    continue;
                }
                Instance = *Read;
            }
            Sidebar.emplace_back(*Type, Instance);
        }
        Options.openWidgetsOrderPerSidebar.push_back(std::move(Sidebar));
    }
    Options.leftSidebarCount = static_cast<quint8>(readInt(Object, LeftSidebarCountKey, 0, 253, 0));
    return Options;
}

// Calls Read with the section's object when the key holds one.
template <typename TRead>
void readSection(const QJsonObject& Document, const QString& Key, TRead Read)
{
    const QJsonValue Section = Document.value(Key);
    if (Section.isObject())
    {
        Read(Section.toObject());
    }
}

} // namespace

QJsonObject TSidebarOptions::toJson() const
{
    QJsonObject Document;
    Document.insert(PanelsManagerKey,
                    QJsonObject{{PanelsOrderKey, valueNamesToJson(SidebarPanelTypeNames, m_PanelsOrder)}});
    Document.insert(PanelsOptionsKey, panelsOptionsToJson(m_SidebarPanelsOptions));
    Document.insert(WidgetsManagerKey, widgetsManagerToJson(m_SidebarWidgetsManagerOptions));
    Document.insert(PreyKey, widgetToJson(m_PreyWidgetOptions));

    QJsonObject BattleLists;
    for (const auto& [Id, Options] : m_BattleListsOptions)
    {
        BattleLists.insert(QString::number(Id), battleListToJson(Options));
    }
    Document.insert(BattleListsKey, BattleLists);

    QJsonObject Skills = widgetToJson(m_SkillsWidgetOptions);
    Skills.insert(InvisibleProgressBarsKey,
                  valueNamesToJson(SkillBarNames, m_SkillsWidgetOptions.invisibleProgressBars));
    Document.insert(SkillsKey, Skills);

    QJsonObject SpellList = widgetToJson(m_SpellListWidgetOptions);
    for (const auto& [Key, Flag] : SpellListFlags)
    {
        SpellList.insert(QLatin1String(Key), m_SpellListWidgetOptions.*Flag);
    }
    Document.insert(SpellListKey, SpellList);

    QJsonObject Vip = widgetToJson(m_VipWidgetOptions);
    Vip.insert(VipSortOrderKey, valueNamesToJson(VipSortOrderNames, m_VipWidgetOptions.vipSortOrder));
    Vip.insert(HideOfflineVipsKey, m_VipWidgetOptions.hideOfflineVips);
    Vip.insert(ShowGroupedKey, m_VipWidgetOptions.showGrouped);
    Document.insert(VipKey, Vip);

    Document.insert(HuntingSessionKey, widgetToJson(m_HuntingSessionAnalyserWidgetOptions));
    Document.insert(ImpactKey, widgetToJson(m_ImpactAnalyserWidgetOptions));
    Document.insert(DamageInputKey, widgetToJson(m_DamageInputAnalyserWidgetOptions));
    Document.insert(LootAnalyserKey, widgetToJson(m_LootAnalyserWidgetOptions));
    Document.insert(SupplyAnalyserKey, widgetToJson(m_WasteAnalyserWidgetOptions));
    Document.insert(LootTrackerKey, widgetToJson(m_LootTrackerWidgetOptions));
    Document.insert(XpAnalyserKey, widgetToJson(m_ProgressAnalyserWidgetOptions));
    Document.insert(QuestTrackerKey, widgetToJson(m_QuestTrackerWidgetOptions));

    QJsonObject Bestiary = widgetToJson(m_BestiaryTrackerWidgetOptions);
    insertName(Bestiary, SortKeyKey, BestiaryTrackerSortKeyNames, m_BestiaryTrackerWidgetOptions.sortKey);
    insertName(Bestiary, SortOrderKey, SortOrderNames, m_BestiaryTrackerWidgetOptions.sortOrder);
    Document.insert(BestiaryTrackerKey, Bestiary);

    QJsonObject NpcTrade = widgetToJson(m_NpcTradeOptions);
    NpcTrade.insert(AllowSellingEquippedItemsKey, m_NpcTradeOptions.allowSellingEquippedItems);
    NpcTrade.insert(IgnoreCapacityWhenBuyingKey, m_NpcTradeOptions.ignoreCapacityWhenBuying);
    NpcTrade.insert(PurchaseShoppingBagWhenBuyingKey, m_NpcTradeOptions.purchaseShoppingBagWhenBuying);
    // A sort field without a name is left out, so the block is still written and reads back
    // with the field's default.
    insertName(NpcTrade, SortFieldWhenBuyingKey, NpcTradeSortFieldNames, m_NpcTradeOptions.sortFieldWhenBuying);
    insertName(NpcTrade, SortFieldWhenSellingKey, NpcTradeSortFieldNames, m_NpcTradeOptions.sortFieldWhenSelling);
    Document.insert(NpcTradeKey, NpcTrade);

    QJsonObject Containers;
    for (const auto& [Id, Options] : m_OptionsForAllContainers)
    {
        Containers.insert(QString::number(Id), widgetToJson(Options));
    }
    Document.insert(ContainersKey, Containers);

    Document.insert(UnjustifiedPointsKey, widgetToJson(m_UnjustifiedPointsWidgetOptions));
    Document.insert(AnalyticsSelectorKey, widgetToJson(m_AnalyticsSelectorWidgetOptions));

    QJsonObject Leaderboard = widgetToJson(m_TournamentLeaderboardWidgetOptions);
    insertName(Leaderboard, DisplayRangeKey, TournamentLeaderboardDisplayRangeNames,
               m_TournamentLeaderboardWidgetOptions.displayRange);
    Document.insert(TournamentLeaderboardKey, Leaderboard);

    QJsonObject DepotSearch = widgetToJson(m_DepotSearchWidgetOptions);
    DepotSearch.insert(ShowLockerOnlyKey, m_DepotSearchWidgetOptions.showLockerOnly);
    Document.insert(DepotSearchKey, DepotSearch);

    Document.insert(PartyHuntKey, widgetToJson(m_PartyHuntAnalyserOptions));
    return Document;
}

void TSidebarOptions::fromJson(const QJsonObject& Document)
{
    readSection(Document, PanelsManagerKey,
                [this](const QJsonObject& Section)
                { m_PanelsOrder = readNames(Section, PanelsOrderKey, SidebarPanelTypeNames); });
    readSection(Document, PanelsOptionsKey,
                [this](const QJsonObject& Section) { m_SidebarPanelsOptions = panelsOptionsFromJson(Section); });
    readSection(Document, WidgetsManagerKey,
                [this](const QJsonObject& Section)
                { m_SidebarWidgetsManagerOptions = widgetsManagerFromJson(Section); });
    readSection(Document, PreyKey,
                [this](const QJsonObject& Section) { m_PreyWidgetOptions = widgetFromJson(Section); });

    // Battle lists missing from the file are not kept; normalisation restores the two defaults.
    m_BattleListsOptions.clear();
    readSection(Document, BattleListsKey,
                [this](const QJsonObject& Section)
                {
                    for (auto It = Section.begin(); It != Section.end(); ++It)
                    {
                        m_BattleListsOptions[readIdKey(It.key())] = battleListFromJson(It.value().toObject());
                    }
                });

    readSection(Document, SkillsKey,
                [this](const QJsonObject& Section)
                {
                    TSkillsWidgetOptions Options;
                    readWidget(Section, Options);
                    for (const qint32 Bar : readNames(Section, InvisibleProgressBarsKey, SkillBarNames))
                    {
                        Options.invisibleProgressBars.insert(Bar);
                    }
                    m_SkillsWidgetOptions = Options;
                });
    readSection(Document, SpellListKey,
                [this](const QJsonObject& Section)
                {
                    TSpellListWidgetOptions Options;
                    readWidget(Section, Options);
                    for (std::size_t Index = 0; Index < SpellListFlags.size(); ++Index)
                    {
                        const auto& [Key, Flag] = SpellListFlags[Index];
                        Options.*Flag = ::shared::getJsonBool(Section, QLatin1String(Key),
                                                              Index >= SpellListFlagsDefaultingToFalse);
                    }
                    m_SpellListWidgetOptions = Options;
                });
    readSection(Document, VipKey,
                [this](const QJsonObject& Section)
                {
                    TVipWidgetOptions Options;
                    readWidget(Section, Options);
                    Options.vipSortOrder = readNames(Section, VipSortOrderKey, VipSortOrderNames);
                    Options.hideOfflineVips = ::shared::getJsonBool(Section, HideOfflineVipsKey, false);
                    Options.showGrouped = ::shared::getJsonBool(Section, ShowGroupedKey, false);
                    m_VipWidgetOptions = Options;
                });

    const std::array<std::pair<const QString*, TWidgetOptions*>, 8> AnalyserWidgets = {{
        {&HuntingSessionKey, &m_HuntingSessionAnalyserWidgetOptions},
        {&ImpactKey, &m_ImpactAnalyserWidgetOptions},
        {&DamageInputKey, &m_DamageInputAnalyserWidgetOptions},
        {&LootAnalyserKey, &m_LootAnalyserWidgetOptions},
        {&SupplyAnalyserKey, &m_WasteAnalyserWidgetOptions},
        {&LootTrackerKey, &m_LootTrackerWidgetOptions},
        {&XpAnalyserKey, &m_ProgressAnalyserWidgetOptions},
        {&QuestTrackerKey, &m_QuestTrackerWidgetOptions},
    }};
    for (const auto& [pKey, pOptions] : AnalyserWidgets)
    {
        TWidgetOptions* const pTarget = pOptions;
        readSection(Document, *pKey, [pTarget](const QJsonObject& Section) { *pTarget = widgetFromJson(Section); });
    }

    readSection(Document, BestiaryTrackerKey,
                [this](const QJsonObject& Section)
                {
                    TBestiaryTrackerWidgetOptions Options;
                    readWidget(Section, Options);
                    Options.sortKey = readName(Section, SortKeyKey, BestiaryTrackerSortKeyNames, 0);
                    Options.sortOrder = readName(Section, SortOrderKey, SortOrderNames, 0);
                    m_BestiaryTrackerWidgetOptions = Options;
                });
    readSection(
        Document, NpcTradeKey,
        [this](const QJsonObject& Section)
        {
            TNpcTradeOptions Options;
            readWidget(Section, Options);
            Options.allowSellingEquippedItems = ::shared::getJsonBool(Section, AllowSellingEquippedItemsKey, false);
            Options.ignoreCapacityWhenBuying = ::shared::getJsonBool(Section, IgnoreCapacityWhenBuyingKey, false);
            Options.purchaseShoppingBagWhenBuying =
                ::shared::getJsonBool(Section, PurchaseShoppingBagWhenBuyingKey, false);
            Options.sortFieldWhenBuying = readName(Section, SortFieldWhenBuyingKey, NpcTradeSortFieldNames, 0);
            Options.sortFieldWhenSelling = readName(Section, SortFieldWhenSellingKey, NpcTradeSortFieldNames, 3);
            m_NpcTradeOptions = Options;
        });
    readSection(Document, ContainersKey,
                [this](const QJsonObject& Section)
                {
                    TContainersOptions Containers;
                    for (auto It = Section.begin(); It != Section.end(); ++It)
                    {
                        Containers[readIdKey(It.key())] = widgetFromJson(It.value().toObject());
                    }
                    m_OptionsForAllContainers = Containers;
                });
    readSection(Document, UnjustifiedPointsKey,
                [this](const QJsonObject& Section) { m_UnjustifiedPointsWidgetOptions = widgetFromJson(Section); });
    readSection(Document, AnalyticsSelectorKey,
                [this](const QJsonObject& Section) { m_AnalyticsSelectorWidgetOptions = widgetFromJson(Section); });
    readSection(Document, TournamentLeaderboardKey,
                [this](const QJsonObject& Section)
                {
                    TTournamentLeaderboardWidgetOptions Options;
                    readWidget(Section, Options);
                    Options.displayRange =
                        readName(Section, DisplayRangeKey, TournamentLeaderboardDisplayRangeNames, 0);
                    m_TournamentLeaderboardWidgetOptions = Options;
                });
    readSection(Document, DepotSearchKey,
                [this](const QJsonObject& Section)
                {
                    TDepotSearchWidgetOptions Options;
                    readWidget(Section, Options);
                    Options.showLockerOnly = ::shared::getJsonBool(Section, ShowLockerOnlyKey, false);
                    m_DepotSearchWidgetOptions = Options;
                });
    readSection(Document, PartyHuntKey,
                [this](const QJsonObject& Section) { m_PartyHuntAnalyserOptions = widgetFromJson(Section); });

    normaliseBattleLists();
    // The server learns the loaded character's tactics from the game-action routing.
    emit publishGameAction(std::make_shared<norva::input::TGameActionSetTactics>(
        norva::input::GameActionType::SetTactics, m_SidebarPanelsOptions.combatMode,
        static_cast<uint8_t>(m_SidebarPanelsOptions.chaseModeEnabled),
        static_cast<uint8_t>(m_SidebarPanelsOptions.secureModeEnabled), m_SidebarPanelsOptions.pvpMode));
    emitSignalsAfterLoad();
}

} // namespace norva::config
