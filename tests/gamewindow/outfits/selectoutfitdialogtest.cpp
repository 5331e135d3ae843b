// The outfit dialog on a real test session with its real QML: the lists the server's data make
// (genders, ownership, colour layers, add-ons the outfit can draw), what confirming publishes in
// each purpose, the presets of each purpose, and outfits and colours through the clipboard.
#include "appearances/appearancestestsupport.h"
#include "dialogtestwindow.h"
#include "testgamesession.h"

#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "game/outfitdialogstorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/selectoutfitdialogdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/outfits/customisecharactermodel.h"
#include "gamewindow/outfits/customizecharactersortproxymodel.h"
#include "gamewindow/outfits/outfitpresetsmodel.h"
#include "gamewindow/outfits/selectoutfitdialogcontroller.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionsethirelingoutfit.h"
#include "input/actions/gameactionsetplayeroutfit.h"
#include "input/actions/gameactionsetshowoffsocketconfiguration.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "qmlcomponents/outfitcolorqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "shared/clipboardhelper.h"
#include "shared/colorpalette.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QFont>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace
{

using norva::game::TSelectOutfitDialogData;
using norva::gamewindow::TCustomiseCharacterModel;
using norva::gamewindow::TSelectOutfitDialogController;
using norva::qmlcomponents::TOutfitColorQmlType;
using norva::qmlcomponents::TOutfitPresetQmlType;
using TDialogMode = TSelectOutfitDialogData::EDialogMode;
using TAction = std::shared_ptr<norva::input::IGameAction>;

// The clipboard as a string of the test's own; the conversions are the real helper's.
class TTestClipboard : public ::shared::TClipboardHelper
{
public:
    void setText(const QString& Text) override { text = Text; }
    QString getText() const override { return text; }
    QString text;
};

// Outfits: 128 with both add-ons drawn and a colour layer, 130 without add-ons, 140 with the
// first add-on only; mount 150 and summon 160 plain.
std::shared_ptr<norva::appearances::TAppearancesManager> makeOutfitAppearances()
{
    namespace pb = norva::protobuf::appearances;
    pb::Appearances Types;
    const auto addOutfit = [&Types](uint32_t Id, uint32_t PatternHeight, uint32_t Layers)
    {
        pb::Appearance* pAppearance = Types.mutable_outfit()->Add();
        pAppearance->set_id(Id);
        pb::FrameGroup* pGroup = pAppearance->add_frame_group();
        pGroup->set_fixed_frame_group(pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
        std::initializer_list<uint32_t> Sprites = {1, 2, 3, 4, 5, 6};
        *pGroup->mutable_sprite_info() = norva::test::makeSpriteInfo(Sprites, 1, PatternHeight, 1, Layers);
    };
    addOutfit(128, 3, 2);
    addOutfit(136, 3, 2);
    addOutfit(130, 1, 1);
    addOutfit(140, 2, 1);
    addOutfit(150, 1, 1);
    addOutfit(160, 1, 1);
    norva::test::addAppearance(Types.mutable_effect(), 13, {1000});
    return norva::test::makeAppearancesManager(Types);
}

std::shared_ptr<TSelectOutfitDialogData> makeData(TDialogMode Mode)
{
    auto pData = std::make_shared<TSelectOutfitDialogData>();
    pData->dialogMode = Mode;
    pData->currentOutfit = {128, 1, 2, 3, 200, 1};
    pData->currentMount = {150, 5, 6, 7, 8};
    pData->currentFamiliarLookType = 160;
    pData->randomMount = true;
    pData->hirelingId = 4711;
    pData->outfitGenderPairs = {{128, 136}, {129, 130}};
    pData->outfits = {{128, "Citizen", 0, 3, 0}, {130, "Hunter", 0, 3, 0}, {140, "Shop", 77, 3, 1}};
    pData->mounts = {{150, "Horse", 0, 0}, {151, "Shop Horse", 88, 1}};
    pData->familiars = {{160, "Imp", 0, 0}};
    pData->showOffSocket.coordinate = norva::worldmap::TWorldMapCoordinate(32000, 31000, 7);
    pData->showOffSocket.stackPosition = 2;
    pData->showOffSocket.typeId = 9001;
    pData->showOffSocket.showSocket = 1;
    pData->showOffSocket.showOutfit = 0;
    return pData;
}

QJsonObject presetJson(const QString& Name, int Outfit, int Mount, int Summon)
{
    const QJsonObject Color{{"head", 1}, {"torso", 2}, {"legs", 3}, {"detail", 4}};
    return QJsonObject{
        {"name", Name},
        {"outfit", QJsonObject{{"id", Outfit}, {"firstAddOn", true}, {"secondAddOn", false}, {"color", Color}}},
        {"mount", QJsonObject{{"id", Mount}, {"color", Color}}},
        {"summon", QJsonObject{{"id", Summon}}}};
}

class SelectOutfitDialog : public testing::Test
{
protected:
    SelectOutfitDialog()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        // The program registers the enumerations QML compares with for every QML file.
        qmlRegisterUncreatableType<norva::qmlcomponents::TNorvaEnumsQmlType>(
            norva::qmlcomponents::QmlTypesModuleUri, norva::qmlcomponents::QmlTypesModuleMajorVersion,
            norva::qmlcomponents::QmlTypesModuleMinorVersion, "NorvaEnums", QStringLiteral("enumerations only"));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_Controller.connectToGameSession(m_pSession);
    }

    ~SelectOutfitDialog() override
    {
        m_Controller.connectToGameSession(nullptr);
        m_Controller.close();
        TDialogTestWindow::settle();
        EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
    }

    using TDialogTestWindow = norva::test::TDialogTestWindow;

    // The server opens the dialog with the data.
    std::shared_ptr<TSelectOutfitDialogData> open(TDialogMode Mode)
    {
        auto pData = makeData(Mode);
        storage().setCurrentOutfitDialogData(pData);
        emit m_pSession->getPlayerProtocolMessageHandler()->showSelectOutfitDialog();
        TDialogTestWindow::settle();
        return pData;
    }

    norva::game::TOutfitDialogStorage& storage() { return *m_pSession->getOutfitDialogStorage(); }

    // The player clicks the middle of the item.
    void click(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        ASSERT_TRUE(pItem->isVisible()) << pItem->objectName().toStdString();
        const QPoint Point = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
        ASSERT_TRUE(QRect(QPoint(0, 0), m_Window.window()->size()).contains(Point))
            << pItem->objectName().toStdString() << " lies outside the window";
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Point);
        TDialogTestWindow::settle();
    }

    // The outfit a preview of the dialog draws over anything else it draws (the outfit's preview
    // draws a ridden mount first).
    const norva::qmlcomponents::TOutfitAppearanceInstanceQmlType* previewed(const QString& ObjectName)
    {
        const auto All = previewedAll(ObjectName);
        return All.empty() ? nullptr : All.back();
    }

    // The descriptions a preview of the dialog holds; empty without the preview.
    std::vector<const norva::qmlcomponents::TOutfitAppearanceInstanceQmlType*> previewedAll(const QString& ObjectName)
    {
        std::vector<const norva::qmlcomponents::TOutfitAppearanceInstanceQmlType*> All;
        const auto* pRenderer = qobject_cast<norva::qmlcomponents::TAppearanceInstanceRenderer*>(
            norva::test::findItem(m_Controller.getDialogItem(), ObjectName));
        if (pRenderer != nullptr)
        {
            for (const auto* pInfo : pRenderer->getAppearanceInstanceInfos())
            {
                All.push_back(qobject_cast<const norva::qmlcomponents::TOutfitAppearanceInstanceQmlType*>(pInfo));
            }
        }
        return All;
    }

    // The player clicks OK: the own outfit's action it publishes, or null when it publishes
    // anything else.
    std::shared_ptr<norva::input::TGameActionSetPlayerOutfit> confirmOwnOutfit()
    {
        QSignalSpy Published(&m_Controller, &TSelectOutfitDialogController::publishGameAction);
        click(norva::test::findItem(m_Controller.getDialogItem(), QStringLiteral("okButton")));
        return Published.count() == 1 ? std::dynamic_pointer_cast<norva::input::TGameActionSetPlayerOutfit>(
                                            Published.at(0).at(0).value<TAction>())
                                      : nullptr;
    }

    std::vector<QJsonObject> presetRows() const { return m_Controller.presetsModel()->getValues(); }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    std::shared_ptr<TTestClipboard> m_pClipboard = std::make_shared<TTestClipboard>();
    TSelectOutfitDialogController m_Controller{m_Window.engine(), m_Window.contentItem(), makeOutfitAppearances(),
                                               nullptr, m_pClipboard};
};

