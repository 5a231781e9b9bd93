// The chain of screens: start-up, the splash screen and the end rule.
#include "GuiTest.h"

#include "screens/forms/FRMPRIR.h"
#include "screens/forms/frmSplash.h"
#include "screens/forms/frmdrugi.h"
#include "screens/forms/frmizlaz1.h"
#include "screens/forms/frmkandidati.h"
#include "screens/forms/frmkrit.h"
#include "screens/forms/frmkv.h"
#include "screens/forms/frmlezaj.h"
#include "screens/forms/frmmere.h"
#include "screens/forms/frmpogon.h"
#include "screens/forms/frmproracun.h"
#include "screens/forms/frmprvi.h"
#include "screens/forms/frmtacnost.h"
#include "screens/forms/frmulaz.h"
#include "screens/forms/frmvret.h"
#include "screens/navigation/TransitionTable.h"

#include <QAbstractButton>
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
    template <typename S> void expectRegistered(const char* name) {
        Screen& screen = nav().prepared<S>();
        EXPECT_EQ(screen.id(), screenIdOf<S>) << name;
        EXPECT_EQ(screen.objectName(), name);
        EXPECT_NE(qobject_cast<S*>(&screen), nullptr) << name;
    }

    Screen& preparedById(ScreenId id) {
        switch (id) {
#define KORVALIS_PREPARED(id, type)                                                                          \
    case ScreenId::id:                                                                                       \
        return nav().prepared<type>();
            KORVALIS_SCREENS(KORVALIS_PREPARED)
#undef KORVALIS_PREPARED
        case ScreenId::None:
            break;
        }
        throw std::logic_error("no screen");
    }
};

TEST_F(ScreenRegistryTest, EveryScreenIsCreatedAsItsClass) {
#define KORVALIS_EXPECT_REGISTERED(id, type) expectRegistered<type>(#type);
    KORVALIS_SCREENS(KORVALIS_EXPECT_REGISTERED)
#undef KORVALIS_EXPECT_REGISTERED
}

// Every row of the transition table names a control its screen has: a button
// by its object name, or one of the table's own controls (the splash screen's
// key and margin, the chooser's items behind its Command1, a window's close).
TEST_F(ScreenRegistryTest, EveryTransitionsControlExistsOnItsScreen) {
    for (const Transition& t : transitionTable()) {
        SCOPED_TRACE(std::string(screenName(t.from)) + " " + t.control.toStdString());
        Screen& screen = preparedById(t.from);
        if (t.control == kWindowClose) {
            EXPECT_NE(t.from, ScreenId::Splash) << "the splash screen has no close button";
            continue;
        }
        if (t.control == kSplashKey || t.control == kSplashMargin) {
            EXPECT_EQ(t.from, ScreenId::Splash);
            continue;
        }
        QString button = t.control;
        if (t.control == kChooseExisting || t.control == kChooseList || t.control == kChooseSaved) {
            EXPECT_EQ(t.from, ScreenId::Chooser);
            button = t.control.section(QLatin1Char(':'), 0, 0);
        }
        if (t.control == kBackToExisting || t.control == kChangeExisting)
            button = t.control.section(QLatin1Char(':'), 0, 0);
        EXPECT_NE(screen.findChild<QAbstractButton*>(button), nullptr);
    }
}

} // namespace
} // namespace korvalis::testing
