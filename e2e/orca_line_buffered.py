#!/usr/bin/python3
"""Runs Debian's /usr/bin/orca with its arguments, changing two things:

- the --debug-file is opened line-buffered, so that each "SPEECH OUTPUT:"
  line is in the file as soon as Orca speaks it rather than in a later
  block;
- Orca counts no other screen reader of the same user as a rival: this one
  serves a private D-Bus session of its own, and a test run beside another
  one (or beside the user's own Orca) must neither stop nor be stopped by it.
  It goes by its own process name for the same reason.
"""
import builtins
import sys
import types

ORCA = "/usr/bin/orca"


def load_orca():
    # The command is a script without a .py name: it is read and run as the
    # body of a module of its own, whose globals can then be changed.
    command = types.ModuleType("orca_command")
    command.__file__ = ORCA
    with open(ORCA, encoding="utf-8") as source:
        code = compile(source.read(), ORCA, "exec")
    exec(code, command.__dict__)
    return command


def main():
    command = load_orca()
    # Looked up in the command's own globals before the builtins: only the
    # debug file it opens is affected.
    command.open = lambda path, mode="r": builtins.open(path, mode, buffering=1)
    command.otherOrcas = lambda: []
    set_name = command.setProcessName
    command.setProcessName = lambda name: set_name("orca-e2e")
    return command.main()


if __name__ == "__main__":
    sys.exit(main())