TEST_F(SelectOutfitDialog, ServerDataMakeTheListsAndMaskTheAddOnsTheOutfitCannotDraw)
{
    const auto pData = open(TDialogMode::SelectOutfit);
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);

    const auto& Rows = m_Controller.outfitsProxy()->getCustomiseCharacterModel()->getValues();
    ASSERT_EQ(Rows.size(), 3u);
    // 128 is the male of a pair, 130 the female of another, 140 in no pair.
    EXPECT_EQ(Rows[0].outfitGender, int(TSelectOutfitDialogController::OutfitGenderMale));
    EXPECT_EQ(Rows[0].otherGenderOutfitID, 136);
    EXPECT_EQ(Rows[1].outfitGender, int(TSelectOutfitDialogController::OutfitGenderFemale));
    EXPECT_EQ(Rows[1].otherGenderOutfitID, 129);
    EXPECT_EQ(Rows[2].outfitGender, int(TSelectOutfitDialogController::OutfitGenderUnknown));
    EXPECT_EQ(Rows[2].otherGenderOutfitID, 140);
    EXPECT_EQ(Rows[2].offerID, 77u);
    EXPECT_TRUE(Rows[0].canBeColorized);
    EXPECT_FALSE(Rows[1].canBeColorized);

    // The rows keep what the server sent; the stored data only what each outfit draws
    // (pattern height 3: both, 1: none, 2: the first).
    EXPECT_EQ(Rows[1].addOns, 3);
    EXPECT_EQ(pData->outfits[0].addons, 3);
    EXPECT_EQ(pData->outfits[1].addons, 0);
    EXPECT_EQ(pData->outfits[2].addons, 1);

    EXPECT_EQ(m_Controller.getOwnedAppearanceIds(), (QSet<uint16_t>{128, 136, 130, 129, 150, 160}));
    EXPECT_TRUE(m_Controller.getRandomMount());
    EXPECT_EQ(m_Controller.mountsProxy()->rowCount(), 2);
    EXPECT_EQ(m_Controller.summonsProxy()->rowCount(), 1);
    // The socket's flags count only when configuring a socket.
    EXPECT_TRUE(m_Controller.getShowOutfit());
    EXPECT_FALSE(m_Controller.getShowSocket());

    std::unique_ptr<TOutfitPresetQmlType> pSelected(m_Controller.createSelectedOutfitPreset());
    EXPECT_EQ(pSelected->getOutfitID(), 128);
    EXPECT_TRUE(pSelected->getOutfitFirstAddOn());
    EXPECT_FALSE(pSelected->getOutfitSecondAddOn());
    EXPECT_EQ(pSelected->getOutfitColor()->getTorsoColorIndex(), 2);
    // Index 200 is past the palette: it comes back as the palette index of its colour, white.
    EXPECT_EQ(::shared::outfitColorFromIndex(pSelected->getOutfitColor()->getDetailColorIndex()), QColor(Qt::white));
    EXPECT_EQ(pSelected->getSummonID(), 160);
}

