#!/usr/bin/env bash
# Popups under the window manager kwin.
# e2e-main-tree-only
E2E_WINDOW_MANAGER=kwin exec bash "$(dirname "$0")/../popupdesktop.sh" "$@"
