#pragma once
// The house ads' pictures: the full-screen cards (interstitial, rewarded, app-open), the
// banner face, the medium rectangle, the call-to-action pill, the close button, the "AD"
// tag and the countdown ring. Names and sizes: services/HouseAdOverlay.h (house_art).

namespace app {

void DefineAdArt();

}  // namespace app
