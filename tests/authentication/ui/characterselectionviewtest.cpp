// The character list on its real QML in a shown window: the rows it shows, sorting and pinning by
// clicks, the confirmation by the OK button, a double click or Return, cancelling, the premium
// features and the auto-close.
#include "characterselectionfixture.h"
#include "dialogtestwindow.h"

#include "config/clientoptions.h"
#include "game/premiummessage.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "shared/colorpalette.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace
{

using norva::authentication::TCharacterLoginData;
using norva::authentication::TCharacterSelectionController;
using norva::config::EClientOption;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
using norva::test::typeText;

class CharacterSelectionViewTest : public testing::Test
{
protected:
    CharacterSelectionViewTest()
    {
        norva::test::installEnglishTexts();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        // The row's enumerations, registered as the program registers them.
        qmlRegisterUncreatableType<norva::authentication::TCharacterInformationModelData>(
            norva::qmlcomponents::QmlTypesModuleUri, norva::qmlcomponents::QmlTypesModuleMajorVersion,
            norva::qmlcomponents::QmlTypesModuleMinorVersion, "CharacterInformationModelData",
            QString::fromLatin1(norva::qmlcomponents::QmlReasonOnlyExportedForEnumValues));
        m_Window.window()->resize(1000, 900);
        m_pOptions->setBoolOption(EClientOption::characterSelectionShowHidden, false);
        m_pOptions->setBoolOption(EClientOption::characterSelectionShowOutfits, true);
        m_pOptions->setIntOption(EClientOption::characterSelectionSortColumn, 1);
        m_pOptions->setBoolOption(EClientOption::characterSelectionSortAscendingOrder, true);
        QCoreApplication::processEvents();
        m_Controller.setLoginData(m_Account.characters, m_Account.worlds, m_Account.session);
    }

    ~CharacterSelectionViewTest() override
    {
        m_Controller.hideCharacterList();
        TDialogTestWindow::settle();
    }

    void showList()
    {
        m_Controller.showCharacterList();
        TDialogTestWindow::settle();
        ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    }

    QQuickItem* item(const QString& ObjectName, QQuickItem* pRoot = nullptr)
    {
        QQuickItem* pItem = findItem(pRoot != nullptr ? pRoot : m_Controller.getDialogItem(), ObjectName);
        EXPECT_NE(pItem, nullptr) << ObjectName.toStdString();
        return pItem;
    }

    QPoint centreOf(QQuickItem* pItem)
    {
        return pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
    }

    void click(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, centreOf(pItem));
        TDialogTestWindow::settle();
    }

    // The names the rows show, top to bottom.
    QStringList shownNames()
    {
        QStringList Names;
        for (int Row = 0;; ++Row)
        {
            QQuickItem* pRow = findItem(m_Controller.getDialogItem(), QStringLiteral("characterRow_%1").arg(Row));
            if (pRow == nullptr)
            {
                return Names;
            }
            Names.append(item("nameText", pRow)->property("text").toString());
        }
    }

    QString rowText(int Row, const char* Field)
    {
        QQuickItem* pRow = item(QStringLiteral("characterRow_%1").arg(Row));
        return pRow != nullptr ? item(Field, pRow)->property("text").toString() : QString();
    }

    TDialogTestWindow m_Window;
    std::shared_ptr<norva::config::TClientOptions> m_pOptions = std::make_shared<norva::config::TClientOptions>();
    norva::test::TAccountFixture m_Account;
    TCharacterSelectionController m_Controller{m_Window.engine(), m_Window.contentItem(), nullptr, m_pOptions};
};

