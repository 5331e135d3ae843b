// The interface, game window, HUD, effects, action bar and control button pages of the options menu
// on their real QML in a real game client: every value of a page object has its control, a control
// edits only the page until Apply, Cancel leaves the options, no text of a page is cut or outside
// it, and every number says its unit.
#include "optionsmenutestsupport.h"

#include "support/clientprocess.h"
#include "support/englishtexts.h"

#include "config/buttonbaroptions.h"
#include "config/hotkeyoptions.h"
#include "config/optionpages/actionbarsqmloptionspage.h"
#include "config/optionpages/buttonbarqmloptionspage.h"
#include "config/optionpages/interfaceqmloptionspage.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "gamewindow/actionbars/actionbartables.h"
#include "gamewindow/optionsmenu/optionsmenudialogcontroller.h"
#include "input/actions/gameactionopenoptionsmenudialog.h"
#include "support/qmlwarnings.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace optionsmenupagestest
{
namespace
{

using norva::config::EClientOption;
using norva::gamewindow::TOptionsMenuDialogController;
using norva::test::findNamed;
using PageCategory = TOptionsMenuDialogController::EDialogCategories;

struct TPageCase
{
    const char* name;
    PageCategory category;
    QObject* (TOptionsMenuDialogController::*page)() const;
};

// The pages whose values are all check boxes named after their properties.
const TPageCase CheckBoxPages[] = {
    {"Interface", PageCategory::Interface, &TOptionsMenuDialogController::interfaceOptions},
    {"GameWindow", PageCategory::GameWindow, &TOptionsMenuDialogController::gameWindowOptions},
    {"Hud", PageCategory::HUD, &TOptionsMenuDialogController::hudOptions},
    {"ActionBars", PageCategory::ActionBars, &TOptionsMenuDialogController::actionBarsOptions},
};

void collectItems(QQuickItem* pRoot, std::vector<QQuickItem*>& Items)
{
    Items.push_back(pRoot);
    for (QQuickItem* pChild : pRoot->childItems())
    {
        collectItems(pChild, Items);
    }
}

// The options the client options report as changed, in order.
class TOptionChanges
{
public:
    explicit TOptionChanges(norva::config::TClientOptions& Options)
    {
        QObject::connect(&Options, &norva::config::TClientOptions::optionChanged, &m_Receiver,
                         [this](EClientOption Option) { m_Options.push_back(static_cast<int>(Option)); });
    }
    std::size_t count() const { return m_Options.size(); }
    std::size_t distinct() const { return std::set<int>(m_Options.begin(), m_Options.end()).size(); }

private:
    QObject m_Receiver;
    std::vector<int> m_Options;
};

// The writable bool properties a page object offers QML.
QStringList switchesOf(const QObject& Page)
{
    QStringList Names;
    const QMetaObject* pMeta = Page.metaObject();
    for (int Index = pMeta->propertyOffset(); Index < pMeta->propertyCount(); ++Index)
    {
        const QMetaProperty Property = pMeta->property(Index);
        if (Property.type() == QVariant::Bool && Property.isWritable())
        {
            Names.append(QString::fromLatin1(Property.name()));
        }
    }
    return Names;
}

class OptionsMenuPages : public norva::test::TBuiltGameWindowTest
{
protected:
    void SetUp() override
    {
        TBuiltGameWindowTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        menu = client->findService<TOptionsMenuDialogController>();
        ASSERT_NE(menu, nullptr);
        options->setBoolOption(EClientOption::optionsShowAdvanced, true);
    }

    void openMenu()
    {
        client->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
            std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
        ASSERT_NE(menu->getDialogItem(), nullptr);
    }

    // Shows the category's page and lets its layouts settle in drawn frames.
    QQuickItem* showPage(PageCategory Category)
    {
        menu->setDialogCategory(Category);
        settle();
        QQuickItem* pLoader = named(QStringLiteral("pageLoader"));
        return pLoader ? pLoader->property("item").value<QQuickItem*>() : nullptr;
    }

    void settle()
    {
        for (int Frame = 0; Frame < 2; ++Frame)
        {
            QSignalSpy Swapped(&window, &QQuickWindow::frameSwapped);
            window.update();
            ASSERT_TRUE(norva::test::waitWithEvents([&] { return Swapped.count() > 0; }, 30000));
        }
    }

    // Keeps a picture of the window where the run asks for pictures.
    void keepPicture(const QString& Name)
    {
        if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
        {
            window.grabWindow().save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/optionsmenu-" + Name +
                                     ".png");
        }
    }

    QQuickItem* named(const QString& Name) const { return findNamed(menu->getDialogItem(), Name); }

    void click(QQuickItem* pItem, QPointF At = {})
    {
        ASSERT_NE(pItem, nullptr);
        ASSERT_TRUE(pItem->isVisible()) << pItem->objectName().toStdString();
        if (At.isNull())
        {
            At = QPointF(pItem->width() / 2, pItem->height() / 2);
        }
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, pItem->mapToScene(At).toPoint());
    }

    // A check box line is clicked on its box.
    void clickCheckBox(const QString& Name)
    {
        QQuickItem* pLine = named(Name);
        ASSERT_NE(pLine, nullptr) << Name.toStdString();
        click(pLine, QPointF(6, pLine->height() / 2));
    }

    // The visible texts of the shown page that are cut short or reach outside the page area.
    QStringList cutOrOutsideTexts(QQuickItem* pPage) const
    {
        QStringList Faults;
        QQuickItem* pArea = named(QStringLiteral("pageArea"));
        if (pArea == nullptr || pPage == nullptr)
        {
            return {QStringLiteral("no page")};
        }
        const QRectF AreaRect(0, 0, pArea->width(), pArea->height());
        std::vector<QQuickItem*> Items;
        collectItems(pPage, Items);
        for (QQuickItem* pItem : Items)
        {
            if (!pItem->inherits("QQuickText") || !pItem->isVisible() || pItem->property("text").toString().isEmpty())
            {
                continue;
            }
            const QString Text = pItem->property("text").toString();
            if (pItem->property("truncated").toBool())
            {
                Faults.append(QStringLiteral("cut: ") + Text);
            }
            const QRectF Rect = pItem->mapRectToItem(pArea, QRectF(0, 0, pItem->width(), pItem->height()));
            if (!AreaRect.contains(Rect.adjusted(0.5, 0.5, -0.5, -0.5)))
            {
                Faults.append(QStringLiteral("outside: ") + Text);
            }
        }
        return Faults;
    }

    std::shared_ptr<TOptionsMenuDialogController> menu;
    norva::test::TEnglishTexts texts;
};

