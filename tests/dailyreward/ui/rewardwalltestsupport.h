#pragma once

// A reward wall on a started test session with its real QML: the wall's actions reach the
// session's daily reward handler and the handlers' actions reach the wall, as the game client
// routes them; the collections the handler sends are kept. The client's clock stands where the
// test puts it.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"
#include "testgamesession.h"

#include "container/objectappearanceinstanceinfostorage.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "dailyreward/dailyrewardgameactionhandler.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardstorage.h"
#include "dailyreward/ui/dailyrewardpickitemsdialogcontroller.h"
#include "dailyreward/ui/rewardwalldialogclientmodule.h"
#include "dailyreward/ui/rewardwalldialogcontroller.h"
#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactiontype.h"
#include "shared/clockservice.h"

#include <QDateTime>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace rewardwalltest
{

namespace wire = norva::protobuf::protocol;
using norva::appearances::TObjectAppearanceInstanceTypeID;
using norva::dailyreward::TDailyRewardStorage;
using norva::dailyreward::TDailyRewardPickItemsDialogController;
using norva::contracts::TMessageDialogController;
using norva::dailyreward::TRewardWallDialogController;
using norva::test::TDialogTestWindow;
using Streak = norva::qmlcomponents::TNorvaEnumsQmlType;

// 2023-11-14 22:13:20 UTC.
constexpr std::int64_t Now = 1700000000;

class TSettableClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return QDateTime::fromSecsSinceEpoch(seconds); }

    std::int64_t seconds = Now;
};

inline TObjectAppearanceInstanceTypeID objectId(std::uint16_t TypeId)
{
    TObjectAppearanceInstanceTypeID Id;
    Id.typeId = TypeId;
    return Id;
}

class RewardWallFixture : public testing::Test
{
protected:
    RewardWallFixture()
    {
        norva::dailyreward::TRewardWallDialogClientModule().registerQmlTypes();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pStorage = m_pSession->getDailyRewardStorage();
        m_pProtocol = m_pSession->getParts().find<norva::dailyreward::TDailyRewardProtocolMessageHandler>();
        m_pActions = m_pSession->getParts().find<norva::dailyreward::TDailyRewardGameActionHandler>();
        m_pInfos = m_pSession->getObjectAppearanceInstanceInfoStorage();
        m_pPlayerData = m_pSession->getPlayerData();
        QObject::connect(&m_Wall, &TRewardWallDialogController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         {
                             m_Published.push_back(pAction->getType());
                             m_pActions->handleGameAction(pAction);
                         });
        QObject::connect(m_pProtocol.get(), &norva::dailyreward::TDailyRewardProtocolMessageHandler::publishGameAction,
                         &m_Wall, &TRewardWallDialogController::handleGameAction);
        QObject::connect(m_pActions.get(), &norva::dailyreward::TDailyRewardGameActionHandler::publishGameAction,
                         &m_Wall, &TRewardWallDialogController::handleGameAction);
        QObject::connect(m_pProtocol.get(),
                         &norva::dailyreward::TDailyRewardProtocolMessageHandler::sendCollectDailyReward,
                         [this](const wire::GameclientMessageCollectDailyReward& Message)
                         {
                             // As the server reads it: parsed back from the bytes.
                             wire::GameclientMessageCollectDailyReward OnWire;
                             EXPECT_TRUE(OnWire.ParseFromString(Message.SerializeAsString()));
                             m_Collects.push_back(OnWire);
                         });
        m_Wall.connectToGameSession(m_pSession);
        m_Wall.setPremiumTimeStorage(m_pPremium);
    }

    ~RewardWallFixture() override
    {
        m_Wall.connectToGameSession(nullptr);
        TDialogTestWindow::settle();
        EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
    }

    // A day whose free reward is "pick PickCount of Candidates" and whose premium reward is a
    // bundle of Wildcards prey wildcards, XpBoost and the given objects.
    void addDay(std::uint8_t PickCount, const std::vector<std::uint16_t>& Candidates, std::uint32_t Wildcards = 0,
                std::uint32_t XpBoost = 0, const std::vector<std::pair<std::uint16_t, std::uint8_t>>& Bundle = {})
    {
        TDailyRewardStorage::TItemList Ids;
        for (const std::uint16_t Candidate : Candidates)
        {
            Ids.push_back(objectId(Candidate));
        }
        TDailyRewardStorage::TItemList BundleIds;
        std::vector<std::uint8_t> Counts;
        for (const auto& [Id, Count] : Bundle)
        {
            BundleIds.push_back(objectId(Id));
            Counts.push_back(Count);
        }
        m_pStorage->resetPendingReward();
        m_pStorage->setPickItemsReward(false, PickCount, Ids);
        m_pStorage->setFixedItemsReward(true, Wildcards, XpBoost, BundleIds, Counts);
        m_pStorage->finishAddReward();
    }

    void nameObject(std::uint16_t TypeId, const QString& Name, std::int32_t Weight = 0)
    {
        m_pInfos->setObjectName(objectId(TypeId), Name);
        m_pInfos->setObjectValue(objectId(TypeId), Weight);
    }

    void setPremium(bool Premium) { m_pPremium->setPremiumTime(Premium, 0); }

    // The server opens the wall: position 0, unlocked UnlockIn seconds from now, a streak running
    // for another hour with the length the storage holds.
    void openWall(bool AtShrine, std::int64_t UnlockIn = -10, int NoticeKind = 0)
    {
        wire::GameserverMessageOpenRewardWall Open;
        Open.set_opened_at_shrine(AtShrine);
        Open.set_next_reward_unlock_time(static_cast<std::uint32_t>(m_pClock->seconds + UnlockIn));
        Open.set_next_reward_index(0);
        Open.set_collectable_state(static_cast<wire::DAILY_REWARD_COLLECTABLE>(NoticeKind));
        Open.set_collectable_message("Notice from the server");
        Open.set_streak_state(wire::DAILY_REWARD_STREAK_RUNNING);
        Open.set_streak_expiry_time(static_cast<std::uint32_t>(m_pClock->seconds + 3600));
        Open.set_streak_length(m_pStorage->getRewardStreakLength());
        m_pProtocol->handleOpenRewardWallMessage(Open);
        TDialogTestWindow::settle();
    }

    static QString captionOf(const norva::contracts::TMessageDialogController* pBox)
    {
        return pBox->getDialogItem() ? pBox->getDialogItem()->property("caption").toString() : QString();
    }
    static QString messageOf(const norva::contracts::TMessageDialogController* pBox)
    {
        return pBox->getDialogItem() ? pBox->getDialogItem()->property("message").toString() : QString();
    }
    static void click(norva::contracts::TMessageDialogController* pBox, norva::contracts::EMessageDialogButtonIdentifier Identifier)
    {
        pBox->onDialogButtonClicked(QVariant(static_cast<int>(Identifier)));
        TDialogTestWindow::settle();
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<TSettableClock> m_pClock = std::make_shared<TSettableClock>();
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    std::shared_ptr<TDailyRewardStorage> m_pStorage;
    std::shared_ptr<norva::dailyreward::TDailyRewardProtocolMessageHandler> m_pProtocol;
    std::shared_ptr<norva::dailyreward::TDailyRewardGameActionHandler> m_pActions;
    std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage> m_pInfos;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
    TDialogTestWindow m_Window;
    TRewardWallDialogController m_Wall{m_pClock, m_Window.engine(), m_Window.contentItem()};
    std::vector<int> m_Published;
    std::vector<wire::GameclientMessageCollectDailyReward> m_Collects;
};

} // namespace rewardwalltest
