#pragma once

#include <array>
#include <cstdint>

// The binding of the maker's card driver library. The program does not link
// against the library: it is looked for at run time by its file name, so the
// program starts and works where it is missing. Once loaded it stays loaded
// until the program ends. One binding serves the whole program.
class TDriverBinding {
public:
    static constexpr const char *LibraryFileName = "BVKWDM.dll";
    static constexpr int EntryPointCount = 33;
    // Looked up in this order; each is the exact export name.
    static const std::array<const char *, EntryPointCount> EntryPointNames;

    using TGetNumCards = std::int32_t (*)();

    // Loads the library and looks up every entry point. Does nothing once a
    // load found all of them; after an incomplete load it tries again.
    static void LoadDriverLibrary();
    // True once one load found all entry points.
    static bool DriverLoaded();
    // Where entry point `index` (0-based, in EntryPointNames order) was
    // found; null when it was not found or not looked up yet.
    static void *EntryPoint(int index);
    // The one entry point the program calls: the number of installed cards.
    // Null when it was not found.
    static TGetNumCards GetNumCards();
};
