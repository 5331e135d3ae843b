#include "gamewindow/outfits/selectoutfitdialogcontroller.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/framegroup.h"
#include "config/clientoptions.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "game/outfitdialogstorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/selectoutfitdialogdata.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/outfits/customisecharactermodel.h"
#include "gamewindow/outfits/customizecharactersortproxymodel.h"
#include "gamewindow/outfits/outfitpresetsmodel.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionsethirelingoutfit.h"
#include "input/actions/gameactionsetplayeroutfit.h"
#include "input/actions/gameactionsetshowoffsocketconfiguration.h"
#include "qmlcomponents/outfitcolorqmltypes.h"
#include "shared/clipboardhelper.h"
#include "shared/colorpalette.h"
#include "store/storeopenparameters.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <stdexcept>

namespace norva::gamewindow
{
namespace
{

using TData = norva::game::TSelectOutfitDialogData;
using TEnums = norva::qmlcomponents::TNorvaEnumsQmlType;
using TRow = TCustomiseCharacterOutfitData;

// What the dialog needs of an appearance: whether it has a colour layer, and for outfits the
// pattern height of the standing frame group, which says how many add-ons it draws.
struct TOutfitLook
{
    bool canBeColorized = false;
    uint32_t addOnPatternHeight = 1;
};

// A look-up that fails (no such outfit, or no standing frame group) leaves the row uncoloured and
// without add-ons rather than keeping the whole dialog from opening.
TOutfitLook lookOf(const norva::appearances::TAppearancesManager* pAppearances, uint16_t Id, bool NeedsAddOns)
{
    TOutfitLook Look;
    if (!pAppearances || !pAppearances->hasAppearanceType(norva::appearances::APPEARANCE_KIND_OUTFIT, Id))
    {
        qWarning().noquote() << "The outfit dialog lists the unknown outfit appearance" << Id;
        return Look;
    }
    const auto& Type = pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OUTFIT, Id);
    try
    {
        Look.canBeColorized = Type.getSpritesInfo(norva::appearances::FRAME_GROUP_OBJECT_INITIAL).getLayers() > 1;
        if (NeedsAddOns)
        {
            Look.addOnPatternHeight =
                Type.getSpritesInfo(norva::appearances::FRAME_GROUP_OUTFIT_IDLE).getPatternHeight();
        }
    }
    catch (const std::invalid_argument& Error)
    {
        qWarning().noquote() << "The outfit dialog cannot show outfit appearance" << Id << ":" << Error.what();
        Look.addOnPatternHeight = 1;
    }
    return Look;
}

// The add-on bits an outfit with the pattern height can draw: none for 1, the first for 2, both
// for 3 or more.
uint8_t addOnMask(uint32_t PatternHeight)
{
    if (PatternHeight <= 1)
    {
        return 0;
    }
    return PatternHeight == 2 ? 1 : 3;
}

TEnums::EOutfitType outfitTypeOf(uint32_t Source)
{
    return static_cast<TEnums::EOutfitType>(Source);
}

std::array<uint8_t, 4> colorsOf(const norva::qmlcomponents::TOutfitColorQmlType& Color)
{
    return {uint8_t(Color.getHeadColorIndex()), uint8_t(Color.getTorsoColorIndex()), uint8_t(Color.getLegsColorIndex()),
            uint8_t(Color.getDetailColorIndex())};
}

// An index through the palette and back: one outside the palette becomes a valid one.
int paletteIndex(uint8_t Index)
{
    return ::shared::outfitColorIndexFromColor(::shared::outfitColorFromIndex(Index));
}

bool isOwnedOrNone(const QSet<uint16_t>& Owned, const QJsonValue& Id)
{
    const int Value = Id.toInt();
    return Value == 0 || (Value > 0 && Value <= 0xFFFF && Owned.contains(uint16_t(Value)));
}

} // namespace

TSelectOutfitDialogController::TSelectOutfitDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<norva::appearances::TAppearancesManager> pAppearances,
    std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::TClipboardHelper> pClipboard, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pAppearances(std::move(pAppearances))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClipboard(std::move(pClipboard))
    , m_pOutfits(new TCustomizeCharacterSortProxyModel(this))
    , m_pMounts(new TCustomizeCharacterSortProxyModel(this))
    , m_pSummons(new TCustomizeCharacterSortProxyModel(this))
    , m_pPresets(new TOutfitPresetsModel(this))
    , m_pRenameDialog(std::make_unique<norva::contracts::TGenericEnterTextDialogController>(
          qtTrId("outfit_preset_rename_dialog_caption"), QString(), PresetNameMaxLength, pQmlEngine, pParentItem))
{
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
    m_pRenameDialog->setAcceptEmptyText(true);
    connect(m_pRenameDialog.get(), &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
            &TSelectOutfitDialogController::onPresetNameEntered);
}

