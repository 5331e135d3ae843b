#include "authentication/ui/charactertradeduepaymentdialogcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "shared/clockservice.h"
#include "shared/timeformatting.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>

namespace norva::authentication
{

TDuePaymentModel::TDuePaymentModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TDuePaymentModel::~TDuePaymentModel() = default;

QVariant TDuePaymentModel::data(const QModelIndex& Index, int Role) const
{
    const norva::trade::TDuePaymentInformation* pPayment = valueAt(Index);
    if (!pPayment)
    {
        return {};
    }
    switch (Role)
    {
    case CharacterNameRole:
        return pPayment->name;
    case DueAmountStringRole:
        return QLocale(QLocale::English, QLocale::AnyCountry).toString(pPayment->dueAmount);
    case DueDateStringRole:
        return ::shared::formatTimestamp(quint32(pPayment->dueTimestamp), true);
    default:
        return qtTrId("dummy_unknown");
    }
}

QHash<int, QByteArray> TDuePaymentModel::roleNames() const
{
    return {{CharacterNameRole, "characterName"},
            {DueAmountStringRole, "dueAmountString"},
            {DueDateStringRole, "dueDateString"}};
}

TCharacterTradeDuePaymentDialogController::TCharacterTradeDuePaymentDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClock)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(std::move(pClock))
    , m_pModel(new TDuePaymentModel(this))
{
}

TCharacterTradeDuePaymentDialogController::~TCharacterTradeDuePaymentDialogController() = default;

void TCharacterTradeDuePaymentDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/CharacterTradeDuePaymentDialog.qml")));
}

void TCharacterTradeDuePaymentDialogController::onClosePressed(bool DoNotShowAgain)
{
    if (m_pClientOptions)
    {
        const int64_t Now =
            m_pClock ? m_pClock->currentDateTime().toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
        m_pClientOptions->setIntOption(config::EClientOption::charTradePaymentRemindAgain,
                                       DoNotShowAgain ? int(Now + SilencedSeconds) : 0);
    }
    close();
}

} // namespace norva::authentication

#include "moc_charactertradeduepaymentdialogcontroller.cpp"
