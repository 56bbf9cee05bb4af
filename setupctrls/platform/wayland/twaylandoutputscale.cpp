/*
 * Finds how many device pixels a screen's logical pixel takes. On Wayland, Of has AskCompositor
 * collect the outputs over a connection of its own, picks the screen's output with Match and
 * divides its sizes with FromSizes; a failure at any of these steps ends in Qt's ratio. The
 * listener callbacks fill one TOutput per output during the round trips in AskCompositor, each
 * reaching its record through the data pointer.
 */
#include "twaylandoutputscale_p.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#ifdef SETUPCTRLS_WAYLAND_OUTPUTS
#include "xdg-output-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

double TWaylandOutputScale::FromSizes(QSize mode, int transform, QSize logical)
{
    if (mode.isEmpty() || logical.isEmpty())
        return 0;
    // The mode is the panel's own; a quarter turn lays its height along the
    // logical width.
    const int modeWidth = transform % 2 ? mode.height() : mode.width();
    // A 2880x1800 mode shown as 1920x1200 gives 2880 / 1920 = 1.5; turned a quarter it is shown as
    // 1200x1920, and 1800 / 1200 gives 1.5 again.
    return double(modeWidth) / logical.width();
}

int TWaylandOutputScale::Match(const QList<TOutput> &outputs, const QString &name, const QRect &geometry)
{
    for (int i = 0; i < outputs.size(); ++i)
        if (outputs[i].Logical == geometry)
            return i;
    // An output that told no name keeps an empty one, which a screen without a name would
    // otherwise match.
    if (!name.isEmpty())
        for (int i = 0; i < outputs.size(); ++i)
            if (outputs[i].Name == name)
                return i;
    return outputs.size() == 1 ? 0 : -1;
}

double TWaylandOutputScale::Of(const QScreen *screen)
{
    if (!screen)
        return 1;
    const double qtRatio = screen->devicePixelRatio();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return qtRatio;
    // Nothing is kept between calls: each one that gets here asks again and waits for the
    // compositor's replies.
    const QList<TOutput> outputs = AskCompositor();
    const int index = Match(outputs, screen->name(), screen->geometry());
    if (index < 0)
        return qtRatio;
    const TOutput &output = outputs[index];
    // A missing size yields 0, which the lower bound below turns into Qt's ratio.
    const double scale = FromSizes(output.Mode, output.Transform, output.Logical.size());
    // A figure no compositor would mean is taken for a misreading.
    return std::isfinite(scale) && scale >= 0.25 && scale <= 16 ? scale : qtRatio;
}

#ifdef SETUPCTRLS_WAYLAND_OUTPUTS

