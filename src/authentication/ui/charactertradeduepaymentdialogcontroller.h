#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "shared/simplevectorabstractlistmodel.h"
#include "trade/duepaymentinformation.h"

#include <QHash>
#include <QObject>
#include <QVariant>

#include <memory>

namespace shared
{
class IClockService;
}
namespace norva::config
{
class TClientOptions;
}

namespace norva::authentication
{

// The payments due for characters bought in character trades, one row each.
class TDuePaymentModel : public ::shared::TSimpleVectorAbstractListModel<norva::trade::TDuePaymentInformation>
{
    Q_OBJECT

public:
    enum ERole
    {
        CharacterNameRole = Qt::UserRole + 1,
        // The amount with English group separators: 12500 gives "12,500".
        DueAmountStringRole,
        // Local time, "yyyy-MM-dd, HH:mm:ss".
        DueDateStringRole,
    };

    explicit TDuePaymentModel(QObject* pParent = nullptr);
    ~TDuePaymentModel() override;

    // Any other role answers the text for an unknown value.
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// The reminder of due character-trade payments that the login shows. Closing it with "do not
// show again" silences it for a day; closing it without lets the next login remind again.
class TCharacterTradeDuePaymentDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* duePayments READ getDuePayments CONSTANT)

public:
    static constexpr int64_t SilencedSeconds = 86400;

    // Without a clock the system clock gives the current time.
    TCharacterTradeDuePaymentDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                              std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                              std::shared_ptr<::shared::IClockService> pClock = nullptr);
    ~TCharacterTradeDuePaymentDialogController() override;

    void createQml() override;

    QObject* getDuePayments() const { return m_pModel; }
    TDuePaymentModel& getModel() const { return *m_pModel; }

public slots:
    void onClosePressed(bool DoNotShowAgain);

private:
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    TDuePaymentModel* m_pModel;
};

} // namespace norva::authentication
