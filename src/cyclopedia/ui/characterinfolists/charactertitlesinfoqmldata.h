#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace norva::cyclopedia
{
struct TCharacterTitlesInfoStorage;
}

namespace norva::cyclopedia
{

class TTitlesSortProxyModel;

// The titles page of a character: its current title and the list of its titles. Built once from
// the titles storage (which may be absent) and replaced whole when new titles arrive.
class TCharacterTitlesInfoQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTitle READ getCurrentTitle CONSTANT)
    Q_PROPERTY(bool hasCurrentTitle READ hasCurrentTitle CONSTANT)
    Q_PROPERTY(bool isCurrentTitleActive READ isCurrentTitleActive CONSTANT)
    Q_PROPERTY(uint currentTitleId READ getCurrentTitleId CONSTANT)
    Q_PROPERTY(QObject* titlesModel READ getTitlesModelObject CONSTANT)

public:
    explicit TCharacterTitlesInfoQmlData(
        std::shared_ptr<const norva::cyclopedia::TCharacterTitlesInfoStorage> pTitlesStorage,
        QObject* pParent = nullptr);
    ~TCharacterTitlesInfoQmlData() override;

    // The current title's name, or the no-title text when there is none.
    const QString& getCurrentTitle() const { return m_CurrentTitle; }
    // The storage names a current title, also one missing from its list.
    bool hasCurrentTitle() const;
    bool isCurrentTitleActive() const { return m_IsCurrentTitleActive; }
    uint32_t getCurrentTitleId() const { return m_CurrentTitleId; }
    TTitlesSortProxyModel* getTitlesModel() const { return m_pTitlesModel; }

private:
    QObject* getTitlesModelObject() const;

    std::shared_ptr<const norva::cyclopedia::TCharacterTitlesInfoStorage> m_pTitlesStorage;
    QString m_CurrentTitle;
    bool m_IsCurrentTitleActive = true;
    uint32_t m_CurrentTitleId = 0;
    TTitlesSortProxyModel* m_pTitlesModel;
};

} // namespace norva::cyclopedia
