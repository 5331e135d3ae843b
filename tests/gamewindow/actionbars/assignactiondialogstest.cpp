// The assignment dialogs of a bar with their real QML: what they open with, what OK writes into
// the mappings, and the spell icons dropped on buttons.
#include "actionbartestworld.h"
#include "dialogtestwindow.h"
#include "support/englishtexts.h"

#include "gamewindow/actionbars/actionbarcontroller.h"
#include "gamewindow/actionbars/assignactiondialogs.h"
#include "gamewindow/spellsandskills/spelllistdatamodel.h"

#include "config/clientoptions.h"
#include "game/player/playerdata.h"
#include "gamewindow/draganddropcontroller.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/liquidobjectapperancetypegameactioncontext.h"
#include "input/actions/locationunknowncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/upgradeableobjectapperancetypegameactioncontext.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/appearancetypehelperqmlservice.h"
#include "shared/imageproviders.h"
#include "support/clientprocess.h"

#include <QQmlContext>
#include <QTest>

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace
{

using norva::gamewindow::TActionBarController;
using norva::gamewindow::TActionButtonController;
using norva::test::TDialogTestWindow;

// The game actions a sender publishes, in order, recorded by a connection: a signal spy reads each
// argument's type id as a QMetaType::Type, which the id of a type registered late in a large
// program is not.
template <typename TSender>
class TPublishedActions : public std::vector<std::shared_ptr<norva::input::IGameAction>>
{
public:
    explicit TPublishedActions(TSender* pSender)
    {
        QObject::connect(pSender, &TSender::publishGameAction, &m_Receiver,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction) { push_back(std::move(pAction)); });
    }

private:
    QObject m_Receiver;
};

class AssignActionDialogsTest : public testing::Test
{
protected:
    AssignActionDialogsTest()
    {
        // The buttons draw spell icons from the program's image strips.
        ::shared::registerImageProviders(m_Window.engine());
        m_pOptions->setHotkeyOptions(norva::config::THotkeyOptions{});
    }
    ~AssignActionDialogsTest() override
    {
        m_Bar.closeAllDialogs();
        TDialogTestWindow::settle();
    }

    // The bars draw objects with the program's renderer, known before their QML loads.
    bool m_RendererRegistered = (norva::qmlcomponents::registerAppearanceRendererQmlTypes(), true);
    TDialogTestWindow m_Window;
    std::shared_ptr<norva::config::TClientOptions> m_pOptions = std::make_shared<norva::config::TClientOptions>();
    TActionBarController m_Bar{4,
                               true,
                               norva::config::EClientOption::actionBarLeftLocked,
                               m_pOptions,
                               nullptr,
                               nullptr,
                               50,
                               m_Window.engine(),
                               m_Window.contentItem(),
                               m_Window.contentItem()};
};

TEST_F(AssignActionDialogsTest, TextDialogStartsSentAtOnceAndOkWritesTheButton)
{
    auto& Dialog = m_Bar.textDialog();
    m_Bar.onOpenAssignTextActionDialog(12);
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(Dialog.getSendAutomatically());
    EXPECT_TRUE(Dialog.getText().isEmpty());
    EXPECT_EQ(Dialog.getDialogItem()->property("controller").value<QObject*>(), &Dialog);

    Dialog.onOkClicked(QStringLiteral("hello"), false);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr) << "OK closes the dialog";
    ASSERT_EQ(m_Bar.button(12)->getType(), TActionButtonController::TEXT);
    EXPECT_EQ(m_Bar.button(12)->getText(), "hello");
    EXPECT_FALSE(m_Bar.button(12)->getSendAutomatically());

    // Editing a text button opens with its text and flag.
    m_Bar.onOpenAssignTextActionDialog(12);
    EXPECT_EQ(Dialog.getText(), "hello");
    EXPECT_FALSE(Dialog.getSendAutomatically());
}

