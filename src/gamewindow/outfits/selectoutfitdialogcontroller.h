#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "input/actions/igameaction.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/qtconnectionmanager.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QVariantList>

#include <cstdint>
#include <memory>

namespace norva::contracts
{
class TGenericEnterTextDialogController;
} // namespace norva::contracts

namespace shared
{
class TClipboardHelper;
}

namespace norva::appearances
{
class TAppearancesManager;
}

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
class TOutfitDialogStorage;
class TSelectOutfitDialogData;
} // namespace norva::game

namespace norva::qmlcomponents
{
class TOutfitPresetQmlType;
}

namespace norva::gamewindow
{

class TCustomizeCharacterSortProxyModel;
class TOutfitPresetsModel;

// The outfit dialog: the server opens it with the outfits, mounts and summons to choose from and
// the purpose (own outfit, trying on, a hireling's outfit, a show-off socket); confirming sends
// the choice as the purpose's game action. It keeps the presets of the own outfit and of show-off
// sockets in the session's per-character storage and copies outfits and colours through the
// clipboard. One controller lives as long as the game window and follows its current session.
class TSelectOutfitDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogMode dialogMode READ getDialogMode NOTIFY dialogModeChanged)
    Q_PROPERTY(bool showMovement READ getShowMovement WRITE setShowMovement NOTIFY showChanged)
    Q_PROPERTY(bool showOutfit READ getShowOutfit NOTIFY showChanged)
    Q_PROPERTY(bool showSummon READ getShowSummon WRITE setShowSummon NOTIFY showChanged)
    Q_PROPERTY(bool showFloor READ getShowFloor WRITE setShowFloor NOTIFY showChanged)
    Q_PROPERTY(bool showOnlyOwnOutfits READ getShowOnlyOwnOutfits WRITE setShowOnlyOwnOutfits NOTIFY showChanged)
    Q_PROPERTY(bool showOnlyOwnMounts READ getShowOnlyOwnMounts WRITE setShowOnlyOwnMounts NOTIFY showChanged)
    Q_PROPERTY(bool showSocket READ getShowSocket NOTIFY showChanged)
    Q_PROPERTY(bool randomMount READ getRandomMount WRITE setRandomMount NOTIFY showChanged)
    Q_PROPERTY(norva::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection direction READ
                   getDirection NOTIFY showChanged)
    Q_PROPERTY(QObject* outfitsModel READ getOutfitsModel CONSTANT)
    Q_PROPERTY(QObject* mountsModel READ getMountsModel CONSTANT)
    Q_PROPERTY(QObject* summonsModel READ getSummonsModel CONSTANT)
    Q_PROPERTY(QObject* presetsModel READ getPresetsModel CONSTANT)
    Q_PROPERTY(
        norva::qmlcomponents::TOutfitPresetQmlType* selectedOutfitPreset READ createSelectedOutfitPreset CONSTANT)
    Q_PROPERTY(QVariantList hsvColors READ getHsvColors CONSTANT)
    Q_PROPERTY(bool isMounted READ getIsMounted CONSTANT)

