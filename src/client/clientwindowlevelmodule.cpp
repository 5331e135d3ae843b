#include "client/clientwindowlevelmodule.h"

#include "appearances/missileeffectinstance.h"
#include "client/gameclient.h"
#include "client/module/clientmodulecontext.h"
#include "client/processwidevalues.h"
#include "client/rendererselection.h"
#include "config/clientoptions.h"
#include "config/norvaconfig.h"
#include "input/keyboardstatusstorage.h"
#include "shared/clipboardhelper.h"
#include "shared/norvaclipboardhelper.h"
#include "shared/norvaurltools.h"
#include "shared/ringbufferstopwatch.h"

#include <stdexcept>

namespace norva::client
{

namespace
{

// The frame stopwatch keeps the last ten render durations.
constexpr size_t RenderDurationCount = 10;

} // namespace

TClientWindowLevelModule::TClientWindowLevelModule(TGameClientBase& Client)
    : m_Client(Client)
{
}

void TClientWindowLevelModule::declareServices(TClientServiceRegistry& Services)
{
    Services.declare<::shared::TClipboardHelper>("m_pClipboardHelper");
    Services.declare<norva::shared::TNorvaUrlTools>("m_pUrlTools");
    Services.declare<norva::shared::TNorvaClipboardHelper>("m_pNorvaClipboardHelper");
    Services.declare<::shared::TClockService>("m_pClockService");
    Services.declare<::shared::TRingBufferStopWatch>("m_pFrameStopWatch");
}

void TClientWindowLevelModule::createServices(TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case SharedHelpers:
        createSharedHelpers(Context);
        return;
    case MouseSchemeOptions:
    {
        TGameClient& Client = gameClient();
        QObject::connect(Context.require<norva::config::TClientOptions>().get(),
                         &norva::config::TClientOptions::controlOrLootSchemeOptionsChanged, &Client,
                         &TGameClient::onControlOrLootSchemeOptionsChanged);
        Client.onControlOrLootSchemeOptionsChanged();
        return;
    }
    case OptionValues:
        followOptionValues(Context);
        return;
    case FrameClock:
        createFrameClock(Context);
        return;
    case KeyboardStatusChecks:
        QObject::connect(Context.require<norva::input::TKeyboardStatusStorage>().get(),
                         &norva::input::TKeyboardStatusStorage::checkForChangeAfterDelay, &gameClient(),
                         &TGameClient::checkKeyboardStatusStorageAfterDelay);
        return;
    case ConfigurationValues:
        readConfigurationValues(Context);
        return;
    case ProcessWideClock:
        TProcessWideValues::setClockService(Context.require<::shared::TClockService>());
        return;
    }
}

TGameClient& TClientWindowLevelModule::gameClient() const
{
    auto* pClient = qobject_cast<TGameClient*>(&m_Client);
    if (pClient == nullptr)
    {
        throw std::logic_error("the window-level services belong to the game client");
    }
    return *pClient;
}

void TClientWindowLevelModule::createSharedHelpers(TClientModuleContext& Context)
{
    const auto pClipboardHelper = std::make_shared<::shared::TClipboardHelper>();
    Context.publish(pClipboardHelper);
    const auto pUrlTools = std::make_shared<norva::shared::TNorvaUrlTools>();
    Context.publish(pUrlTools);
    Context.publish(std::make_shared<norva::shared::TNorvaClipboardHelper>(pClipboardHelper, pUrlTools));
}

void TClientWindowLevelModule::followOptionValues(TClientModuleContext& Context)
{
    // Settings that creature drawing reads every frame follow the options at once.
    const auto readFrameOptions = [](const norva::config::TClientOptions& Options)
    {
        TProcessWideValues::combatShowPvpFrames =
            Options.getBoolOption(norva::config::EClientOption::combatShowPvpFrames);
        TProcessWideValues::combatShowFrames = Options.getBoolOption(norva::config::EClientOption::combatShowFrames);
        TProcessWideValues::gameWindowShowTargetFrame =
            Options.getBoolOption(norva::config::EClientOption::gameWindowShowTragetFrame);
    };
    norva::config::TClientOptions* pOptions = Context.require<norva::config::TClientOptions>().get();
    readFrameOptions(*pOptions);
    QObject::connect(
        pOptions, &norva::config::TClientOptions::creatureMarksOptionsChanged, pOptions,
        [pOptions, readFrameOptions]() { readFrameOptions(*pOptions); }, Qt::DirectConnection);
    TProcessWideValues::targetHighlightDisabled =
        !pOptions->getBoolOption(norva::config::EClientOption::mouseHighlightTarget);
    Context.setContextProperty(QStringLiteral("UICachingEnabled"),
                               getQtRendererInUse() != norva::config::EQtRenderer::Software);
    QObject::connect(
        pOptions, &norva::config::TClientOptions::optionChanged, pOptions,
        [pOptions](norva::config::EClientOption Option)
        {
            if (Option == norva::config::EClientOption::mouseHighlightTarget)
            {
                TProcessWideValues::targetHighlightDisabled =
                    !pOptions->getBoolOption(norva::config::EClientOption::mouseHighlightTarget);
            }
        },
        Qt::DirectConnection);
}

void TClientWindowLevelModule::createFrameClock(TClientModuleContext& Context)
{
    const std::shared_ptr<::shared::TClockService> pClockService = gameClient().createClockService();
    Context.publish(pClockService);
    Context.publish(std::make_shared<::shared::TRingBufferStopWatch>(RenderDurationCount, pClockService));
}

void TClientWindowLevelModule::readConfigurationValues(TClientModuleContext& Context)
{
    // Read once per run: changing config.ini takes a restart.
    const auto pConfig = Context.require<norva::config::TNorvaConfig>();
    // The missiles keep their flight delay themselves.
    norva::appearances::TMissileEffectInstance::setMissileFlyDelay(pConfig->getMissileFlyDelay());
    TProcessWideValues::numericalEffectDisplayDuration = pConfig->getNumericalEffectDisplayDuration();
    TProcessWideValues::numericalEffectMergeDuration = pConfig->getNumericalEffectMergeDuration();
    TProcessWideValues::showSpeechBubbleBoundingRect =
        pConfig->getBoolValue(QStringLiteral("DEBUG"), QStringLiteral("showSpeechBubbleBoundingRect"), false);
    TProcessWideValues::temporaryMarkDisplayDuration = pConfig->getTemporaryMarkDisplayDuration();
}

} // namespace norva::client
