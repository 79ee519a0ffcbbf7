/*
 * Sets a row's medal picture; the answer depends on the place alone, even when the picture is
 * null.
 */
#include "app/views/PlaceMedal.h"

#include "platform/ui/ImageView.h"

bool PlaceMedal::show(const std::shared_ptr<platform::ui::ImageView>& medal, int64_t place) {
    const bool medalled = hasMedal(place);
    if (medal) {
        medal->setVisible(medalled);
        // Places count from 1: place 3 takes kMedals[2].
        if (medalled) medal->loadTexture(kMedals[place - 1]);
    }
    return medalled;
}
