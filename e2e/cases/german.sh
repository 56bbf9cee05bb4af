#!/usr/bin/env bash
# The program for a German user (LANG=de_DE.UTF-8, no generated locale
# needed): the main window, the help window, Start opening the first
# circle's popup with its German panel and buttons, the Settings menu
# under Alt+E and the File menu's Exit under Alt+D, B.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

help="Anleitung zum Einstellungsprogramm"
popup="Protokoll/Betriebsart"
shown() { e2e_find_window "$1" >/dev/null; }

e2e_start_display
e2e_start_program env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$program"
MAIN_WINDOW=$(e2e_wait_window Einrichtung 30)
window=$(e2e_wait_window "$help" 30)
e2e_activate_window "$window"
e2e_screenshot "$E2E_OUT/help.png"

e2e_log "Start opens the first circle's popup"
xdotool key --clearmodifiers Return
e2e_poll 10 e2e_not shown "$help" || e2e_fail "Enter did not hide the help window"
e2e_poll 10 shown "$popup" || e2e_fail "Start did not open the popup \"$popup\""
e2e_poll 10 e2e_locate_photograph || e2e_fail "no whole photograph on the screen"
e2e_screenshot "$E2E_OUT/popup.png"

e2e_log "Alt+E opens the settings menu"
e2e_menu_keys alt+e
e2e_screenshot "$E2E_OUT/menu.png"
xdotool key Escape

e2e_log "Alt+D, B ends the program"
e2e_menu_keys alt+d b
e2e_poll 30 e2e_not e2e_program_running || e2e_fail "Datei > Beenden did not end the program"
e2e_check_program_ended
echo "PASS german"
