// The death dialog on a real test session: the server's death report opens it on the fifth frame
// with the message of the death type, and its three buttons re-enter the world, log out, or
// re-enter the world and open the store once the world is entered.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "game/gameprotocolmessagehandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sessiondialogs/deathdialogcontroller.h"
#include "input/actions/gameactionquitgame.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::game::EDeathType;
using norva::contracts::EMessageDialogButtonIdentifier;
using norva::gamewindow::TDeathDialogController;
using norva::test::TDialogTestWindow;
namespace pb = norva::protobuf::protocol;

class DeathDialogTest : public testing::Test
{
protected:
    DeathDialogTest()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_Controller.connectToGameSession(m_pSession);
        QObject::connect(&m_Controller, &TDeathDialogController::openStoreRequested,
                         [this](const norva::store::TStoreOpenParameters& Parameters)
                         { m_StoreOpenings.push_back(Parameters); });
    }

    ~DeathDialogTest() override
    {
        m_Controller.connectToGameSession(nullptr);
        TDialogTestWindow::settle();
    }

    void frames(int Count)
    {
        for (int Frame = 0; Frame < Count; ++Frame)
        {
            m_Controller.onFrame();
        }
        TDialogTestWindow::settle();
    }

    // Counts the empty EnterWorld messages that the session's handler sends.
    QMetaObject::Connection countEnterWorldMessages(int& Count)
    {
        return QObject::connect(m_pSession->getGameProtocolMessageHandler().get(),
                                &norva::game::TGameProtocolMessageHandler::sendEnterWorldMessage,
                                [&Count] { ++Count; });
    }

    QQuickItem* dialogItem() const { return m_Controller.getDialogItem(); }
    QString shownMessage() const { return dialogItem() ? dialogItem()->property("message").toString() : QString(); }

    // The texts the player reads, so that a number or a name put into a text shows.
    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    TDeathDialogController m_Controller{m_Window.engine(), m_Window.contentItem()};
    std::vector<norva::store::TStoreOpenParameters> m_StoreOpenings;
};

TEST_F(DeathDialogTest, TheServersReportOpensTheDialogOnTheFifthFrame)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    pb::GameserverMessageDead Dead;
    Dead.set_death_kind(pb::DeathKind(0));
    Dead.set_fair_fight_factor(30);
    m_pSession->getGameProtocolMessageHandler()->handleDeadMessage(Dead);
    EXPECT_EQ(m_Controller.getPendingCountdown(), 5);

    frames(4);
    EXPECT_EQ(dialogItem(), nullptr);
    frames(1);
    ASSERT_NE(dialogItem(), nullptr);
    EXPECT_TRUE(dialogItem()->isVisible());
    EXPECT_EQ(m_Controller.getPendingCountdown(), -1);
    EXPECT_EQ(dialogItem()->property("caption").toString(), qtTrId("death_dialog_caption"));
    // An unfair fight of factor 30 spares 70 per cent.
    EXPECT_EQ(shownMessage(), qtTrId("death_dialog_unfair_death").arg(70).arg(qtTrId("death_dialog_store_button")));
    EXPECT_TRUE(dialogItem()->property("useStyledText").toBool());

    // "store" first, then the usual pair; only the pair answers keys.
    const auto& Buttons = m_Controller.getButtons();
    ASSERT_EQ(Buttons.size(), 3u);
    EXPECT_EQ(Buttons[0]->getIdentifier(), norva::contracts::EMessageDialogButtonIdentifier::Custom);
    EXPECT_EQ(Buttons[0]->getLabel(), qtTrId("store"));
    EXPECT_TRUE(Buttons[0]->getShortcuts().isEmpty());
    EXPECT_EQ(Buttons[1]->getIdentifier(), norva::contracts::EMessageDialogButtonIdentifier::Ok);
    EXPECT_EQ(Buttons[2]->getIdentifier(), norva::contracts::EMessageDialogButtonIdentifier::Cancel);
    frames(10);
    EXPECT_EQ(m_Controller.getPendingCountdown(), -1);
}

TEST_F(DeathDialogTest, TheMessageFollowsTheDeathTypeAndTheBlessingFlag)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    struct TCase
    {
        EDeathType type;
        int factor;
        bool subsequentBlessing;
        QString expected;
    };
    const QString Hint = qtTrId("death_dialog_store_button");
    const QString NoLossHint = qtTrId("death_dialog_store_button_no_loss");
    const QString BlessingHint = qtTrId("death_dialog_store_button_subsequent_blessing");
    const std::vector<TCase> Cases = {
        {EDeathType::DeathTypeRegular, 0, false, qtTrId("death_dialog_regular_death").arg(Hint)},
        {EDeathType::DeathTypeUnfair, 30, false, qtTrId("death_dialog_unfair_death").arg(70).arg(Hint)},
        {EDeathType::DeathTypeUnfair, 99, true, qtTrId("death_dialog_unfair_death").arg(1).arg(BlessingHint)},
        {EDeathType::DeathTypeAdventurersBlessing, 0, false, qtTrId("death_dialog_adventurers_blessing").arg(Hint)},
        {EDeathType::DeathTypeNoPenalty, 0, false, qtTrId("death_dialog_no_penalty").arg(NoLossHint)},
        {EDeathType::DeathTypeNoPenalty, 0, true, qtTrId("death_dialog_no_penalty").arg(BlessingHint)},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.expected.toStdString());
        m_Controller.onRequestOpenDeathDialog(Case.type, static_cast<norva::game::TFairFightFactor>(Case.factor),
                                              Case.subsequentBlessing);
        frames(5);
        ASSERT_NE(dialogItem(), nullptr);
        EXPECT_EQ(shownMessage(), Case.expected);
        m_Controller.close();
        TDialogTestWindow::settle();
    }
}