namespace {

struct TBoundOutput {
    TWaylandOutputScale::TOutput Data;
    wl_output *Output = nullptr;
    zxdg_output_v1 *XdgOutput = nullptr;
};

struct TRegistryState {
    zxdg_output_manager_v1 *Manager = nullptr;
    // The listeners hold the address of each record, so the records live on the heap, where growth
    // of the vector does not move them.
    std::vector<std::unique_ptr<TBoundOutput>> Outputs;
};

void OutputGeometry(void *data, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t,
                    const char *, const char *, int32_t transform)
{
    static_cast<TBoundOutput *>(data)->Data.Transform = transform;
}

void OutputMode(void *data, wl_output *, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    // A compositor may announce several modes; the others would overwrite the one in use.
    if (flags & WL_OUTPUT_MODE_CURRENT)
        static_cast<TBoundOutput *>(data)->Data.Mode = QSize(width, height);
}

// libwayland aborts on an event whose listener entry is null, so events of no use here get empty
// handlers.
void OutputDone(void *, wl_output *) {}
void OutputScale(void *, wl_output *, int32_t) {}

void OutputName(void *data, wl_output *, const char *name)
{
    auto *output = static_cast<TBoundOutput *>(data);
    // Keeps a name that xdg-output has already given; XdgName overwrites in turn, so its name wins
    // in either order.
    if (output->Data.Name.isEmpty())
        output->Data.Name = QString::fromUtf8(name);
}

void OutputDescription(void *, wl_output *, const char *) {}

const wl_output_listener OutputListener = {OutputGeometry, OutputMode,  OutputDone,
                                           OutputScale,    OutputName, OutputDescription};

void XdgPosition(void *data, zxdg_output_v1 *, int32_t x, int32_t y)
{
    static_cast<TBoundOutput *>(data)->Data.Logical.moveTopLeft(QPoint(x, y));
}

void XdgSize(void *data, zxdg_output_v1 *, int32_t width, int32_t height)
{
    static_cast<TBoundOutput *>(data)->Data.Logical.setSize(QSize(width, height));
}

void XdgDone(void *, zxdg_output_v1 *) {}

// The xdg-output name is the one Qt gives the screen, where there is one.
void XdgName(void *data, zxdg_output_v1 *, const char *name)
{
    static_cast<TBoundOutput *>(data)->Data.Name = QString::fromUtf8(name);
}

void XdgDescription(void *, zxdg_output_v1 *, const char *) {}

const zxdg_output_v1_listener XdgOutputListener = {XdgPosition, XdgSize, XdgDone, XdgName,
                                                   XdgDescription};

void RegistryGlobal(void *data, wl_registry *registry, uint32_t id, const char *interface,
                    uint32_t version)
{
    auto *state = static_cast<TRegistryState *>(data);
    if (std::strcmp(interface, wl_output_interface.name) == 0) {
        auto output = std::make_unique<TBoundOutput>();
        // Binding above the version the compositor offers is a protocol error; 4 is the version
        // whose events OutputListener covers in full.
        output->Output = static_cast<wl_output *>(
            wl_registry_bind(registry, id, &wl_output_interface, std::min(version, 4u)));
        wl_output_add_listener(output->Output, &OutputListener, output.get());
        state->Outputs.push_back(std::move(output));
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0 && !state->Manager) {
        state->Manager = static_cast<zxdg_output_manager_v1 *>(
            wl_registry_bind(registry, id, &zxdg_output_manager_v1_interface, std::min(version, 3u)));
    }
}

void RegistryGlobalRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener RegistryListener = {RegistryGlobal, RegistryGlobalRemove};

} // namespace

QList<TWaylandOutputScale::TOutput> TWaylandOutputScale::AskCompositor()
{
    // A socket handed down in WAYLAND_SOCKET is the one Qt's own connection
    // is meant to take; libwayland clears it once taken, so one still there
    // is not ours to use.
    if (std::getenv("WAYLAND_SOCKET"))
        return {};
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return {};
    TRegistryState state;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &state);
    QList<TOutput> outputs;
    // The first round trip brings the globals, the second what the outputs
    // tell of themselves.
    if (wl_display_roundtrip(display) >= 0 && state.Manager) {
        // The manager may be announced after some outputs, so the xdg-outputs are requested only
        // once the first trip has brought the globals.
        for (auto &output : state.Outputs) {
            output->XdgOutput = zxdg_output_manager_v1_get_xdg_output(state.Manager, output->Output);
            zxdg_output_v1_add_listener(output->XdgOutput, &XdgOutputListener, output.get());
        }
        // If this trip fails the list stays empty, so half-filled outputs are not handed on.
        if (wl_display_roundtrip(display) >= 0)
            for (const auto &output : state.Outputs)
                outputs.append(output->Data);
    }
    // This runs after a failed trip too, when the manager or the xdg-outputs may be missing. The
    // protocol objects go before the connection that carries them.
    for (auto &output : state.Outputs) {
        if (output->XdgOutput)
            zxdg_output_v1_destroy(output->XdgOutput);
        // Release tells the compositor to drop the object but exists only from version 3; destroy
        // frees just the client's side.
        if (wl_output_get_version(output->Output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
            wl_output_release(output->Output);
        else
            wl_output_destroy(output->Output);
    }
    if (state.Manager)
        zxdg_output_manager_v1_destroy(state.Manager);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return outputs;
}

#else

// Built without the Wayland client library: Qt's figures are all there is.
QList<TWaylandOutputScale::TOutput> TWaylandOutputScale::AskCompositor()
{
    // Match returns -1 for an empty list, and Of then falls back to Qt's ratio.
    return {};
}

#endif
