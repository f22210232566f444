/*
 * Keeps an advertisement's link and downloads its picture, which appears only if the download
 * succeeds and the advertisement is active; `Open` then leads to the link.
 */
#include "game/store/Adss.h"

#include "engine/ui/Image.h"
#include "game/playerdata/CF.h"
#include "platform/ImageDownload.h"

namespace ruvo {

void Adss::Initialize(const UpdateData_AdControllerData& ad) {
    url = ad.linkAddress;
    active = ad.active;
    if (ad.imageAddress.empty()) return SetShown(img, false);
    // The answer may arrive after this object is gone, and the callback uses its members, hence
    // `WhileAlive`.
    platform::DownloadImage(ad.imageAddress, WhileAlive([this](std::optional<platform::DownloadedImage> picture) {
                                if (picture)
                                    img->sprite =
                                        ui::SpriteFromPixels(picture->width, picture->height, std::move(picture->rgba));
                                SetShown(img, picture && active);
                            }));
}

void Adss::Open() const { CF::OpenURL(url); }

} // namespace ruvo