// Every page shows each value of its page object in a control that follows the value, and its
// texts in the English font fit uncut into the page area, without a QML warning.
TEST_F(OptionsMenuPages, EachPageShowsEveryValueOfItsPageUncut)
{
    norva::test::TQmlWarnings Warnings(parts.engine);
    openMenu();
    for (const TPageCase& Case : CheckBoxPages)
    {
        SCOPED_TRACE(Case.name);
        QObject* pPage = (menu.get()->*Case.page)();
        QQuickItem* pPageItem = showPage(Case.category);
        ASSERT_NE(pPageItem, nullptr);
        EXPECT_EQ(pPageItem->property("optionsSet").value<QObject*>(), pPage);
        const QStringList Switches = switchesOf(*pPage);
        ASSERT_FALSE(Switches.isEmpty());
        for (const QString& Name : Switches)
        {
            QQuickItem* pControl = named(Name);
            ASSERT_NE(pControl, nullptr) << Name.toStdString();
            EXPECT_TRUE(pControl->isVisible()) << Name.toStdString();
            EXPECT_EQ(pControl->property("checked").toBool(), pPage->property(Name.toLatin1()).toBool())
                << Name.toStdString();
            // The control follows a change the page makes itself.
            pPage->setProperty(Name.toLatin1(), !pPage->property(Name.toLatin1()).toBool());
            EXPECT_EQ(pControl->property("checked").toBool(), pPage->property(Name.toLatin1()).toBool())
                << Name.toStdString();
        }
        keepPicture(QString::fromLatin1(Case.name));
        const QStringList Faults = cutOrOutsideTexts(pPageItem);
        EXPECT_TRUE(Faults.isEmpty()) << Faults.join(", ").toStdString();
    }

    // The control buttons: each button of either list has its row.
    auto* pButtonBar = qobject_cast<norva::config::TButtonBarQMLOptionsPage*>(menu->buttonBarOptions());
    ASSERT_NE(pButtonBar, nullptr);
    QQuickItem* pButtonBarItem = showPage(PageCategory::ButtonBar);
    ASSERT_NE(pButtonBarItem, nullptr);
    EXPECT_EQ(pButtonBar->enabledButtons().size() + pButtonBar->disabledButtons().size(),
              norva::config::ControlButtonCount);
    for (const char* List : {"enabledButtons", "disabledButtons"})
    {
        for (const QString& Button : pButtonBar->property(List).toStringList())
        {
            QQuickItem* pRow = named(QString::fromLatin1(List) + '/' + Button);
            ASSERT_NE(pRow, nullptr) << Button.toStdString();
            EXPECT_TRUE(pRow->isVisible()) << Button.toStdString();
        }
        // A list without buttons says why it is empty.
        QQuickItem* pEmpty = named(QString::fromLatin1(List) + QStringLiteral("EmptyText"));
        ASSERT_NE(pEmpty, nullptr) << List;
        EXPECT_EQ(pEmpty->isVisible(), pButtonBar->property(List).toStringList().isEmpty()) << List;
        EXPECT_FALSE(pEmpty->property("text").toString().isEmpty()) << List;
    }
    EXPECT_TRUE(pButtonBar->disabledButtons().isEmpty()) << "a new player's bar shows every button";
    keepPicture(QStringLiteral("ButtonBar"));
    const QStringList ButtonBarFaults = cutOrOutsideTexts(pButtonBarItem);
    EXPECT_TRUE(ButtonBarFaults.isEmpty()) << ButtonBarFaults.join(", ").toStdString();
    EXPECT_TRUE(Warnings.texts().isEmpty()) << Warnings.texts().join('\n').toStdString();
}

