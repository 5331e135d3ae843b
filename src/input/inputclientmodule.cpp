#include "input/inputclientmodule.h"

#include "config/sharedconstants.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/phaseservices.h"
#include "input/clipboardgameactionhandler.h"
#include "input/eventfiltermanager.h"
#include "input/keyboardinputtogameactionconverter.h"
#include "input/keyboardshortcuthandler.h"
#include "input/keyboardstatusstorage.h"
#include "input/keyeventhandler.h"
#include "input/mouseinputtogameactionmapper.h"
#include "input/movementkeypressquery.h"
#include "input/openwebsitegameactionhandler.h"
#include "input/playermovementinputinterpreter.h"
#include "input/recordkeyboardshortcuthandler.h"
#include "shared/clockservice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>

namespace norva::input
{

TInputClientModule::TInputClientModule(std::vector<TMouseScheme> MouseSchemes)
    : m_MouseSchemes(std::move(MouseSchemes))
{
}

TInputClientModule::~TInputClientModule()
{
    // The QML may outlive the module; it then finds no query rather than a freed one.
    if (m_pQmlEngine && m_pMovementKeyPressQuery)
    {
        m_pQmlEngine->rootContext()->setContextProperty(norva::config::MovementKeyPressQueryPropertyName, nullptr);
    }
}

void TInputClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<TMouseInputToGameActionMapper>("m_pMouseInputToGameActionMapper");
    Services.declare<TKeyboardStatusStorage>("m_pKeyboardStatusStorage");
    Services.declare<TKeyEventHandler>("m_pKeyEventHandler");
    Services.declare<TKeyboardShortcutHandler>("m_pKeyboardShortcutHandler");
    Services.declare<TRecordKeyboardShortcutHandler>("m_pRecordKeyboardShortcutHandler");
    Services.declare<TEventFilterManager>("m_pEventFilterManager");
    Services.declare<TPlayerMovementInputInterpreter>("m_pPlayerMovementInputInterpreter");
    Services.declare<TKeyboardInputToGameActionConverter>("m_pKeyboardInputToGameActionConverter");
    Services.declare<TOpenWebsiteGameActionHandler>("m_pOpenWebsiteGameActionHandler");
    Services.declare<TClipboardGameActionHandler>("m_pClipboardGameActionHandler");
}

void TInputClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case MouseMapper:
        Services.provides<TMouseInputToGameActionMapper>();
        return;
    case Keyboard:
        Services
            .provides<TEventFilterManager, TKeyEventHandler, TKeyboardInputToGameActionConverter,
                      TKeyboardShortcutHandler, TKeyboardStatusStorage, TPlayerMovementInputInterpreter,
                      TRecordKeyboardShortcutHandler>()
            .needs<::shared::TClockService, norva::chat::TChatModeManager, norva::config::TClientOptions>();
        return;
    case GameActionHandlers:
        Services.provides<TClipboardGameActionHandler, TOpenWebsiteGameActionHandler>()
            .needs<norva::config::TClientOptions, norva::config::TNorvaConfig, norva::shared::TNorvaClipboardHelper,
                   norva::shared::TNorvaUrlTools>();
        return;
    default:
        return;
    }
}

void TInputClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case MouseMapper:
        createMouseMapper(Context);
        return;
    case Keyboard:
        createKeyboard(Context);
        return;
    case GameActionHandlers:
        createGameActionHandlers(Context);
        return;
    default:
        return;
    }
}

void TInputClientModule::createMouseMapper(norva::contracts::TClientModuleContext& Context)
{
    // The first scheme registered becomes current; the stored options then pick theirs.
    const auto pMapper = std::make_shared<TMouseInputToGameActionMapper>();
    for (const TMouseScheme& Scheme : m_MouseSchemes)
    {
        pMapper->registerMappingScheme(Scheme.id, Scheme.bindings());
    }
    Context.publish(pMapper);
}

void TInputClientModule::createKeyboard(norva::contracts::TClientModuleContext& Context)
{
    const auto pStatusStorage = std::make_shared<TKeyboardStatusStorage>();
    Context.publish(pStatusStorage);
    const auto pKeyEventHandler = std::make_shared<TKeyEventHandler>(pStatusStorage);
    Context.publish(pKeyEventHandler);
    // Keys released while another application has the focus would otherwise stay held.
    if (auto* pApplication = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    {
        QObject::connect(pApplication, &QGuiApplication::applicationStateChanged, pStatusStorage.get(),
                         &TKeyboardStatusStorage::onApplicationStateChanged);
    }

    const auto pClientOptions = Context.require<norva::config::TClientOptions>();
    const auto pChatModeManager = Context.require<norva::chat::TChatModeManager>();
    const auto pShortcutHandler = std::make_shared<TKeyboardShortcutHandler>(
        pClientOptions, pChatModeManager, Context.require<::shared::TClockService>());
    Context.publish(pShortcutHandler);
    const auto pShortcutRecorder = std::make_shared<TRecordKeyboardShortcutHandler>();
    Context.publish(pShortcutRecorder);
    Context.publish(std::make_shared<TEventFilterManager>(pShortcutHandler, pKeyEventHandler, pShortcutRecorder));
    const auto pInterpreter =
        std::make_shared<TPlayerMovementInputInterpreter>(pStatusStorage, pClientOptions, pChatModeManager);
    Context.publish(pInterpreter);
    Context.publish(std::make_shared<TKeyboardInputToGameActionConverter>(pInterpreter));
    // The game screen's text fields leave the keys that move the character to the movement.
    m_pMovementKeyPressQuery = std::make_unique<TMovementKeyPressQuery>(pStatusStorage, pInterpreter);
    m_pQmlEngine = Context.qmlEngine();
    Context.setContextProperty(norva::config::MovementKeyPressQueryPropertyName, m_pMovementKeyPressQuery.get());
}

void TInputClientModule::createGameActionHandlers(norva::contracts::TClientModuleContext& Context)
{
    Context.publish(std::make_shared<TOpenWebsiteGameActionHandler>(Context.require<norva::config::TNorvaConfig>()));
    auto pClipboardHelper = Context.require<norva::shared::TNorvaClipboardHelper>();
    auto pClientOptions = Context.require<norva::config::TClientOptions>();
    auto pUrlTools = Context.require<norva::shared::TNorvaUrlTools>();
    Context.publish(std::make_shared<TClipboardGameActionHandler>(std::move(pClipboardHelper),
                                                                  std::move(pClientOptions), std::move(pUrlTools)));
}

void TInputClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case KeyboardShortcutRouting:
        Context.addGameActionPublisherAndHandler(Context.find<TKeyboardShortcutHandler>().get());
        return;
    case WebsiteRouting:
        if (const auto pWebsite = Context.find<TOpenWebsiteGameActionHandler>())
        {
            Context.addGameActionHandler(pWebsite.get());
        }
        return;
    case ClipboardRouting:
        Context.addGameActionPublisherAndHandler(Context.find<TClipboardGameActionHandler>().get());
        return;
    default:
        return;
    }
}

} // namespace norva::input
