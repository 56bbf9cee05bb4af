#!/usr/bin/env bash
# Popups under the window manager icewm.
# e2e-main-tree-only
E2E_WINDOW_MANAGER=icewm exec bash "$(dirname "$0")/../popupdesktop.sh" "$@"