TEST_F(AssignActionDialogsTest, DialogsNameTheirButtonAndAnnounceOnlyAChangedTargetFlag)
{
    norva::test::TEnglishTexts Texts;
    auto& Dialog = m_Bar.textDialog();
    struct TNameCase
    {
        norva::gamewindow::TActionButtonID button;
        const char* number;
    };
    for (const TNameCase& Case : {TNameCase{7, "07"}, TNameCase{12, "12"}})
    {
        m_Bar.onOpenAssignTextActionDialog(Case.button);
        EXPECT_EQ(Dialog.property("actionBarId").toUInt(), 4u);
        EXPECT_EQ(Dialog.property("buttonId").toUInt(), Case.button);
        EXPECT_EQ(Dialog.property("buttonName").toString(),
                  QStringLiteral("Left Action Bar 1, Button %1").arg(QLatin1String(Case.number)));
    }

    QSignalSpy Changed(&Dialog, &norva::gamewindow::TAssignActionDialogControllerBase::showActionBarTargetChanged);
    Dialog.setShowActionBarTarget(true);
    Dialog.setShowActionBarTarget(true);
    EXPECT_TRUE(Dialog.property("showActionBarTarget").toBool());
    Dialog.setShowActionBarTarget(false);
    EXPECT_EQ(Changed.count(), 2);
}

// The spell dialog lists the spells of the session's player: known spells are taught here, and the
// list follows them once the player data announces the change.
class AssignSpellActionTest : public AssignActionDialogsTest
{
protected:
    AssignSpellActionTest() { m_Bar.setGameSession(m_World.pSession); }
    ~AssignSpellActionTest() override { m_Bar.setGameSession(nullptr); }

    // Teaches the spells and waits until the dialog's list shows as many rows.
    bool know(std::initializer_list<int> Spells)
    {
        for (const int Spell : Spells)
        {
            m_World.pSession->getPlayerData()->addKnownSpell(Spell);
        }
        const auto& List = m_Bar.spellDialog().getSpellList();
        return norva::test::waitWithEvents([&List, &Spells] { return List.rowCount() == int(Spells.size()); });
    }

    // The spell of a row of the dialog's list.
    int spellOfRow(int Row)
    {
        const auto& List = m_Bar.spellDialog().getSpellList();
        return List.data(List.index(Row, 0), norva::gamewindow::TSpellListDataModel::EnumIdRole).toInt();
    }

    norva::test::actionbars::TActionBarTestWorld m_World;
};

// The three spells of the table that no vocation may cast stay hidden by the list's own filters.
constexpr int SpellsForSomeVocation = 145 - 3;

TEST_F(AssignSpellActionTest, SpellDialogSelectsFromTheListedSpellsAndWritesWords)
{
    auto& Dialog = m_Bar.spellDialog();
    ASSERT_TRUE(know({9, 20}));

    // An empty button opens with the first listed spell: 9 ("olvan kin") before 20 ("tracer").
    m_Bar.onOpenAssignSpellActionDialog(3);
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(Dialog.getSelectedSpell(), 9);
    EXPECT_EQ(Dialog.getSpellListIndex(), 0u);
    EXPECT_TRUE(Dialog.getSpellNeedsParameters());
    EXPECT_EQ(Dialog.getSpellList().rowCount(), 2);

    // Selecting another spell drops the typed parameter; a filter that hides it gives no row.
    Dialog.onApplyClicked(QStringLiteral("Ilka"));
    EXPECT_EQ(m_Bar.button(3)->getSpell(), 9);
    EXPECT_EQ(m_Bar.button(3)->getText(), "Ilka");
    Dialog.spellSelected(20);
    EXPECT_EQ(Dialog.getSpellListIndex(), 1u);
    EXPECT_TRUE(Dialog.getSpellParameters().isEmpty());
    Dialog.spellSelected(2);
    EXPECT_EQ(Dialog.getSpellListIndex(), static_cast<uint>(-1));

    // Unknown spells listed: the index is the row of the sorted list, not the table's.
    QSignalSpy Selected(&Dialog, &norva::gamewindow::TAssignSpellActionDialogController::selectedSpellChanged);
    QSignalSpy Filter(&Dialog, &norva::gamewindow::TAssignSpellActionDialogController::spellFilterChanged);
    Dialog.setShowOnlyKnownSpells(false);
    Dialog.setShowOnlyKnownSpells(false);
    EXPECT_EQ(Selected.count(), 1);
    EXPECT_EQ(Filter.count(), 1);
    EXPECT_TRUE(Dialog.getSpellList().getShowUnknownSpells());
    EXPECT_EQ(Dialog.getSpellList().rowCount(), SpellsForSomeVocation);
    const uint Index = Dialog.getSpellListIndex();
    ASSERT_NE(Index, static_cast<uint>(-1));
    EXPECT_EQ(spellOfRow(int(Index)), 2);

    Dialog.onOkClicked(QString());
    EXPECT_EQ(m_Bar.button(3)->getSpell(), 2);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
}

