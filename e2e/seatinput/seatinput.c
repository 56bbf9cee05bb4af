// Drives a Wayland compositor's seat as a pointer and keyboard would, for
// the real-window cases: through KWin's fake input, or through the wlroots
// compositors' virtual pointer and virtual keyboard, whichever the
// compositor offers.
//
// It stays connected, so that the seat keeps its pointer between commands
// as it keeps a mouse that stays plugged in: a device that goes away takes
// the seat's pointer with it, and the program's pointer state. It prints
// "ready" once the devices exist, then reads one command a line from
// standard input and answers each with "ok", once the compositor has taken
// it, or "error" for a command it does not know:
//
//   move X Y     pointer to X, Y in the compositor's layout
//   click        left button pressed and released
//   press, release
//   keydown CODE, keyup CODE
//                an evdev key code pressed or released (Alt is 56)
//
// The wlroots pointer moves in fractions of the layout's extent, which
// SEAT_INPUT_LAYOUT gives as WIDTHxHEIGHT; its keyboard types with the
// default XKB keymap (us). Exits 2 when no compositor answers or it offers
// no such input.
#define _GNU_SOURCE
#include "fake-input-client-protocol.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

enum { ButtonLeft = 0x110 };

static struct org_kde_kwin_fake_input *fake_input;
static struct zwlr_virtual_pointer_manager_v1 *pointer_manager;
static struct zwp_virtual_keyboard_manager_v1 *keyboard_manager;
static struct wl_seat *seat;
static struct zwlr_virtual_pointer_v1 *pointer;
static struct zwp_virtual_keyboard_v1 *keyboard;
static unsigned layout_width, layout_height;
// The virtual keyboard's modifiers as the compositor is to see them: it
// takes them from the client rather than working them out from the keys.
static struct xkb_state *keyboard_state;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        pointer_manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        keyboard_manager = wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    else if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now_ms(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// Hands the virtual keyboard its keymap, without which the compositor
// takes no key from it, and keeps that keymap's state.
static int send_keymap(void)
{
    struct xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct xkb_keymap *keymap = context ? xkb_keymap_new_from_names(context, NULL, XKB_KEYMAP_COMPILE_NO_FLAGS) : NULL;
    char *text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : NULL;
    int fd = text ? memfd_create("e2e-seat-input-keymap", MFD_CLOEXEC) : -1;
    const size_t size = text ? strlen(text) + 1 : 0;
    int sent = 0;
    if (fd >= 0 && write(fd, text, size) == (ssize_t)size) {
        zwp_virtual_keyboard_v1_keymap(keyboard, XKB_KEYMAP_FORMAT_TEXT_V1, fd, (uint32_t)size);
        keyboard_state = xkb_state_new(keymap);
        sent = keyboard_state != NULL;
    }
    if (fd >= 0)
        close(fd);
    free(text);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return sent;
}

static void button(uint32_t state)
{
    if (fake_input) {
        org_kde_kwin_fake_input_button(fake_input, ButtonLeft, state);
    } else {
        zwlr_virtual_pointer_v1_button(pointer, now_ms(), ButtonLeft, state);
        zwlr_virtual_pointer_v1_frame(pointer);
    }
}

static void move(double x, double y)
{
    if (fake_input) {
        org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_double(x),
                                                        wl_fixed_from_double(y));
    } else {
        zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)x, (uint32_t)y, layout_width,
                                                layout_height);
        zwlr_virtual_pointer_v1_frame(pointer);
    }
}

static void key(uint32_t code, int pressed)
{
    if (fake_input) {
        org_kde_kwin_fake_input_keyboard_key(fake_input, code, pressed);
        return;
    }
    zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code,
                                pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    // XKB numbers keys 8 above evdev.
    xkb_state_update_key(keyboard_state, code + 8, pressed ? XKB_KEY_DOWN : XKB_KEY_UP);
    zwp_virtual_keyboard_v1_modifiers(keyboard, xkb_state_serialize_mods(keyboard_state, XKB_STATE_MODS_DEPRESSED),
                                      xkb_state_serialize_mods(keyboard_state, XKB_STATE_MODS_LATCHED),
                                      xkb_state_serialize_mods(keyboard_state, XKB_STATE_MODS_LOCKED),
                                      xkb_state_serialize_layout(keyboard_state, XKB_STATE_LAYOUT_EFFECTIVE));
}

// One command of a line, split at blanks; false for a wrong one.
static int run(char *line)
{
    char *argv[16];
    int argc = 0;
    for (char *word = strtok(line, " \t\n"); word && argc < 16; word = strtok(NULL, " \t\n"))
        argv[argc++] = word;
    if (argc == 0)
        return 0;
    const char *command = argv[0];
    if (strcmp(command, "move") == 0 && argc == 3) {
        move(atof(argv[1]), atof(argv[2]));
        return 1;
    }
    if (strcmp(command, "click") == 0 && argc == 1) {
        button(WL_POINTER_BUTTON_STATE_PRESSED);
        button(WL_POINTER_BUTTON_STATE_RELEASED);
        return 1;
    }
    if (strcmp(command, "press") == 0 && argc == 1) {
        button(WL_POINTER_BUTTON_STATE_PRESSED);
        return 1;
    }
    if (strcmp(command, "release") == 0 && argc == 1) {
        button(WL_POINTER_BUTTON_STATE_RELEASED);
        return 1;
    }
    if ((strcmp(command, "keydown") == 0 || strcmp(command, "keyup") == 0) && argc == 2) {
        key((uint32_t)atoi(argv[1]), command[3] == 'd');
        return 1;
    }
    return 0;
}

// Sets up the wlroots devices; false, with the reason on standard error,
// when that cannot be done.
static int start_wlroots_devices(void)
{
    if (!pointer_manager || !keyboard_manager || !seat) {
        fputs("e2e-seat-input: the compositor offers neither fake input (version 4) nor a virtual pointer "
              "and keyboard\n",
              stderr);
        return 0;
    }
    const char *layout = getenv("SEAT_INPUT_LAYOUT");
    if (!layout || sscanf(layout, "%ux%u", &layout_width, &layout_height) != 2 || !layout_width ||
        !layout_height) {
        fputs("e2e-seat-input: SEAT_INPUT_LAYOUT=WIDTHxHEIGHT is needed to move a virtual pointer\n", stderr);
        return 0;
    }
    pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointer_manager, seat);
    keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboard_manager, seat);
    if (!send_keymap()) {
        fputs("e2e-seat-input: no XKB keymap for the virtual keyboard\n", stderr);
        return 0;
    }
    return 1;
}

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fputs("e2e-seat-input: no Wayland compositor answers\n", stderr);
        return 2;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (fake_input)
        org_kde_kwin_fake_input_authenticate(fake_input, "korva9 e2e", "real-window tests");
    else if (!start_wlroots_devices())
        return 2;
    if (wl_display_roundtrip(display) < 0) {
        fputs("e2e-seat-input: the compositor closed the connection\n", stderr);
        return 2;
    }
    puts("ready");
    fflush(stdout);

    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        const int done = run(line);
        if (wl_display_roundtrip(display) < 0) {
            fputs("e2e-seat-input: the compositor closed the connection\n", stderr);
            return 2;
        }
        puts(done ? "ok" : "error");
        fflush(stdout);
    }
    if (pointer)
        zwlr_virtual_pointer_v1_destroy(pointer);
    if (keyboard)
        zwp_virtual_keyboard_v1_destroy(keyboard);
    xkb_state_unref(keyboard_state);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
