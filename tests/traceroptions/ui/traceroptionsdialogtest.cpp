// The location-search options dialog with its real QML in a shown window on a started test
// session: where it opens, what it shows of the session's options, what the player's edits and
// apply publish, and how the server's answer replaces unapplied edits.
#include "dialogtestwindow.h"
#include "testgamesession.h"

#include "client/registration/qmltyperegistration.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionupdatetraceroptions.h"
#include "support/tempinstallation.h"
#include "traceroptions/traceroptionsstorage.h"
#include "traceroptions/ui/traceroptionsdialogcontroller.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace traceroptionsdialogtest
{
namespace
{

using norva::game::EWorldType;
using norva::traceroptions::TTracerOptionsDialogController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
using norva::traceroptions::TTracerOptionsStorage;

std::shared_ptr<norva::input::IGameAction> showOptionsAction()
{
    return std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ShowTracerOptions);
}

class TracerOptionsDialog : public testing::Test
{
protected:
    TracerOptionsDialog()
    {
        norva::client::registerQmlTypes();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(800, 600));
        QObject::connect(&m_Dialog, &TTracerOptionsDialogController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(pAction); });
    }
    ~TracerOptionsDialog() override { m_Dialog.connectToGameSession(nullptr); }

    // A started session on a world of the given type, handed to the dialog.
    std::shared_ptr<TTracerOptionsStorage> startSession(EWorldType WorldType)
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        emit m_pSession->requirePart<norva::game::TGameProtocolMessageHandler>()->worldTypeReceived(WorldType);
        m_Dialog.connectToGameSession(m_pSession);
        return m_pSession->getTracerOptionsStorage();
    }

    QQuickItem* item(const char* ObjectName)
    {
        return findItem(m_Window.contentItem(), QString::fromLatin1(ObjectName));
    }

    void click(const char* ObjectName)
    {
        QQuickItem* pItem = item(ObjectName);
        ASSERT_NE(pItem, nullptr) << ObjectName;
        const QPointF Centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        TDialogTestWindow::settle();
    }

    std::shared_ptr<norva::input::TGameActionUpdateTracerOptions> lastUpdate() const
    {
        return m_Published.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<norva::input::TGameActionUpdateTracerOptions>(m_Published.back());
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TTracerOptionsDialogController m_Dialog{m_Window.engine(), &m_Placeholder};
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(TracerOptionsDialog, OnAnOptionalPvpWorldItShowsTheStoredOptionsAndAppliesTheEditedTexts)
{
    const auto pStorage = startSession(EWorldType::WorldTypeOptionalPvp);
    ASSERT_TRUE(pStorage);
    pStorage->setAllowedGroups(false, true, false, true, false);
    pStorage->addToCharacterWhitelist({"bob", "Ann"});
    m_Dialog.handleGameAction(showOptionsAction());
    TDialogTestWindow::settle();

    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getMessageDialog().getDialogItem(), nullptr);
    EXPECT_EQ(item("characterWhitelist")->property("text").toString(), QStringLiteral("Ann\nbob\n"));
    // An empty whitelist still ends in a line break while a storage exists.
    EXPECT_EQ(item("guildWhitelist")->property("text").toString(), QStringLiteral("\n"));
    EXPECT_FALSE(item("allowGuild")->property("checked").toBool());
    EXPECT_TRUE(item("allowParty")->property("checked").toBool());
    EXPECT_TRUE(item("allowSelected")->property("checked").toBool());

    // Checking a box edits the dialog's copy only.
    click("allowGuild");
    EXPECT_TRUE(m_Dialog.getAllowGuild());
    EXPECT_TRUE(m_Published.empty());
    EXPECT_FALSE(pStorage->allowGuild());

    // Blank lines and a trailing break give no names; spaces stay part of a name.
    item("characterWhitelist")->setProperty("text", QStringLiteral("Ann\n\n Cid \nAnn\n"));
    item("guildWhitelist")->setProperty("text", QStringLiteral("\nRed Hand"));
    click("applyButton");
    const auto pUpdate = lastUpdate();
    ASSERT_TRUE(pUpdate);
    EXPECT_EQ(pUpdate->getType(), norva::input::GameActionType::UpdateTracerOptions);
    EXPECT_EQ((std::vector<bool>{pUpdate->isAllowEveryone(), pUpdate->isAllowGuild(), pUpdate->isAllowParty(),
                                 pUpdate->isAllowVIPs(), pUpdate->isAllowCharacterWhitelist(),
                                 pUpdate->isAllowGuildWhitelist()}),
              (std::vector<bool>{false, true, true, false, true, false}));
    EXPECT_EQ(pUpdate->getCharacterWhitelist(), (std::set<QString>{" Cid ", "Ann"}));
    EXPECT_EQ(pUpdate->getGuildWhitelist(), (std::set<QString>{"Red Hand"}));
    // The dialog stays open after apply.
    EXPECT_NE(m_Dialog.getDialogItem(), nullptr);
}

