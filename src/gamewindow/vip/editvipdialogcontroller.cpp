#include "gamewindow/vip/editvipdialogcontroller.h"

#include "gamewindow/vip/vipgroupinfo.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <algorithm>

namespace norva::gamewindow
{

TEditVipDialogController::TEditVipDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TEditVipDialogController::~TEditVipDialogController()
{
    clearGroupInfos();
}

void TEditVipDialogController::createQml()
{
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TEditVipDialogController::clearGroupInfos()
{
    const QList<QObject*> Old = m_GroupInfos;
    m_GroupInfos.clear();
    if (QQuickItem* pItem = getDialogItem())
    {
        pItem->setProperty("vipGroupInfos", QVariant::fromValue(m_GroupInfos));
    }
    qDeleteAll(Old);
}

void TEditVipDialogController::open(const norva::creatures::TVipData& VipData,
                                    const std::map<std::uint8_t, norva::creatures::TVipGroupData>& Groups)
{
    createQml();
    m_VipData = VipData;
    QQuickItem* const pItem = getDialogItem();
    if (pItem)
    {
        pItem->setProperty("vipName", m_VipData.name);
        pItem->setProperty("vipIconID", int(m_VipData.iconId));
        pItem->setProperty("vipDescription", m_VipData.description);
        pItem->setProperty("vipNotify", m_VipData.notifyOnLogin);
    }
    clearGroupInfos();
    std::vector<TVipGroupInfo*> Infos;
    for (const auto& [Id, Group] : Groups)
    {
        const bool Selected =
            std::find(m_VipData.groupIds.begin(), m_VipData.groupIds.end(), Id) != m_VipData.groupIds.end();
        Infos.push_back(new TVipGroupInfo(static_cast<signed char>(Id), Group.name, Selected));
    }
    std::sort(Infos.begin(), Infos.end(),
              [](const TVipGroupInfo* pA, const TVipGroupInfo* pB)
              { return pA->getGroupName().toUpper() < pB->getGroupName().toUpper(); });
    for (TVipGroupInfo* pInfo : Infos)
    {
        m_GroupInfos.append(pInfo);
    }
    if (pItem)
    {
        pItem->setProperty("vipGroupInfos", QVariant::fromValue(m_GroupInfos));
    }
    show();
}

void TEditVipDialogController::finish()
{
    destroyQml();
}

void TEditVipDialogController::onCancelClicked()
{
    close();
    emit abort();
}

void TEditVipDialogController::onOkClicked(int VipIconId, QString Description, bool Notify)
{
    close();
    std::vector<std::uint8_t> GroupIds;
    for (QObject* pObject : m_GroupInfos)
    {
        const auto* pInfo = static_cast<const TVipGroupInfo*>(pObject);
        if (pInfo->isSelected())
        {
            GroupIds.push_back(static_cast<std::uint8_t>(pInfo->getGroupId()));
        }
    }
    const auto IconId = static_cast<std::uint8_t>(VipIconId & 0xFF);
    if (IconId == m_VipData.iconId && Description == m_VipData.description && Notify == m_VipData.notifyOnLogin &&
        GroupIds == m_VipData.groupIds)
    {
        emit abort();
        return;
    }
    norva::creatures::TVipData Updated = m_VipData;
    Updated.iconId = IconId;
    Updated.description = Description;
    Updated.notifyOnLogin = Notify;
    Updated.groupIds = GroupIds;
    emit vipDataUpdated(Updated);
}

void TEditVipDialogController::onControllerFinished()
{
    finish();
}

} // namespace norva::gamewindow

#include "moc_editvipdialogcontroller.cpp"