TSelectOutfitDialogController::~TSelectOutfitDialogController() = default;

void TSelectOutfitDialogController::createQml()
{
    if (getDialogItem())
    {
        return;
    }
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
    if (QQuickItem* pItem = getDialogItem())
    {
        pItem->setProperty("clientSettingSmoothFiltering",
                           m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1);
    }
}

TSelectOutfitDialogController::EDialogMode TSelectOutfitDialogController::getDialogMode() const
{
    return m_pData ? static_cast<EDialogMode>(m_pData->dialogMode) : SelectOutfit;
}

bool TSelectOutfitDialogController::getShowOutfit() const
{
    if (!m_pData)
    {
        return false;
    }
    return getDialogMode() == ConfigureShowOffSocket ? m_pData->showOffSocket.showOutfit != 0 : m_ShowOutfit;
}

bool TSelectOutfitDialogController::getShowSocket() const
{
    return m_pData && getDialogMode() == ConfigureShowOffSocket && m_pData->showOffSocket.showSocket != 0;
}

norva::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection
TSelectOutfitDialogController::getDirection() const
{
    using TLook = norva::qmlcomponents::TOutfitAppearanceInstanceQmlType;
    if (!m_pData || m_pData->showOffSocket.direction > TLook::WEST)
    {
        return TLook::SOUTH;
    }
    return static_cast<TLook::ECreatureLookDirection>(m_pData->showOffSocket.direction);
}

QObject* TSelectOutfitDialogController::getOutfitsModel() const
{
    return m_pOutfits;
}

QObject* TSelectOutfitDialogController::getMountsModel() const
{
    return m_pMounts;
}

QObject* TSelectOutfitDialogController::getSummonsModel() const
{
    return m_pSummons;
}

QObject* TSelectOutfitDialogController::getPresetsModel() const
{
    return m_pPresets;
}

norva::qmlcomponents::TOutfitPresetQmlType* TSelectOutfitDialogController::createSelectedOutfitPreset() const
{
    auto* pPreset = new norva::qmlcomponents::TOutfitPresetQmlType();
    QQmlEngine::setObjectOwnership(pPreset, QQmlEngine::JavaScriptOwnership);
    const TData Empty;
    const TData& Data = m_pData ? *m_pData : Empty;
    const auto Outfit = Data.presetColorsAndAddons();
    pPreset->setOutfitID(Data.currentOutfit.lookType);
    pPreset->setOutfitFirstAddOn(Outfit.firstAddon);
    pPreset->setOutfitSecondAddOn(Outfit.secondAddon);
    pPreset->getOutfitColor()->setHeadColorIndex(Outfit.head);
    pPreset->getOutfitColor()->setTorsoColorIndex(Outfit.torso);
    pPreset->getOutfitColor()->setLegsColorIndex(Outfit.legs);
    pPreset->getOutfitColor()->setDetailColorIndex(Outfit.detail);
    pPreset->setMountID(Data.currentMount.lookType);
    pPreset->getMountColor()->setHeadColorIndex(paletteIndex(Data.currentMount.head));
    pPreset->getMountColor()->setTorsoColorIndex(paletteIndex(Data.currentMount.torso));
    pPreset->getMountColor()->setLegsColorIndex(paletteIndex(Data.currentMount.legs));
    pPreset->getMountColor()->setDetailColorIndex(paletteIndex(Data.currentMount.detail));
    pPreset->setSummonID(Data.currentFamiliarLookType);
    return pPreset;
}

QVariantList TSelectOutfitDialogController::getHsvColors() const
{
    static const QVariantList Colors = []
    {
        QVariantList List;
        for (int Index = 0; Index < OfferedColorCount; ++Index)
        {
            List.append(::shared::outfitColorFromIndex(Index));
        }
        return List;
    }();
    return Colors;
}

bool TSelectOutfitDialogController::getIsMounted() const
{
    return m_pData && m_pData->isMounted;
}

void TSelectOutfitDialogController::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_pGameSession->getPlayerProtocolMessageHandler())
    {
        m_Connections.add(connect(pHandler.get(), &norva::game::TPlayerProtocolMessageHandler::showSelectOutfitDialog,
                                  this, &TSelectOutfitDialogController::onShowSelectOutfitDialog));
    }
    m_pStorage = m_pGameSession->getOutfitDialogStorage();
    if (m_pStorage)
    {
        m_Connections.add(connect(m_pStorage.get(),
                                  &norva::game::TOutfitDialogStorage::customizeCharacterPresetsChanged, this,
                                  &TSelectOutfitDialogController::onCharacterPresetsChanged));
        m_Connections.add(connect(m_pStorage.get(),
                                  &norva::game::TOutfitDialogStorage::configureShowOffSocketPresetsChanged, this,
                                  &TSelectOutfitDialogController::onCharacterPresetsChanged));
    }
    onCharacterPresetsChanged();
}

