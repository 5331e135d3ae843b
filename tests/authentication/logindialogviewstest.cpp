// The views through which the login state machine drives the game window's dialogs: what the
// machine sets reaches the dialog, and what the player does there reaches the machine.
#include "authentication/logindialogviews.h"

#include "authentication/ui/characterselectioncontroller.h"
#include "config/clientoptions.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "contracts/dialogs/twofactoremailcodeentertextdialogcontroller.h"
#include "input/actions/gameactionopengetpremiumurl.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace
{

using namespace norva;
using authentication::TCharacterLoginData;

TEST(LoginDialogViews, CharacterSelectionPassesTheLoginDataAndTheConfirmationAndTheCancel)
{
    auto pOptions = std::make_shared<config::TClientOptions>();
    auto pController = std::make_shared<authentication::TCharacterSelectionController>(nullptr, nullptr, nullptr, pOptions);
    authentication::TCharacterSelectionView View(pController);

    authentication::TWorldData World;
    World.id = 4;
    World.name = "Lumen";
    World.unprotectedAddress = "127.0.0.1";
    World.protectedAddress = "127.0.0.2";
    World.unprotectedPort = 7171;
    World.protectedPort = 7172;
    authentication::TCharacterData Character;
    Character.name = "Mira Stonehand";
    Character.worldId = 4;
    Character.tutorial = true;
    View.setLoginData({Character}, {{4, World}}, authentication::TPlaySessionData());
    ASSERT_EQ(pController->getCharacters().size(), 1u);

    QSignalSpy Requested(&View, &authentication::ICharacterSelection::requestCharacterLogin);
    QSignalSpy Aborted(&View, &authentication::ICharacterSelection::abort);
    QSignalSpy Published(&View, &authentication::ICharacterSelection::publishGameAction);
    pController->onCharacterSelectionConfirmed({0});
    ASSERT_EQ(Requested.size(), 1);
    const auto Sent = Requested.at(0).at(0).value<TCharacterLoginData>();
    const std::vector<TCharacterLoginData> Confirmed = View.getConfirmedCharacters();
    ASSERT_EQ(Confirmed.size(), 1u);
    for (const TCharacterLoginData& Data : {Sent, Confirmed.front()})
    {
        EXPECT_EQ(Data.characterName, "Mira Stonehand");
        EXPECT_EQ(Data.worldName, "Lumen");
        EXPECT_EQ(Data.unprotectedAddress, "127.0.0.1");
        EXPECT_EQ(Data.protectedPort, 7172);
        EXPECT_TRUE(Data.tutorial);
    }

    View.clearTutorialFlag("Mira Stonehand");
    EXPECT_FALSE(pController->getCharacters().front().tutorial);

    pController->onGetPremiumClicked();
    ASSERT_EQ(Published.size(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<input::TGameActionOpenGetPremiumUrl>(
                  Published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>()),
              nullptr);

    EXPECT_EQ(Aborted.size(), 0);
    pController->onCancelClicked();
    EXPECT_EQ(Aborted.size(), 1);
}

TEST(LoginDialogViews, TextEntryViewsPassTheEnteredTextTheCancelAndTheResendButton)
{
    auto pToken = std::make_shared<contracts::TGenericEnterTextDialogController>(nullptr, nullptr);
    authentication::TTwoFactorTokenDialogView TokenView(pToken);
    auto pCode = std::make_shared<contracts::TTwoFactorEMailCodeEnterTextDialogController>(
        "E-Mail Code", "Enter the code we sent", "Send a new code", 6, nullptr, nullptr);
    authentication::TEMailCodeDialogView CodeView(pCode);

    const std::pair<authentication::ILoginTextEntryDialog*, std::function<void(QString)>> Cases[] = {
        {&TokenView, [&](QString Text) { pToken->onOkClicked(Text); }},
        {&CodeView, [&](QString Text) { pCode->onOkClicked(Text); }},
    };
    for (const auto& [pView, ok] : Cases)
    {
        QSignalSpy Entered(pView, &authentication::ILoginTextEntryDialog::textEntered);
        ok("123456");
        ASSERT_EQ(Entered.size(), 1);
        EXPECT_EQ(Entered.at(0).at(0).toString(), "123456");
        EXPECT_EQ(pView->getEnteredText(), "123456");
    }

    QSignalSpy TokenAborted(&TokenView, &authentication::ILoginTextEntryDialog::abort);
    QSignalSpy CodeAborted(&CodeView, &authentication::ILoginTextEntryDialog::abort);
    pToken->onCancelClicked();
    EXPECT_EQ(TokenAborted.size(), 1);
    EXPECT_EQ(CodeAborted.size(), 0);
    pCode->onCancelClicked();
    EXPECT_EQ(CodeAborted.size(), 1);

    QSignalSpy Resend(&CodeView, &authentication::ILoginTextEntryDialog::buttonClicked);
    pCode->onButtonClicked();
    EXPECT_EQ(Resend.size(), 1);
}

} // namespace