TEST_F(SelectOutfitDialog, ConfirmPublishesThePurposesActionAndAlwaysCloses)
{
    TOutfitPresetQmlType Choice;
    Choice.fromJsonObject(presetJson(QStringLiteral("x"), 140, 150, 160));
    QSignalSpy Published(&m_Controller, &TSelectOutfitDialogController::publishGameAction);
    QSignalSpy Closed(&m_Controller, &TSelectOutfitDialogController::dialogClosed);
    const std::array<uint8_t, 4> Colors{1, 2, 3, 4};

    open(TDialogMode::SelectOutfit);
    m_Controller.setRandomMount(false);
    m_Controller.setCharacterConfiguration(&Choice, 3, true);
    ASSERT_EQ(Published.count(), 1);
    const auto pOwn = std::dynamic_pointer_cast<norva::input::TGameActionSetPlayerOutfit>(
        Published.takeFirst().at(0).value<TAction>());
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pOwn->getOutfitType(), 140);
    EXPECT_EQ(pOwn->getOutfitColors(), Colors);
    EXPECT_EQ(pOwn->getAddons(), 1);
    EXPECT_EQ(pOwn->getMountType(), 150);
    EXPECT_EQ(pOwn->getMountColors(), Colors);
    EXPECT_EQ(pOwn->getSecondOutfitType(), 160);
    EXPECT_EQ(pOwn->getFlag(), 0);
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);

    open(TDialogMode::HirelingSelectOutfit);
    m_Controller.setCharacterConfiguration(&Choice, 3, true);
    ASSERT_EQ(Published.count(), 1);
    const auto pHireling = std::dynamic_pointer_cast<norva::input::TGameActionSetHirelingOutfit>(
        Published.takeFirst().at(0).value<TAction>());
    ASSERT_NE(pHireling, nullptr);
    EXPECT_EQ(pHireling->getOutfitType(), 140);
    EXPECT_EQ(pHireling->getFirstAddon(), 1);
    EXPECT_EQ(pHireling->getSecondAddon(), 0);
    EXPECT_EQ(pHireling->getHirelingId(), 4711u);

    open(TDialogMode::ConfigureShowOffSocket);
    EXPECT_FALSE(m_Controller.getShowOutfit());
    EXPECT_TRUE(m_Controller.getShowSocket());
    m_Controller.setCharacterConfiguration(&Choice, 3, false);
    ASSERT_EQ(Published.count(), 1);
    const auto pSocket = std::dynamic_pointer_cast<norva::input::TGameActionSetShowOffSocketConfiguration>(
        Published.takeFirst().at(0).value<TAction>());
    ASSERT_NE(pSocket, nullptr);
    EXPECT_EQ(pSocket->getSocketPosition(), norva::worldmap::TWorldMapCoordinate(32000, 31000, 7));
    EXPECT_EQ(pSocket->getStackPosition(), 2);
    EXPECT_EQ(pSocket->getObjectType(), 9001);
    EXPECT_EQ(pSocket->getOutfitType(), 140);
    EXPECT_EQ(pSocket->getAddons(), 1);
    EXPECT_EQ(pSocket->getMountType(), 150);
    EXPECT_EQ(pSocket->getLookDirection(), 3);
    EXPECT_FALSE(pSocket->isShowSocket());

    for (const TDialogMode Mode : {TDialogMode::TryOutfit, TDialogMode::TryMount, TDialogMode::HirelingTryOutfit,
                                   TDialogMode::CharacterInfoShowSelection})
    {
        open(Mode);
        ASSERT_NE(m_Controller.getDialogItem(), nullptr) << int(Mode);
        m_Controller.setCharacterConfiguration(&Choice, 3, true);
        EXPECT_EQ(Published.count(), 0) << int(Mode);
        EXPECT_EQ(m_Controller.getDialogItem(), nullptr) << int(Mode);
    }
    EXPECT_EQ(Closed.count(), 7);
}