// The entry texts of the spell list's delegates, top to bottom.
QStringList spellListTexts(QQuickItem* pDialogItem)
{
    QList<QQuickItem*> Entries = norva::test::findItems(pDialogItem, QStringLiteral("spellListEntryText"));
    std::sort(Entries.begin(), Entries.end(),
              [](QQuickItem* pLeft, QQuickItem* pRight)
              { return pLeft->mapToScene(QPointF()).y() < pRight->mapToScene(QPointF()).y(); });
    QStringList Texts;
    for (QQuickItem* pEntry : Entries)
    {
        Texts.append(pEntry->property("text").toString());
    }
    return Texts;
}

QString spellListText(int Spell)
{
    const norva::game::TSpellInfo& Info = norva::game::getSpellTable().at(static_cast<norva::game::ESpell>(Spell));
    return Info.name + "  (" + Info.formula + ")";
}

TEST_F(AssignSpellActionTest, SpellListShowsTheListedSpellsAndAClickSelectsTheRowsSpell)
{
    auto& Dialog = m_Bar.spellDialog();
    ASSERT_TRUE(know({20, 9}));
    m_Bar.onOpenAssignSpellActionDialog(3);
    TDialogTestWindow::settle();
    QQuickItem* pList = norva::test::findItem(Dialog.getDialogItem(), QStringLiteral("spellList"));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(spellListTexts(Dialog.getDialogItem()), (QStringList{spellListText(9), spellListText(20)}));
    EXPECT_EQ(pList->property("currentIndex").toInt(), 0);

    // The rows of the list once unknown spells are shown, the selected one still current.
    Dialog.setShowOnlyKnownSpells(false);
    TDialogTestWindow::settle();
    EXPECT_EQ(pList->property("count").toInt(), SpellsForSomeVocation);
    const QStringList Texts = spellListTexts(Dialog.getDialogItem());
    ASSERT_GE(Texts.size(), 3);
    EXPECT_EQ(Texts.mid(0, 3),
              (QStringList{spellListText(spellOfRow(0)), spellListText(spellOfRow(1)), spellListText(spellOfRow(2))}));
    EXPECT_EQ(pList->property("currentIndex").toUInt(), Dialog.getSpellListIndex());
    EXPECT_EQ(spellOfRow(pList->property("currentIndex").toInt()), 9);

    // A click on the second row selects its spell.
    const QString SecondText = spellListText(spellOfRow(1));
    QList<QQuickItem*> Entries = norva::test::findItems(Dialog.getDialogItem(), QStringLiteral("spellListEntryText"));
    const auto Second =
        std::find_if(Entries.begin(), Entries.end(),
                     [&SecondText](QQuickItem* pEntry) { return pEntry->property("text").toString() == SecondText; });
    ASSERT_NE(Second, Entries.end());
    const QPointF Centre = (*Second)->mapToScene(QPointF((*Second)->width() / 2, (*Second)->height() / 2));
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    TDialogTestWindow::settle();
    EXPECT_EQ(Dialog.getSelectedSpell(), spellOfRow(1));
    EXPECT_EQ(pList->property("currentIndex").toInt(), 1);
    // Under the list the dialog shows the selected spell's icon beside its name over its words.
    const norva::game::TSpellInfo& Selected =
        norva::game::getSpellTable().at(static_cast<norva::game::ESpell>(spellOfRow(1)));
    const QString SelectedIcon = ::shared::spellIconImageSource(Selected.iconIndex);
    EXPECT_EQ(Dialog.property("spellIconUrl").toString(), SelectedIcon);
    for (const auto& [Name, Property, Shown] :
         {std::tuple<const char*, const char*, QString>{"spellNameText", "text", Selected.name},
          std::tuple<const char*, const char*, QString>{"formulaText", "text", Selected.formula},
          std::tuple<const char*, const char*, QString>{"spellIcon", "source", SelectedIcon}})
    {
        const QQuickItem* pItem = norva::test::findItem(Dialog.getDialogItem(), QString::fromLatin1(Name));
        ASSERT_NE(pItem, nullptr) << Name;
        EXPECT_TRUE(pItem->isVisible()) << Name;
        EXPECT_EQ(pItem->property(Property).toString(), Shown) << Name;
    }
    // Each row draws its spell's icon before its text.
    for (QQuickItem* pEntry : norva::test::findItems(Dialog.getDialogItem(), QStringLiteral("spellListEntryText")))
    {
        const QString Text = pEntry->property("text").toString();
        const auto Row = std::find_if(norva::game::getSpellTable().begin(), norva::game::getSpellTable().end(),
                                      [&Text](const auto& Entry) { return spellListText(Entry.first) == Text; });
        ASSERT_NE(Row, norva::game::getSpellTable().end()) << Text.toStdString();
        const QQuickItem* pIcon = nullptr;
        for (QQuickItem* pSibling : pEntry->parentItem()->childItems())
        {
            if (pSibling->objectName() == QLatin1String("spellListEntryIcon"))
                pIcon = pSibling;
        }
        ASSERT_NE(pIcon, nullptr) << Text.toStdString();
        EXPECT_EQ(pIcon->property("source").toString(), ::shared::spellIconImageSource(Row->second.iconIndex))
            << Text.toStdString();
        EXPECT_LT(pIcon->mapToScene(QPointF(pIcon->width(), 0)).x(), pEntry->mapToScene(QPointF()).x() + 1)
            << Text.toStdString();
    }
}