TEST_F(CharacterSelectionViewTest, ShowsTheRowsAndConfirmsTheChosenCharacter)
{
    m_Controller.setAccountPremiumStatus(1, 13);
    showList();
    EXPECT_TRUE(m_Controller.getDialogItem()->isVisible());
    EXPECT_EQ(shownNames(), (QStringList{"Anna", "Mira 9", "Mira 10", "zed the bold"}));
    EXPECT_EQ(rowText(0, "levelText"), "120");
    EXPECT_EQ(rowText(0, "vocationText"), "Druid");
    EXPECT_EQ(rowText(0, "worldText"), "Brisk, " + qtTrId("characterselection_experimental_world"));
    // The last heading ends within the list below it.
    QQuickItem* pWorldHeader = item("sortHeader_5");
    QQuickItem* pList = item("characterListView");
    ASSERT_NE(pWorldHeader, nullptr);
    ASSERT_NE(pList, nullptr);
    EXPECT_LE(pWorldHeader->mapToScene(QPointF(pWorldHeader->width(), 0)).x(),
              pList->mapToScene(QPointF(pList->width(), 0)).x());
    // The outfit column draws Anna's outfit in her colours, not a swatch of them.
    const auto* pOutfit = qobject_cast<norva::qmlcomponents::TAppearanceInstanceRenderer*>(
        item("characterOutfit", item("characterRow_0")));
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_TRUE(pOutfit->isVisible());
    ASSERT_EQ(pOutfit->getAppearanceInstanceInfos().size(), 1u);
    const auto* pLook = qobject_cast<const norva::qmlcomponents::TOutfitAppearanceInstanceQmlType*>(
        pOutfit->getAppearanceInstanceInfos().front());
    ASSERT_NE(pLook, nullptr);
    EXPECT_EQ(pLook->getTypeID(), 128 + 120 % 7);
    EXPECT_EQ(pLook->getLegsColor(), ::shared::outfitColorFromIndex(58));
    EXPECT_EQ(item("accountStatusText")->property("text").toString(), m_Controller.getAccountPremiumStatus());
    EXPECT_TRUE(item("getPremiumButton")->isVisible());
    EXPECT_FALSE(item("premiumFeatures")->isVisible()) << "premium accounts see no advertisement";

    QSignalSpy Requested(&m_Controller, &TCharacterSelectionController::requestCharacterLogin);
    click(item("characterRow_2"));
    click(item("okButton"));
    ASSERT_EQ(Requested.size(), 1);
    EXPECT_EQ(Requested.back().at(0).value<TCharacterLoginData>().characterName, "Mira 10");
    EXPECT_EQ(Requested.back().at(0).value<TCharacterLoginData>().worldName, "Aldora");

    QTest::mouseDClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, centreOf(item("characterRow_3")));
    TDialogTestWindow::settle();
    ASSERT_GE(Requested.size(), 2);
    EXPECT_EQ(Requested.back().at(0).value<TCharacterLoginData>().characterName, "zed the bold");

    // The search field selects the first match; Return confirms it.
    QQuickItem* pSearch = item("searchField");
    pSearch->forceActiveFocus();
    typeText(m_Window.window(), "NN");
    TDialogTestWindow::settle();
    norva::test::sendKey(pSearch, Qt::Key_Return);
    EXPECT_EQ(Requested.back().at(0).value<TCharacterLoginData>().characterName, "Anna");
}

// Down and Up move the selection on the list, which has the keyboard when it opens; Return then
// enters with the character selected.
TEST_F(CharacterSelectionViewTest, TheArrowKeysMoveTheSelectionThatReturnConfirms)
{
    showList();
    const QStringList Names = shownNames();
    ASSERT_EQ(Names.size(), 4);
    const int First = m_Controller.getDialogItem()->property("selectedIndex").toInt();
    ASSERT_LT(First, 2);
    QSignalSpy Requested(&m_Controller, &TCharacterSelectionController::requestCharacterLogin);
    QTest::keyClick(m_Window.window(), Qt::Key_Down);
    QTest::keyClick(m_Window.window(), Qt::Key_Down);
    QTest::keyClick(m_Window.window(), Qt::Key_Up);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Controller.getDialogItem()->property("selectedIndex").toInt(), First + 1);
    QTest::keyClick(m_Window.window(), Qt::Key_Return);
    TDialogTestWindow::settle();
    ASSERT_EQ(Requested.size(), 1);
    EXPECT_EQ(Requested.back().at(0).value<TCharacterLoginData>().characterName, Names.at(First + 1));
}