TEST_F(SelectOutfitDialog, PresetsBelongToTheDialogsPurpose)
{
    QSignalSpy SocketChanged(&storage(), &norva::game::TOutfitDialogStorage::configureShowOffSocketPresetsChanged);
    open(TDialogMode::SelectOutfit);
    m_Controller.outfitPresetsSaveIndex(presetJson(QStringLiteral("owned"), 128, 150, 160), -1);
    m_Controller.outfitPresetsSaveIndex(presetJson(QStringLiteral("shop"), 140, 0, 0), -1);
    m_Controller.outfitPresetsSaveIndex(presetJson(QStringLiteral("nothing"), 0, 0, 0), -1);
    QJsonObject NoSummon = presetJson(QStringLiteral("broken"), 128, 0, 0);
    NoSummon.remove(QStringLiteral("summon"));
    m_Controller.outfitPresetsSaveIndex(NoSummon, -1);
    // An index past the end is not an append.
    m_Controller.outfitPresetsSaveIndex(presetJson(QStringLiteral("late"), 128, 0, 0), 4);

    ASSERT_EQ(storage().getCustomizeCharacterPresets().size(), 4);
    EXPECT_TRUE(storage().getConfigureShowOffSocketPresets().isEmpty());
    EXPECT_FALSE(storage().getCustomizeCharacterPresets().at(0).contains(QStringLiteral("everythingOwned")));
    const auto Rows = presetRows();
    ASSERT_EQ(Rows.size(), 4u);
    using M = norva::gamewindow::TOutfitPresetsModel;
    const auto owned = [this](int Row)
    {
        return m_Controller.presetsModel()
            ->data(m_Controller.presetsModel()->index(Row, 0), M::EverythingOwnedRole)
            .toBool();
    };
    EXPECT_TRUE(owned(0));
    EXPECT_FALSE(owned(1));
    EXPECT_TRUE(owned(2));
    EXPECT_FALSE(owned(3));

    // Renaming takes the entered text into the stored preset.
    m_Controller.outfitPresetsRenameIndex(1);
    TDialogTestWindow::settle();
    emit m_Controller.getRenameDialog()->textEntered(QStringLiteral("Renamed"));
    EXPECT_EQ(storage().getCustomizeCharacterPresets().at(1).value(QStringLiteral("name")).toString(), "Renamed");
    m_Controller.outfitPresetsDeleteIndex(0);
    m_Controller.outfitPresetsDeleteIndex(9);
    EXPECT_EQ(presetRows().size(), 3u);

    m_Controller.close();
    open(TDialogMode::ConfigureShowOffSocket);
    EXPECT_TRUE(presetRows().empty());
    m_Controller.outfitPresetsSaveIndex(presetJson(QStringLiteral("socket"), 128, 150, 0), -1);
    const int SignalsBefore = SocketChanged.count();
    m_Controller.outfitPresetsSaveIndex(presetJson(QStringLiteral("past the end"), 130, 0, 0), 1);
    EXPECT_EQ(SocketChanged.count(), SignalsBefore + 1);
    ASSERT_EQ(storage().getConfigureShowOffSocketPresets().size(), 1);
    EXPECT_EQ(storage().getConfigureShowOffSocketPresets().at(0).value(QStringLiteral("name")).toString(), "socket");
    EXPECT_EQ(storage().getCustomizeCharacterPresets().size(), 3);

    m_Controller.close();
    open(TDialogMode::TryOutfit);
    EXPECT_TRUE(presetRows().empty());
    m_Controller.outfitPresetsSaveIndex(presetJson(QStringLiteral("try"), 128, 0, 0), -1);
    m_Controller.outfitPresetsDeleteIndex(0);
    EXPECT_EQ(storage().getCustomizeCharacterPresets().size(), 3);
    EXPECT_EQ(storage().getConfigureShowOffSocketPresets().size(), 1);
}

TEST_F(SelectOutfitDialog, ClipboardCarriesPresetsAndColoursAsUnpaddedBase64OfCbor)
{
    TOutfitPresetQmlType Preset;
    Preset.fromJsonObject(presetJson(QStringLiteral("Fancy"), 128, 150, 160));
    m_Controller.copyToClipboard(&Preset);
    EXPECT_FALSE(m_pClipboard->text.contains('='));
    const QCborValue Decoded = QCborValue::fromCbor(QByteArray::fromBase64(m_pClipboard->text.toLatin1()));
    ASSERT_TRUE(Decoded.isMap());
    EXPECT_EQ(Decoded.toMap().toJsonObject(), Preset.toJsonObject());

    std::unique_ptr<QObject> pPasted(m_Controller.createFromClipboard());
    const auto* pPastedPreset = qobject_cast<TOutfitPresetQmlType*>(pPasted.get());
    ASSERT_NE(pPastedPreset, nullptr);
    EXPECT_EQ(pPastedPreset->toJsonObject(), Preset.toJsonObject());

    TOutfitColorQmlType Color;
    Color.setHeadColorIndex(7);
    Color.setDetailColorIndex(130);
    m_Controller.copyToClipboard(&Color);
    std::unique_ptr<QObject> pPastedColor(m_Controller.createFromClipboard());
    const auto* pColor = qobject_cast<TOutfitColorQmlType*>(pPastedColor.get());
    ASSERT_NE(pColor, nullptr);
    EXPECT_EQ(pColor->toJsonObject(), Color.toJsonObject());

    // Another object copies nothing.
    const QString Before = m_pClipboard->text;
    QObject Other;
    m_Controller.copyToClipboard(&Other);
    m_Controller.copyToClipboard(nullptr);
    EXPECT_EQ(m_pClipboard->text, Before);
}

