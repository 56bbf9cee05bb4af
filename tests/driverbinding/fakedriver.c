/* A stand-in for the maker's card driver library: every entry point the
 * binding looks up, doing nothing, except GetNumCards, which reports the
 * number of cards the test put into FAKE_BVKWDM_CARDS. Built without
 * WDGPet when OMIT_WDGPET is defined, to stand for an incomplete library. */
#include <stdlib.h>

#define EXPORT __attribute__((visibility("default")))
#define ENTRY_POINT(name) EXPORT int name(void) { return 0; }

EXPORT int GetNumCards(void)
{
    const char *cards = getenv("FAKE_BVKWDM_CARDS");
    return cards ? atoi(cards) : 0;
}

ENTRY_POINT(QueryCardInfo)
ENTRY_POINT(QueryBARBase)
ENTRY_POINT(WaitForIRQ)
ENTRY_POINT(COSWaitForIRQ)
ENTRY_POINT(WDGHandleIRQ)
ENTRY_POINT(AbortRequest)
ENTRY_POINT(CloseCard)
ENTRY_POINT(WDGInit)
ENTRY_POINT(WDGSetTimeout)
ENTRY_POINT(WDGSetResetDuration)
#ifndef OMIT_WDGPET
ENTRY_POINT(WDGPet)
#endif
ENTRY_POINT(WDGReadTemp)
ENTRY_POINT(WDGReadStatus)
ENTRY_POINT(WDGStart)
ENTRY_POINT(WDGStop)
ENTRY_POINT(EmergencyReboot)
ENTRY_POINT(InPortB)
ENTRY_POINT(OutPortB)
ENTRY_POINT(InPort)
ENTRY_POINT(OutPort)
ENTRY_POINT(InPortL)
ENTRY_POINT(OutPortL)
ENTRY_POINT(InPortDWord)
ENTRY_POINT(OutPortDWord)
ENTRY_POINT(RelInPortB)
ENTRY_POINT(RelOutPortB)
ENTRY_POINT(RelInPort)
ENTRY_POINT(RelOutPort)
ENTRY_POINT(RelInPortL)
ENTRY_POINT(RelOutPortL)
ENTRY_POINT(RelInPortDWord)
ENTRY_POINT(RelOutPortDWord)
