#pragma once

#include "appearances/appearancesmanager.h"
#include "appearancestestsupport.h"

#include <memory>

namespace norva::test
{

// A manager parsed from appearances made here. Effect 13 exists because finalizing needs it.
struct TParsedAppearances
{
    TParsedAppearances() { addAppearance(Message.mutable_effect(), 13, {1000}); }

    std::shared_ptr<appearances::TAppearancesManager> parse()
    {
        pManager->parseAppearances(serialize(Message), pMetadata);
        pManager->finalizeAppearances(pMetadata.get());
        return pManager;
    }

    pb::Appearances Message;
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> pMetadata = makeMetadata();
    std::shared_ptr<appearances::TAppearancesManager> pManager = std::make_shared<appearances::TAppearancesManager>();
};

} // namespace norva::test