TEST_F(SelectOutfitDialog, InvalidPastedTextGivesNothing)
{
    const auto base64 = [](const QByteArray& Bytes)
    { return QString::fromLatin1(Bytes.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals)); };
    const QByteArray PresetCbor = QCborValue::fromJsonValue(presetJson(QStringLiteral("p"), 1, 2, 3)).toCbor();
    QJsonObject WrongType = presetJson(QStringLiteral("p"), 1, 2, 3);
    WrongType.insert(QStringLiteral("mount"), QStringLiteral("horse"));
    const std::vector<std::pair<const char*, QString>> Cases = {
        {"empty", QString()},
        {"not base64", QStringLiteral("%%% not base64 %%%")},
        {"base64 of text", base64("hello, world")},
        {"a CBOR array", base64(QCborValue(QCborArray{1, 2}).toCbor())},
        {"a CBOR map of neither kind", base64(QCborValue::fromJsonValue(QJsonObject{{"x", 1}}).toCbor())},
        {"a preset cut short", base64(PresetCbor.left(PresetCbor.size() / 2))},
        {"a preset with a wrong type", base64(QCborValue::fromJsonValue(WrongType).toCbor())},
        {"a colour with a fractional index",
         base64(
             QCborValue::fromJsonValue(QJsonObject{{"head", 1.5}, {"torso", 1}, {"legs", 1}, {"detail", 1}}).toCbor())},
        {"a single byte", base64(QByteArray(1, '\xff'))},
    };
    for (const auto& [Name, Text] : Cases)
    {
        m_pClipboard->text = Text;
        std::unique_ptr<QObject> pPasted(m_Controller.createFromClipboard());
        EXPECT_EQ(pPasted, nullptr) << Name;
    }
}

TEST_F(SelectOutfitDialog, StoreOfferClosesAndOpensTheStoreAtTheOffer)
{
    const norva::test::TEnglishTexts Texts;
    open(TDialogMode::SelectOutfit);
    QSignalSpy Published(&m_Controller, &TSelectOutfitDialogController::publishGameAction);
    // Outfit 140 and mount 151 are sold in the store: their rows, and only theirs, link to the offer.
    QList<QQuickItem*> Links;
    for (QQuickItem* pLink : norva::test::findItems(m_Controller.getDialogItem(), QStringLiteral("storeOfferLink")))
    {
        if (pLink->isVisible())
        {
            Links.append(pLink);
        }
    }
    ASSERT_EQ(Links.size(), 2);
    EXPECT_EQ(Links[0]->property("text").toString(), QStringLiteral("Store"));
    EXPECT_EQ(Links[0]->parentItem()->property("text").toString(), QStringLiteral("Shop"));
    EXPECT_EQ(Links[1]->parentItem()->property("text").toString(), QStringLiteral("Shop Horse"));
    click(Links[0]);
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
    ASSERT_EQ(Published.count(), 1);
    const auto pStore =
        std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(Published.at(0).at(0).value<TAction>());
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->getParameters().openType, norva::store::TStoreOpenParameters::OpenOfferById);
    EXPECT_EQ(pStore->getParameters().offerId, 77);
    EXPECT_EQ(pStore->getParameters().offerDeeplink, -1);
}

