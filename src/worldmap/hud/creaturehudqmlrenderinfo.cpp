#include "worldmap/hud/creaturehudqmlrenderinfo.h"

#include "shared/colorpalette.h"
#include "shared/imageproviders.h"
#include "worldmap/hud/creatureothericonmodel.h"

#include <algorithm>

namespace norva::worldmap
{

TCreatureHUDQmlRenderInfo::TCreatureHUDQmlRenderInfo(QObject* pParent)
    : QObject(pParent)
    , m_pOtherIcons(new TCreatureOtherIconModel(this))
{
}

TCreatureHUDQmlRenderInfo::~TCreatureHUDQmlRenderInfo() = default;

void TCreatureHUDQmlRenderInfo::updateFromRecord(const TCreatureHUDData& Record)
{
    const TCreatureHUDData Old = m_Record;
    m_Record = Record;
    const TCreatureHUDData& New = m_Record;

    if (Old.name != New.name)
    {
        emit nameChanged();
    }
    if (Old.healthPercent != New.healthPercent)
    {
        emit healthPercentChanged();
    }
    if (Old.manaPercent != New.manaPercent)
    {
        emit manaPercentChanged();
    }
    if (Old.manaShieldPercent != New.manaShieldPercent)
    {
        emit manaShieldPercentChanged();
    }
    if (Old.healthPercent != New.healthPercent || Old.greyed != New.greyed || Old.brightness != New.brightness)
    {
        emit healthColorChanged();
    }
    if (Old.showName != New.showName)
    {
        emit showCreatureNameChanged();
    }
    if (Old.showHealthBar != New.showHealthBar)
    {
        emit healthPercentChanged();
        emit healthColorChanged();
        emit showHealthBarChanged();
    }
    if (Old.showManaBar != New.showManaBar)
    {
        emit manaPercentChanged();
        emit showManaBarChanged();
    }
    if (Old.showManaShieldBar != New.showManaShieldBar)
    {
        emit showManaShieldBarChanged();
    }
    if (Old.showAsArc != New.showAsArc)
    {
        emit showAsArcChanged();
    }
    if (Old.scaleFactor != New.scaleFactor)
    {
        emit scaleFactorChanged();
    }
    if (Old.stateFlags != New.stateFlags)
    {
        rebuildOtherIcons();
        emit horizontalCreatureIconsChanged();
        emit verticalCreatureIconsChanged();
        emit fiendishMonsterChanged();
    }
}

void TCreatureHUDQmlRenderInfo::rebuildOtherIcons()
{
    std::vector<TQmlCreatureOtherIconEntry> Entries;
    for (const auto& Icon : m_Record.stateFlags.otherIcons)
    {
        if (!Icon.hasIcon())
        {
            continue;
        }
        TQmlCreatureOtherIconEntry Entry;
        Entry.image = Icon.imageSource();
        Entry.value = Icon.value;
        Entry.showValue = Icon.isPlayerIcon() || Icon.value != 0;
        Entries.push_back(Entry);
    }
    m_pOtherIcons->setEntries(std::move(Entries));
}

QString TCreatureHUDQmlRenderInfo::getName() const
{
    return m_Record.name;
}

double TCreatureHUDQmlRenderInfo::getHealthPercent() const
{
    return m_Record.healthPercent / 100.0;
}

double TCreatureHUDQmlRenderInfo::getManaPercent() const
{
    return m_Record.manaPercent / 100.0;
}

double TCreatureHUDQmlRenderInfo::getManaShieldPercent() const
{
    return m_Record.manaShieldPercent / 100.0;
}

QColor TCreatureHUDQmlRenderInfo::getHealthColor() const
{
    QColor Base;
    if (m_Record.greyed)
    {
        Base = QColor(192, 192, 192);
    }
    else
    {
        Base = ::shared::healthColor(m_Record.showHealthBar ? static_cast<float>(m_Record.healthPercent / 100.0) : 1.0f);
    }
    const int Brightness = m_Record.brightness;
    return QColor(Base.red() * Brightness / 255, Base.green() * Brightness / 255, Base.blue() * Brightness / 255, 255);
}

bool TCreatureHUDQmlRenderInfo::getShowCreatureName() const
{
    return m_Record.showName;
}

bool TCreatureHUDQmlRenderInfo::getShowHealthBar() const
{
    return m_Record.showHealthBar;
}

bool TCreatureHUDQmlRenderInfo::getShowManaBar() const
{
    return m_Record.showManaBar;
}

bool TCreatureHUDQmlRenderInfo::getShowManaShieldBar() const
{
    return m_Record.showManaShieldBar;
}

bool TCreatureHUDQmlRenderInfo::getShowAsArc() const
{
    return m_Record.showAsArc;
}

float TCreatureHUDQmlRenderInfo::getScaleFactor() const
{
    return m_Record.scaleFactor;
}

QStringList TCreatureHUDQmlRenderInfo::getHorizontalCreatureIcons() const
{
    const auto& Flags = m_Record.stateFlags;
    if (Flags.npcSpeechFlag > 0)
    {
        return {::shared::flagImageSource(Flags.npcSpeechFlag, QStringLiteral("creaturestateflags-speech"))};
    }
    QStringList Icons;
    if (Flags.partyFlag != 0)
    {
        Icons.append(::shared::creatureStateFlagPartyImageSource(Flags.partyFlag));
    }
    if (Flags.playerKillerFlag != 0)
    {
        Icons.append(::shared::flagImageSource(Flags.playerKillerFlag, QStringLiteral("creaturestateflags-playerkiller")));
    }
    if (Flags.summonFlag != 0)
    {
        Icons.append(::shared::creatureStateFlagSummonImageSource(Flags.summonFlag));
    }
    return Icons;
}

QStringList TCreatureHUDQmlRenderInfo::getVerticalCreatureIcons() const
{
    if (m_Record.stateFlags.guildFlag != 0)
    {
        return {::shared::creatureStateFlagGuildImageSource(m_Record.stateFlags.guildFlag)};
    }
    return {};
}

QObject* TCreatureHUDQmlRenderInfo::getCreatureOtherIcons() const
{
    return m_pOtherIcons;
}

bool TCreatureHUDQmlRenderInfo::isFiendishMonster() const
{
    const auto& Icons = m_Record.stateFlags.otherIcons;
    return std::any_of(Icons.begin(), Icons.end(),
                       [](const creatures::TCreatureOtherIcon& Icon) { return Icon.isFiendishMarker(); });
}

} // namespace norva::worldmap

#include "moc_creaturehudqmlrenderinfo.cpp"
