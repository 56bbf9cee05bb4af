#!/usr/bin/env bash
# Popups under the window manager xfwm4.
# e2e-main-tree-only
E2E_WINDOW_MANAGER=xfwm4 exec bash "$(dirname "$0")/../popupdesktop.sh" "$@"
