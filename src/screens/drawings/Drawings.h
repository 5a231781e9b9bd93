// The drawings the screens show, compiled into the screens library.
#pragma once

namespace korvalis {

// Registers the drawings (":/name.svg"). A static library's resources are not
// registered by themselves: nothing refers to them, so the linker drops them.
void registerDrawings();

} // namespace korvalis
