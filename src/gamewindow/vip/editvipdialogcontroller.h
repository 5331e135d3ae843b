#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "creatures/types/vipdata.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it

#include <map>

namespace norva::gamewindow
{

// The dialog that edits one VIP: its icon, description, login notice and groups. It works on a
// copy of the VIP and of the group map; OK with nothing changed aborts, otherwise it emits the
// changed record with the groups in the dialog's name order.
class TEditVipDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT

public:
    static constexpr const char* QmlUrl = "qrc:/qml/EditVipDialog.qml";

    TEditVipDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TEditVipDialogController() override;

    void createQml() override;
    // Offers every group of the map, sorted by upper-cased name, those of the VIP selected.
    virtual void open(const norva::creatures::TVipData& VipData,
                      const std::map<std::uint8_t, norva::creatures::TVipGroupData>& Groups);
    virtual void finish();

    const norva::creatures::TVipData& getVipData() const { return m_VipData; }
    const QList<QObject*>& getGroupInfos() const { return m_GroupInfos; }

signals:
    void vipDataUpdated(norva::creatures::TVipData VipData);

public slots:
    void onCancelClicked();
    void onOkClicked(int VipIconId, QString Description, bool Notify);
    void onControllerFinished();

private:
    void clearGroupInfos();

    norva::creatures::TVipData m_VipData;
    // Owned here; QML gets the list again on every opening.
    QList<QObject*> m_GroupInfos;
};

} // namespace norva::gamewindow
