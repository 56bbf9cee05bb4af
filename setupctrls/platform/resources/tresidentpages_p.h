#pragma once

#include <QtGlobal>

// Data compiled into a program or library is mapped from its file. Once
// read, its pages stay counted against the process for the rest of the run
// although the kernel reads them again from the file whenever they are
// touched: a compiled-in photograph read once for the picture at rest would
// otherwise hold as much memory as its file is large.
class TResidentPages {
public:
    // Gives back the whole pages of `data` when it lies in a read-only
    // segment of a loaded program or library, as a compiled-in resource
    // does. Data anywhere else (a resource registered from memory, say) is
    // left alone: memory that is not read-only and backed by a file would
    // read as zeros or lose what was written to it.
    static void GiveBack(const char *data, qsizetype size);
};
