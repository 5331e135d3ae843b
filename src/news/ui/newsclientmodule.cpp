#include "news/ui/newsclientmodule.h"

#include "config/norvaconfig.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "contracts/sidebar/ibuttonbar.h"
#include "contracts/sidebar/isidebarpanels.h"
#include "contracts/window/igamewindow.h"
#include "news/eventsuploader.h"
#include "news/newsstorage.h"
#include "news/ui/calendardialogcontroller.h"
#include "news/ui/newsbuttoncontroller.h"
#include "news/ui/newsdialogcontroller.h"
#include "shared/clockservice.h"
#include "shared/jsondocumenthttppostsender.h"
#include "shared/norvafilesystemhelper.h"

namespace norva::news
{

void TNewsWindowClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<norva::news::TEventsUploader>("m_pEventsUploader");
    Services.declare<norva::news::TEventsStorage>("m_pEventsStorage");
    Services.declare<TCalendarDialogController>("m_pCalendarDialogController");
    Services.declare<TNewsDialogController>("m_pNewsDialogController");
    Services.declare<TNewsButtonController>("m_pNewsButtonController");
}

void TNewsWindowClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == NewsAndCalendar)
    {
        Services
            .provides<norva::news::TEventsUploader, norva::news::TEventsStorage, TCalendarDialogController,
                      TNewsDialogController, TNewsButtonController>()
            .needs<norva::contracts::IGameWindow, norva::config::TNorvaConfig, norva::shared::TNorvaFileSystemHelper,
                   ::shared::TClockService, norva::news::TNewsStorage>();
    }
}

void TNewsWindowClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != NewsAndCalendar)
    {
        return;
    }
    const auto pGameWindow = Context.require<norva::contracts::IGameWindow>();
    const QUrl ClientWebServiceUrl =
        Context.require<norva::config::TNorvaConfig>()->getUrlValue(QStringLiteral("clientWebService"), QUrl());
    QQuickItem* pDialogPlaceholder = pGameWindow->findItem(QStringLiteral("dialogPlaceholder"));

    // The event schedule: the game window's preview and the calendar show what it announces.
    const auto pEventsStorage = std::make_shared<norva::news::TEventsStorage>();
    const auto pEventsUploader = std::make_shared<norva::news::TEventsUploader>(
        ClientWebServiceUrl, std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
        Context.require<norva::shared::TNorvaFileSystemHelper>(), Context.require<::shared::TClockService>());
    QObject::connect(pEventsUploader.get(), &norva::news::TEventsUploader::updated, pEventsStorage.get(),
                     &norva::news::TEventsStorage::onEventsUpdated);
    Context.publish(pEventsStorage);
    Context.publish(pEventsUploader);

    Context.publish(std::make_shared<TCalendarDialogController>(
        Context.qmlEngine(), pDialogPlaceholder, Context.require<::shared::TClockService>(), pEventsStorage));
    Context.publish(std::make_shared<TNewsDialogController>(ClientWebServiceUrl,
                                                            Context.require<norva::news::TNewsStorage>(),
                                                            Context.qmlEngine(), pDialogPlaceholder, nullptr));
    const auto pButton = std::make_shared<TNewsButtonController>();
    Context.publish(pButton);
    // The in-game button bar (made with the sidebars) shows the same button: its light and its click.
    const auto pPanels = Context.find<contracts::ISidebarPanels>();
    if (auto* pBar =
            pPanels ? qobject_cast<contracts::IButtonBar*>(pPanels->getPanel(contracts::ISidebarPanels::BUTTONS)) : nullptr)
    {
        pBar->setNewsButtonController(pButton.get());
    }

    pEventsUploader->requestUpdate();
}

void TNewsWindowClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case NewsRouting:
        Context.addGameActionPublisherAndHandler(Context.find<TNewsDialogController>().get());
        if (const auto pButton = Context.find<TNewsButtonController>())
        {
            Context.addGameActionPublisher(pButton.get());
        }
        return;
    case CalendarRouting:
        if (const auto pCalendar = Context.find<TCalendarDialogController>())
        {
            Context.addGameActionHandler(pCalendar.get());
        }
        return;
    default:
        return;
    }
}

void TNewsWindowClientModule::changeGameSession(norva::contracts::TClientModuleContext& Context, int,
                                                const norva::contracts::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TNewsDialogController>())
    {
        pDialog->connectToGameSession(Change.pNewSession);
    }
    if (const auto pButton = Context.find<TNewsButtonController>())
    {
        pButton->connectToGameSession(Change.pNewSession);
    }
    // The calendar shows what the session before saw: every change of session closes it.
    if (const auto pCalendar = Context.find<TCalendarDialogController>())
    {
        pCalendar->close();
    }
}

} // namespace norva::news
