#pragma once
// Code-drawn pictures of the start-up screens.
namespace app {
/// Defines "icon_wifi_off" (256 x 256 px, transparent: the Wi-Fi fan in sky blue with a
/// bold dark outline, crossed by a red slash). Painting happens on first use.
void DefineStartupArt();
}  // namespace app
