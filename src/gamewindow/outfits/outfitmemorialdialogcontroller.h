#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/outfitmemorialdata.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{

// The outfit memorial: what the golden and the token outfit cost at each of their three levels
// and who owns each level. It only shows; a new server message recreates the dialog so that its
// constant values are read anew. One controller lives as long as the game window and follows its
// current session.
class TOutfitMemorialDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int baseGoldenOutfitCost READ getBaseGoldenOutfitCost CONSTANT)
    Q_PROPERTY(int oneAddonGoldenOutfitCost READ getOneAddonGoldenOutfitCost CONSTANT)
    Q_PROPERTY(int fullGoldenOutfitCost READ getFullGoldenOutfitCost CONSTANT)
    Q_PROPERTY(QStringList baseGoldenOutfitOwners READ getBaseGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList oneAddonGoldenOutfitOwners READ getOneAddonGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList fullGoldenOutfitOwners READ getFullGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(int baseTokenOutfitSilverToken READ getBaseTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int baseTokenOutfitGoldToken READ getBaseTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(int oneAddonTokenOutfitSilverToken READ getOneAddonTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int oneAddonTokenOutfitGoldToken READ getOneAddonTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(int fullTokenOutfitSilverToken READ getFullTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int fullTokenOutfitGoldToken READ getFullTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(QStringList baseTokenOutfitOwners READ getBaseTokenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList oneAddonTokenOutfitOwners READ getOneAddonTokenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList fullTokenOutfitOwners READ getFullTokenOutfitOwners CONSTANT)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/OutfitMemorialDialog.qml";

    TOutfitMemorialDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TOutfitMemorialDialogController() override;

    void createQml() override;
    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    int getBaseGoldenOutfitCost() const { return m_Data.baseGoldenCost; }
    int getOneAddonGoldenOutfitCost() const { return m_Data.oneAddonGoldenCost; }
    int getFullGoldenOutfitCost() const { return m_Data.fullGoldenCost; }
    QStringList getBaseGoldenOutfitOwners() const { return m_Data.baseGoldenOwners; }
    QStringList getOneAddonGoldenOutfitOwners() const { return m_Data.oneAddonGoldenOwners; }
    QStringList getFullGoldenOutfitOwners() const { return m_Data.fullGoldenOwners; }
    int getBaseTokenOutfitSilverToken() const { return m_Data.baseTokenSilver; }
    int getBaseTokenOutfitGoldToken() const { return m_Data.baseTokenGold; }
    int getOneAddonTokenOutfitSilverToken() const { return m_Data.oneAddonTokenSilver; }
    int getOneAddonTokenOutfitGoldToken() const { return m_Data.oneAddonTokenGold; }
    int getFullTokenOutfitSilverToken() const { return m_Data.fullTokenSilver; }
    int getFullTokenOutfitGoldToken() const { return m_Data.fullTokenGold; }
    QStringList getBaseTokenOutfitOwners() const { return m_Data.baseTokenOwners; }
    QStringList getOneAddonTokenOutfitOwners() const { return m_Data.oneAddonTokenOwners; }
    QStringList getFullTokenOutfitOwners() const { return m_Data.fullTokenOwners; }

    Q_INVOKABLE void requestClose();

public slots:
    void showOutfitMemorialDialog(norva::game::TOutfitMemorialData OutfitMemorialData);

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    norva::game::TOutfitMemorialData m_Data;
};

} // namespace norva::gamewindow
