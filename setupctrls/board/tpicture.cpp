/*
 * Keeps an optional graphic and a change handler in one private object; SetGraphic(), Assign() and
 * Clear() first store the new state, then run the handler, so it already sees the new size.
 */
#include "tpicture.h"
#include "tpicture_p.h"

TPicture::TPicture() : d(std::make_unique<TPicturePrivate>()) {}
TPicture::TPicture(const TPicture &other) : d(std::make_unique<TPicturePrivate>(*other.d)) {}
TPicture::~TPicture() = default;

// Takes over the other picture's handler too and calls none, unlike Assign().
TPicture &TPicture::operator=(const TPicture &other)
{
    *d = *other.d;
    return *this;
}

const std::function<void()> &TPicture::OnChange() const { return d->FOnChange; }
void TPicture::SetOnChange(std::function<void()> handler) { d->FOnChange = std::move(handler); }
bool TPicture::HasGraphic() const { return d->FGraphic.has_value(); }
// Points into the optional, so Clear() leaves it dangling; edits made through it notify nobody.
TJpegImage *TPicture::Graphic() { return d->FGraphic ? &*d->FGraphic : nullptr; }
const TJpegImage *TPicture::Graphic() const { return d->FGraphic ? &*d->FGraphic : nullptr; }
int TPicture::Width() const { return d->FGraphic ? d->FGraphic->Width() : 0; }
int TPicture::Height() const { return d->FGraphic ? d->FGraphic->Height() : 0; }

void TPicture::SetGraphic(const TJpegImage &graphic)
{
    d->FGraphic = graphic;
    d->Changed();
}

void TPicture::Assign(const TPicture &source)
{
    // Only the graphic is taken; this picture's own handler stays and is told.
    d->FGraphic = source.d->FGraphic;
    d->Changed();
}

void TPicture::Clear()
{
    d->FGraphic.reset();
    // Runs even when there was no graphic to drop.
    d->Changed();
}