TEST_F(AssignActionDialogsTest, WithoutKnownSpellsOkOnlyCloses)
{
    auto& Dialog = m_Bar.spellDialog();
    m_Bar.onOpenAssignSpellActionDialog(5);
    EXPECT_EQ(Dialog.getSelectedSpell(), 0);
    QSignalSpy Requests(&Dialog, &norva::gamewindow::TAssignSpellActionDialogController::requestAssignSpell);
    Dialog.onOkClicked(QStringLiteral("x"));
    EXPECT_EQ(Requests.count(), 0);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_pOptions->getActivePresetActionBarMappings().empty());
}

TEST_F(AssignActionDialogsTest, DroppedSpellIconsAssignAtOnceOrAskForTheParameter)
{
    EXPECT_FALSE(m_Bar.onSpellIconDropped(1, 249));
    EXPECT_EQ(m_Bar.spellDialog().getDialogItem(), nullptr);
    EXPECT_TRUE(m_Bar.onSpellIconDropped(1, 2));
    EXPECT_EQ(m_Bar.button(1)->getSpell(), 2);
    // Spell 9 takes a creature name: the dialog asks for it.
    EXPECT_FALSE(m_Bar.onSpellIconDropped(2, 9));
    EXPECT_NE(m_Bar.spellDialog().getDialogItem(), nullptr);
    EXPECT_EQ(m_Bar.spellDialog().getSelectedSpell(), 9);
    EXPECT_EQ(m_Bar.button(2)->getType(), TActionButtonController::EMPTY);
}

namespace world = norva::test::actionbars;
using norva::config::EHotkeyUseObjectType;

using norva::test::findItem;

// The object dialog and drops on buttons need the session's appearances.
class AssignObjectActionTest : public AssignActionDialogsTest
{
protected:
    AssignObjectActionTest() { m_Bar.setGameSession(m_World.pSession); }
    ~AssignObjectActionTest() override { m_Bar.setGameSession(nullptr); }

    std::shared_ptr<norva::input::IGameActionContext> object(uint16_t TypeId) const
    {
        return std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(TypeId);
    }

    // A copy: the mappings come by value.
    norva::config::TNorvaHotkeyActionSetting stored(uint32_t Button) const
    {
        return m_pOptions->getActivePresetActionBarMappings().at(4).at(int(Button));
    }

    world::TActionBarTestWorld m_World;
};

TEST_F(AssignObjectActionTest, ObjectDialogWaitsForAPickedObjectType)
{
    auto& Dialog = m_Bar.objectDialog();
    TPublishedActions<TActionBarController> Published(&m_Bar);
    m_Bar.onOpenAssignObjectActionDialog(7);
    ASSERT_EQ(Published.size(), 1u);
    EXPECT_EQ(Published[0]->getType(), 75);
    EXPECT_TRUE(Dialog.isTargetSelectionPending());

    // A picked creature is no object: the dialog keeps waiting; an object type opens it.
    m_Bar.handleGameAction(std::make_shared<norva::input::TGameActionTargetSelected>(nullptr, nullptr));
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
    m_Bar.handleGameAction(std::make_shared<norva::input::TGameActionTargetSelected>(nullptr, object(world::Torch)));
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(Dialog.getObjectId(), world::Torch);

    Dialog.onOkClicked(int(EHotkeyUseObjectType::UseOnYourself), false);
    EXPECT_EQ(stored(7).useObject, world::Torch);
    EXPECT_EQ(stored(7).useType, EHotkeyUseObjectType::UseOnYourself);
}