// Clicking the check boxes edits only the page: the options change on Apply, once per changed
// value and each value into its own option, and Cancel leaves them. A reset shows the defaults
// also in the boxes that were clicked.
TEST_F(OptionsMenuPages, CheckBoxesEditThePageAndApplyWritesEachOnce)
{
    norva::test::TQmlWarnings Warnings(parts.engine);
    for (const TPageCase& Case : CheckBoxPages)
    {
        SCOPED_TRACE(Case.name);
        openMenu();
        QObject* pPage = (menu.get()->*Case.page)();
        ASSERT_NE(showPage(Case.category), nullptr);
        const QStringList Switches = switchesOf(*pPage);
        std::map<QString, bool> Before;
        for (const QString& Name : Switches)
        {
            Before[Name] = pPage->property(Name.toLatin1()).toBool();
        }
        TOptionChanges OptionChanges(*options);
        for (const QString& Name : Switches)
        {
            clickCheckBox(Name);
            EXPECT_EQ(pPage->property(Name.toLatin1()).toBool(), !Before[Name]) << Name.toStdString();
            EXPECT_EQ(named(Name)->property("checked").toBool(), !Before[Name]) << Name.toStdString();
        }
        EXPECT_EQ(OptionChanges.count(), 0u);

        // Cancel: the options keep their values, and the menu opened again shows them.
        menu->cancelButtonClicked();
        EXPECT_EQ(OptionChanges.count(), 0u);
        openMenu();
        ASSERT_NE(showPage(Case.category), nullptr);
        for (const QString& Name : Switches)
        {
            EXPECT_EQ(pPage->property(Name.toLatin1()).toBool(), Before[Name]) << Name.toStdString();
            EXPECT_EQ(named(Name)->property("checked").toBool(), Before[Name]) << Name.toStdString();
        }

        // Apply: one change of its own option per clicked box; the menu opened again reads them.
        for (const QString& Name : Switches)
        {
            clickCheckBox(Name);
        }
        menu->applyButtonClicked();
        EXPECT_EQ(OptionChanges.count(), std::size_t(Switches.size()));
        EXPECT_EQ(OptionChanges.distinct(), std::size_t(Switches.size()));
        menu->cancelButtonClicked();
        openMenu();
        ASSERT_NE(showPage(Case.category), nullptr);
        for (const QString& Name : Switches)
        {
            EXPECT_EQ(pPage->property(Name.toLatin1()).toBool(), !Before[Name]) << Name.toStdString();
        }

        // A reset of the page reaches boxes the player has clicked (here twice, so that the reset
        // changes every value).
        for (const QString& Name : Switches)
        {
            clickCheckBox(Name);
            clickCheckBox(Name);
        }
        menu->resetCurrentPageToDefault();
        for (const QString& Name : Switches)
        {
            EXPECT_EQ(named(Name)->property("checked").toBool(), pPage->property(Name.toLatin1()).toBool())
                << Name.toStdString();
        }
        menu->cancelButtonClicked();
    }
    EXPECT_TRUE(Warnings.texts().isEmpty()) << Warnings.texts().join('\n').toStdString();
}

