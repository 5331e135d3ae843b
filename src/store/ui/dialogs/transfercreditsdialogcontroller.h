#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "store/storecredits.h"

#include <QString>

namespace norva::store
{

// Asks for the character that receives store credits and the amount; the store sends the transfer.
class TTransferCreditsDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int transferableCredits READ getTransferableCredits CONSTANT)
    Q_PROPERTY(int creditPacketSize READ getCreditPacketSize CONSTANT)
    Q_PROPERTY(int maximumNameLength READ getMaximumNameLength CONSTANT)

public:
    static constexpr int MaximumNameLength = 29;

    TTransferCreditsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TTransferCreditsDialogController() override;

    void createQml() override;

    // Closes the dialog, then asks for the transfer; neither name nor amount is checked here.
    Q_INVOKABLE void requestTransfer(QString Receipient, int TransferAmount);
    Q_INVOKABLE void requestCancel();
    // The number with the English digit grouping ("12,345").
    Q_INVOKABLE QString formatCreditNumber(int Value) const;

    // QML sees the low 32 bits of the stored amounts.
    int getTransferableCredits() const { return static_cast<int>(m_TransferableCredits); }
    int getCreditPacketSize() const { return static_cast<int>(m_CreditPacketSize); }
    int getMaximumNameLength() const { return MaximumNameLength; }

signals:
    void transferRequested(QString Receipient, norva::store::TStoreCredits TransferAmount);

public slots:
    void showDialog(norva::store::TStoreCredits TransferableCredits, norva::store::TStoreCredits CreditPacketSize);

private:
    norva::store::TStoreCredits m_TransferableCredits = 0;
    norva::store::TStoreCredits m_CreditPacketSize = 0;
};

} // namespace norva::store