void TSelectOutfitDialogController::onShowSelectOutfitDialog()
{
    try
    {
        showDialogForData();
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The outfit dialog could not be shown:" << Error.what();
    }
}

void TSelectOutfitDialogController::showDialogForData()
{
    if (!m_pStorage || !m_pStorage->getCurrentOutfitDialogData())
    {
        return;
    }
    const EDialogMode OldMode = getDialogMode();
    m_pData = m_pStorage->getCurrentOutfitDialogData();
    m_OwnedIds.clear();
    const norva::appearances::TAppearancesManager* pAppearances = m_pAppearances.get();

    std::vector<TRow> Outfits;
    Outfits.reserve(m_pData->outfits.size());
    for (TData::TOutfit& Outfit : m_pData->outfits)
    {
        TRow Row;
        Row.outfitID = Outfit.lookType;
        Row.outfitName = Outfit.name;
        Row.outfitType = outfitTypeOf(Outfit.source);
        Row.offerID = Outfit.storeOfferId;
        Row.addOns = Outfit.addons;
        Row.otherGenderOutfitID = Outfit.lookType;
        Row.outfitGender = OutfitGenderUnknown;
        for (const auto& [Male, Female] : m_pData->outfitGenderPairs)
        {
            if (Male == Outfit.lookType || Female == Outfit.lookType)
            {
                Row.otherGenderOutfitID = Male == Outfit.lookType ? Female : Male;
                break;
            }
        }
        const bool IsMale = std::any_of(m_pData->outfitGenderPairs.begin(), m_pData->outfitGenderPairs.end(),
                                        [&](const auto& Pair) { return Pair.first == Outfit.lookType; });
        const bool IsFemale = std::any_of(m_pData->outfitGenderPairs.begin(), m_pData->outfitGenderPairs.end(),
                                          [&](const auto& Pair) { return Pair.second == Outfit.lookType; });
        Row.outfitGender = IsMale ? OutfitGenderMale : (IsFemale ? OutfitGenderFemale : OutfitGenderUnknown);
        const TOutfitLook Look = lookOf(pAppearances, Outfit.lookType, true);
        Row.canBeColorized = Look.canBeColorized;
        if (Row.outfitType == TEnums::OutfitTypeOwned)
        {
            m_OwnedIds.insert(Row.outfitID);
            m_OwnedIds.insert(Row.otherGenderOutfitID);
        }
        Outfits.push_back(Row);
        // The stored data keep only the add-ons the outfit can draw; the row shows what was sent.
        Outfit.addons &= addOnMask(Look.addOnPatternHeight);
    }
    const auto mountRows = [&](const std::vector<TData::TMount>& Mounts)
    {
        std::vector<TRow> Rows;
        Rows.reserve(Mounts.size());
        for (const TData::TMount& Mount : Mounts)
        {
            TRow Row;
            Row.outfitID = Mount.lookType;
            Row.outfitName = Mount.name;
            Row.outfitType = outfitTypeOf(Mount.source);
            Row.offerID = Mount.storeOfferId;
            Row.canBeColorized = lookOf(pAppearances, Mount.lookType, false).canBeColorized;
            if (Row.outfitType == TEnums::OutfitTypeOwned)
            {
                m_OwnedIds.insert(Row.outfitID);
            }
            Rows.push_back(Row);
        }
        return Rows;
    };
    const auto replace = [](TCustomizeCharacterSortProxyModel* pProxy, std::vector<TRow> Rows)
    {
        pProxy->setRows(std::move(Rows));
        pProxy->resetFilter();
    };
    replace(m_pOutfits, std::move(Outfits));
    replace(m_pMounts, mountRows(m_pData->mounts));
    replace(m_pSummons, mountRows(m_pData->familiars));
    m_RandomMount = m_pData->randomMount;
    if (OldMode != getDialogMode())
    {
        emit dialogModeChanged();
    }
    emit showChanged();

    createQml();
    show();
    onCharacterPresetsChanged();
}

void TSelectOutfitDialogController::destroyDialogItem()
{
    destroyQml();
}

void TSelectOutfitDialogController::setFlag(bool& Flag, bool Value)
{
    if (Flag != Value)
    {
        Flag = Value;
        emit showChanged();
    }
}

