#!/usr/bin/env bash
# Popups under the window manager mutter.
# e2e-main-tree-only
E2E_WINDOW_MANAGER=mutter exec bash "$(dirname "$0")/../popupdesktop.sh" "$@"