// The palette colours the chosen part of the chosen outfit; the previews draw the choice in its
// colours and add-ons; an outfit or mount without a colour layer takes no colours; OK sends the
// colours chosen.
TEST_F(SelectOutfitDialog, ThePaletteColoursTheChosenPartAndThePreviewDrawsTheChoice)
{
    // The buttons are as wide as their English captions, as in the program.
    const norva::test::TEnglishTexts Texts;
    open(TDialogMode::SelectOutfit);
    QQuickItem* pDialog = m_Controller.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    auto* pChoice = qobject_cast<TOutfitPresetQmlType*>(pDialog->property("choice").value<QObject*>());
    ASSERT_NE(pChoice, nullptr);
    const QList<QQuickItem*> Cells = norva::test::findItems(pDialog, QStringLiteral("colorCell"));
    ASSERT_EQ(Cells.size(), 133);
    const int Detail = pChoice->getOutfitColor()->getDetailColorIndex();

    // Outfit 128 has a colour layer: the head comes first, then the part chosen.
    click(Cells[40]);
    click(norva::test::findItem(pDialog, QStringLiteral("colorTorsoButton")));
    click(Cells[132]);
    const TOutfitColorQmlType& Outfit = *pChoice->getOutfitColor();
    EXPECT_EQ(Outfit.toJsonObject(), (QJsonObject{{"head", 40}, {"torso", 132}, {"legs", 3}, {"detail", Detail}}));
    EXPECT_EQ(Cells[132]->property("border").value<QObject*>()->property("color").value<QColor>(), QColor(Qt::white))
        << "the chosen part's colour is framed";

    const auto* pOutfitPreview = previewed(QStringLiteral("outfitPreview"));
    ASSERT_NE(pOutfitPreview, nullptr);
    EXPECT_EQ(pOutfitPreview->getTypeID(), 128);
    EXPECT_EQ(pOutfitPreview->getHeadColorIndex(), 40);
    EXPECT_EQ(pOutfitPreview->getTorsoColorIndex(), 132);
    EXPECT_TRUE(pOutfitPreview->getFirstAddOn());
    EXPECT_FALSE(pOutfitPreview->getSecondAddOn());
    EXPECT_EQ(pOutfitPreview->getLookDirection(), norva::qmlcomponents::TOutfitAppearanceInstanceQmlType::SOUTH);
    const auto* pMountPreview = previewed(QStringLiteral("mountPreview"));
    ASSERT_NE(pMountPreview, nullptr);
    EXPECT_EQ(pMountPreview->getTypeID(), 150);
    EXPECT_EQ(pMountPreview->getLegsColorIndex(), 7);

    // A change of the choice reaches the preview and the add-on buttons, also after a click on them.
    click(norva::test::findItem(pDialog, QStringLiteral("secondAddOnButton")));
    EXPECT_TRUE(pChoice->getOutfitSecondAddOn());
    EXPECT_TRUE(previewed(QStringLiteral("outfitPreview"))->getSecondAddOn());
    pChoice->setOutfitSecondAddOn(false);
    TDialogTestWindow::settle();
    EXPECT_FALSE(norva::test::findItem(pDialog, QStringLiteral("secondAddOnButton"))->property("checked").toBool());
    pChoice->setOutfitID(130);
    TDialogTestWindow::settle();
    EXPECT_EQ(previewed(QStringLiteral("outfitPreview"))->getTypeID(), 130);

    // Neither outfit 130 nor mount 150 has a colour layer: the palette changes nothing.
    const QJsonObject Mount = pChoice->getMountColor()->toJsonObject();
    click(Cells[5]);
    click(norva::test::findItem(pDialog, QStringLiteral("colorMountButton")));
    EXPECT_FALSE(norva::test::findItem(pDialog, QStringLiteral("colorLegsButton"))->isEnabled());
    click(Cells[6]);
    EXPECT_EQ(pChoice->getOutfitColor()->getHeadColorIndex(), 40);
    EXPECT_EQ(pChoice->getMountColor()->toJsonObject(), Mount);

    // Copying the colours copies those of the part of the choice the palette shows: the mount's.
    click(norva::test::findItem(pDialog, QStringLiteral("copyColorsButton")));
    std::unique_ptr<QObject> pCopied(m_Controller.createFromClipboard());
    const auto* pCopiedColor = qobject_cast<TOutfitColorQmlType*>(pCopied.get());
    ASSERT_NE(pCopiedColor, nullptr);
    EXPECT_EQ(pCopiedColor->toJsonObject(), Mount);

    pChoice->setOutfitID(128);
    TDialogTestWindow::settle();
    const auto pOutfit = confirmOwnOutfit();
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(pOutfit->getOutfitType(), 128);
    EXPECT_EQ(pOutfit->getOutfitColors(), (std::array<uint8_t, 4>{40, 132, 3, static_cast<uint8_t>(Detail)}));
}

