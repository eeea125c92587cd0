#!/usr/bin/env bash
# hermetic.sh COMMAND [ARGS...]
# Runs a test away from the user's own session and settings: a fresh home
# folder (no ~/.config, ~/.cache, ~/.cups, ~/.config/pulse or fontconfig of
# the user is read, and nothing is written there), private XDG folders and
# runtime folder, its own temporary folder, the C.UTF-8 locale, and no
# display, session bus, sound server or printing server of the user: the
# names point at sockets that do not exist. A test that needs one of these
# starts its own inside this (with-xvfb.sh, with_pulse.sh); a test that sets
# a variable of its own (QT_QPA_PLATFORM, QT_MEDIA_BACKEND) keeps it.
# Everything is removed afterwards; COMMAND's exit status is returned.
set -uo pipefail

private="$(mktemp -d "${TMPDIR:-/tmp}/zefro-test.XXXXXX")" || exit 1
chmod 700 "$private"
trap 'rm -rf "$private"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -p "$private"/{home,config,cache,data,state,tmp} && mkdir -m 700 "$private/runtime" || exit 1

export HOME="$private/home"
export XDG_CONFIG_HOME="$private/config" XDG_CACHE_HOME="$private/cache"
export XDG_DATA_HOME="$private/data" XDG_STATE_HOME="$private/state"
export XDG_RUNTIME_DIR="$private/runtime" TMPDIR="$private/tmp"
unset XDG_CONFIG_DIRS XDG_DATA_DIRS  # the system's defaults, not the user's

export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES LC_PAPER LC_NAME \
  LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION

unset DISPLAY WAYLAND_DISPLAY XAUTHORITY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP \
  DESKTOP_SESSION SESSION_MANAGER AT_SPI_BUS_ADDRESS
export DBUS_SESSION_BUS_ADDRESS="unix:path=$private/no-session-bus"
export PULSE_SERVER="unix:$private/no-sound-server"
unset PULSE_COOKIE PULSE_SINK PULSE_SOURCE PULSE_CLIENTCONFIG
export CUPS_SERVER="$private/no-cups.sock"
unset PRINTER LPDEST

# Settings of the user's that change how Qt, GStreamer or fontconfig look or
# behave.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
  QT_SCALE_FACTOR_ROUNDING_POLICY QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_LOGGING_RULES \
  QT_MESSAGE_PATTERN QT_IM_MODULE QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH \
  GST_PLUGIN_PATH GST_PLUGIN_PATH_1_0 GST_PLUGIN_SYSTEM_PATH GST_PLUGIN_SYSTEM_PATH_1_0 GST_REGISTRY \
  GST_REGISTRY_1_0 FONTCONFIG_FILE FONTCONFIG_PATH

"$@"
