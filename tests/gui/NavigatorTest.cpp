// The chain of screens: start-up, the splash screen and the end rule.
#include "GuiTest.h"

#include "screens/FRMPRIR.h"
#include "screens/TransitionTable.h"
#include "screens/frmSplash.h"
#include "screens/frmdrugi.h"
#include "screens/frmizlaz1.h"
#include "screens/frmkrit.h"
#include "screens/frmkv.h"
#include "screens/frmlezaj.h"
#include "screens/frmmere.h"
#include "screens/frmprvi.h"
#include "screens/frmpogon.h"
#include "screens/frmproracun.h"
#include "screens/frmulaz.h"
#include "screens/frmvret.h"

#include <QTest>

namespace korvalis::testing {
namespace {

class NavigatorTest : public GuiTest {};

TEST_F(NavigatorTest, StartsAtTheSplashScreenAlone) {
    nav().start();
    EXPECT_EQ(currentName(), "frmSplash");
    EXPECT_EQ(visibleScreenCount(), 1);
    EXPECT_FALSE(nav().hasEnded());
}

TEST_F(NavigatorTest, EveryTransitionLeavesAKnownScreenAndControl) {
    // No control appears twice for the same screen.
    const auto& table = transitionTable();
    for (std::size_t a = 0; a < table.size(); ++a)
        for (std::size_t b = a + 1; b < table.size(); ++b)
            EXPECT_FALSE(table[a].from == table[b].from && table[a].control == table[b].control)
                << table[a].control.toStdString();
}

// Each screen of the list is created as its own class, under its own name.
class ScreenRegistryTest : public GuiTest {
protected:
    template <typename S>
    void expectRegistered(const char* name) {
        Screen& screen = nav().prepared<S>();
        EXPECT_EQ(screen.id(), screenIdOf<S>) << name;
        EXPECT_EQ(screen.objectName(), name);
        EXPECT_NE(qobject_cast<S*>(&screen), nullptr) << name;
    }
};

TEST_F(ScreenRegistryTest, EveryScreenIsCreatedAsItsClass) {
#define KORVALIS_EXPECT_REGISTERED(id, type) expectRegistered<type>(#type);
    KORVALIS_SCREENS(KORVALIS_EXPECT_REGISTERED)
#undef KORVALIS_EXPECT_REGISTERED
}

} // namespace
} // namespace korvalis::testing
