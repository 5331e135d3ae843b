#include "authentication/loginrequestuploader.h"

#include "appearances/appearancetype.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "authentication/authenticationjsondocumenthelper.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "protocol/enumconverters.h"
#include "shared/clockservice.h"
#include "shared/jsondocumenthttppostsender.h"
#include "shared/jsonvalidatorgetters.h"

#include <QFile>
#include <QJsonObject>

// The deployment's balancing notice is a resource of this library; a static library's resource
// object is only linked when something refers to it. Q_INIT_RESOURCE stands outside any namespace.
static void initAuthenticationResource()
{
    Q_INIT_RESOURCE(authenticationdata);
}

namespace norva::authentication
{

namespace
{

constexpr int64_t BalancingNoticeMaximumAgeSeconds = 2419200;

} // namespace

TLoginRequestUploader::TLoginRequestUploader(QUrl Url, std::shared_ptr<TAuthenticationJsonDocumentHelper> pJsonHelper,
                                             std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                                             std::shared_ptr<::shared::IClockService> pClockService,
                                             std::shared_ptr<config::TClientOptions> pClientOptions)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_Url(std::move(Url))
    , m_pJsonHelper(std::move(pJsonHelper))
    , m_pClockService(std::move(pClockService))
    , m_pClientOptions(std::move(pClientOptions))
{
    initAuthenticationResource();
    qRegisterMetaType<TCharacterList>();
    qRegisterMetaType<TWorldList>();
    qRegisterMetaType<TPlaySessionData>();
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TLoginRequestUploader::onFinished);
}

TLoginRequestUploader::~TLoginRequestUploader() = default;

std::shared_ptr<TLoginRequestUploader>
TLoginRequestUploader::create(QUrl Url, std::shared_ptr<::shared::IClockService> pClockService,
                              std::shared_ptr<config::TClientOptions> pClientOptions)
{
    auto pHelper = std::make_shared<TAuthenticationJsonDocumentHelper>();
    auto pSender = std::make_shared<::shared::TJsonDocumentHttpPostSender>(nullptr);
    return std::make_shared<TLoginRequestUploader>(std::move(Url), std::move(pHelper), std::move(pSender),
                                                   std::move(pClockService), std::move(pClientOptions));
}

void TLoginRequestUploader::uploadLoginRequest(const TGameserverLoginRequestData& Credentials)
{
    if (refuseUnusableUrl())
        return;
    uploadInOrder(m_Url, m_pJsonHelper->createLoginRequest(Credentials));
}

void TLoginRequestUploader::uploadEMailCodeRequest(const QString& EMail, const QString& Password)
{
    if (refuseUnusableUrl())
        return;
    uploadInOrder(m_Url, m_pJsonHelper->createEMailCodeRequest(EMail, Password));
}

bool TLoginRequestUploader::refuseUnusableUrl()
{
    const QString Scheme = m_Url.scheme().toLower();
    if (m_Url.isValid() && !m_Url.host().isEmpty() &&
        (Scheme == QLatin1String("http") || Scheme == QLatin1String("https")))
        return false;
    // Answered like a failed request, on the next event-loop turn, so the player reads why.
    QMetaObject::invokeMethod(
        this,
        [this]
        {
            m_LastErrorCode = 0;
            m_LastErrorString = qtTrId("login_web_service_url_invalid");
            onFinished(false, QJsonDocument());
        },
        Qt::QueuedConnection);
    return true;
}

void TLoginRequestUploader::clearTutorialFlag(const QString& CharacterName)
{
    for (TCharacterData& Character : m_Characters)
    {
        if (Character.name == CharacterName)
            Character.tutorial = false;
    }
}

void TLoginRequestUploader::setTournamentTicketPurchaseState(int State)
{
    m_PlaySessionData.tournamentTicketPurchaseState = State;
}

void TLoginRequestUploader::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    if (!pGameSession)
        updateCharacterFromGameSession();
    m_pGameSession = std::move(pGameSession);
}

