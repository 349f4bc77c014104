/*
 * Loads the page-engine module once per process and hands out its factory and version function.
 * The outcome, whether the two pointers or the error text, is kept in one static Module.
 */
#include "PageEngineLoader.h"

#include "RuntimeModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>

#include <utility>

QT_BEGIN_NAMESPACE
// Set by the application itself when asked before it starts; done here instead once the engine
// is needed, since making the context costs a good part of the start-up.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace PageEngineLoader {

namespace {

struct Module
{
    bool tried = false;
    CreatePageEngine create = nullptr;
    PageEngineVersion version = nullptr;
    QString error;
};

void shareGraphicsContexts()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto *context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
}

Module &module()
{
    static Module m;
    // exchange returns the old flag, so only the first call tries to load; every later call, even
    // after a failure, returns the stored result.
    if (std::exchange(m.tried, true))
        return m;
    const QString path = RuntimeModule::path(kModule);
    // The shared context is made before the module is looked for, so it exists even if loading
    // then fails.
    shareGraphicsContexts();
    if (!QFileInfo::exists(path)) {
        m.error = QStringLiteral("Просмотр страниц недоступен: нет модуля %1. Установите программу заново.")
                      .arg(QDir::toNativeSeparators(path));
        return m;
    }
    // The library stays loaded after this QLibrary object is destroyed, so the resolved function
    // pointers stay usable.
    QLibrary library(path);
    if (!library.load()) {
        m.error = QStringLiteral("Просмотр страниц недоступен: модуль %1 не загружается (%2).")
                      .arg(QDir::toNativeSeparators(path), library.errorString());
        return m;
    }
    m.create = reinterpret_cast<CreatePageEngine>(library.resolve(kCreatePageEngine));
    m.version = reinterpret_cast<PageEngineVersion>(library.resolve(kPageEngineVersion));
    // Both exports are required; clearing create makes factory return null together with the
    // error.
    if (!m.create || !m.version) {
        m.create = nullptr;
        m.error = QStringLiteral("Просмотр страниц недоступен: модуль %1 не подходит к этой версии программы.")
                      .arg(QDir::toNativeSeparators(path));
    }
    return m;
}

} // namespace

CreatePageEngine factory(QString *error)
{
    const Module &m = module();
    if (error)
        *error = m.error;
    return m.create;
}

QString version()
{
    const Module &m = module();
    // Without a version function the error text is returned instead.
    return m.version ? QString::fromUtf8(m.version()) : m.error;
}

} // namespace PageEngineLoader
