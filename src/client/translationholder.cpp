#include "client/translationholder.h"

#include "shared/norvafilesystemhelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

namespace norva::client
{

TTranslationHolder::TTranslationHolder(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> FileSystemHelper)
    : m_pFileSystemHelper(std::move(FileSystemHelper))
{
}

TTranslationHolder::~TTranslationHolder()
{
    removeTranslator();
}

bool TTranslationHolder::loadTranslation()
{
    removeTranslator();
    m_pTranslator = new QTranslator();
    const bool Installed = m_pTranslator->load(m_pFileSystemHelper->getTranslationFileName(),
                                               m_pFileSystemHelper->getApplicationDirectoryPath()) &&
                           QCoreApplication::installTranslator(m_pTranslator);
    if (!Installed)
    {
        qWarning() << "Loading of translations failed!";
    }
    return Installed;
}

void TTranslationHolder::removeTranslator()
{
    if (m_pTranslator == nullptr)
    {
        return;
    }
    QCoreApplication::removeTranslator(m_pTranslator);
    delete m_pTranslator;
    m_pTranslator = nullptr;
}

} // namespace norva::client
