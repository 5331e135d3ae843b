#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::gamewindow
{

// One recent drop of a tracked item as the loot tracker lists it: the monster with its outfit,
// the count and the time.
class TQmlDroppedLoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString monsterName READ getMonsterName CONSTANT)
    Q_PROPERTY(QString dropCountString READ getDropCountString CONSTANT)
    Q_PROPERTY(QString dropTimestamp READ getDropTimestamp CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ getCreatureOutfitId CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ getCreatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ getCreatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ getCreatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ getCreatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ getCreatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ getCreatureSecondAddOn CONSTANT)

public:
    TQmlDroppedLoot(QString MonsterName, QString DropTimestamp, QString DropCountString,
                    std::shared_ptr<norva::appearances::TAppearanceInstance> pOutfit, QObject* pParent = nullptr);
    ~TQmlDroppedLoot() override;

    const QString& getMonsterName() const { return m_MonsterName; }
    const QString& getDropCountString() const { return m_DropCountString; }
    const QString& getDropTimestamp() const { return m_DropTimestamp; }
    // 0 without an outfit.
    uint getCreatureOutfitId() const;
    QColor getCreatureHeadColor() const;
    QColor getCreatureTorsoColor() const;
    QColor getCreatureLegsColor() const;
    QColor getCreatureDetailColor() const;
    bool getCreatureFirstAddOn() const;
    bool getCreatureSecondAddOn() const;

private:
    QString m_MonsterName;
    QString m_DropTimestamp;
    QString m_DropCountString;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pOutfit;
};

} // namespace norva::gamewindow
