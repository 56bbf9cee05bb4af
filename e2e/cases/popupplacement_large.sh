#!/usr/bin/env bash
# Popups beside their circles and on the screen, on the large screens.
E2E_POPUP_SIZES="1920x1080 2560x1440" exec bash "$(dirname "$0")/popupplacement.sh" "$@"
