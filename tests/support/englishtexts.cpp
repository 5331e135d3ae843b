#include "support/englishtexts.h"

#include "support/buildpaths.h"

#include <QCoreApplication>

namespace norva::test
{

TEnglishTexts::TEnglishTexts()
    : m_Installed(m_Translator.load(QStringLiteral(NORVA_INSTALL_BIN_DIR "/client.en")) &&
                  QCoreApplication::installTranslator(&m_Translator))
{
}

TEnglishTexts::~TEnglishTexts()
{
    if (m_Installed)
    {
        QCoreApplication::removeTranslator(&m_Translator);
    }
}

} // namespace norva::test