TEST_F(AssignObjectActionTest, ObjectContextsGiveTheIdentityAndTheDefaultUse)
{
    auto& Dialog = m_Bar.objectDialog();
    struct TCase
    {
        const char* name;
        std::shared_ptr<norva::input::IGameActionContext> context;
        EHotkeyUseObjectType useType;
        bool canBeEquipped;
        bool canBeMultiUsed;
        bool canHaveSmartMode;
    } Cases[]{
        {"clothes", object(world::Helmet), EHotkeyUseObjectType::Equip, true, false, true},
        {"a container worn in slot 3", object(world::Backpack), EHotkeyUseObjectType::Use, false, false, false},
        {"ammunition", object(world::Arrow), EHotkeyUseObjectType::Equip, true, false, false},
        {"multi-use", object(world::Rune), EHotkeyUseObjectType::SelectUseTarget, false, true, false},
        {"anything else", object(world::Torch), EHotkeyUseObjectType::Use, false, false, false},
    };
    for (const TCase& Case : Cases)
    {
        Dialog.openWithObjectContext(3, Case.context, false);
        EXPECT_NE(Dialog.getDialogItem(), nullptr) << Case.name;
        EXPECT_EQ(Dialog.getUseObjectType(), uint(Case.useType)) << Case.name;
        EXPECT_EQ(Dialog.getCanBeEquipped(), Case.canBeEquipped) << Case.name;
        EXPECT_EQ(Dialog.getCanBeMultiUsed(), Case.canBeMultiUsed) << Case.name;
        EXPECT_EQ(Dialog.getCanHaveSmartMode(), Case.canHaveSmartMode) << Case.name;
    }
    EXPECT_TRUE(m_pOptions->getActivePresetActionBarMappings().empty()) << "without applying nothing is written";

    // The variant of the context is kept: a liquid and a tier reach the mappings.
    Dialog.openWithObjectContext(
        4, std::make_shared<norva::input::TLiquidObjectApperanceTypeGameActionContext>(world::Vial, 7), true);
    EXPECT_TRUE(stored(4).hasLiquidType());
    EXPECT_EQ(stored(4).liquidType, 7);
    Dialog.openWithObjectContext(
        5, std::make_shared<norva::input::TUpgradeableObjectApperanceTypeGameActionContext>(world::Helmet, 2), true);
    EXPECT_TRUE(stored(5).hasUpgradeTier());
    EXPECT_EQ(stored(5).upgradeTier, 2);
    // A cumulative object is drawn as one piece.
    Dialog.openWithObjectContext(6, object(world::Coins), false);
    EXPECT_EQ(Dialog.getObjectCount(), 1u);

    // An object that cannot be taken is refused on the status line.
    Dialog.close();
    TPublishedActions<norva::gamewindow::TAssignObjectActionDialogController> Published(&Dialog);
    Dialog.openWithObjectContext(8, object(world::Wall), true);
    ASSERT_EQ(Published.size(), 1u);
    const auto pStatus = std::dynamic_pointer_cast<norva::input::TGameActionSetStatusLine>(Published[0]);
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->getText(), qtTrId("invalid_object"));
    EXPECT_EQ(m_pOptions->getActivePresetActionBarMappings().at(4).count(8), 0u);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
}