void TSelectOutfitDialogController::setCharacterConfiguration(norva::qmlcomponents::TOutfitPresetQmlType* pOutfitPreset,
                                                              int LookDirectionRaw, bool ShowSocket)
{
    if (pOutfitPreset && m_pData)
    {
        const uint16_t OutfitId = uint16_t(pOutfitPreset->getOutfitID());
        const std::array<uint8_t, 4> OutfitColors = colorsOf(*pOutfitPreset->getOutfitColor());
        const uint8_t AddOns =
            uint8_t((pOutfitPreset->getOutfitFirstAddOn() ? 1 : 0) | (pOutfitPreset->getOutfitSecondAddOn() ? 2 : 0));
        const uint16_t MountId = uint16_t(pOutfitPreset->getMountID());
        const std::array<uint8_t, 4> MountColors = colorsOf(*pOutfitPreset->getMountColor());
        std::shared_ptr<input::IGameAction> pAction;
        switch (getDialogMode())
        {
        case SelectOutfit:
            pAction = std::make_shared<input::TGameActionSetPlayerOutfit>(
                OutfitId, OutfitColors, AddOns, MountId, MountColors, uint16_t(pOutfitPreset->getSummonID()),
                uint8_t(m_RandomMount ? 1 : 0));
            break;
        case HirelingSelectOutfit:
            pAction = std::make_shared<input::TGameActionSetHirelingOutfit>(
                OutfitId, OutfitColors, uint8_t(pOutfitPreset->getOutfitFirstAddOn() ? 1 : 0),
                uint8_t(pOutfitPreset->getOutfitSecondAddOn() ? 1 : 0), m_pData->hirelingId);
            break;
        case ConfigureShowOffSocket:
            pAction = std::make_shared<input::TGameActionSetShowOffSocketConfiguration>(
                m_pData->showOffSocket.coordinate, m_pData->showOffSocket.stackPosition, m_pData->showOffSocket.typeId,
                OutfitId, OutfitColors, AddOns, MountId, MountColors, uint8_t(LookDirectionRaw), ShowSocket);
            break;
        default:
            break;
        }
        if (pAction)
        {
            emit publishGameAction(pAction);
        }
    }
    close();
}

TSelectOutfitDialogController::EPresetList TSelectOutfitDialogController::currentPresetList() const
{
    if (!m_pStorage)
    {
        return EPresetList::None;
    }
    switch (getDialogMode())
    {
    case SelectOutfit:
        return EPresetList::Customise;
    case ConfigureShowOffSocket:
        return EPresetList::ShowOffSocket;
    default:
        return EPresetList::None;
    }
}

const QList<QJsonObject>* TSelectOutfitDialogController::currentPresets() const
{
    switch (currentPresetList())
    {
    case EPresetList::Customise:
        return &m_pStorage->getCustomizeCharacterPresets();
    case EPresetList::ShowOffSocket:
        return &m_pStorage->getConfigureShowOffSocketPresets();
    default:
        return nullptr;
    }
}

void TSelectOutfitDialogController::emitPresetsChanged(EPresetList List) const
{
    if (List == EPresetList::Customise)
    {
        emit m_pStorage->customizeCharacterPresetsChanged();
    }
    else if (List == EPresetList::ShowOffSocket)
    {
        emit m_pStorage->configureShowOffSocketPresetsChanged();
    }
}

void TSelectOutfitDialogController::outfitPresetsSaveIndex(const QJsonObject& JsonObject, int Index)
{
    const QList<QJsonObject>* pPresets = currentPresets();
    if (!pPresets)
    {
        return;
    }
    const EPresetList List = currentPresetList();
    // Only -1 appends; an index past the end changes nothing (the storage alone would append at
    // the end index).
    if (Index == -1 || (Index >= 0 && Index < pPresets->size()))
    {
        if (List == EPresetList::Customise)
        {
            m_pStorage->saveCustomizeCharacterPreset(Index, JsonObject);
        }
        else
        {
            m_pStorage->saveConfigureShowOffSocketPreset(Index, JsonObject);
        }
        return;
    }
    emitPresetsChanged(List);
}

void TSelectOutfitDialogController::outfitPresetsDeleteIndex(int Index)
{
    const QList<QJsonObject>* pPresets = currentPresets();
    if (!pPresets || Index < 0 || Index >= pPresets->size())
    {
        return;
    }
    if (currentPresetList() == EPresetList::Customise)
    {
        m_pStorage->removeCustomizeCharacterPreset(Index);
    }
    else
    {
        m_pStorage->removeConfigureShowOffSocketPreset(Index);
    }
}

