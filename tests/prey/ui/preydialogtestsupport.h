#pragma once

// The prey dialog on its real QML in a shown window, on a started test session whose prey
// storages and handlers the session's modules made. What the dialog publishes and what the
// session's prey handler would send are recorded.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"
#include "testgamesession.h"

#include "contracts/dialogs/messagedialogbutton.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/player/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/igameaction.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"
#include "prey/ui/preydialogclientmodule.h"
#include "prey/ui/preydialogcontroller.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace preydialogtest
{

using norva::contracts::TMessageDialogController;
using norva::prey::TPreyDialogController;
using norva::input::IGameAction;
using norva::test::TDialogTestWindow;

// The button identifiers as a shown box lists them.
constexpr int CancelButton = norva::contracts::Cancel;
constexpr int YesButton = norva::contracts::Yes;
constexpr int NoButton = norva::contracts::No;

// What a message box shows: its caption, its text and the identifiers of its buttons.
struct TShownBox
{
    QString caption;
    QString text;
    std::vector<int> buttons;
};

inline bool isShown(const norva::contracts::TMessageDialogController& Box)
{
    return Box.getDialogItem() != nullptr && Box.getDialogItem()->isVisible();
}

inline TShownBox shownBox(const norva::contracts::TMessageDialogController& Box)
{
    TShownBox Shown;
    if (!isShown(Box))
    {
        return Shown;
    }
    Shown.caption = Box.getDialogItem()->property("caption").toString();
    Shown.text = Box.getDialogItem()->property("message").toString();
    for (const auto* pButton : Box.getButtons())
    {
        Shown.buttons.push_back(static_cast<int>(pButton->getIdentifier()));
    }
    return Shown;
}

// Clicks the box's button with the identifier, as its QML does.
inline void clickButton(norva::contracts::TMessageDialogController& Box, norva::contracts::EMessageDialogButtonIdentifier Identifier)
{
    Box.onDialogButtonClicked(QVariant::fromValue(static_cast<int>(Identifier)));
}

class PreyDialogFixture : public testing::Test
{
protected:
    PreyDialogFixture()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::prey::TPreyDialogClientModule().registerQmlTypes();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1400, 900));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        QObject::connect(&m_Dialog, &TPreyDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(std::move(pAction)); });
        if (const auto pHandler = handler())
        {
            QObject::connect(pHandler.get(), &norva::prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
                             [this](const norva::protobuf::protocol::GameclientMessagePreyHuntingTaskAction& Message)
                             { m_SentTaskActions.push_back(Message); });
        }
    }

    ~PreyDialogFixture() override
    {
        m_Dialog.close();
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    std::shared_ptr<norva::prey::TPreyStorage> preyStorage() const
    {
        return m_pSession->findPart<norva::prey::TPreyStorage>();
    }
    std::shared_ptr<norva::prey::TPreyHuntingTaskStorage> taskStorage() const
    {
        return m_pSession->findPart<norva::prey::TPreyHuntingTaskStorage>();
    }
    std::shared_ptr<norva::prey::TPreyProtocolMessageHandler> handler() const
    {
        return m_pSession->findPart<norva::prey::TPreyProtocolMessageHandler>();
    }
    norva::game::TPlayerData& playerData() const { return *m_pSession->getPlayerData(); }

    // The character on the main land with all three prey slots described, inactive.
    void makePreyReachable()
    {
        playerData().setBasicDataFlag4(true);
        for (norva::prey::TPreyId Slot = 0; Slot < 3; ++Slot)
        {
            preyStorage()->setInactive(Slot);
        }
    }

    std::vector<int> publishedTypes() const
    {
        std::vector<int> Types;
        for (const auto& pAction : m_Published)
        {
            Types.push_back(pAction->getType());
        }
        return Types;
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TPreyDialogController m_Dialog{m_Services.pClientOptions, m_Window.engine(), &m_Placeholder};
    std::vector<std::shared_ptr<IGameAction>> m_Published;
    std::vector<norva::protobuf::protocol::GameclientMessagePreyHuntingTaskAction> m_SentTaskActions;
};

} // namespace preydialogtest
