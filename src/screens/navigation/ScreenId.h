// The screens of the program, each with its id and its class. A new screen is
// its class (which defines its createScreen below), one line in this list and
// its transitions in TransitionTable.cpp.
#pragma once

#define KORVALIS_SCREENS(screen)                                                                             \
    screen(Splash, frmSplash) screen(Chooser, frmprvi) screen(Input, frmulaz) screen(DutyCycle, frmkrit)     \
        screen(Bearings, frmlezaj) screen(Results, frmizlaz1) screen(EndDimensions, frmmere)                 \
            screen(Nut, FRMPRIR) screen(Existing, frmdrugi) screen(ScrewList, frmvret)                       \
                screen(EndList, frmkv) screen(Sheet, frmproracun) screen(Drive, frmpogon)                    \
                    screen(Candidates, frmkandidati) screen(Accuracy, frmtacnost)

namespace korvalis {

enum class ScreenId {
    None, // no screen: the program ends
#define KORVALIS_SCREEN_ID(id, type) id,
    KORVALIS_SCREENS(KORVALIS_SCREEN_ID)
#undef KORVALIS_SCREEN_ID
};

class Screen;
struct ScreenContext;

// The screen's class name, which is also its window's objectName.
const char* screenName(ScreenId id);

// The id of each screen class.
template <typename S> inline constexpr ScreenId screenIdOf = ScreenId::None;

// Creates a screen; each screen's source file defines it for its class.
template <typename S> Screen* createScreen(ScreenContext& context);

#define KORVALIS_SCREEN_DECLARATIONS(id, type)                                                               \
    class type;                                                                                              \
    template <> inline constexpr ScreenId screenIdOf<type> = ScreenId::id;                                   \
    template <> Screen* createScreen<type>(ScreenContext & context);
KORVALIS_SCREENS(KORVALIS_SCREEN_DECLARATIONS)
#undef KORVALIS_SCREEN_DECLARATIONS

} // namespace korvalis
