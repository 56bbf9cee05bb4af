#!/usr/bin/env bash
# Popups under the window manager fluxbox.
# e2e-main-tree-only
E2E_WINDOW_MANAGER=fluxbox exec bash "$(dirname "$0")/../popupdesktop.sh" "$@"
