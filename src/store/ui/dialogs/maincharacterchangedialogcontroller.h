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

// One character that may become the account's main character.
class TQmlPossibleMainChar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ getCharacterName CONSTANT)
    Q_PROPERTY(QString worldName READ getWorldName CONSTANT)
    Q_PROPERTY(QString vocation READ getVocation CONSTANT)
    Q_PROPERTY(int level READ getLevel CONSTANT)

public:
    explicit TQmlPossibleMainChar(store::TPossibleMainCharacterInformation Information, QObject* pParent = nullptr);

    QString getCharacterName() const { return m_Information.characterName; }
    QString getWorldName() const { return m_Information.worldName; }
    QString getVocation() const { return m_Information.vocation; }
    int getLevel() const { return m_Information.level; }

private:
    store::TPossibleMainCharacterInformation m_Information;
};

// Lets the player choose the new main character of a main-character-change offer of the store.
class TMainCharacterChangeDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> mainCharInfos READ getMainCharInfos CONSTANT)

public:
    TMainCharacterChangeDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TMainCharacterChangeDialogController() override;

    void createQml() override;
    // Destroys the view, emits dialogClosed and empties the list.
    void close() override;

    QList<QObject*> getMainCharInfos() const { return m_MainCharInfos; }

signals:
    void mainCharChangeConfirmed(norva::store::TOfferID OfferIDForMainCharChange, QString ChosenMainChar);

public slots:
    void showDialog(norva::store::TOfferID OfferIDForMainCharChange,
                    std::vector<norva::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void closeDialog();
    void requestClose();
    // An empty name does nothing.
    void requestMainCharChange(QString ChosenCharacter);

private:
    void clearList();

    store::TOfferID m_OfferId = 0;
    // The candidates as the store handed them over, in its order.
    std::vector<store::TPossibleMainCharacterInformation> m_PossibleMainCharInfo;
    QList<QObject*> m_MainCharInfos;
};

} // namespace norva::store