void TSelectOutfitDialogController::outfitPresetsRenameIndex(int Index)
{
    const QList<QJsonObject>* pPresets = currentPresets();
    if (!pPresets || Index < 0 || Index >= pPresets->size())
    {
        return;
    }
    m_RenameIndex = Index;
    const QJsonObject& Preset = pPresets->at(Index);
    norva::qmlcomponents::TOutfitPresetQmlType Check;
    const QString Name =
        Check.canBeFilledFromJsonObject(Preset) ? Preset.value(QStringLiteral("name")).toString() : QString();
    m_pRenameDialog->showDialog(Name);
}

void TSelectOutfitDialogController::onPresetNameEntered(QString PlayerName)
{
    const QList<QJsonObject>* pPresets = currentPresets();
    if (!pPresets || m_RenameIndex < 0 || m_RenameIndex >= pPresets->size())
    {
        return;
    }
    QJsonObject Preset = pPresets->at(m_RenameIndex);
    Preset.insert(QStringLiteral("name"), PlayerName);
    if (currentPresetList() == EPresetList::Customise)
    {
        m_pStorage->saveCustomizeCharacterPreset(m_RenameIndex, Preset);
    }
    else
    {
        m_pStorage->saveConfigureShowOffSocketPreset(m_RenameIndex, Preset);
    }
}

void TSelectOutfitDialogController::onCharacterPresetsChanged()
{
    std::vector<QJsonObject> Copy;
    if (const QList<QJsonObject>* pPresets = currentPresets())
    {
        norva::qmlcomponents::TOutfitPresetQmlType Check;
        Copy.reserve(std::size_t(pPresets->size()));
        for (QJsonObject Preset : *pPresets)
        {
            if (Check.canBeFilledFromJsonObject(Preset))
            {
                const bool Owned =
                    isOwnedOrNone(m_OwnedIds,
                                  Preset.value(QStringLiteral("outfit")).toObject().value(QStringLiteral("id"))) &&
                    isOwnedOrNone(m_OwnedIds,
                                  Preset.value(QStringLiteral("mount")).toObject().value(QStringLiteral("id"))) &&
                    isOwnedOrNone(m_OwnedIds,
                                  Preset.value(QStringLiteral("summon")).toObject().value(QStringLiteral("id")));
                Preset.insert(QStringLiteral("everythingOwned"), Owned);
            }
            Copy.push_back(Preset);
        }
    }
    m_pPresets->setValues(std::move(Copy));
}

void TSelectOutfitDialogController::copyToClipboard(QObject* pData)
{
    if (!m_pClipboard)
    {
        return;
    }
    if (const auto* pColor = qobject_cast<norva::qmlcomponents::TOutfitColorQmlType*>(pData))
    {
        m_pClipboard->setJsonObjectAsBase64String(pColor->toJsonObject());
    }
    else if (const auto* pPreset = qobject_cast<norva::qmlcomponents::TOutfitPresetQmlType*>(pData))
    {
        m_pClipboard->setJsonObjectAsBase64String(pPreset->toJsonObject());
    }
}

QObject* TSelectOutfitDialogController::createFromClipboard()
{
    if (!m_pClipboard)
    {
        return nullptr;
    }
    const QJsonObject Object = m_pClipboard->getBase64StringAsJsonObject();
    if (Object.isEmpty())
    {
        return nullptr;
    }
    QObject* pResult = nullptr;
    auto pColor = std::make_unique<norva::qmlcomponents::TOutfitColorQmlType>();
    if (pColor->canBeFilledFromJsonObject(Object))
    {
        pColor->fromJsonObject(Object);
        pResult = pColor.release();
    }
    else
    {
        auto pPreset = std::make_unique<norva::qmlcomponents::TOutfitPresetQmlType>();
        if (pPreset->canBeFilledFromJsonObject(Object))
        {
            pPreset->fromJsonObject(Object);
            pResult = pPreset.release();
        }
    }
    if (pResult)
    {
        QQmlEngine::setObjectOwnership(pResult, QQmlEngine::JavaScriptOwnership);
    }
    return pResult;
}

void TSelectOutfitDialogController::onClickedOpenStoreOffer(int offerID)
{
    close();
    store::TStoreOpenParameters Parameters;
    Parameters.openType = store::TStoreOpenParameters::OpenOfferById;
    Parameters.offerId = store::TOfferID(offerID);
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(Parameters));
}

void TSelectOutfitDialogController::onCancelClicked()
{
    close();
}

void TSelectOutfitDialogController::onControllerFinished()
{
    destroyDialogItem();
}

} // namespace norva::gamewindow

#include "moc_selectoutfitdialogcontroller.cpp"