// The server's pairs of male and female outfits: each outfit row says which form it is, and the
// chosen outfit switches to its other form, which the previews draw and the list keeps chosen
// under the outfit's row also when the list holds only one form.
TEST_F(SelectOutfitDialog, AnOutfitOfBothGendersSaysItsFormAndSwitchesToTheOther)
{
    const norva::test::TEnglishTexts Texts;
    open(TDialogMode::HirelingTryOutfit);
    QQuickItem* pDialog = m_Controller.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    auto* pChoice = qobject_cast<TOutfitPresetQmlType*>(pDialog->property("choice").value<QObject*>());
    ASSERT_NE(pChoice, nullptr);
    // Of the dialog open at the time.
    const auto rows = [&pDialog](const char* List)
    {
        QList<QQuickItem*> Rows;
        if (QQuickItem* pList = norva::test::findItem(pDialog, QString::fromLatin1(List)))
        {
            Rows = norva::test::findItems(pList, QStringLiteral("listRow"));
        }
        return Rows;
    };
    const auto texts = [](const QList<QQuickItem*>& Rows)
    {
        QStringList Texts;
        for (const QQuickItem* pRow : Rows)
        {
            Texts.append(pRow->property("text").toString());
        }
        return Texts;
    };
    const auto bold = [](const QQuickItem* pRow) { return pRow->property("font").value<QFont>().bold(); };

    // 128 is the male form of a pair, 130 the female form of another, the shop's 140 in no pair;
    // mounts and familiars have no gender.
    const QList<QQuickItem*> Outfits = rows("outfitsList");
    EXPECT_EQ(texts(rows("mountsList")), (QStringList{"Horse", "Shop Horse"}));
    EXPECT_EQ(texts(rows("summonsList")), QStringList{"Imp"});
    ASSERT_EQ(texts(Outfits), (QStringList{"Citizen (male)", "Hunter (female)", "Shop"}));
    QQuickItem* pMale = norva::test::findItem(pDialog, QStringLiteral("maleButton"));
    QQuickItem* pFemale = norva::test::findItem(pDialog, QStringLiteral("femaleButton"));
    ASSERT_NE(pMale, nullptr);
    ASSERT_NE(pFemale, nullptr);

    // The chosen Citizen is the male form; its female form 136 is not listed but one click away.
    EXPECT_TRUE(pMale->isVisible());
    EXPECT_TRUE(pMale->property("checked").toBool());
    EXPECT_FALSE(pFemale->property("checked").toBool());
    click(pFemale);
    EXPECT_EQ(pChoice->getOutfitID(), 136);
    ASSERT_NE(previewed(QStringLiteral("outfitPreview")), nullptr);
    EXPECT_EQ(previewed(QStringLiteral("outfitPreview"))->getTypeID(), 136);
    EXPECT_TRUE(pFemale->property("checked").toBool());
    EXPECT_FALSE(pMale->property("checked").toBool());
    EXPECT_TRUE(bold(Outfits[0]));
    EXPECT_FALSE(bold(Outfits[1]));
    // The female form takes colours as the Citizen does.
    EXPECT_TRUE(norva::test::findItem(pDialog, QStringLiteral("colorTorsoButton"))->isEnabled());
    // Stepping on goes from the Citizen's row to the next one.
    QMetaObject::invokeMethod(pDialog, "stepOutfit", Q_ARG(QVariant, 1));
    TDialogTestWindow::settle();
    EXPECT_EQ(pChoice->getOutfitID(), 130);
    EXPECT_TRUE(pFemale->property("checked").toBool());
    EXPECT_TRUE(bold(Outfits[1]));
    EXPECT_FALSE(bold(Outfits[0]));

    // Back on the Citizen, the male button brings its male form back.
    click(Outfits[0]);
    click(pFemale);
    EXPECT_EQ(pChoice->getOutfitID(), 136);
    click(pMale);
    EXPECT_EQ(pChoice->getOutfitID(), 128);
    EXPECT_EQ(previewed(QStringLiteral("outfitPreview"))->getTypeID(), 128);
    // Clicking the form already chosen keeps it.
    click(pMale);
    EXPECT_EQ(pChoice->getOutfitID(), 128);
    EXPECT_TRUE(pMale->property("checked").toBool());

    // An outfit in no pair has no other form to switch to.
    click(Outfits[2]);
    EXPECT_EQ(pChoice->getOutfitID(), 140);
    EXPECT_FALSE(pMale->isVisible());
    EXPECT_FALSE(pFemale->isVisible());
    m_Controller.close();

    // Both forms listed: the other form is its own row, which alone shows chosen.
    auto pBoth = makeData(TDialogMode::HirelingTryOutfit);
    pBoth->outfitGenderPairs = {{128, 130}};
    storage().setCurrentOutfitDialogData(pBoth);
    emit m_pSession->getPlayerProtocolMessageHandler()->showSelectOutfitDialog();
    TDialogTestWindow::settle();
    pDialog = m_Controller.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    pChoice = qobject_cast<TOutfitPresetQmlType*>(pDialog->property("choice").value<QObject*>());
    ASSERT_NE(pChoice, nullptr);
    const QList<QQuickItem*> Both = rows("outfitsList");
    ASSERT_EQ(texts(Both), (QStringList{"Citizen (male)", "Hunter (female)", "Shop"}));
    click(norva::test::findItem(pDialog, QStringLiteral("femaleButton")));
    EXPECT_EQ(pChoice->getOutfitID(), 130);
    EXPECT_TRUE(bold(Both[1]));
    EXPECT_FALSE(bold(Both[0]));
    EXPECT_TRUE(norva::test::findItem(pDialog, QStringLiteral("femaleButton"))->property("checked").toBool());
}

// The dialog heads its three lists, narrows them by name and the outfits and mounts to what the
// character owns, and says so while there is no preset yet.
TEST_F(SelectOutfitDialog, TheListsAreHeadedAndFilteredAndAnEmptyPresetListSaysSo)
{
    open(TDialogMode::SelectOutfit);
    QQuickItem* pDialog = m_Controller.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    const auto rows = [pDialog](const char* List)
    {
        TDialogTestWindow::settle();
        QQuickItem* pList = norva::test::findItem(pDialog, QString::fromLatin1(List));
        return pList != nullptr ? pList->property("count").toInt() : -1;
    };
    EXPECT_EQ(rows("outfitsList"), 3);
    EXPECT_EQ(rows("mountsList"), 2);
    for (const auto& [Heading, Id] : {std::pair<const char*, const char*>{"outfitsHeading", "outfit_dialog_outfits"},
                                      {"mountsHeading", "outfit_dialog_mounts"},
                                      {"summonsHeading", "outfit_dialog_familiars"}})
    {
        QQuickItem* pHeading = norva::test::findItem(pDialog, QString::fromLatin1(Heading));
        ASSERT_NE(pHeading, nullptr) << Heading;
        EXPECT_EQ(pHeading->property("text").toString(), qtTrId(Id));
    }

    QQuickItem* pName = norva::test::findItem(pDialog, QStringLiteral("nameFilter"));
    ASSERT_NE(pName, nullptr);
    // The name filter narrows all three lists.
    for (const auto& [Filter, Outfits, Mounts, Familiars] :
         {std::tuple<const char*, int, int, int>{"", 3, 2, 1}, {"HUNT", 1, 0, 0}, {"iM", 0, 0, 1}, {"", 3, 2, 1}})
    {
        pName->setProperty("text", QString::fromLatin1(Filter));
        EXPECT_EQ(rows("outfitsList"), Outfits) << Filter;
        EXPECT_EQ(rows("mountsList"), Mounts) << Filter;
        EXPECT_EQ(rows("summonsList"), Familiars) << Filter;
    }

    // The store's outfit and horse are not the character's.
    click(norva::test::findItem(pDialog, QStringLiteral("ownOutfitsOnly")));
    EXPECT_TRUE(m_Controller.getShowOnlyOwnOutfits());
    EXPECT_EQ(rows("outfitsList"), 2);
    click(norva::test::findItem(pDialog, QStringLiteral("ownMountsOnly")));
    EXPECT_TRUE(m_Controller.getShowOnlyOwnMounts());
    EXPECT_EQ(rows("mountsList"), 1);

    QQuickItem* pNoPresets = norva::test::findItem(pDialog, QStringLiteral("noPresetsText"));
    ASSERT_NE(pNoPresets, nullptr);
    EXPECT_TRUE(pNoPresets->isVisible());
    EXPECT_EQ(pNoPresets->property("text").toString(), qtTrId("outfit_dialog_no_presets"));
}