public:
    enum EDialogMode : int
    {
        SelectOutfit = 0,
        TryOutfit = 1,
        TryMount = 2,
        HirelingSelectOutfit = 3,
        HirelingTryOutfit = 4,
        CharacterInfoShowSelection = 5,
        ConfigureShowOffSocket = 6,
    };
    Q_ENUM(EDialogMode)

    enum EOutfitGender : int
    {
        OutfitGenderMale = 0,
        OutfitGenderFemale = 1,
        OutfitGenderUnknown = 2,
    };
    Q_ENUM(EOutfitGender)

    static constexpr const char* QmlUrl = "qrc:/qml/OutfitDialog.qml";
    // The palette indices the colour picker offers: 0 to 132.
    static constexpr int OfferedColorCount = 133;
    static constexpr uint32_t PresetNameMaxLength = 60;

    TSelectOutfitDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                  std::shared_ptr<norva::appearances::TAppearancesManager> pAppearances,
                                  std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                  std::shared_ptr<::shared::TClipboardHelper> pClipboard, QObject* pParent = nullptr);
    ~TSelectOutfitDialogController() override;

    void createQml() override;

    EDialogMode getDialogMode() const;
    bool getShowMovement() const { return m_ShowMovement; }
    void setShowMovement(bool Show) { setFlag(m_ShowMovement, Show); }
    bool getShowOutfit() const;
    bool getShowSummon() const { return m_ShowSummon; }
    void setShowSummon(bool Show) { setFlag(m_ShowSummon, Show); }
    bool getShowFloor() const { return m_ShowFloor; }
    void setShowFloor(bool Show) { setFlag(m_ShowFloor, Show); }
    bool getShowOnlyOwnOutfits() const { return m_ShowOnlyOwnOutfits; }
    void setShowOnlyOwnOutfits(bool Show) { setFlag(m_ShowOnlyOwnOutfits, Show); }
    bool getShowOnlyOwnMounts() const { return m_ShowOnlyOwnMounts; }
    void setShowOnlyOwnMounts(bool Show) { setFlag(m_ShowOnlyOwnMounts, Show); }
    bool getShowSocket() const;
    bool getRandomMount() const { return m_RandomMount; }
    void setRandomMount(bool Random) { setFlag(m_RandomMount, Random); }
    norva::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection getDirection() const;
    QObject* getOutfitsModel() const;
    QObject* getMountsModel() const;
    QObject* getSummonsModel() const;
    QObject* getPresetsModel() const;
    TCustomizeCharacterSortProxyModel* outfitsProxy() const { return m_pOutfits; }
    TCustomizeCharacterSortProxyModel* mountsProxy() const { return m_pMounts; }
    TCustomizeCharacterSortProxyModel* summonsProxy() const { return m_pSummons; }
    TOutfitPresetsModel* presetsModel() const { return m_pPresets; }
    // A new preset of the current choice, owned by the QML engine.
    norva::qmlcomponents::TOutfitPresetQmlType* createSelectedOutfitPreset() const;
    QVariantList getHsvColors() const;
    bool getIsMounted() const;
    const QSet<uint16_t>& getOwnedAppearanceIds() const { return m_OwnedIds; }
    norva::contracts::TGenericEnterTextDialogController* getRenameDialog() const { return m_pRenameDialog.get(); }

    virtual void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    Q_INVOKABLE void setCharacterConfiguration(norva::qmlcomponents::TOutfitPresetQmlType* pOutfitPreset,
                                               int LookDirectionRaw, bool ShowSocket);
    Q_INVOKABLE void outfitPresetsSaveIndex(const QJsonObject& JsonObject, int Index);
    Q_INVOKABLE void outfitPresetsDeleteIndex(int Index);
    Q_INVOKABLE void outfitPresetsRenameIndex(int Index);
    Q_INVOKABLE void copyToClipboard(QObject* pData);
    // A colour or preset object of the clipboard's text, owned by the QML engine, or null.
    Q_INVOKABLE QObject* createFromClipboard();

signals:
    void outfitSelected();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void dialogModeChanged();
    void showChanged();

public slots:
    virtual void onShowSelectOutfitDialog();
    virtual void destroyDialogItem();
    void onCancelClicked();
    void onClickedOpenStoreOffer(int offerID);
    void onControllerFinished();
    void onCharacterPresetsChanged();

private slots:
    void onPresetNameEntered(QString PlayerName);

private:
    enum class EPresetList
    {
        None,
        Customise,
        ShowOffSocket,
    };

    void setFlag(bool& Flag, bool Value);
    void showDialogForData();
    EPresetList currentPresetList() const;
    const QList<QJsonObject>* currentPresets() const;
    // Emits the storage's change signal of the list.
    void emitPresetsChanged(EPresetList List) const;

    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearances;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboard;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::game::TOutfitDialogStorage> m_pStorage;
    std::shared_ptr<norva::game::TSelectOutfitDialogData> m_pData;
    bool m_ShowMovement = false;
    bool m_ShowOutfit = true;
    bool m_ShowSummon = true;
    bool m_ShowFloor = true;
    bool m_ShowOnlyOwnOutfits = false;
    bool m_ShowOnlyOwnMounts = false;
    bool m_RandomMount = false;
    QSet<uint16_t> m_OwnedIds;
    TCustomizeCharacterSortProxyModel* m_pOutfits;
    TCustomizeCharacterSortProxyModel* m_pMounts;
    TCustomizeCharacterSortProxyModel* m_pSummons;
    TOutfitPresetsModel* m_pPresets;
    int m_RenameIndex = 0;
    std::unique_ptr<norva::contracts::TGenericEnterTextDialogController> m_pRenameDialog;
};

} // namespace norva::gamewindow
