#pragma once

// Marks what the shared component library exports: the components and the
// types their installed headers expose. The library is built with hidden
// visibility, so everything else (the private classes, declared in *_p.h)
// stays inside it and may change without a new SONAME.
#include <QtCore/qglobal.h>

#if defined(SETUPCTRLS_BUILDING)
#define SETUPCTRLS_EXPORT Q_DECL_EXPORT
#else
#define SETUPCTRLS_EXPORT Q_DECL_IMPORT
#endif