TEST_F(TracerOptionsDialog, TheServersAnswerReplacesFlagsToggledButNotApplied)
{
    const auto pStorage = startSession(EWorldType::WorldTypeOptionalPvp);
    m_Dialog.showDialog();
    TDialogTestWindow::settle();
    click("allowVIPs");
    click("allowEveryone");
    ASSERT_TRUE(m_Dialog.getAllowVIPs());
    ASSERT_TRUE(m_Dialog.getAllowEveryone());

    pStorage->setAllowedGroups(true, false, false, false, true);
    pStorage->setAllowEveryone(true);
    pStorage->setAllowEveryone(false);
    TDialogTestWindow::settle();
    EXPECT_FALSE(m_Dialog.getAllowVIPs());
    EXPECT_FALSE(m_Dialog.getAllowParty());
    EXPECT_TRUE(m_Dialog.getAllowGuildWhitelist());
    EXPECT_FALSE(m_Dialog.getAllowEveryone());
    EXPECT_FALSE(item("allowVIPs")->property("checked").toBool());
    EXPECT_TRUE(item("allowGuildWhitelist")->property("checked").toBool());
    EXPECT_TRUE(item("allowSelected")->property("checked").toBool());

    pStorage->addToGuildWhitelist({"Red Hand"});
    TDialogTestWindow::settle();
    EXPECT_EQ(item("guildWhitelist")->property("text").toString(), QStringLiteral("Red Hand\n"));
}

TEST_F(TracerOptionsDialog, OnAnyOtherWorldTypeOpeningShowsTheMessageInstead)
{
    const EWorldType Types[] = {EWorldType::WorldTypeOpenPvP, EWorldType::WorldTypeHardcorePvP,
                                EWorldType::WorldTypeRetroOpenPvP, static_cast<EWorldType>(-1)};
    m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    for (const EWorldType Type : Types)
    {
        emit m_pSession->requirePart<norva::game::TGameProtocolMessageHandler>()->worldTypeReceived(Type);
        m_Dialog.connectToGameSession(m_pSession);
        m_Dialog.handleGameAction(showOptionsAction());
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Dialog.getDialogItem(), nullptr) << static_cast<int>(Type);
        QQuickItem* pBox = m_Dialog.getMessageDialog().getDialogItem();
        ASSERT_NE(pBox, nullptr) << static_cast<int>(Type);
        EXPECT_EQ(pBox->property("caption").toString(), qtTrId("traceroptions_only_optional_pvp_caption"));
        EXPECT_EQ(pBox->property("message").toString(), qtTrId("traceroptions_only_optional_pvp_text"));
    }
}

TEST_F(TracerOptionsDialog, WithoutASessionItOpensEmptyAndApplySendsNothing)
{
    m_Dialog.connectToGameSession(nullptr);
    // Other actions do not open it.
    m_Dialog.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ToggleExiaAllowAll));
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    m_Dialog.handleGameAction(showOptionsAction());
    TDialogTestWindow::settle();
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getCharacterWhitelist(), QString());
    EXPECT_EQ(m_Dialog.getGuildWhitelist(), QString());
    item("characterWhitelist")->setProperty("text", QStringLiteral("Ann\n"));
    click("applyButton");
    EXPECT_TRUE(m_Published.empty());
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(TracerOptionsDialog, ASessionChangeOrTheCloseButtonClosesItAndReportsTheCloseOnce)
{
    startSession(EWorldType::WorldTypeOptionalPvp);
    QSignalSpy Closed(&m_Dialog, &TTracerOptionsDialogController::dialogClosed);
    m_Dialog.showDialog();
    TDialogTestWindow::settle();
    click("closeButton");
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(Closed.count(), 1);

    m_Dialog.showDialog();
    TDialogTestWindow::settle();
    Closed.clear();
    m_Dialog.connectToGameSession(nullptr);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(Closed.count(), 1);
    // Without a storage the whitelists read empty and the cached everyone flag is cleared.
    EXPECT_EQ(m_Dialog.getCharacterWhitelist(), QString());
    EXPECT_FALSE(m_Dialog.getAllowEveryone());
}

} // namespace
} // namespace traceroptionsdialogtest
