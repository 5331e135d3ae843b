// The link-copy warning: only a request to confirm a copy opens it, "yes" (or Return) copies the
// text as a trusted text, "no" (or Escape) copies nothing and forgets the text.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"

#include "gamewindow/sessiondialogs/linkcopywarningdialogcontroller.h"
#include "input/actions/gameactioncopytexttoclipboard.h"
#include "input/actions/gameactioncopytrustedtexttoclipboard.h"
#include "input/actions/gameactionrequestconformationforcopyingtexttoclipboard.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::contracts::EMessageDialogButtonIdentifier;
using norva::gamewindow::TLinkCopyWarningDialogController;
using norva::input::IGameAction;
using norva::test::TDialogTestWindow;

const QString LinkText = QStringLiteral("see https://example.invalid/a?b=c");

class LinkCopyWarningTest : public testing::Test
{
protected:
    QQuickItem* dialogItem() { return m_Controller.getMessageDialog().getDialogItem(); }

    void requestCopy()
    {
        m_Controller.handleGameAction(
            std::make_shared<norva::input::TGameActionRequestConformationForCopyingTextToClipboard>(LinkText));
        TDialogTestWindow::settle();
    }

    // The texts the player reads, so that a number or a name put into a text shows.
    norva::test::TEnglishTexts m_Texts;
    TDialogTestWindow m_Window;
    TLinkCopyWarningDialogController m_Controller{m_Window.engine(), m_Window.contentItem()};
};

TEST_F(LinkCopyWarningTest, OnlyAConfirmationRequestOpensTheWarning)
{
    QSignalSpy Published(&m_Controller, &TLinkCopyWarningDialogController::publishGameAction);
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionCopyTextToClipboard>(LinkText));
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionCopyTrustedTextToClipboard>(LinkText));
    m_Controller.handleGameAction(nullptr);
    TDialogTestWindow::settle();
    EXPECT_EQ(dialogItem(), nullptr);
    EXPECT_TRUE(m_Controller.getPendingText().isEmpty());

    requestCopy();
    ASSERT_NE(dialogItem(), nullptr);
    EXPECT_TRUE(dialogItem()->isVisible());
    EXPECT_EQ(dialogItem()->property("caption").toString(), qtTrId("link_copy_warning_caption"));
    EXPECT_EQ(dialogItem()->property("message").toString(), qtTrId("link_copy_warning_body"));
    EXPECT_EQ(m_Controller.getPendingText(), LinkText);
    EXPECT_EQ(Published.size(), 0);
}

TEST_F(LinkCopyWarningTest, YesCopiesTheTextAsTrustedAndNoForgetsIt)
{
    struct TCase
    {
        const char* answer;
        int key;
        int identifier;
        bool copied;
    };
    const std::vector<TCase> Cases = {
        {"yes button", 0, norva::contracts::EMessageDialogButtonIdentifier::Yes, true},
        {"no button", 0, norva::contracts::EMessageDialogButtonIdentifier::No, false},
        {"Return", Qt::Key_Return, 0, true},
        {"Escape", Qt::Key_Escape, 0, false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.answer);
        QSignalSpy Published(&m_Controller, &TLinkCopyWarningDialogController::publishGameAction);
        requestCopy();
        ASSERT_NE(dialogItem(), nullptr);
        if (Case.key != 0)
        {
            norva::test::sendKey(dialogItem(), Case.key);
        }
        else
        {
            m_Controller.getMessageDialog().onDialogButtonClicked(Case.identifier);
        }
        TDialogTestWindow::settle();
        EXPECT_EQ(dialogItem(), nullptr);
        EXPECT_TRUE(m_Controller.getPendingText().isEmpty());
        ASSERT_EQ(Published.size(), Case.copied ? 1 : 0);
        if (Case.copied)
        {
            const auto pCopy = Published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
            ASSERT_NE(pCopy, nullptr);
            EXPECT_EQ(pCopy->getType(), 140);
            const auto pTrusted = std::dynamic_pointer_cast<norva::input::TGameActionCopyTrustedTextToClipboard>(pCopy);
            ASSERT_NE(pTrusted, nullptr);
            EXPECT_EQ(pTrusted->getText(), LinkText);
        }
    }
}

} // namespace
