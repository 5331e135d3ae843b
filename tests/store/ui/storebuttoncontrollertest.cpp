// The store button: the deep link it opens, the server's indicators and the highlight they start,
// and the session whose store handler it follows.
#include "testgamesession.h"

#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionopenstore.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "store/ui/storebuttoncontroller.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::store::TStoreButtonController;
using norva::store::TStoreOpenParameters;

TStoreOpenParameters categoryDeeplink()
{
    return TStoreOpenParameters(TStoreOpenParameters::SourceStoreButton, "Mounts", QString());
}

TStoreOpenParameters publishedParameters(const QSignalSpy& Spy, int Index)
{
    const auto pAction = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(
        Spy.at(Index).at(0).value<std::shared_ptr<norva::input::IGameAction>>());
    return pAction ? pAction->getParameters() : TStoreOpenParameters(TStoreOpenParameters::SourceStore, -1);
}

TEST(StoreButtonController, ADeepLinkHighlightsUntilTheServerWithdrawsIt)
{
    TStoreButtonController Button;
    QSignalSpy Published(&Button, &TStoreButtonController::publishGameAction);
    Button.onStoreDeeplinkChanged(categoryDeeplink());
    EXPECT_TRUE(Button.isHighlighted());
    Button.onOpenStoreButtonClicked();
    ASSERT_EQ(Published.count(), 1);
    EXPECT_EQ(publishedParameters(Published, 0), categoryDeeplink());

    Button.onStoreDeeplinkChanged(TStoreOpenParameters());
    EXPECT_FALSE(Button.isHighlighted());
    Button.onOpenStoreButtonClicked();
    EXPECT_EQ(publishedParameters(Published, 1), TStoreOpenParameters()) << "the main page again";
}

TEST(StoreButtonController, AnIndicatorHighlightOutlastsAWithdrawnDeepLinkButNotTheStoreOpening)
{
    TStoreButtonController Button;
    Button.onStoreButtonIndicatorsChanged(true, false);
    Button.onStoreDeeplinkChanged(categoryDeeplink());
    Button.onStoreDeeplinkChanged(TStoreOpenParameters());
    EXPECT_TRUE(Button.isHighlighted()) << "the sale highlight stays";
    EXPECT_EQ(Button.getStoreDeeplink(), TStoreOpenParameters()) << "the deep link is reset";
    EXPECT_TRUE(Button.getSaleFlag());

    Button.onRequestOpenStoreDialog();
    EXPECT_FALSE(Button.isHighlighted());
    EXPECT_TRUE(Button.getSaleFlag()) << "the indicator itself stays until the server clears it";
}

TEST(StoreButtonController, IndicatorsNotifyOnlyRealChangesButRestartTheHighlightEachTime)
{
    TStoreButtonController Button;
    QSignalSpy Changed(&Button, &TStoreButtonController::changed);
    Button.onStoreButtonIndicatorsChanged(false, true);
    const int AfterFirst = Changed.count();
    EXPECT_TRUE(Button.getNewFlag());
    EXPECT_TRUE(Button.isHighlighted());

    Button.onRequestOpenStoreDialog();
    EXPECT_FALSE(Button.isHighlighted());
    Changed.clear();
    Button.onStoreButtonIndicatorsChanged(false, true);
    EXPECT_TRUE(Button.isHighlighted()) << "set again: highlighted again";
    // Only the highlight's own notice: the flags did not change.
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_GE(AfterFirst, 2) << "the new flag's change and the highlight";

    Changed.clear();
    Button.onStoreButtonIndicatorsChanged(false, false);
    EXPECT_FALSE(Button.getNewFlag());
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(Button.isHighlighted()) << "clearing a flag does not end the highlight";
}

TEST(StoreButtonController, FollowsOnlyTheCurrentSessionsStoreHandler)
{
    norva::test::TTempInstallation Installation;
    norva::test::TGameSessionServices Services{Installation.baseDirectory()};
    auto pOld = Services.makeSession();
    auto pNew = Services.makeSession();
    pOld->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    pNew->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    const auto pOldHandler = pOld->findPart<norva::store::TStoreProtocolMessageHandler>();
    const auto pNewHandler = pNew->findPart<norva::store::TStoreProtocolMessageHandler>();
    ASSERT_TRUE(pOldHandler && pNewHandler);

    TStoreButtonController Button;
    Button.connectToGameSession(pOld);
    emit pOldHandler->storeButtonIndicatorsChanged(true, true);
    EXPECT_TRUE(Button.getSaleFlag());

    Button.connectToGameSession(pNew);
    emit pOldHandler->storeButtonIndicatorsChanged(false, false);
    emit pOldHandler->storeButtonDeeplinkChanged(categoryDeeplink());
    EXPECT_TRUE(Button.getSaleFlag()) << "the old session's handler no longer reaches the button";
    EXPECT_EQ(Button.getStoreDeeplink(), TStoreOpenParameters());

    emit pNewHandler->storeButtonDeeplinkChanged(categoryDeeplink());
    EXPECT_EQ(Button.getStoreDeeplink(), categoryDeeplink());
    emit pNewHandler->requestOpenStoreDialog();
    EXPECT_FALSE(Button.isHighlighted());

    Button.connectToGameSession(nullptr);
    emit pNewHandler->storeButtonIndicatorsChanged(false, false);
    EXPECT_TRUE(Button.getSaleFlag());
}

} // namespace
