// Loads the charts module once.
#include "printing/ChartModule.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace korvalis {
namespace {

struct Loaded {
    ChartDrawer* drawer = nullptr;
    QString error;
};

const Loaded& loaded() {
    static const Loaded module = [] {
        Loaded l;
        // Kept loaded for the rest of the run: the views it made live on.
        auto* loader = new QPluginLoader(chartModulePath(), QCoreApplication::instance());
        QObject* instance = loader->instance();
        l.drawer = qobject_cast<ChartDrawer*>(instance);
        if (!l.drawer)
            l.error = instance ? QStringLiteral("%1 nije modul dijagrama").arg(chartModulePath())
                               : loader->errorString();
        return l;
    }();
    return module;
}

} // namespace

QString chartModulePath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/moduli/korvalis-charts.so");
}

ChartDrawer* chartDrawer() {
    return loaded().drawer;
}

QString chartModuleError() {
    return loaded().error;
}

} // namespace korvalis
