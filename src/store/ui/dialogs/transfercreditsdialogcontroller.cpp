#include "store/ui/dialogs/transfercreditsdialogcontroller.h"

#include <QLocale>
#include <QUrl>

namespace norva::store
{

TTransferCreditsDialogController::TTransferCreditsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                                   QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
    qRegisterMetaType<store::TStoreCredits>("norva::store::TStoreCredits");
}

TTransferCreditsDialogController::~TTransferCreditsDialogController() = default;

void TTransferCreditsDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/TransferCreditsDialog.qml")));
}

void TTransferCreditsDialogController::showDialog(store::TStoreCredits TransferableCredits,
                                                  store::TStoreCredits CreditPacketSize)
{
    close();
    m_TransferableCredits = TransferableCredits;
    m_CreditPacketSize = CreditPacketSize;
    createQml();
    show();
}

void TTransferCreditsDialogController::requestTransfer(QString Receipient, int TransferAmount)
{
    close();
    emit transferRequested(Receipient, static_cast<store::TStoreCredits>(TransferAmount));
}

void TTransferCreditsDialogController::requestCancel()
{
    close();
}

QString TTransferCreditsDialogController::formatCreditNumber(int Value) const
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(Value);
}

} // namespace norva::store

#include "moc_transfercreditsdialogcontroller.cpp"
