#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/premiumtimefollower.h"
#include "game/sessioninterface/sessionparts.h"
#include "imbuing/imbuementdata.h"
#include "input/actions/igameaction.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::appearances
{
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace norva::appearances

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
class TPremiumTimeStorage;
} // namespace norva::game

namespace norva::imbuing
{
class TImbuingProtocolMessageHandler;
class TImbuingStorage;
} // namespace norva::imbuing

namespace norva::imbuing
{

class TQmlExistingImbuement;
class TQmlImbuementData;
class TQmlImbuementSlots;

// The imbuing dialog: the item the server opened it for with its three slot buttons, the chosen
// slot's imbuement (a category and an imbuement to apply to an empty slot, or the one the slot
// holds), its costs, success rate and astral sources, and confirmations before imbuing or
// clearing a slot. The server's refresh opens it; the server, the character's death or the player
// close it, and every close tells the server. One controller lives as long as the game client
// and follows its current session.
class TImbuingDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint imbuedItemObjectID READ getImbuedItemObjectID NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(uint imbuedItemObjectCount READ getImbuedItemObjectCount NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(uint imbuedItemObjectUpgradeTier READ getImbuedItemObjectUpgradeTier NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType imbuedItemLiquidType READ
                   getImbuedItemLiquidType NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection imbuedItemHookDirection READ
                   getImbuedItemHookDirection NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QList<QObject*> imbuementSlots READ getImbuementSlots NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QStringList imbuementCategories READ getImbuementCategories NOTIFY imbuingCategoriesChanged)
    Q_PROPERTY(QStringList imbuementNamesForCategory READ getImbuementNamesForCategory NOTIFY imbuingCategoriesChanged)
    Q_PROPERTY(QObject* currentImbuementData READ getCurrentImbuementData NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QObject* existingImbuement READ getExistingImbuement NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering CONSTANT)

public:
    using TInfo = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

    static constexpr const char* QmlUrl = "qrc:/qml/ImbuingDialog.qml";
    static constexpr int SlotButtonCount = 3;
    static constexpr const char* LockedSlotImage = "/images/imbuing/imbuing-slot-locked.png";
    static constexpr const char* EmptySlotImage = "/images/imbuing/imbuing-slot-empty.png";

    TImbuingDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                             std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                             std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                             QObject* pParent = nullptr);
    ~TImbuingDialogController() override;

    // Closes the dialog (telling the previous session's server), then follows the new session's
    // imbuing handler and storage.
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    // Takes the client's premium time storage: its changes reach premiumStatusChanged.
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);

    void createQml() override;
    // The one close of every path: the message boxes and the dialog go, the server is told, and
    // the selection is forgotten.
    void close() override;

    uint getImbuedItemObjectID() const;
    uint getImbuedItemObjectCount() const;
    uint getImbuedItemObjectUpgradeTier() const;
    TInfo::ELiquidType getImbuedItemLiquidType() const;
    TInfo::EHookDirection getImbuedItemHookDirection() const;
    const QList<QObject*>& getImbuementSlots() const { return m_ImbuementSlots; }
    const QStringList& getImbuementCategories() const { return m_ImbuementCategories; }
    QStringList getImbuementNamesForCategory() const;
    QObject* getCurrentImbuementData() const;
    QObject* getExistingImbuement() const;
    bool isPremium() const;
    bool getClientSettingSmoothFiltering() const;

    std::uint8_t getSelectedSlot() const { return m_SelectedSlot; }
    norva::contracts::TMessageDialogController& getResultDialog() const { return *m_pResultDialog; }
    norva::contracts::TMessageDialogController& getConfirmImbuingDialog() const { return *m_pConfirmImbuingDialog; }
    norva::contracts::TMessageDialogController& getConfirmClearingDialog() const { return *m_pConfirmClearingDialog; }

signals:
    void imbuingQmlDataChanged();
    void imbuingCategoriesChanged();
    void premiumStatusChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void showDialog();
    void closeDialog();
    void requestImbue(bool UseProtectionCharm);
    void requestClearImbuement();
    void requestSelectImbuementSlot(uint Slot);
    void requestSelectImbuementCategory(int CategoryIndex);
    void requestSelectImbuement(int ImbuementIndex);
    void requestOpenStoreWithPremiumCategory();
    void requestClose();

private slots:
    void onImbuingStorageDataChanged();
    void onDisplayResultMessage(QString ResultMessage);
    void onImbueSlotConfirmed();
    void onClearSlotConfirmed();

private:
    std::shared_ptr<norva::imbuing::TImbuingStorage> storage() const;
    std::shared_ptr<norva::imbuing::TImbuingProtocolMessageHandler> handler() const;
    void refresh();
    void rebuildSlots();
    void buildEmptySlotView();
    void buildExistingSlotView(const norva::imbuing::TImbuementSlotData& Slot);
    void buildCurrentImbuementData();
    // Hands the current QML objects to deferred deletion and forgets them.
    void releaseImbuementQmlObjects();
    void invokeQml(const char* Function);
    void updateImbuementComboBoxes();

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::imbuing::TImbuingStorage, norva::imbuing::TImbuingProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    game::TPremiumTimeFollower m_PremiumTime;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pResultDialog;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pConfirmImbuingDialog;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pConfirmClearingDialog;
    ::shared::TQtConnectionManager m_SessionConnections;
    QList<QObject*> m_ImbuementSlots;
    QStringList m_ImbuementCategories;
    QPointer<TQmlImbuementData> m_pCurrentImbuementData;
    QPointer<TQmlExistingImbuement> m_pExistingImbuement;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pImbuedItemInstance;
    std::uint8_t m_SelectedSlot = 0;
    std::vector<norva::imbuing::TImbuementData> m_ImbuementsOfCategory;
    std::optional<norva::imbuing::TImbuementData> m_CurrentImbuement;
    std::optional<norva::imbuing::TImbuementSlotData> m_ExistingSlot;
    bool m_UseProtectionCharm = false;
};

} // namespace norva::imbuing