// The texts of the visible text items under Root, in tree order.
QStringList shownTexts(QQuickItem* pRoot)
{
    QStringList Texts;
    std::vector<QQuickItem*> Items;
    collectItems(pRoot, Items);
    for (QQuickItem* pItem : Items)
    {
        if (pItem->inherits("QQuickText") && pItem->isVisible())
        {
            Texts.append(pItem->property("text").toString());
        }
    }
    return Texts;
}

// Every light level on the effects page says what it is and shows its number in percent: the
// darkening by clouds, kept in half percent steps, in whole and half percents.
TEST_F(OptionsMenuPages, TheLightLevelsShowTheirNumbersInPercent)
{
    openMenu();
    QObject* pEffects = menu->effectsOptions();
    ASSERT_NE(pEffects, nullptr);
    ASSERT_NE(showPage(PageCategory::Effects), nullptr);
    struct TCase
    {
        const char* property;
        const char* caption;
        const char* shown;
    };
    const TCase Fresh[] = {
        {"ambientLightLevel", "optionsmenu_effects_ambient_light_level", "25%"},
        {"levelSeparatorLevel", "optionsmenu_effects_level_separator_level", "80%"},
        {"lightAttenuationCloudsIndoor", "optionsmenu_effects_light_attenuation_clouds_indoor", "25%"},
    };
    for (const TCase& Case : Fresh)
    {
        SCOPED_TRACE(Case.property);
        QQuickItem* pSlider = named(QString::fromLatin1(Case.property));
        ASSERT_NE(pSlider, nullptr);
        EXPECT_EQ(shownTexts(pSlider), (QStringList{qtTrId(Case.caption), QString::fromLatin1(Case.shown)}));
    }
    pEffects->setProperty("lightAttenuationCloudsIndoor", 51);
    EXPECT_EQ(shownTexts(named(QStringLiteral("lightAttenuationCloudsIndoor"))).value(1), QStringLiteral("25.5%"));
}

// The loot colour list offers the styles by their English names; a key press in it picks the next
// style on the page, Apply stores it, and a reset shows the page's style again.
TEST_F(OptionsMenuPages, TheLootColourListPicksAStyleByItsRow)
{
    norva::test::TQmlWarnings Warnings(parts.engine);
    options->setColorizeLootStyle(norva::config::TInterfaceQMLOptionsPage::ColorizeLootStyleNormal);
    openMenu();
    auto* pInterface = qobject_cast<norva::config::TInterfaceQMLOptionsPage*>(menu->interfaceOptions());
    ASSERT_NE(pInterface, nullptr);
    ASSERT_NE(showPage(PageCategory::Interface), nullptr);
    QQuickItem* pList = named(QStringLiteral("colorizeLootStyleIndex"));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->property("model").toStringList(),
              (QStringList{QStringLiteral("None"), QStringLiteral("Normal"), QStringLiteral("Compact")}));
    EXPECT_EQ(pList->property("currentText").toString(), QStringLiteral("Normal"));

    TOptionChanges OptionChanges(*options);
    pList->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_EQ(pList->property("currentText").toString(), QStringLiteral("Compact"));
    EXPECT_EQ(pInterface->colorizeLootStyleIndex(), 2u);
    EXPECT_EQ(options->getColorizeLootStyle(), norva::config::TInterfaceQMLOptionsPage::ColorizeLootStyleNormal);
    EXPECT_EQ(OptionChanges.count(), 0u);
    EXPECT_EQ(menu->getDialogCategory(), PageCategory::Interface) << "the key stays in the list";

    menu->applyButtonClicked();
    EXPECT_EQ(options->getColorizeLootStyle(), norva::config::TInterfaceQMLOptionsPage::ColorizeLootStyleCompact);
    // The reset loads the default style into the page; the list shows it.
    const int DefaultStyle = norva::config::TClientOptions().getColorizeLootStyle();
    ASSERT_NE(DefaultStyle, norva::config::TInterfaceQMLOptionsPage::ColorizeLootStyleCompact);
    menu->resetCurrentPageToDefault();
    EXPECT_EQ(pInterface->colorizeLootStyleIndex(), static_cast<uint>(DefaultStyle));
    EXPECT_EQ(pList->property("currentText").toString(),
              norva::config::TInterfaceQMLOptionsPage::colorizeLootStyleText(DefaultStyle));
    EXPECT_TRUE(Warnings.texts().isEmpty()) << Warnings.texts().join('\n').toStdString();
}

