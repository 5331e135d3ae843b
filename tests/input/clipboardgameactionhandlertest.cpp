#include "input/clipboardgameactionhandler.h"
#include "input/actions/gameactioncopychatentrytoclipboard.h"
#include "input/actions/gameactioncopycreaturenametoclipboard.h"
#include "input/actions/gameactioncopytrustedtexttoclipboard.h"
#include "input/actions/gameactionrequestconformationforcopyingtexttoclipboard.h"
#include "input/actions/gameactionsimple.h"

#include "config/clientoptions.h"
#include "shared/clipboardhelper.h"
#include "shared/norvaclipboardhelper.h"
#include "shared/norvaurltools.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace norva::test
{
namespace
{

using norva::input::IGameAction;

// The handler over the real system clipboard.
class ClipboardGameActionHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::input::registerGameActionMetaType();
        Clipboard->setText(QStringLiteral("before"));
    }

    std::shared_ptr<::shared::TClipboardHelper> Clipboard = std::make_shared<::shared::TClipboardHelper>();
    std::shared_ptr<norva::shared::TNorvaUrlTools> UrlTools = std::make_shared<norva::shared::TNorvaUrlTools>();
    std::shared_ptr<norva::config::TClientOptions> Options = std::make_shared<norva::config::TClientOptions>();
    norva::input::TClipboardGameActionHandler Handler{
        std::make_shared<norva::shared::TNorvaClipboardHelper>(Clipboard, UrlTools), Options, UrlTools};
};

TEST_F(ClipboardGameActionHandlerTest, UntrustedTextWithALinkAsksFirst)
{
    Options->setBoolOption(norva::config::EClientOption::linkCopyWarningEnabled, true);
    QSignalSpy published(&Handler, &norva::input::TClipboardGameActionHandler::publishGameAction);
    for (const auto& action : std::vector<std::shared_ptr<IGameAction>>{
             std::make_shared<norva::input::TGameActionCopyChatEntryToClipboard>("visit foo.bar now"),
             std::make_shared<norva::input::TGameActionCopyTextToClipboard>("visit foo.bar now")})
    {
        published.clear();
        Handler.handleGameAction(action);
        ASSERT_EQ(published.count(), 1) << "type " << action->getType();
        const auto request =
            std::dynamic_pointer_cast<norva::input::TGameActionRequestConformationForCopyingTextToClipboard>(
                published.at(0).at(0).value<std::shared_ptr<IGameAction>>());
        ASSERT_TRUE(request);
        EXPECT_EQ(request->getType(), 141);
        EXPECT_EQ(request->getText(), QStringLiteral("visit foo.bar now"));
        EXPECT_EQ(Clipboard->getText(), QStringLiteral("before"));
    }
}

TEST_F(ClipboardGameActionHandlerTest, TextsWithoutALinkAndTrustedTextsAreCopiedAtOnce)
{
    Options->setBoolOption(norva::config::EClientOption::linkCopyWarningEnabled, true);
    QSignalSpy published(&Handler, &norva::input::TClipboardGameActionHandler::publishGameAction);

    // A weight is no link.
    Handler.handleGameAction(
        std::make_shared<norva::input::TGameActionCopyChatEntryToClipboard>("It weighs 12.50 oz."));
    EXPECT_EQ(Clipboard->getText(), QStringLiteral("It weighs 12.50 oz."));
    Handler.handleGameAction(std::make_shared<norva::input::TGameActionCopyCreatureNameToClipboard>("Mr.Orc"));
    EXPECT_EQ(Clipboard->getText(), QStringLiteral("Mr.Orc"));
    Handler.handleGameAction(std::make_shared<norva::input::TGameActionCopyTrustedTextToClipboard>("see a.b"));
    EXPECT_EQ(Clipboard->getText(), QStringLiteral("see a.b"));
    Handler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(141));
    EXPECT_EQ(Clipboard->getText(), QStringLiteral("see a.b"));
    EXPECT_EQ(published.count(), 0);
}

TEST_F(ClipboardGameActionHandlerTest, WithoutTheWarningALinkIsCopiedNeutralised)
{
    Options->setBoolOption(norva::config::EClientOption::linkCopyWarningEnabled, false);
    QSignalSpy published(&Handler, &norva::input::TClipboardGameActionHandler::publishGameAction);
    const QString text = QStringLiteral("go to ex\u0430mple.com");
    Handler.handleGameAction(std::make_shared<norva::input::TGameActionCopyChatEntryToClipboard>(text));
    EXPECT_EQ(published.count(), 0);
    EXPECT_EQ(Clipboard->getText(), UrlTools->neutraliseDottedWords(text));
    EXPECT_NE(Clipboard->getText(), text);
}

} // namespace
} // namespace norva::test
