// Drives a Wayland compositor's seat as a pointer and keyboard would, for
// the real-window cases: through KWin's fake input or the wlroots
// compositors' virtual pointer, whichever the compositor offers.
//
// It stays connected, so that the seat keeps its pointer between commands
// as it keeps a mouse that stays plugged in: a device that goes away takes
// the seat's pointer with it, and the program's pointer state. It prints
// "ready" once the device exists, then reads one command a line from
// standard input and answers each with "ok", once the compositor has taken
// it, or "error" for a command it does not know:
//
//   move X Y     pointer to X, Y in the compositor's layout
//   click        left button pressed and released
//   press, release
//   key CODE...  evdev key codes pressed in order, released in reverse
//                (KWin only: Alt+F is "key 56 33")
//
// The wlroots pointer moves in fractions of the layout's extent, which
// SEAT_INPUT_LAYOUT gives as WIDTHxHEIGHT. Exits 2 when no compositor
// answers or it offers no such input.
#include "fake-input-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

enum { ButtonLeft = 0x110 };

static struct org_kde_kwin_fake_input *fake_input;
static struct zwlr_virtual_pointer_manager_v1 *pointer_manager;
static struct wl_seat *seat;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        pointer_manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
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

static void button(struct zwlr_virtual_pointer_v1 *pointer, uint32_t state)
{
    if (fake_input) {
        org_kde_kwin_fake_input_button(fake_input, ButtonLeft, state);
    } else {
        zwlr_virtual_pointer_v1_button(pointer, now_ms(), ButtonLeft, state);
        zwlr_virtual_pointer_v1_frame(pointer);
    }
}

static int move(struct zwlr_virtual_pointer_v1 *pointer, const char *x, const char *y)
{
    const double to_x = atof(x), to_y = atof(y);
    if (fake_input) {
        org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_double(to_x),
                                                        wl_fixed_from_double(to_y));
        return 0;
    }
    const char *layout = getenv("SEAT_INPUT_LAYOUT");
    unsigned width = 0, height = 0;
    if (!layout || sscanf(layout, "%ux%u", &width, &height) != 2 || !width || !height) {
        fputs("e2e-seat-input: SEAT_INPUT_LAYOUT=WIDTHxHEIGHT is needed to move a virtual pointer\n", stderr);
        return 1;
    }
    zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)to_x, (uint32_t)to_y, width, height);
    zwlr_virtual_pointer_v1_frame(pointer);
    return 0;
}

// One command of a line, split at blanks; false for a wrong one.
static int run(struct zwlr_virtual_pointer_v1 *pointer, char *line)
{
    char *argv[16];
    int argc = 0;
    for (char *word = strtok(line, " \t\n"); word && argc < 16; word = strtok(NULL, " \t\n"))
        argv[argc++] = word;
    if (argc == 0)
        return 0;
    const char *command = argv[0];
    if (strcmp(command, "move") == 0 && argc == 3)
        return move(pointer, argv[1], argv[2]) == 0;
    if (strcmp(command, "click") == 0 && argc == 1) {
        button(pointer, WL_POINTER_BUTTON_STATE_PRESSED);
        button(pointer, WL_POINTER_BUTTON_STATE_RELEASED);
        return 1;
    }
    if (strcmp(command, "press") == 0 && argc == 1) {
        button(pointer, WL_POINTER_BUTTON_STATE_PRESSED);
        return 1;
    }
    if (strcmp(command, "release") == 0 && argc == 1) {
        button(pointer, WL_POINTER_BUTTON_STATE_RELEASED);
        return 1;
    }
    if (strcmp(command, "key") == 0 && argc >= 2 && fake_input) {
        for (int i = 1; i < argc; ++i)
            org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)atoi(argv[i]), 1);
        for (int i = argc - 1; i >= 1; --i)
            org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)atoi(argv[i]), 0);
        return 1;
    }
    return 0;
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
    struct zwlr_virtual_pointer_v1 *pointer = NULL;
    if (fake_input) {
        org_kde_kwin_fake_input_authenticate(fake_input, "korva9 e2e", "real-window tests");
    } else if (pointer_manager) {
        pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointer_manager, seat);
    } else {
        fputs("e2e-seat-input: the compositor offers neither fake input nor a virtual pointer\n", stderr);
        return 2;
    }
    if (wl_display_roundtrip(display) < 0) {
        fputs("e2e-seat-input: the compositor closed the connection\n", stderr);
        return 2;
    }
    puts("ready");
    fflush(stdout);

    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        const int done = run(pointer, line);
        if (wl_display_roundtrip(display) < 0) {
            fputs("e2e-seat-input: the compositor closed the connection\n", stderr);
            return 2;
        }
        puts(done ? "ok" : "error");
        fflush(stdout);
    }
    if (pointer)
        zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
