#include "tutorial/tutorialsessiondumpgameactionhandler.h"

#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactionfinishedtutorialforcharacter.h"
#include "input/actions/gameactionswitchclientoptions.h"
#include "input/actions/gameactiontutorialhints.h"
#include "input/actions/gameactiontype.h"
#include "tutorial/tutorialprogressuploader.h"

namespace norva::tutorial
{

namespace
{

constexpr int32_t TutorialOptions = 1;
constexpr int32_t NormalOptions = 0;

} // namespace

TTutorialSessiondumpGameActionHandler::TTutorialSessiondumpGameActionHandler(
    std::shared_ptr<TTutorialProgressUploader> pUploader, const QString& CharacterName)
    : m_pUploaderRaw(pUploader.get())
    , m_pUploader(std::move(pUploader))
    , m_CharacterName(CharacterName)
{
}

TTutorialSessiondumpGameActionHandler::~TTutorialSessiondumpGameActionHandler() = default;

void TTutorialSessiondumpGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    using namespace norva::input;
    if (!pGameAction)
    {
        return;
    }
    if (pGameAction->getType() == GameActionType::TutorialProgress)
    {
        const auto* pProgress = dynamic_cast<const TGameActionTutorialProgress*>(pGameAction.get());
        if (pProgress == nullptr)
        {
            return;
        }
        if (m_pUploaderRaw)
        {
            m_pUploaderRaw->uploadProgress(pProgress->getProgress());
        }
        if (pProgress->getProgress() == QLatin1String("TutorialEnd"))
        {
            emit publishGameAction(std::make_shared<TGameActionFinishedTutorialForCharacter>(m_CharacterName));
        }
        return;
    }
    if (pGameAction->getType() == GameActionType::ChangeTutorialModeEnabled)
    {
        const auto* pMode = dynamic_cast<const TGameActionChangeTutorialModeEnabled*>(pGameAction.get());
        if (pMode == nullptr)
        {
            return;
        }
        if (pMode->isEnabled())
        {
            emit publishGameAction(std::make_shared<TGameActionSwitchClientOptions>(TutorialOptions));
            emit publishGameAction(std::make_shared<TGameActionChangeContextMenuEnabled>(false));
        }
        else
        {
            emit publishGameAction(std::make_shared<TGameActionChangeContextMenuEnabled>(true));
            emit publishGameAction(std::make_shared<TGameActionSwitchClientOptions>(NormalOptions));
        }
    }
}

} // namespace norva::tutorial

#include "moc_tutorialsessiondumpgameactionhandler.cpp"
