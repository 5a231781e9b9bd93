// Registration of the compiled-in drawings.
#include "screens/drawings/Drawings.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares the registration function, which lives in the
// global namespace.
static void registerResources() {
    Q_INIT_RESOURCE(resources);
}

namespace korvalis {

void registerDrawings() {
    registerResources();
}

} // namespace korvalis