TEST_F(DeathDialogTest, AnUnknownDeathTypeShowsNothingAndARepeatedReportRestartsTheCountdown)
{
    m_Controller.onRequestOpenDeathDialog(static_cast<EDeathType>(7), 0, false);
    frames(5);
    EXPECT_EQ(dialogItem(), nullptr);
    EXPECT_EQ(m_Controller.getPendingCountdown(), -1);

    m_Controller.onRequestOpenDeathDialog(EDeathType::DeathTypeRegular, 0, false);
    frames(3);
    m_Controller.onRequestOpenDeathDialog(EDeathType::DeathTypeNoPenalty, 0, false);
    // A new session closes the dialog but keeps what is pending.
    m_Controller.connectToGameSession(m_pSession);
    frames(4);
    EXPECT_EQ(dialogItem(), nullptr);
    frames(1);
    EXPECT_EQ(shownMessage(), qtTrId("death_dialog_no_penalty").arg(qtTrId("death_dialog_store_button_no_loss")));

    QSignalSpy Closed(&m_Controller, &TDeathDialogController::dialogClosed);
    m_Controller.connectToGameSession(nullptr);
    EXPECT_EQ(Closed.size(), 1);
    TDialogTestWindow::settle();
    EXPECT_EQ(dialogItem(), nullptr);
}

TEST_F(DeathDialogTest, EachAnswerReEntersTheWorldOrLogsOutAndStoreOpensTheStoreOnceTheWorldIsEntered)
{
    struct TCase
    {
        const char* answer;
        int identifier;
        int enterWorldMessages;
        bool loggedOut;
        bool storeAfterWorldEntered;
    };
    const std::vector<TCase> Cases = {
        {"ok", norva::contracts::EMessageDialogButtonIdentifier::Ok, 1, false, false},
        {"cancel", norva::contracts::EMessageDialogButtonIdentifier::Cancel, 0, true, false},
        {"store", norva::contracts::EMessageDialogButtonIdentifier::Custom, 1, false, true},
    };
    const auto pGameHandler = m_pSession->getGameProtocolMessageHandler();
    const auto pPlayerHandler = m_pSession->getPlayerProtocolMessageHandler();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.answer);
        m_StoreOpenings.clear();
        int EnterWorld = 0;
        const QMetaObject::Connection Counting = countEnterWorldMessages(EnterWorld);
        QSignalSpy Published(&m_Controller, &TDeathDialogController::publishGameAction);
        m_Controller.onRequestOpenDeathDialog(EDeathType::DeathTypeRegular, 0, false);
        frames(5);
        ASSERT_NE(dialogItem(), nullptr);

        // The dialog's QML reports the clicked button this way.
        m_Controller.onDialogButtonClicked(Case.identifier);
        TDialogTestWindow::settle();
        EXPECT_EQ(dialogItem(), nullptr);
        EXPECT_EQ(EnterWorld, Case.enterWorldMessages);
        ASSERT_EQ(Published.size(), Case.loggedOut ? 1 : 0);
        if (Case.loggedOut)
        {
            const auto pQuit = std::dynamic_pointer_cast<norva::input::TGameActionQuitGame>(
                Published.at(0).at(0).value<std::shared_ptr<norva::input::IGameAction>>());
            ASSERT_NE(pQuit, nullptr);
            EXPECT_EQ(pQuit->getType(), 66);
            EXPECT_TRUE(pQuit->isFromLogoutHotkey());
        }
        EXPECT_TRUE(m_StoreOpenings.empty());

        emit pPlayerHandler->worldEntered();
        emit pPlayerHandler->worldEntered();
        ASSERT_EQ(m_StoreOpenings.size(), Case.storeAfterWorldEntered ? 1u : 0u);
        if (Case.storeAfterWorldEntered)
        {
            const norva::store::TStoreOpenParameters& Opened = m_StoreOpenings.front();
            EXPECT_EQ(Opened.openType, 3);
            EXPECT_EQ(Opened.categoryDeeplink, -1);
            EXPECT_TRUE(Opened.text.isEmpty());
            EXPECT_TRUE(Opened.filterName.isEmpty());
            EXPECT_EQ(Opened.offerDeeplink, 11);
            EXPECT_EQ(Opened.offerId, 0);
            EXPECT_EQ(Opened.sortOrder, 0);
            EXPECT_EQ(Opened.source, 0);
        }
        EXPECT_FALSE(m_Controller.isOpenStoreOnWorldEnteredSet());
        QObject::disconnect(Counting);
    }
}

TEST_F(DeathDialogTest, ReturnReEntersTheWorldAndEscapeLogsOut)
{
    int EnterWorld = 0;
    countEnterWorldMessages(EnterWorld);
    QSignalSpy Published(&m_Controller, &TDeathDialogController::publishGameAction);
    m_Controller.onRequestOpenDeathDialog(EDeathType::DeathTypeRegular, 0, false);
    frames(5);
    ASSERT_NE(dialogItem(), nullptr);
    norva::test::sendKey(dialogItem(), Qt::Key_Return);
    TDialogTestWindow::settle();
    EXPECT_EQ(EnterWorld, 1);
    EXPECT_EQ(Published.size(), 0);
    EXPECT_EQ(dialogItem(), nullptr);

    m_Controller.onRequestOpenDeathDialog(EDeathType::DeathTypeRegular, 0, false);
    frames(5);
    ASSERT_NE(dialogItem(), nullptr);
    norva::test::sendKey(dialogItem(), Qt::Key_Escape);
    TDialogTestWindow::settle();
    EXPECT_EQ(EnterWorld, 1);
    EXPECT_EQ(Published.size(), 1);
}

} // namespace
