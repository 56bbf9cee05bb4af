#!/usr/bin/env bash
# Real message boxes raised through the platform layer by a host program:
# each set of style flags shows its icon and buttons with the right default,
# stays on top when asked to, takes the keyboard, and the button pressed
# from the keyboard comes back as its result. An error thrown at an idle
# moment comes up as the application's standard error report.
# e2e-program: messageboxhost
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

# flags | keys pressed | icon, buttons in order, default | result (IDOK 1,
# IDCANCEL 2, IDRETRY 4, IDYES 6, IDNO 7); "error" raises the error report.
rows=(
  "0x0|Return|icon NoIcon, buttons Ok, default Ok|1"
  "0x40|Escape|icon Information, buttons Ok, default Ok|1"
  "0x21|Return|icon Question, buttons Ok Cancel, default Ok|1"
  "0x1|Escape|icon NoIcon, buttons Ok Cancel, default Ok|2"
  "0x101|Return|icon NoIcon, buttons Ok Cancel, default Cancel|2"
  "0x34|Return|icon Warning, buttons Yes No, default Yes|6"
  "0x4|n|icon NoIcon, buttons Yes No, default Yes|7"
  "0x104|Return|icon NoIcon, buttons Yes No, default No|7"
  "0x124|y|icon Question, buttons Yes No, default No|6"
  "0x15|Return|icon Critical, buttons Retry Cancel, default Retry|4"
  "0x40115|Escape|icon Critical, buttons Retry Cancel, default Cancel|2"
  "0x10030|Return|icon Warning, buttons Ok, default Ok|1"
  "error|Return|icon Critical, buttons Ok, default Ok|"
)
flag_sets=()
for row in "${rows[@]}"; do flag_sets+=("${row%%|*}"); done

# Prints the host's line for box `number` that starts with `what`.
host_line() {
  grep -m1 "^box $1 $2" "$E2E_LOG"
}

on_top() {
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE
}

e2e_start_display
e2e_start_program "$program" "${flag_sets[@]}"
number=0
for row in "${rows[@]}"; do
  number=$((number + 1))
  IFS='|' read -r flags keys shows result <<<"$row"
  caption="Box $number" text="Message $number"
  [ "$flags" != error ] || caption=${program##*/} text="Row $number failed at the idle moment"
  e2e_log "box $number: flags $flags, keys $keys"
  box=$(e2e_wait_window "$caption" 30)
  e2e_poll 10 host_line "$number" shown >/dev/null || e2e_fail "the host did not report box $number"
  expected="box $number shown: caption \"$caption\", text \"$text\", $shows"
  [ "$(host_line "$number" shown)" = "$expected" ] ||
    e2e_fail "box $number shows \"$(host_line "$number" shown)\", expected \"$expected\""
  e2e_poll 10 e2e_window_focused "$box" || e2e_fail "box $number did not take the keyboard"
  if [ "$flags" != error ] && (((flags & 0x40000) != 0)); then
    on_top "$box" || e2e_fail "box $number (MB_TOPMOST) does not stay on top"
  else
    ! on_top "$box" || e2e_fail "box $number stays on top without MB_TOPMOST"
  fi
  ((number != 11)) || e2e_screenshot "$E2E_OUT/box.png"
  xdotool key "$keys"
  e2e_poll 10 host_line "$number" closed >/dev/null || e2e_fail "box $number did not close on $keys"
  if [ -n "$result" ]; then
    [ "$(host_line "$number" result)" = "box $number result $result" ] ||
      e2e_fail "box $number gave \"$(host_line "$number" result)\", expected result $result"
  fi
done
e2e_wait_program_end
echo "PASS messagebox"
