# The screen reader Orca as a user runs it, for real-window tests that check
# what a person hears. Source it after lib.sh and atspi.sh, from a case that
# runs itself under e2e_atspi_session first.
#
# Orca speaks through speech-dispatcher and espeak-ng into a null sound
# device; every utterance is a "SPEECH OUTPUT: '...'" line of its debug log,
# which E2E_ORCA_LOG names. The case waits on those lines, never on a
# clock: e2e_orca_mark, then a key, then e2e_orca_await 'RS-422'.

E2E_ORCA_RUNNER="$(dirname "${BASH_SOURCE[0]}")/orca_line_buffered.py"
E2E_ORCA_LOG=""
E2E_ORCA_MARK=0

# A home of the case's own: speech goes to a null sound device (there is no
# sound card, and without this speech-dispatcher tries PulseAudio, fails,
# and Orca stops speaking), and speech-dispatcher's socket lies in a runtime
# folder that no other run shares.
e2e_orca_home() {
  local home
  home=$(mktemp -d)
  E2E_CLEANUP_PATHS+=("$home")
  mkdir -p "$home/.config/speech-dispatcher" "$home/runtime" "$home/orca"
  chmod 700 "$home/runtime"
  echo 'pcm.!default { type null }' >"$home/.asoundrc"
  cat >"$home/.config/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
DefaultModule espeak-ng
LogLevel 3
EOF
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/runtime
  export XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share
  unset SPEECHD_ADDRESS
  E2E_ORCA_PREFS=$home/orca
}

# Starts Orca with preferences of its own and waits until it has spoken,
# which proves the whole way from Orca to the speech synthesiser.
e2e_start_orca() {
  e2e_orca_home
  E2E_ORCA_LOG=${E2E_OUT:-$HOME}/orca-debug.log
  e2e_start_speech_dispatcher
  /usr/bin/python3 "$E2E_ORCA_RUNNER" --debug-file "$E2E_ORCA_LOG" -u "$E2E_ORCA_PREFS" \
    >"${E2E_OUT:-$HOME}/orca.out" 2>&1 &
  e2e_track $!
  e2e_poll 60 e2e_orca_spoke_since 0 'Screen reader on' ||
    e2e_fail "Orca did not start speaking (log: $E2E_ORCA_LOG)"
}

# Started here rather than by Orca on demand, so that it is one of the
# processes the clean-up stops; it serves the socket Orca looks for in the
# runtime folder, and stays however long no client talks to it.
e2e_start_speech_dispatcher() {
  speech-dispatcher --run-single --timeout 0 >"${E2E_OUT:-$HOME}/speechd.out" 2>&1 &
  e2e_track $!
  e2e_poll 20 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    e2e_fail "speech-dispatcher did not open its socket"
}

# Prints every utterance of the log, one per line, without the quotes and
# the voice that Orca logs after them.
e2e_orca_spoken() {
  sed -nE "s/^.* - SPEECH OUTPUT: '(.*)'( voice=[a-z]+)? ?(\{.*\}|\[.*\])?\$/\1/p" "$E2E_ORCA_LOG"
}

# Remembers how much Orca has said so far; e2e_orca_await and
# e2e_orca_heard_since look only at what it says after this.
e2e_orca_mark() {
  E2E_ORCA_MARK=$(e2e_orca_spoken | wc -l)
}

# Prints what Orca said since the mark, one utterance per line.
e2e_orca_since_mark() {
  e2e_orca_spoken | tail -n +"$((E2E_ORCA_MARK + 1))"
}

# Succeeds when Orca said, after utterance number `count`, something that
# contains `text` (an extended regular expression).
e2e_orca_spoke_since() {
  [ -f "$E2E_ORCA_LOG" ] && e2e_orca_spoken | tail -n +"$(($1 + 1))" | grep -Eq -- "$2"
}

# Waits until Orca says something matching `text` after the mark; fails
# with what it said instead.
e2e_orca_await() {
  local text=$1 seconds=${2:-15}
  e2e_poll "$seconds" e2e_orca_spoke_since "$E2E_ORCA_MARK" "$text" && return 0
  echo "Orca said instead:" >&2
  e2e_orca_since_mark | sed 's/^/  /' >&2
  e2e_fail "Orca did not say /$text/"
}

# Fails when Orca said something matching `text` after the mark.
e2e_orca_not_said() {
  if e2e_orca_spoke_since "$E2E_ORCA_MARK" "$1"; then
    echo "Orca said:" >&2
    e2e_orca_since_mark | sed 's/^/  /' >&2
    e2e_fail "Orca must not say /$1/"
  fi
}

# Presses keys, then waits for Orca to say `text`: the usual step of a case.
e2e_orca_keys() {
  local text=$1
  shift
  e2e_orca_mark
  xdotool key --clearmodifiers "$@"
  e2e_orca_await "$text"
}