// Beside its picture the dialog names the object as the appearances do, and marks an upgraded
// object with its tier as the buttons do; never a bare type id.
TEST_F(AssignObjectActionTest, TheDialogNamesItsObjectAndMarksItsTier)
{
    norva::qmlcomponents::TAppearanceTypeHelperQmlService Names(m_World.Services.pAppearancesManager);
    m_Window.engine()->rootContext()->setContextProperty(QStringLiteral("AppearanceTypeHelper"), &Names);
    auto& Dialog = m_Bar.objectDialog();
    struct TCase
    {
        const char* name;
        std::shared_ptr<norva::input::IGameActionContext> context;
        QString text;
        QString tierMark;
    } Cases[]{
        {"an axe of tier 2",
         std::make_shared<norva::input::TUpgradeableObjectApperanceTypeGameActionContext>(world::Axe, 2),
         QStringLiteral("War Axe"), QStringLiteral("T2")},
        {"a torch", object(world::Torch), QStringLiteral("Torch"), QString()},
        {"a type without a name", object(world::Helmet), QString(), QString()},
    };
    for (const TCase& Case : Cases)
    {
        Dialog.openWithObjectContext(3, Case.context, false);
        TDialogTestWindow::settle();
        ASSERT_NE(Dialog.getDialogItem(), nullptr) << Case.name;
        QQuickItem* pText = findItem(Dialog.getDialogItem(), QStringLiteral("objectText"));
        QQuickItem* pMark = findItem(Dialog.getDialogItem(), QStringLiteral("objectTierMark"));
        ASSERT_NE(pText, nullptr);
        ASSERT_NE(pMark, nullptr);
        EXPECT_EQ(pText->property("text").toString(), Case.text) << Case.name;
        EXPECT_EQ(pMark->isVisible(), !Case.tierMark.isEmpty()) << Case.name;
        if (!Case.tierMark.isEmpty())
        {
            EXPECT_EQ(pMark->property("text").toString(), Case.tierMark) << Case.name;
        }
    }
    Dialog.close();
    TDialogTestWindow::settle();
    m_Window.engine()->rootContext()->setContextProperty(QStringLiteral("AppearanceTypeHelper"), nullptr);
}

TEST_F(AssignObjectActionTest, ADroppedObjectIsAssignedAtOnceWithAltElseTheDialogOpens)
{
    norva::gamewindow::TDragAndDropController DragAndDrop(m_Window.contentItem(), nullptr,
                                                          m_World.Services.pInstanceFactory);
    m_Window.engine()->rootContext()->setContextProperty(norva::gamewindow::TDragAndDropController::ContextPropertyName,
                                                         &DragAndDrop);
    QObject Source;
    const auto drag = [&](uint16_t TypeId)
    {
        DragAndDrop.startDragAndDrop(&Source,
                                     std::make_shared<norva::input::TGameActionMoveObject>(
                                         std::make_shared<norva::input::TLocationUnknownContext>(), object(TypeId), 1));
    };

    // Without Alt the dialog opens with the object and its default use.
    drag(world::Helmet);
    m_Bar.onDropped(9);
    ASSERT_NE(m_Bar.objectDialog().getDialogItem(), nullptr);
    EXPECT_EQ(m_Bar.objectDialog().getObjectId(), world::Helmet);
    EXPECT_TRUE(m_pOptions->getActivePresetActionBarMappings().empty());
    m_Bar.objectDialog().close();

    // Released with Alt over the button in the bar's QML: the object is assigned at once and the
    // button shows it.
    QQuickItem* pButtonItem = findItem(m_Bar.getQmlItem(), QStringLiteral("actionButton4_10"));
    ASSERT_NE(pButtonItem, nullptr);
    const QPoint Centre =
        pButtonItem->mapToScene(QPointF(pButtonItem->width() / 2, pButtonItem->height() / 2)).toPoint();
    drag(world::Rune);
    QTest::mouseMove(m_Window.window(), Centre);
    QTest::mouseRelease(m_Window.window(), Qt::LeftButton, Qt::AltModifier, Centre);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Bar.objectDialog().getDialogItem(), nullptr);
    EXPECT_EQ(stored(10).useObject, world::Rune);
    EXPECT_EQ(stored(10).useType, EHotkeyUseObjectType::SelectUseTarget);
    EXPECT_EQ(m_Bar.button(10)->getObjectId(), world::Rune);

    // Without a session a drop is ignored.
    drag(world::Torch);
    m_Bar.setGameSession(nullptr);
    m_Bar.onDropped(11);
    EXPECT_EQ(m_pOptions->getActivePresetActionBarMappings().at(4).count(11), 0u);
    m_Window.engine()->rootContext()->setContextProperty(norva::gamewindow::TDragAndDropController::ContextPropertyName,
                                                         nullptr);
}

} // namespace
