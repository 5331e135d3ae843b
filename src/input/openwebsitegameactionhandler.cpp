#include "input/openwebsitegameactionhandler.h"

#include "input/actions/gameactionopengetpremiumurl.h"
#include "input/actions/gameactionopensurveyurl.h"
#include "input/actions/gameactionopenurl.h"
#include "input/actions/gameactiontype.h"
#include "input/websiteurlkeys.h"

#include "config/norvaconfig.h"
#include "shared/norvaurltools.h"

#include <QDebug>
#include <QDesktopServices>
#include <QTimer>

#include <map>

namespace norva::input
{

namespace
{

// The fixed pages, by action type.
const std::map<int32_t, QString>& fixedPageKeys()
{
    namespace Keys = WebsiteUrlKeys;
    static const std::map<int32_t, QString> keys{
        {GameActionType::OpenNorvaStoreGetCoinsUrl, Keys::NorvaStoreGetCoinsUrl},
        {GameActionType::OpenNorvaPageUrl, Keys::NorvaPageUrl},
        {GameActionType::OpenCreateAccountUrl, Keys::CreateAccountUrl},
        {GameActionType::OpenAccessAccountUrl, Keys::AccessAccountUrl},
        {GameActionType::OpenOrlwickUrl, Keys::OrlwickUrl},
        {GameActionType::OpenManualUrl, Keys::ManualUrl},
        {GameActionType::OpenFaqUrl, Keys::FaqUrl},
        {GameActionType::OpenLostAccountUrl, Keys::LostAccountUrl},
        {GameActionType::OpenPremiumFeaturesUrl, Keys::PremiumFeaturesUrl},
        {GameActionType::OpenTwitchNorvaUrl, Keys::TwitchNorvaUrl},
        {GameActionType::OpenYouTubeNorvaUrl, Keys::YouTubeNorvaUrl},
        {GameActionType::OpenCreateTournamentCharacterUrl, Keys::CreateTournamentCharacterUrl},
        {GameActionType::OpenTournamentDetailsUrl, Keys::TournamentDetailsUrl},
    };
    return keys;
}

} // namespace

TOpenWebsiteGameActionHandler::TOpenWebsiteGameActionHandler(std::shared_ptr<norva::config::TNorvaConfig> Config)
    : m_pConfig(std::move(Config))
{
}

TOpenWebsiteGameActionHandler::~TOpenWebsiteGameActionHandler() = default;

void TOpenWebsiteGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    const int32_t type = pGameAction->getType();
    switch (type)
    {
    case GameActionType::OpenGetPremiumUrl:
        if (auto pAction = std::dynamic_pointer_cast<TGameActionOpenGetPremiumUrl>(pGameAction))
        {
            handleOpenGetPremiumUrlGameAction(std::move(pAction));
        }
        return;
    case GameActionType::OpenSurveyUrl:
        if (auto pAction = std::dynamic_pointer_cast<TGameActionOpenSurveyUrl>(pGameAction))
        {
            handleOpenSurveyUrlGameAction(std::move(pAction));
        }
        return;
    case GameActionType::OpenUrl:
        if (const auto pAction = std::dynamic_pointer_cast<TGameActionOpenUrl>(pGameAction))
        {
            openUrlLater(QUrl(pAction->getUrl(), QUrl::TolerantMode));
        }
        return;
    default:
        break;
    }
    const auto key = fixedPageKeys().find(type);
    if (key != fixedPageKeys().end())
    {
        openUrlLater(configuredUrl(key->second));
    }
}

void TOpenWebsiteGameActionHandler::handleOpenGetPremiumUrlGameAction(
    std::shared_ptr<TGameActionOpenGetPremiumUrl> pGameAction)
{
    openUrlLater(
        QUrl(configuredUrl(WebsiteUrlKeys::GetPremiumUrl).toString() + QString::number(pGameAction->getNumber())));
}

void TOpenWebsiteGameActionHandler::handleOpenSurveyUrlGameAction(std::shared_ptr<TGameActionOpenSurveyUrl> pGameAction)
{
    // The token comes from the server: encoded, it cannot add parts to the address.
    openUrlLater(QUrl(configuredUrl(WebsiteUrlKeys::LimesurveyUrl).toString() +
                      QString::number(pGameAction->getSurveyNumber()) + QStringLiteral("/lang-en?token=") +
                      QString::fromLatin1(QUrl::toPercentEncoding(pGameAction->getToken()))));
}

QUrl TOpenWebsiteGameActionHandler::configuredUrl(const QString& Key) const
{
    const QUrl fallback =
        Key == WebsiteUrlKeys::OrlwickUrl ? QUrl() : norva::config::TNorvaConfig::getProductHomePageUrl();
    return m_pConfig ? m_pConfig->getUrlValue(Key, fallback) : fallback;
}

void TOpenWebsiteGameActionHandler::openUrlLater(const QUrl& Url)
{
    if (Url.isEmpty())
    {
        return;
    }
    if (!norva::shared::isWebAddress(Url))
    {
        qWarning() << "Refused to open a web address that is neither http nor https:" << Url.scheme();
        return;
    }
    QTimer::singleShot(0, this, [Url]() { QDesktopServices::openUrl(Url); });
}

} // namespace norva::input

#include "moc_openwebsitegameactionhandler.cpp"
