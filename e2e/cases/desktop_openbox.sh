#!/usr/bin/env bash
# Popups under the window manager openbox.
# e2e-main-tree-only
E2E_WINDOW_MANAGER=openbox exec bash "$(dirname "$0")/../popupdesktop.sh" "$@"
