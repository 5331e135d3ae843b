// The outfit memorial on a real test session with its real QML: each server message replaces the
// dialog with one that shows the new values; the outfit display object's colours.
#include "dialogtestwindow.h"
#include "testgamesession.h"

#include "contracts/qmldata/outfitmodel.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/outfits/outfitmemorialdialogcontroller.h"
#include "protobuf/protocol/gameserver_tournament.pb.h"
#include "shared/colorpalette.h"
#include "support/tempinstallation.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TOutfitMemorialDialogController;
using norva::test::TDialogTestWindow;

class OutfitMemorialDialog : public testing::Test
{
protected:
    OutfitMemorialDialog()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_Controller.connectToGameSession(m_pSession);
    }

    ~OutfitMemorialDialog() override
    {
        m_Controller.connectToGameSession(nullptr);
        TDialogTestWindow::settle();
        EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
    }

    void receive(const norva::protobuf::protocol::GameserverMessageOutfitMemorial& Message)
    {
        m_pSession->getGameProtocolMessageHandler()->handleOutfitMemorialMessage(Message);
        TDialogTestWindow::settle();
    }

    QStringList shownLevels() const
    {
        QStringList Texts;
        for (QQuickItem* pItem : norva::test::findItems(m_Controller.getDialogItem(), QStringLiteral("levelText")))
        {
            Texts << pItem->property("text").toString();
        }
        return Texts;
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    TOutfitMemorialDialogController m_Controller{m_Window.engine(), m_Window.contentItem()};
};

TEST_F(OutfitMemorialDialog, EachMessageReplacesTheDialogWithItsValues)
{
    QSignalSpy Closed(&m_Controller, &TOutfitMemorialDialogController::dialogClosed);
    // Only some numbers and no owners: the rest is 0 and empty.
    norva::protobuf::protocol::GameserverMessageOutfitMemorial First;
    First.set_base_golden_outfit_cost(500000);
    First.set_full_token_outfit_gold_tokens(9);
    receive(First);
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    QPointer<QQuickItem> pFirstItem = m_Controller.getDialogItem();
    EXPECT_EQ(m_Controller.getBaseGoldenOutfitCost(), 500000);
    EXPECT_EQ(m_Controller.getOneAddonGoldenOutfitCost(), 0);
    EXPECT_EQ(m_Controller.getFullTokenOutfitGoldToken(), 9);
    EXPECT_TRUE(m_Controller.getBaseGoldenOutfitOwners().isEmpty());
    ASSERT_EQ(shownLevels().size(), 6);
    EXPECT_TRUE(shownLevels().at(0).contains(QStringLiteral("500000")));

    norva::protobuf::protocol::GameserverMessageOutfitMemorial Second;
    Second.set_base_golden_outfit_cost(750000);
    Second.add_one_addon_golden_outfit_owners("Zed <b>");
    Second.add_one_addon_golden_outfit_owners("Anna");
    receive(Second);
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    EXPECT_TRUE(pFirstItem.isNull());
    EXPECT_EQ(m_Controller.getOneAddonGoldenOutfitOwners(), (QStringList{"Zed <b>", "Anna"}));
    EXPECT_EQ(m_Controller.getFullTokenOutfitGoldToken(), 0);
    EXPECT_TRUE(shownLevels().at(0).contains(QStringLiteral("750000")));
    EXPECT_TRUE(shownLevels().at(1).contains(QStringLiteral("Zed <b>, Anna")));

    m_Controller.requestClose();
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
    // The first open, the replacement and the close each close once.
    EXPECT_EQ(Closed.count(), 3);
}

TEST(OutfitModelTest, ColoursComeFromThePaletteAndAnIndexPastItIsWhite)
{
    const norva::contracts::TOutfitModel Model(128, 0, 19, 132, 200, true, false);
    EXPECT_EQ(Model.getOutfitID(), 128u);
    EXPECT_EQ(Model.getHeadColor(), ::shared::outfitColorFromIndex(0));
    EXPECT_EQ(Model.getTorsoColor(), ::shared::outfitColorFromIndex(19));
    EXPECT_NE(Model.getTorsoColor(), Model.getHeadColor());
    EXPECT_EQ(Model.getLegsColor(), QColor(::shared::outfitPalette()[132]));
    EXPECT_EQ(Model.getDetailColor(), QColor(Qt::white));
    EXPECT_TRUE(Model.getFirstAddOn());
    EXPECT_FALSE(Model.getSecondAddOn());
}

} // namespace