TEST_F(CharacterSelectionViewTest, HeaderClicksSortAndThePinKeepsACharacterOnTop)
{
    showList();
    click(item("sortHeader_3"));
    QCoreApplication::processEvents();
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Controller.getSortColumn(), 3u);
    EXPECT_EQ(shownNames(), (QStringList{"zed the bold", "Mira 9", "Mira 10", "Anna"}));
    click(item("sortHeader_3"));
    QCoreApplication::processEvents();
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Controller.getSortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(shownNames(), (QStringList{"Anna", "Mira 9", "Mira 10", "zed the bold"}));

    click(item("pinToggle", item("characterRow_3")));
    TDialogTestWindow::settle();
    EXPECT_EQ(shownNames(), (QStringList{"zed the bold", "Anna", "Mira 9", "Mira 10"}));
    EXPECT_EQ(m_pOptions->getPinnedCharacters().size(), 1u);

    click(item("showHiddenCheckBox"));
    QCoreApplication::processEvents();
    TDialogTestWindow::settle();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::characterSelectionShowHidden));
    EXPECT_EQ(shownNames().size(), 5);
}

// The reward column's mark says in words, in its tooltip, which state it marks.
TEST_F(CharacterSelectionViewTest, TheRewardMarkNamesItsStateInItsTooltip)
{
    norva::authentication::TCharacterList Characters;
    const struct
    {
        const char* name;
        int32_t state;
        const char* mark;
        const char* words;
    } Rows[] = {{"A Collected", 0, "\u25cb", "characterselection_dailyreward_collected"},
                {"B Waiting", 1, "\u25cf", "characterselection_dailyreward_not_collected"},
                {"C Without", 2, "", "characterselection_dailyreward_not_available"}};
    for (const auto& Row : Rows)
    {
        Characters.push_back(norva::test::makeCharacter(QString::fromLatin1(Row.name), 1, 20, "Knight"));
        Characters.back().dailyRewardState = Row.state;
    }
    m_Controller.setLoginData(Characters, m_Account.worlds, m_Account.session);
    showList();
    ASSERT_EQ(shownNames(), (QStringList{"A Collected", "B Waiting", "C Without"}));
    for (int Index = 0; Index < 3; ++Index)
    {
        SCOPED_TRACE(Rows[Index].name);
        QQuickItem* pRow = item(QStringLiteral("characterRow_%1").arg(Index));
        ASSERT_NE(pRow, nullptr);
        QQuickItem* pCell = item("dailyRewardText", pRow);
        ASSERT_NE(pCell, nullptr);
        EXPECT_EQ(pCell->property("text").toString(), QString::fromUtf8(Rows[Index].mark));
        // The cell's tooltip, which the tooltip area shows while the pointer rests on the cell.
        const QString Words = qtTrId(Rows[Index].words);
        ASSERT_TRUE(norva::test::installEnglishTexts());
        ASSERT_NE(Words, QString::fromLatin1(Rows[Index].words)) << "the id has an English text";
        EXPECT_EQ(pCell->property("tooltipText").toString(), Words);
    }
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(CharacterSelectionViewTest, NamesFromTheServiceShowAsPlainText)
{
    m_Account.characters.push_back(norva::test::makeCharacter("<b>Bold</b> <a href='x'>Link</a>", 1, 2, "<i>Mage"));
    m_Controller.setLoginData(m_Account.characters, m_Account.worlds, m_Account.session);
    showList();
    EXPECT_EQ(rowText(0, "nameText"), "<b>Bold</b> <a href='x'>Link</a>");
    QQuickItem* pName = item("nameText", item("characterRow_0"));
    EXPECT_EQ(pName->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(item("vocationText", item("characterRow_0"))->property("textFormat").toInt(), Qt::PlainText);
}

TEST_F(CharacterSelectionViewTest, AnEmptyListTellsThePlayerAndSendsNothing)
{
    m_Controller.setLoginData({}, m_Account.worlds, m_Account.session);
    showList();
    QSignalSpy Requested(&m_Controller, &TCharacterSelectionController::requestCharacterLogin);
    EXPECT_FALSE(item("okButton")->property("enabled").toBool());
    EXPECT_FALSE(item("noSelectionText")->isVisible());
    QTest::keyClick(m_Window.window(), Qt::Key_Return);
    TDialogTestWindow::settle();
    EXPECT_EQ(Requested.size(), 0);
    EXPECT_TRUE(item("noSelectionText")->isVisible());
    EXPECT_NE(m_Controller.getDialogItem(), nullptr) << "the list stays open";
}

TEST_F(CharacterSelectionViewTest, CancelAndEscapeEndTheLogin)
{
    for (const bool ByKey : {false, true})
    {
        SCOPED_TRACE(ByKey ? "escape" : "cancel button");
        showList();
        QSignalSpy Aborted(&m_Controller, &TCharacterSelectionController::abort);
        QSignalSpy Closed(&m_Controller, &TCharacterSelectionController::dialogClosed);
        if (ByKey)
        {
            QTest::keyClick(m_Window.window(), Qt::Key_Escape);
            TDialogTestWindow::settle();
        }
        else
        {
            click(item("cancelButton"));
        }
        EXPECT_EQ(Aborted.size(), 1);
        EXPECT_EQ(Closed.size(), 1);
        EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
        EXPECT_FALSE(m_Controller.isAutoCloseTimerActive());
        EXPECT_FALSE(m_Controller.isServerSaveTimerActive());
    }
}

TEST_F(CharacterSelectionViewTest, InputKeepsTheListOpenAndSilenceClosesIt)
{
    showList();
    EXPECT_TRUE(m_Controller.isAutoCloseTimerActive());
    EXPECT_TRUE(m_Controller.isServerSaveTimerActive());
    // A second of the 30 passes; any key or button anywhere in the application then starts them
    // again, so more of them remain than before it.
    QTest::qWait(1000);
    const int BeforeKey = m_Controller.getAutoCloseRemainingMs();
    EXPECT_LT(BeforeKey, 29800);
    QTest::keyClick(m_Window.window(), Qt::Key_Down);
    EXPECT_GT(m_Controller.getAutoCloseRemainingMs(), BeforeKey);
    QTest::qWait(1000);
    const int BeforeButton = m_Controller.getAutoCloseRemainingMs();
    QTest::mousePress(m_Window.window(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(m_Window.window(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_GT(m_Controller.getAutoCloseRemainingMs(), BeforeButton);

    QSignalSpy Aborted(&m_Controller, &TCharacterSelectionController::abort);
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Controller, "onAutocloseTimer"));
    TDialogTestWindow::settle();
    EXPECT_EQ(Aborted.size(), 1);
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
    // Closed, the list no longer watches the input.
    QTest::keyClick(m_Window.window(), Qt::Key_Down);
    EXPECT_FALSE(m_Controller.isAutoCloseTimerActive());
}

TEST_F(CharacterSelectionViewTest, FreeAccountsSeeOnePreferredAndTwoFurtherPremiumFeatures)
{
    const std::set<int> Preferred = {0, 3, 2, 5, 6, 1, 32, 34};
    m_Controller.setAccountPremiumStatus(0, 0);
    for (int Round = 0; Round < 8; ++Round)
    {
        showList();
        const QList<QObject*> Features = m_Controller.getPremiumFeaturesModel();
        ASSERT_EQ(Features.size(), 3);
        std::set<int> Ids;
        for (QObject* pFeature : Features)
        {
            auto* pMessage = qobject_cast<norva::game::TPremiumMessage*>(pFeature);
            ASSERT_NE(pMessage, nullptr);
            Ids.insert(pMessage->getFeature());
        }
        EXPECT_EQ(Ids.size(), 3u) << "three different features";
        EXPECT_EQ(Ids.count(14), 0u);
        EXPECT_EQ(Preferred.count(qobject_cast<norva::game::TPremiumMessage*>(Features.front())->getFeature()), 1u);
        EXPECT_TRUE(item("premiumFeatures")->isVisible());
        EXPECT_EQ(item("premiumFeature_0")->property("text").toString(),
                  QString::fromUtf8("\u2022 ") + Features.front()->property("message").toString());
        m_Controller.hideCharacterList();
        TDialogTestWindow::settle();
    }
}

// On a tournament world a row marks the character's ticket, gold while it holds the ticket for its
// world's tournament, and names the tournament's phase and the ticket held; other worlds show no mark.
TEST_F(CharacterSelectionViewTest, ATournamentWorldsRowNamesThePhaseAndTheTicketHeld)
{
    norva::authentication::TWorldList Worlds = m_Account.worlds;
    Worlds[4] = norva::test::makeWorld(4, "Dune", 0, 2);
    norva::authentication::TCharacterList Characters;
    Characters.push_back(norva::test::makeCharacter("Open Ola", 1, 20, "Knight"));
    Characters.push_back(norva::test::makeCharacter("Regular Rhea", 3, 20, "Druid"));
    Characters.push_back(norva::test::makeCharacter("Restricted Rob", 4, 20, "Paladin"));
    for (auto& Character : Characters)
        Character.isTournamentParticipant = Character.worldId != 1;

    struct TCase
    {
        int32_t purchaseState;
        int32_t phase;
        const char* regularRow;
        const char* restrictedRow;
        bool regularHoldsTicket;
        bool restrictedHoldsTicket;
    };
    const TCase Cases[] = {
        {0, 0, "The tournament is open for registration. Your ticket: none",
         "The tournament is open for registration. Your ticket: none", false, false},
        {2, 0, "The tournament is open for registration. Your ticket: regular",
         "The tournament is open for registration. Your ticket: regular", true, false},
        {3, 0, "The tournament is open for registration. Your ticket: restricted store",
         "The tournament is open for registration. Your ticket: restricted store", false, true},
        {3, 1, "", "The tournament is running. Your ticket: restricted store", false, true},
        {2, 2, "", "", false, false},
    };
    showList();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(QStringLiteral("purchase state %1, phase %2").arg(Case.purchaseState).arg(Case.phase).toStdString());
        norva::authentication::TPlaySessionData Session = m_Account.session;
        Session.tournamentTicketPurchaseState = Case.purchaseState;
        Session.tournamentCyclePhase = Case.phase;
        m_Controller.setLoginData(Characters, Worlds, Session);
        TDialogTestWindow::settle();
        ASSERT_EQ(shownNames(), (QStringList{"Open Ola", "Regular Rhea", "Restricted Rob"}));
        const struct
        {
            int row;
            QString text;
            bool holdsTicket;
        } Rows[] = {{0, QString(), false},
                    {1, QString::fromLatin1(Case.regularRow), Case.regularHoldsTicket},
                    {2, QString::fromLatin1(Case.restrictedRow), Case.restrictedHoldsTicket}};
        for (const auto& Row : Rows)
        {
            QQuickItem* pRow = item(QStringLiteral("characterRow_%1").arg(Row.row));
            ASSERT_NE(pRow, nullptr);
            QQuickItem* pMark = item("tournamentStateMark", pRow);
            QQuickItem* pWorld = item("worldText", pRow);
            ASSERT_TRUE(pMark != nullptr && pWorld != nullptr);
            EXPECT_EQ(pMark->isVisible(), !Row.text.isEmpty()) << Row.row;
            EXPECT_EQ(pMark->property("tooltipText").toString(), Row.text) << Row.row;
            const auto* pEntry = norva::test::listedEntry(m_Controller, pRow->property("characterName").toString());
            ASSERT_NE(pEntry, nullptr);
            const QString Rules = pEntry->property("worldRules").toString();
            ASSERT_FALSE(Rules.isEmpty());
            EXPECT_EQ(pWorld->property("tooltipText").toString(), Row.text.isEmpty() ? Rules : Rules + "\n" + Row.text)
                << Row.row;
            if (!Row.text.isEmpty())
            {
                EXPECT_EQ(pMark->property("color").value<QColor>(), Row.holdsTicket ? QColor("#F7AF48") : QColor("#BFBFBF"))
                    << Row.row;
                // The mark stands inside the world's cell, beside the world's name.
                EXPECT_LE(pWorld->mapToScene(QPointF(pWorld->width(), 0)).x(), pMark->mapToScene(QPointF(0, 0)).x());
            }
        }
    }
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

} // namespace
