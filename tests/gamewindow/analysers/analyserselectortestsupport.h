#pragma once

#include "../contextmenu/contextmenutestsupport.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactiontogglewidget.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/lenshelp/lenshelpqmltypes.h"
#include "shared/clockservice.h"
#include "store/storeopenparameters.h"
#include "support/tempinstallation.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace norva::test
{

// A session clock the test moves by hand.
class TAnalyserWidgetClock : public ::shared::IClockService
{
public:
    std::int64_t elapsedNanoseconds() const override { return Now * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(1800000000000 + Now); }

    ::shared::TMilliseconds Now = 0;
};

// The store request of the analysers' premium prompt: the premium time category.
inline norva::store::TStoreOpenParameters analyserPremiumStoreParameters()
{
    norva::store::TStoreOpenParameters Parameters;
    Parameters.openType = norva::store::TStoreOpenParameters::OpenCategoryDeeplink;
    Parameters.categoryDeeplink = 0;
    Parameters.offerDeeplink = -1;
    return Parameters;
}

// A started test session on a hand-moved clock with a loaded character, the process-wide context
// menu in a shown window, English texts and a premium time storage the test switches.
class TAnalyserSelectorFixture : public testing::Test
{
protected:
    static constexpr quint32 CharacterId = 5120;

    TAnalyserSelectorFixture()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::gamewindow::registerSidebarQmlTypes();
        norva::qmlcomponents::registerLenshelpQmlTypes();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(CharacterId);
    }

    // Premium until far in the future, or none.
    void setPremium(bool Premium) { m_pPremium->setPremiumTime(Premium, Premium ? 4000000000U : 0U); }

    QQuickItem* windowItem() { return m_Menu.window.contentItem(); }
    QQmlEngine* engine() { return m_Menu.window.engine(); }

    // The menu's entries as "text|shortcut|checked" ("-" for a separator).
    std::vector<std::string> menuRows() const
    {
        std::vector<std::string> Rows;
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            Rows.push_back(pEntry->isSeparator()
                               ? std::string("-")
                               : pEntry->getText().toStdString() + "|" + pEntry->getShortcutString().toStdString() +
                                     "|" + (pEntry->isChecked() ? "on" : "off"));
        }
        return Rows;
    }

    norva::contracts::TContextMenuEntryItem* menuEntry(const QString& Text) const
    {
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (!pEntry->isSeparator() && pEntry->getText() == Text)
            {
                return pEntry;
            }
        }
        return nullptr;
    }

    TEnglishTexts m_Texts;
    TContextMenuFixture m_Menu;
    TTempInstallation m_Installation;
    TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<TAnalyserWidgetClock> m_pClock = std::make_shared<TAnalyserWidgetClock>();
    std::shared_ptr<TTestGameSession> m_pSession = std::make_shared<TTestGameSession>(
        m_Services.pFileSystemHelper, m_Services.pAppearancesManager, m_Services.pInstanceFactory,
        m_Services.pClientOptions, m_Services.pClipboardHelper, m_Services.pUrlTools, m_pClock, m_Services.pItemPrices);
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<norva::game::TPremiumTimeStorage>(nullptr);
};

} // namespace norva::test