void TLoginRequestUploader::updateCharacterFromGameSession()
{
    if (!m_pGameSession)
        return;
    const std::shared_ptr<creatures::TCreature> pCreature = m_pGameSession->getPlayerCreature().lock();
    const std::shared_ptr<game::TPlayerData> pPlayerData = m_pGameSession->getPlayerData();
    if (!pCreature || !pPlayerData)
        return;
    const QString Name = pCreature->getDisplayName();
    const auto Found = std::find_if(m_Characters.begin(), m_Characters.end(),
                                    [&Name](const TCharacterData& Character) { return Character.name == Name; });
    if (Found == m_Characters.end())
        return;
    TCharacterData& Character = *Found;
    const auto pOutfit =
        std::dynamic_pointer_cast<appearances::TCustomizableOutfitAppearanceInstance>(pCreature->getOutfitInstance());
    if (pOutfit)
    {
        const appearances::TOutfitConfiguration Configuration = pOutfit->getOutfitConfiguration();
        Character.outfitId = pOutfit->getAppearanceType().getId();
        Character.headColor = Configuration.headColor;
        Character.torsoColor = Configuration.torsoColor;
        Character.legsColor = Configuration.legsColor;
        Character.detailColor = Configuration.detailColor;
        Character.firstAddon = Configuration.firstAddon;
        Character.secondAddon = Configuration.secondAddon;
    }
    Character.level = pPlayerData->getLevel();
    Character.vocation = protocol::getVocationName(pPlayerData->isPromoted(), pPlayerData->getVocation());
    Character.remainingDailyTournamentPlaytime = pPlayerData->getDailyRemainingTournamentPlaytime();
    Character.remainingEntireTournamentPlaytime = pPlayerData->getEntireRemainingTournamentPlaytime();
    // A reward the service does not offer the character stays unavailable.
    const auto pDailyRewards = m_pGameSession->getDailyRewardStorage();
    if (pDailyRewards && Character.dailyRewardState != DailyRewardStateNotAvailable)
        Character.dailyRewardState =
            pDailyRewards->isDailyRewardReadyToPickUp() ? DailyRewardStateNotCollected : DailyRewardStateCollected;
}

void TLoginRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    m_Characters.clear();
    m_Worlds.clear();
    m_PlaySessionData = TPlaySessionData();

    if (UploadSuccessful)
    {
        const QJsonObject Reply = ReplyFromServerJD.object();
        bool EMailCodeRequestSuccessful = false;
        if (m_pJsonHelper->readEMailCodeRequestSuccessful(Reply, EMailCodeRequestSuccessful))
        {
            emit emailCodeRequestSuccessful(EMailCodeRequestSuccessful);
            return;
        }
        m_pJsonHelper->readPlayData(Reply, m_Characters, m_Worlds);
        m_pJsonHelper->readSession(Reply, m_PlaySessionData);
        TSurveyData Survey;
        if (m_pJsonHelper->readSurvey(Reply, Survey))
            m_Survey = Survey;
        else
            m_Survey.reset();
        m_Payments.clear();
        m_pJsonHelper->readCharacterTradePayments(Reply, m_Payments);
        m_ReturnerNotification = m_pJsonHelper->readReturnerNotification(Reply);
        m_ShowImportantBalancingNotice = false;
        if (m_pClientOptions)
            m_ShowImportantBalancingNotice = isImportantBalancingNoticeDue();
        emit loginSuccessful(m_Characters, m_Worlds, m_PlaySessionData);
        return;
    }

    switch (getLastErrorCode())
    {
    case 6:
        emit loginFailedDueToMissingTwoFactorToken();
        break;
    case 8:
        m_pJsonHelper->readShowResendButton(ReplyFromServerJD.object(), m_ShowResendButton);
        emit loginFailedDueToMissingEMailLoginCode();
        break;
    case 9:
        emit tooManyEmailCodeRequests();
        break;
    case 10:
        emit alreadyRequestedEMailCodeRecently();
        break;
    case -100:
        emit loginFailedDueToInvalidServerResponse();
        break;
    default:
        emit loginFailed(getLastErrorString());
        break;
    }
}

bool TLoginRequestUploader::isImportantBalancingNoticeDue() const
{
    QFile File(m_BalancingNoticeFile);
    QString Text;
    if (File.open(QIODevice::ReadOnly))
        Text = QString::fromUtf8(File.readAll());
    const QJsonObject Notice = QJsonDocument::fromJson(Text.toUtf8()).object();
    const int Id = ::shared::jsonValueToInt(Notice.value(QLatin1String("id")));
    const int64_t DateOfCurrentChanges = ::shared::jsonValueToInt(Notice.value(QLatin1String("dateOfCurrentChanges")));
    const int64_t Now = m_pClockService->currentDateTime().toSecsSinceEpoch();
    return Now - DateOfCurrentChanges <= BalancingNoticeMaximumAgeSeconds &&
           m_pClientOptions->getIntOption(config::EClientOption::emergencyDialogVersion) < Id;
}

} // namespace norva::authentication

#include "moc_loginrequestuploader.cpp"
