/*
 * Replaces, copies or drops the stored graphic, then runs OnChange once the new content is in
 * place.
 */
#include "tpicture.h"

void TPicture::SetGraphic(const TJpegImage &graphic)
{
    FGraphic = graphic;
    Changed();
}

void TPicture::Assign(const TPicture &source)
{
    FGraphic = source.FGraphic;
    Changed();
}

void TPicture::Clear()
{
    FGraphic.reset();
    Changed();
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange();
}
