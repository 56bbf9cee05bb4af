#include "tjpeglimits_p.h"

#include <jpeglib.h>

namespace {

constexpr int TooManyScans = 1000; // past libjpeg's own message codes
const char *const Messages[] = {"a progressive image of more than 300 scans is refused", nullptr};
static_assert(TJpegLimits::MaxScans == 300, "the message names the cap");

// A progressive file may hold scan after scan that each redo the whole
// image; past the cap the decoder is stopped as for a corrupt file.
void CountScans(j_common_ptr common)
{
    const auto *info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > TJpegLimits::MaxScans) {
        common->err->msg_code = TooManyScans;
        common->err->error_exit(common);
    }
}

jpeg_progress_mgr ScanCounter{&CountScans, 0, 0, 0, 0};

} // namespace

QString TJpegLimits::Refusal(unsigned width, unsigned height)
{
    if (width > unsigned(MaxSide) || height > unsigned(MaxSide) || qint64(width) * height > MaxPixels)
        return QStringLiteral("the image declares %1 × %2 pixels; at most %3 pixels and %4 on a side are shown")
            .arg(width)
            .arg(height)
            .arg(MaxPixels)
            .arg(MaxSide);
    return QString();
}

void TJpegLimits::Apply(jpeg_decompress_struct &info)
{
    info.mem->max_memory_to_use = MaxDecoderMemory;
    info.progress = &ScanCounter;
    info.err->addon_message_table = Messages;
    info.err->first_addon_message = TooManyScans;
    info.err->last_addon_message = TooManyScans;
}
