#include "store/ui/dialogs/maincharacterchangedialogcontroller.h"

#include <QUrl>

namespace norva::store
{

TQmlPossibleMainChar::TQmlPossibleMainChar(store::TPossibleMainCharacterInformation Information, QObject* pParent)
    : QObject(pParent)
    , m_Information(std::move(Information))
{
}

TMainCharacterChangeDialogController::TMainCharacterChangeDialogController(QQmlEngine* pQmlEngine,
                                                                           QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
    qRegisterMetaType<store::TOfferID>("norva::store::TOfferID");
}

TMainCharacterChangeDialogController::~TMainCharacterChangeDialogController()
{
    destroyQml();
    clearList();
}

void TMainCharacterChangeDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/MainCharacterChangeDialog.qml")));
}

void TMainCharacterChangeDialogController::close()
{
    norva::contracts::TDialogControllerBase::close();
    clearList();
}

void TMainCharacterChangeDialogController::showDialog(
    store::TOfferID OfferIDForMainCharChange,
    std::vector<store::TPossibleMainCharacterInformation> PossibleMainCharInfo)
{
    close();
    m_OfferId = OfferIDForMainCharChange;
    m_PossibleMainCharInfo = std::move(PossibleMainCharInfo);
    for (const store::TPossibleMainCharacterInformation& Information : m_PossibleMainCharInfo)
    {
        m_MainCharInfos.append(new TQmlPossibleMainChar(Information));
    }
    if (getDialogItem() == nullptr)
    {
        createQml();
        show();
    }
}

void TMainCharacterChangeDialogController::closeDialog()
{
    close();
}

void TMainCharacterChangeDialogController::requestClose()
{
    close();
}

void TMainCharacterChangeDialogController::requestMainCharChange(QString ChosenCharacter)
{
    if (ChosenCharacter.isEmpty())
    {
        return;
    }
    emit mainCharChangeConfirmed(m_OfferId, ChosenCharacter);
    close();
}

void TMainCharacterChangeDialogController::clearList()
{
    // The view goes with deferred deletion, so its bindings may still read the entries.
    for (QObject* pEntry : m_MainCharInfos)
    {
        pEntry->deleteLater();
    }
    m_MainCharInfos.clear();
}

} // namespace norva::store

#include "moc_maincharacterchangedialogcontroller.cpp"
