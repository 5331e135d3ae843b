#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "creatures/types/vipdata.h"
#include "input/actions/igameaction.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::contracts
{
class TGenericEnterTextDialogController;
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::input
{
class TMouseInputToGameActionMapper;
}

namespace norva::gamewindow
{

class TEditVipDialogController;
class TVipWidgetDataModel;
class TVipWidgetDataModelSortFilterProxy;

// The VIP sidebar widget: the session's VIPs, grouped, filtered and sorted as the player chose,
// with the context menus of the list, its groups and its VIPs, the dialogs that add VIPs and
// groups and rename groups, and the VIP edit dialog. Its choices are kept with the character's
// sidebar options.
class TVipWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    static constexpr const char* QmlUrl = "qrc:/qml/vipwidget.qml";
    // The VIP widget's mouse context in the mouse binding table.
    static constexpr int MouseInputContext = 7;
    static constexpr int MaxNameLength = 29;

    TVipWidgetController(std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper,
                         QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TVipWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;

    TVipWidgetDataModel* getModel() const { return m_pModel; }
    TVipWidgetDataModelSortFilterProxy* getProxy() const { return m_pProxy; }
    norva::contracts::TGenericEnterTextDialogController& getAddVipDialog() const { return *m_pAddVipDialog; }
    norva::contracts::TGenericEnterTextDialogController& getAddGroupDialog() const { return *m_pAddGroupDialog; }
    norva::contracts::TGenericEnterTextDialogController& getRenameGroupDialog() const { return *m_pRenameGroupDialog; }
    TEditVipDialogController& getEditVipDialog() const { return *m_pEditVipDialog; }
    norva::contracts::TMessageDialogController& getMessageDialog() const { return *m_pMessageDialog; }
    const norva::creatures::TVipGroupData& getEditedGroup() const { return m_EditedGroup; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void onVipDoubleClicked(QString VipName);
    void onVipOrGroupClicked(QString VipName, QString GroupName, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onPlayerNameToAddToVipListReceived(QString PlayerName);
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onVipDataEdited(norva::creatures::TVipData VipData);
    void saveWidgetOptions() override;
    void onGroupNameToAddToVipListReceived(QString GroupName);
    void onGroupNameEditedReceived(QString GroupName);

private slots:
    void onWidgetOptionsChanged() override;

private:
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    TVipWidgetDataModel* m_pModel = nullptr;
    TVipWidgetDataModelSortFilterProxy* m_pProxy = nullptr;
    std::unique_ptr<norva::contracts::TGenericEnterTextDialogController> m_pAddVipDialog;
    std::unique_ptr<norva::contracts::TGenericEnterTextDialogController> m_pAddGroupDialog;
    std::unique_ptr<norva::contracts::TGenericEnterTextDialogController> m_pRenameGroupDialog;
    std::unique_ptr<TEditVipDialogController> m_pEditVipDialog;
    norva::creatures::TVipGroupData m_EditedGroup;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pMessageDialog;
};

} // namespace norva::gamewindow