// The dialog shows what the server's data and the player's flags say: how many of each list the
// character owns, the character riding its mount while mounted, the familiar while the player
// wants it shown, no outfit where a show-off socket shows none, and the wish to ride a random
// mount, which OK sends.
TEST_F(SelectOutfitDialog, TheDialogShowsTheOwnedCountsTheRiderTheFamiliarAndTheRandomMount)
{
    const norva::test::TEnglishTexts Texts;
    const auto pData = open(TDialogMode::SelectOutfit);
    QQuickItem* pDialog = m_Controller.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    const auto text = [pDialog](const char* Name)
    {
        const QQuickItem* pItem = norva::test::findItem(pDialog, QString::fromLatin1(Name));
        return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("no %1").arg(Name);
    };
    // Citizen and Hunter are owned, the shop's outfit is not; the shop's horse neither.
    EXPECT_EQ(text("outfitsOwned"), "(2 owned)");
    EXPECT_EQ(text("mountsOwned"), "(1 owned)");
    EXPECT_EQ(text("summonsOwned"), "(1 owned)");

    // The data say the character is mounted: the preview draws the horse, then the rider on it.
    ASSERT_TRUE(pData->isMounted);
    auto Rider = previewedAll(QStringLiteral("outfitPreview"));
    ASSERT_EQ(Rider.size(), 2u);
    ASSERT_NE(Rider[0], nullptr);
    ASSERT_NE(Rider[1], nullptr);
    EXPECT_EQ(Rider[0]->getTypeID(), 150);
    EXPECT_EQ(Rider[0]->getLegsColorIndex(), 7);
    EXPECT_EQ(Rider[1]->getTypeID(), 128);
    EXPECT_TRUE(Rider[1]->getMounted());

    // The familiar shows until the player switches it off.
    QQuickItem* pSummon = norva::test::findItem(pDialog, QStringLiteral("summonPreview"));
    ASSERT_NE(pSummon, nullptr);
    EXPECT_TRUE(pSummon->isVisible());
    ASSERT_NE(previewed(QStringLiteral("summonPreview")), nullptr);
    EXPECT_EQ(previewed(QStringLiteral("summonPreview"))->getTypeID(), 160);
    EXPECT_EQ(text("showSummon"), "Show familiar");
    click(norva::test::findItem(pDialog, QStringLiteral("showSummon")));
    EXPECT_FALSE(m_Controller.getShowSummon());
    EXPECT_FALSE(pSummon->isVisible());

    // The server's wish for a random mount stands checked; the player clears it and OK sends that.
    QQuickItem* pRandom = norva::test::findItem(pDialog, QStringLiteral("randomMount"));
    ASSERT_NE(pRandom, nullptr);
    EXPECT_EQ(text("randomMount"), "Random mount");
    EXPECT_TRUE(pRandom->property("checked").toBool());
    click(pRandom);
    EXPECT_FALSE(m_Controller.getRandomMount());
    const auto pOwn = confirmOwnOutfit();
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pOwn->getFlag(), 0);

    // A dismounted character stands alone; the next opening checks the server's wish again.
    auto pDismounted = makeData(TDialogMode::SelectOutfit);
    pDismounted->isMounted = false;
    storage().setCurrentOutfitDialogData(pDismounted);
    emit m_pSession->getPlayerProtocolMessageHandler()->showSelectOutfitDialog();
    TDialogTestWindow::settle();
    pDialog = m_Controller.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    // The preview holds the outfit alone: a description of type 0 would draw the look of an
    // invisible creature under the character's feet.
    Rider = previewedAll(QStringLiteral("outfitPreview"));
    ASSERT_EQ(Rider.size(), 1u);
    EXPECT_EQ(Rider[0]->getTypeID(), 128);
    EXPECT_FALSE(Rider[0]->getMounted());
    EXPECT_TRUE(norva::test::findItem(pDialog, QStringLiteral("randomMount"))->property("checked").toBool());
    m_Controller.close();

    // The socket asks to show no outfit: neither the preview nor the random mount, which the
    // socket's choice does not carry.
    open(TDialogMode::ConfigureShowOffSocket);
    pDialog = m_Controller.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_FALSE(norva::test::findItem(pDialog, QStringLiteral("outfitPreview"))->isVisible());
    EXPECT_FALSE(norva::test::findItem(pDialog, QStringLiteral("randomMount"))->isVisible());
    EXPECT_TRUE(norva::test::findItem(pDialog, QStringLiteral("mountPreview"))->isVisible());
}

} // namespace
