#!/usr/bin/env bash
# Popups under the window manager metacity.
# e2e-main-tree-only
E2E_WINDOW_MANAGER=metacity exec bash "$(dirname "$0")/../popupdesktop.sh" "$@"
