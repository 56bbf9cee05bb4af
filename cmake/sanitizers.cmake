# Sanitizer build: the test command builds a second tree with this on.
option(KORVA9_SANITIZE "Build with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer" OFF)
