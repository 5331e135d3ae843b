#include "input/clipboardgameactionhandler.h"

#include "input/actions/gameactioncopytexttoclipboard.h"
#include "input/actions/gameactionrequestconformationforcopyingtexttoclipboard.h"
#include "input/actions/gameactiontype.h"

#include "config/clientoptions.h"
#include "shared/norvaclipboardhelper.h"
#include "shared/norvaurltools.h"

namespace norva::input
{

TClipboardGameActionHandler::TClipboardGameActionHandler(
    std::shared_ptr<norva::shared::TNorvaClipboardHelper> ClipboardHelper,
    std::shared_ptr<norva::config::TClientOptions> ClientOptions,
    std::shared_ptr<norva::shared::TNorvaUrlTools> UrlTools)
    : m_pClipboardHelper(std::move(ClipboardHelper))
    , m_pClientOptions(std::move(ClientOptions))
    , m_pUrlTools(std::move(UrlTools))
{
}

TClipboardGameActionHandler::~TClipboardGameActionHandler() = default;

void TClipboardGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case GameActionType::CopyChatEntryToClipboard:
    case GameActionType::CopyTextToClipboard:
        if (auto pAction = std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(pGameAction))
        {
            handleCopyTextToClipboardGameAction(std::move(pAction));
        }
        break;
    case GameActionType::CopyCreatureNameToClipboard:
    case GameActionType::CopyTrustedTextToClipboard:
        if (auto pAction = std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(pGameAction))
        {
            handleCopyTrustedTextToClipboardGameAction(std::move(pAction));
        }
        break;
    default:
        break;
    }
}

void TClipboardGameActionHandler::handleCopyTextToClipboardGameAction(
    std::shared_ptr<TGameActionCopyTextToClipboard> pGameAction)
{
    const QString& text = pGameAction->getText();
    if (m_pClientOptions && m_pClientOptions->getBoolOption(norva::config::EClientOption::linkCopyWarningEnabled) &&
        m_pUrlTools && m_pUrlTools->containsDottedWord(text))
    {
        emit publishGameAction(std::make_shared<TGameActionRequestConformationForCopyingTextToClipboard>(text));
        return;
    }
    if (m_pClipboardHelper)
    {
        m_pClipboardHelper->copyText(text);
    }
}

void TClipboardGameActionHandler::handleCopyTrustedTextToClipboardGameAction(
    std::shared_ptr<TGameActionCopyTextToClipboard> pGameAction)
{
    if (m_pClipboardHelper)
    {
        m_pClipboardHelper->copyTrustedText(pGameAction->getText());
    }
}

} // namespace norva::input

#include "moc_clipboardgameactionhandler.cpp"
