#pragma once

#include "input/actions/igameaction.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace norva::config
{
class TNorvaConfig;
}

namespace norva::input
{

class TGameActionOpenGetPremiumUrl;
class TGameActionOpenSurveyUrl;

// Opens the configured web pages ([URLS] in config.ini) and clicked links in the system browser,
// always on the next event-loop turn, never inside the routing of a game action. Only http and
// https addresses are opened. Lives for the whole run.
class TOpenWebsiteGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TOpenWebsiteGameActionHandler(std::shared_ptr<norva::config::TNorvaConfig> Config);
    ~TOpenWebsiteGameActionHandler() override;

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void handleOpenGetPremiumUrlGameAction(std::shared_ptr<norva::input::TGameActionOpenGetPremiumUrl> pGameAction);
    void handleOpenSurveyUrlGameAction(std::shared_ptr<norva::input::TGameActionOpenSurveyUrl> pGameAction);

private:
    QUrl configuredUrl(const QString& Key) const;
    void openUrlLater(const QUrl& Url);

    std::shared_ptr<norva::config::TNorvaConfig> m_pConfig;
};

} // namespace norva::input