// A bar's clear button marks its actions for removal and a second click takes the mark back. Apply
// removes the actions of the marked bar only from the active hotkey preset and unmarks the button.
TEST_F(OptionsMenuPages, ClearButtonsRemoveTheMarkedBarsActionsOnApply)
{
    using norva::gamewindow::getActionBarBoolOption;
    const quint8 Bottom1 = getActionBarBoolOption(EClientOption::actionBarShowBottom1);
    const quint8 Left2 = getActionBarBoolOption(EClientOption::actionBarShowLeft2);
    ASSERT_NE(Bottom1, Left2);
    norva::config::THotkeyOptions Hotkeys = options->getHotkeyOptions();
    auto& Mappings = Hotkeys.preset(Hotkeys.currentHotkeySetName).actionBarMappings;
    Mappings[Bottom1][0] = {};
    Mappings[Left2][3] = {};
    options->setHotkeyOptions(Hotkeys);

    norva::test::TQmlWarnings Warnings(parts.engine);
    openMenu();
    auto* pActionBars = qobject_cast<norva::config::TActionBarsQMLOptionsPage*>(menu->actionBarsOptions());
    ASSERT_NE(pActionBars, nullptr);
    ASSERT_NE(showPage(PageCategory::ActionBars), nullptr);
    QQuickItem* pClearBottom1 = named(QStringLiteral("clearBottomActionBar1"));
    QQuickItem* pClearLeft2 = named(QStringLiteral("clearLeftActionBar2"));
    ASSERT_NE(pClearBottom1, nullptr);
    ASSERT_NE(pClearLeft2, nullptr);

    click(pClearBottom1);
    click(pClearLeft2);
    EXPECT_TRUE(pActionBars->clearBottomActionBar1());
    EXPECT_TRUE(pActionBars->clearLeftActionBar2());
    EXPECT_TRUE(pClearLeft2->property("checked").toBool());
    click(pClearBottom1);
    EXPECT_FALSE(pActionBars->clearBottomActionBar1());
    EXPECT_FALSE(pClearBottom1->property("checked").toBool());
    EXPECT_EQ(options->getHotkeyOptions(), Hotkeys) << "nothing is removed before Apply";

    QSignalSpy PageChanges(pActionBars, &norva::config::TActionBarsQMLOptionsPage::changed);
    menu->applyButtonClicked();
    EXPECT_EQ(PageChanges.count(), 1) << "clearing the marks tells the page once";
    const auto Applied = options->getHotkeyOptions().actionBarMappings(Hotkeys.currentHotkeySetName);
    EXPECT_EQ(Applied.count(Left2), 0u);
    EXPECT_EQ(Applied.count(Bottom1), 1u);
    EXPECT_FALSE(pActionBars->clearLeftActionBar2());
    EXPECT_FALSE(pClearLeft2->property("checked").toBool());
    EXPECT_TRUE(Warnings.texts().isEmpty()) << Warnings.texts().join('\n').toStdString();
}

