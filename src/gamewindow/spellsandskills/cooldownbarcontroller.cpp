#include "gamewindow/spellsandskills/cooldownbarcontroller.h"

#include "game/player/cooldownstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "game/spells/spelltable.h"
#include "gamewindow/spellsandskills/cooldownprogressdataforqml.h"
#include "protocol/enumconverters.h"
#include "shared/imageproviders.h"

#include <QDebug>
#include <QList>
#include <QQmlEngine>
#include <QVariant>

#include <exception>

namespace norva::gamewindow
{

namespace
{

// A new bar entry that the QML engine deletes once the bar drops it.
QObject* makeEntry(const QString& SourceURL, int64_t Remaining, int64_t Total, const QString& Tooltip)
{
    auto* pEntry =
        new TCooldownProgressDataForQML(SourceURL, static_cast<int>(Remaining), static_cast<int>(Total), Tooltip);
    QQmlEngine::setObjectOwnership(pEntry, QQmlEngine::JavaScriptOwnership);
    return pEntry;
}

// The spell's own cooldown, or its rune's for a spell that a rune casts.
int64_t cooldownOfSpell(const norva::game::TSpellInfo& Spell)
{
    uint16_t RuneType = 0;
    if (norva::game::findRuneObjectTypeForSpell(Spell.spell, RuneType))
    {
        const auto& Runes = norva::game::getRuneSpellTable();
        const auto Rune = Runes.find(RuneType);
        if (Rune != Runes.end())
        {
            return Rune->second.cooldown;
        }
    }
    return Spell.cooldown;
}

} // namespace

const std::array<uint8_t, 7>& TCooldownBarController::getBarSpellGroups()
{
    static const std::array<uint8_t, 7> Groups = {1, 2, 3, 4, 6, 7, 8};
    return Groups;
}

TCooldownBarController::TCooldownBarController(QObject* pBarItem)
    : m_pBarItem(pBarItem)
{
    resetSpellGroupCooldowns();
    if (m_pBarItem)
    {
        m_pBarItem->setProperty("spellCooldowns", QVariant::fromValue(QList<QObject*>()));
    }
}

TCooldownBarController::~TCooldownBarController()
{
    m_Connections.disconnectAll();
}

void TCooldownBarController::resetSpellGroupCooldowns()
{
    if (!m_pBarItem)
    {
        return;
    }
    QList<QObject*> Groups;
    for (const uint8_t Group : getBarSpellGroups())
    {
        Groups.append(
            makeEntry(::shared::spellGroupIconImageSource(Group), 0, 1, norva::protocol::getSpellGroupName(Group)));
    }
    m_pBarItem->setProperty("spellGroupCooldowns", QVariant::fromValue(Groups));
}

void TCooldownBarController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_pCooldownStorage.reset();
    resetSpellGroupCooldowns();
    if (m_pBarItem)
    {
        m_pBarItem->setProperty("spellCooldowns", QVariant::fromValue(QList<QObject*>()));
    }
    m_Connections.disconnectAll();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
    {
        return;
    }
    m_pCooldownStorage = m_pGameSession->getCooldownStorage();
    if (m_pCooldownStorage)
    {
        m_Connections.add(connect(m_pCooldownStorage.get(),
                                  &norva::game::TCooldownStorage::spellOrSpellGroupCooldownChanged, this,
                                  &TCooldownBarController::markCooldownsChanged));
    }
}

void TCooldownBarController::markCooldownsChanged()
{
    m_Dirty = true;
}

void TCooldownBarController::updateForFrame(::shared::TMilliseconds Now)
{
    if (!m_Dirty || !m_pGameSession || !m_pCooldownStorage)
    {
        return;
    }
    if (m_pBarItem)
    {
        try
        {
            rebuildLists(Now);
        }
        catch (const std::exception& Error)
        {
            // Called from the frame step: the bar keeps its lists and the client runs on.
            qWarning().noquote() << "The cooldown bar could not read the cooldowns:" << Error.what();
        }
    }
    m_Dirty = false;
}

void TCooldownBarController::rebuildLists(::shared::TMilliseconds Now)
{
    // Both reads first, so that a throwing read leaves no half-made entries.
    const auto GroupCooldowns = m_pCooldownStorage->getSpellGroupCooldowns(Now);
    const auto SpellCooldowns = m_pCooldownStorage->getSpellCooldowns(Now);
    {
        QList<QObject*> Groups;
        for (const auto& Group : GroupCooldowns)
        {
            Groups.append(makeEntry(::shared::spellGroupIconImageSource(Group.group), Group.remaining, Group.total,
                                    norva::protocol::getSpellGroupName(Group.group)));
        }
        m_pBarItem->setProperty("spellGroupCooldowns", QVariant::fromValue(Groups));

        const auto& Spells = norva::game::getSpellTable();
        QList<QObject*> SpellEntries;
        for (const auto& Cooldown : SpellCooldowns)
        {
            // The storage reports only spells of the table; one without a record has no icon to show.
            const auto Found = Spells.find(static_cast<norva::game::ESpell>(Cooldown.spell));
            if (Found == Spells.end())
            {
                continue;
            }
            const norva::game::TSpellInfo& Spell = Found->second;
            if (Spell.iconIndex >= ::shared::spellIcons20x20Count)
            {
                continue;
            }
            SpellEntries.append(makeEntry(
                ::shared::IMAGE_PROVIDER_URL_FORMAT.arg(QStringLiteral("spell-icons-20x20")).arg(Spell.iconIndex),
                Cooldown.remaining, Cooldown.total,
                qtTrId("spellcooldown_individual_spell").arg(Spell.name).arg(cooldownOfSpell(Spell) / 1000)));
        }
        m_pBarItem->setProperty("spellCooldowns", QVariant::fromValue(SpellEntries));
    }
}

} // namespace norva::gamewindow

#include "moc_cooldownbarcontroller.cpp"
