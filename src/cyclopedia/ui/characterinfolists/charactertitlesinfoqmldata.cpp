#include "cyclopedia/ui/characterinfolists/charactertitlesinfoqmldata.h"

#include "cyclopedia/charactertitlesinfostorage.h"
#include "cyclopedia/ui/characterinfolists/titlesmodel.h"
#include "cyclopedia/ui/characterinfolists/titlessortproxymodel.h"

#include <algorithm>

namespace norva::cyclopedia
{

TCharacterTitlesInfoQmlData::TCharacterTitlesInfoQmlData(
    std::shared_ptr<const norva::cyclopedia::TCharacterTitlesInfoStorage> pTitlesStorage, QObject* pParent)
    : QObject(pParent)
    , m_pTitlesStorage(std::move(pTitlesStorage))
    , m_CurrentTitle(qtTrId("charinfo_character_title_no_title"))
    , m_pTitlesModel(new TTitlesSortProxyModel(this))
{
    m_pTitlesModel->sort(0, Qt::AscendingOrder);
    if (!m_pTitlesStorage)
    {
        return;
    }
    const auto& Titles = m_pTitlesStorage->titles;
    const uint8_t CurrentId = m_pTitlesStorage->currentTitleId;
    const auto Current =
        std::find_if(Titles.begin(), Titles.end(),
                     [CurrentId](const norva::cyclopedia::TCharacterTitle& Title) { return Title.id == CurrentId; });
    if (Current != Titles.end() && Current->id != 0)
    {
        m_CurrentTitle = Current->name;
        m_IsCurrentTitleActive = Current->isUnlocked;
        m_CurrentTitleId = Current->id;
    }
    m_pTitlesModel->getModel()->setValues(Titles);
    m_pTitlesModel->setTitleFilter(TTitlesSortProxyModel::ShowAllTitles);
    m_pTitlesModel->setNameFilter(QString());
    m_pTitlesModel->invalidate();
}

TCharacterTitlesInfoQmlData::~TCharacterTitlesInfoQmlData() = default;

bool TCharacterTitlesInfoQmlData::hasCurrentTitle() const
{
    return m_pTitlesStorage && m_pTitlesStorage->currentTitleId != 0;
}

QObject* TCharacterTitlesInfoQmlData::getTitlesModelObject() const
{
    return m_pTitlesModel;
}

} // namespace norva::cyclopedia

#include "moc_charactertitlesinfoqmldata.cpp"
