#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::prey
{
struct TPreyMonsterInfo;

// One monster of a prey slot's proposed list: its name and outfit, fixed at construction.
class TListRerollEntryInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString monsterName READ getMonsterName CONSTANT)
    Q_PROPERTY(uint monsterOutfitId READ getMonsterOutfitId CONSTANT)
    Q_PROPERTY(QColor monsterHeadColor READ getMonsterHeadColor CONSTANT)
    Q_PROPERTY(QColor monsterTorsoColor READ getMonsterTorsoColor CONSTANT)
    Q_PROPERTY(QColor monsterLegsColor READ getMonsterLegsColor CONSTANT)
    Q_PROPERTY(QColor monsterDetailColor READ getMonsterDetailColor CONSTANT)
    Q_PROPERTY(bool monsterFirstAddOn READ getMonsterFirstAddOn CONSTANT)
    Q_PROPERTY(bool monsterSecondAddOn READ getMonsterSecondAddOn CONSTANT)

public:
    explicit TListRerollEntryInfo(const norva::prey::TPreyMonsterInfo& Monster, QObject* pParent = nullptr);
    ~TListRerollEntryInfo() override;

    const QString& getMonsterName() const { return m_MonsterName; }
    uint getMonsterOutfitId() const;
    QColor getMonsterHeadColor() const;
    QColor getMonsterTorsoColor() const;
    QColor getMonsterLegsColor() const;
    QColor getMonsterDetailColor() const;
    bool getMonsterFirstAddOn() const;
    bool getMonsterSecondAddOn() const;

private:
    QString m_MonsterName;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pOutfit;
};

// The appearance type id of a monster's outfit; 0 without an outfit.
uint preyMonsterOutfitId(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pOutfit);

} // namespace norva::prey
