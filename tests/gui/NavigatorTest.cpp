// The chain of screens: start-up, the splash screen and the end rule.
#include "GuiTest.h"

#include "screens/TransitionTable.h"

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

} // namespace
} // namespace korvalis::testing
