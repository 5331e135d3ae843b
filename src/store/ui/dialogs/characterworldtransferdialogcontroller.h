#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "store/offerid.h"
#include "store/worldtransferinformation.h"

#include <QList>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <vector>

namespace norva::store
{

// One condition of a world transfer and whether the character meets it.
class TQmlWorldTransferCondition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool meetsCondition READ getMeetsCondition CONSTANT)
    Q_PROPERTY(QString conditionText READ getConditionText CONSTANT)

public:
    TQmlWorldTransferCondition(bool MeetsCondition, QString ConditionText, QObject* pParent = nullptr);

    bool getMeetsCondition() const { return m_MeetsCondition; }
    QString getConditionText() const { return m_ConditionText; }

private:
    bool m_MeetsCondition;
    QString m_ConditionText;
};

// One world a character may move to.
class TQmlTargetWorld : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString worldName READ getWorldName CONSTANT)
    Q_PROPERTY(QString detailedWorldName READ getDetailedWorldName CONSTANT)
    Q_PROPERTY(bool premiumOnly READ getPremiumOnly CONSTANT)
    Q_PROPERTY(bool lockedForTransfer READ getLockedForTransfer CONSTANT)

public:
    TQmlTargetWorld(QString WorldName, bool PremiumOnly, bool LockedForTransfer, int32_t PvpType,
                    QObject* pParent = nullptr);

    QString getWorldName() const { return m_WorldName; }
    // The name with the world's PvP type and, for a premium-only or locked world, a note.
    QString getDetailedWorldName() const;
    bool getPremiumOnly() const { return m_PremiumOnly; }
    bool getLockedForTransfer() const { return m_LockedForTransfer; }

private:
    QString m_WorldName;
    bool m_PremiumOnly;
    bool m_LockedForTransfer;
    int32_t m_PvpType;
};

// Lets the player choose the target world of a world-transfer offer of the store and shows which
// of the conditions of a transfer the character meets.
class TCharacterWorldTransferDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ getCharacterName CONSTANT)
    Q_PROPERTY(bool isExpressWorldTransfer READ getIsExpressWorldTransfer CONSTANT)
    Q_PROPERTY(QList<QObject*> conditions READ getConditions CONSTANT)
    Q_PROPERTY(QList<QObject*> worlds READ getWorlds CONSTANT)
    Q_PROPERTY(bool canTransfer READ getCanTransfer CONSTANT)

public:
    TCharacterWorldTransferDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                            QObject* pParent = nullptr);
    ~TCharacterWorldTransferDialogController() override;

    void createQml() override;
    // Destroys the view, emits dialogClosed and empties both lists.
    void close() override;

    QString getCharacterName() const { return m_CharacterName; }
    bool getIsExpressWorldTransfer() const { return m_ExpressTransfer; }
    QList<QObject*> getConditions() const { return m_Conditions; }
    QList<QObject*> getWorlds() const { return m_Worlds; }
    // None of red skull, black skull, guild leadership, house and coin offers.
    bool getCanTransfer() const;

signals:
    void targetWorldConfirmed(norva::store::TOfferID OfferIDForWorldChange, QString WorldName);

public slots:
    void showDialog(norva::store::TOfferID OfferIDForWorldChange, QString CharacterName,
                    norva::store::TWorldTransferInformation WorldTransferInfo);
    void closeDialog();
    void requestClose();
    // An empty name does nothing.
    void requestWorldTransfer(QString TargetWorld);

private:
    void clearLists();

    store::TOfferID m_OfferId = 0;
    bool m_ExpressTransfer = false;
    bool m_HasRedSkull = false;
    bool m_HasBlackSkull = false;
    bool m_IsGuildLeader = false;
    bool m_IsHouseOwner = false;
    bool m_HasCoinOffers = false;
    std::vector<store::TWorldTransferTargetWorld> m_TargetWorlds;
    QString m_CharacterName;
    QList<QObject*> m_Conditions;
    QList<QObject*> m_Worlds;
};

} // namespace norva::store
