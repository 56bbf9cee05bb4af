#include "tdriverbinding_p.h"

#include <dlfcn.h>

namespace {

std::array<void *, TDriverBinding::EntryPointCount> EntryPoints{};
bool Loaded = false;

} // namespace

const std::array<const char *, TDriverBinding::EntryPointCount> TDriverBinding::EntryPointNames = {
    "GetNumCards",    "QueryCardInfo",  "QueryBARBase",   "WaitForIRQ",     "COSWaitForIRQ",
    "WDGHandleIRQ",   "AbortRequest",   "CloseCard",      "WDGInit",        "WDGSetTimeout",
    "WDGSetResetDuration", "WDGPet",    "WDGReadTemp",    "WDGReadStatus",  "WDGStart",
    "WDGStop",        "EmergencyReboot", "InPortB",       "OutPortB",       "InPort",
    "OutPort",        "InPortL",        "OutPortL",       "InPortDWord",    "OutPortDWord",
    "RelInPortB",     "RelOutPortB",    "RelInPort",      "RelOutPort",     "RelInPortL",
    "RelOutPortL",    "RelInPortDWord", "RelOutPortDWord",
};

void TDriverBinding::LoadDriverLibrary()
{
    if (Loaded)
        return;
    // The bare file name, without a slash, makes the loader search only the
    // system's library paths; it never looks in the current directory. Keep
    // it so: a library planted in the current directory must never be
    // loaded. The handle is not kept: the library is never unloaded.
    void *library = dlopen(LibraryFileName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    bool complete = true;
    for (int index = 0; index < EntryPointCount; ++index) {
        EntryPoints[index] = dlsym(library, EntryPointNames[index]);
        complete = complete && EntryPoints[index];
    }
    Loaded = complete;
}

bool TDriverBinding::DriverLoaded()
{
    return Loaded;
}

void *TDriverBinding::EntryPoint(int index)
{
    return index >= 0 && index < EntryPointCount ? EntryPoints[index] : nullptr;
}

TDriverBinding::TGetNumCards TDriverBinding::GetNumCards()
{
    return reinterpret_cast<TGetNumCards>(EntryPoints[0]);
}