// The control buttons are picked by a click in either list and moved with the buttons between
// the lists; the lists show the page's order, and only Apply hands the order to the options.
TEST_F(OptionsMenuPages, ControlButtonsMoveBetweenTheListsAndApplyHandsOverTheOrder)
{
    using norva::config::TButtonBarQMLOptionsPage;
    norva::config::TButtonBarOptions Stored;
    Stored.enabledButtons = {4, 2, 0};
    Stored.disabledButtons = {1, 3, 5};
    for (int Type = 6; Type < norva::config::ControlButtonCount; ++Type)
    {
        Stored.disabledButtons.push_back(Type);
    }
    options->setControlButtonsOptions(Stored);
    const norva::config::TButtonBarOptions Before = options->getControlButtonsOptions();

    norva::test::TQmlWarnings Warnings(parts.engine);
    openMenu();
    auto* pPage = qobject_cast<TButtonBarQMLOptionsPage*>(menu->buttonBarOptions());
    ASSERT_NE(pPage, nullptr);
    ASSERT_NE(showPage(PageCategory::ButtonBar), nullptr);
    const auto text = [](int Type) { return TButtonBarQMLOptionsPage::buttonText(Type); };
    const auto row = [&](const char* List, int Type) { return named(QString::fromLatin1(List) + '/' + text(Type)); };
    // The rows of a list from top to bottom.
    const auto shown = [&](const char* List)
    {
        std::vector<std::pair<qreal, QString>> Rows;
        std::vector<QQuickItem*> Items;
        collectItems(named(QString::fromLatin1(List)), Items);
        const QString Prefix = QString::fromLatin1(List) + '/';
        for (QQuickItem* pItem : Items)
        {
            if (pItem->objectName().startsWith(Prefix) && pItem->isVisible())
            {
                Rows.emplace_back(pItem->mapToScene({}).y(), pItem->objectName().mid(Prefix.size()));
            }
        }
        std::sort(Rows.begin(), Rows.end());
        QStringList Names;
        for (const auto& Row : Rows)
        {
            Names.append(Row.second);
        }
        return Names;
    };
    QQuickItem* pUp = named(QStringLiteral("moveUpButton"));
    QQuickItem* pDown = named(QStringLiteral("moveDownButton"));
    QQuickItem* pHide = named(QStringLiteral("disableButton"));
    QQuickItem* pShow = named(QStringLiteral("enableButton"));
    ASSERT_TRUE(pUp && pDown && pHide && pShow);
    EXPECT_EQ(shown("enabledButtons"), (QStringList{text(4), text(2), text(0)}));
    EXPECT_FALSE(pHide->isEnabled()) << "nothing is picked";
    EXPECT_FALSE(pShow->isEnabled());

    QSignalSpy ButtonBarChanges(options.get(), &norva::config::TClientOptions::buttonBarOptionsChanged);
    // The first button cannot go up, the last not down.
    click(row("enabledButtons", 4));
    EXPECT_FALSE(pUp->isEnabled());
    EXPECT_TRUE(pDown->isEnabled());
    click(row("enabledButtons", 0));
    EXPECT_TRUE(pUp->isEnabled());
    EXPECT_FALSE(pDown->isEnabled());

    click(row("enabledButtons", 2));
    click(pUp);
    settle();
    EXPECT_EQ(pPage->enabledButtons(), (QStringList{text(2), text(4), text(0)}));
    EXPECT_EQ(shown("enabledButtons"), pPage->enabledButtons());
    click(pHide);
    settle();
    EXPECT_EQ(pPage->enabledButtons(), (QStringList{text(4), text(0)}));
    EXPECT_EQ(pPage->disabledButtons().mid(0, 4), (QStringList{text(1), text(2), text(3), text(5)}));
    EXPECT_EQ(shown("disabledButtons"), pPage->disabledButtons());
    click(row("disabledButtons", 5));
    click(pShow);
    settle();
    EXPECT_EQ(pPage->enabledButtons(), (QStringList{text(4), text(0), text(5)}));
    EXPECT_EQ(shown("enabledButtons"), pPage->enabledButtons());
    EXPECT_EQ(ButtonBarChanges.count(), 0);
    EXPECT_EQ(options->getControlButtonsOptions(), Before);

    // Cancel keeps the stored order; the edits made again reach the options on Apply.
    menu->cancelButtonClicked();
    EXPECT_EQ(options->getControlButtonsOptions(), Before);
    openMenu();
    ASSERT_NE(showPage(PageCategory::ButtonBar), nullptr);
    EXPECT_EQ(shown("enabledButtons"), (QStringList{text(4), text(2), text(0)}));
    click(row("enabledButtons", 0));
    click(pHide = named(QStringLiteral("disableButton")));
    menu->applyButtonClicked();
    EXPECT_EQ(ButtonBarChanges.count(), 1);
    EXPECT_EQ(options->getControlButtonsOptions().enabledButtons, (std::vector<int>{4, 2}));
    const std::vector<int>& Disabled = options->getControlButtonsOptions().disabledButtons;
    EXPECT_TRUE(std::is_sorted(Disabled.begin(), Disabled.end()));
    EXPECT_EQ(std::count(Disabled.begin(), Disabled.end(), 0), 1);
    EXPECT_TRUE(Warnings.texts().isEmpty()) << Warnings.texts().join('\n').toStdString();
}

} // namespace
} // namespace optionsmenupagestest
