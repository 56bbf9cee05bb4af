// Drives KWin's seat as a pointer and keyboard would, for the real-window
// cases, through KWin's fake input protocol.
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
//   keydown CODE, keyup CODE
//                an evdev key code pressed or released (Alt is 56)
//
// Exits 2 when no compositor answers or it offers no fake input.
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

enum { ButtonLeft = 0x110 };

static struct org_kde_kwin_fake_input *fake_input;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static void button(uint32_t state)
{
    org_kde_kwin_fake_input_button(fake_input, ButtonLeft, state);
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
        org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_double(atof(argv[1])),
                                                        wl_fixed_from_double(atof(argv[2])));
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
        org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)atoi(argv[1]), command[3] == 'd');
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
    if (!fake_input) {
        fputs("e2e-seat-input: the compositor offers no fake input (version 4)\n", stderr);
        return 2;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "korva9 e2e", "real-window tests");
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
    wl_display_disconnect(display);
    return 0;
}
