#pragma once
// Code-drawn boost item pictures: a glossy bubble per kind that the kind's icon sits in,
// with a soft halo so it stands out against every background.

namespace app {

/// Side of every item bubble picture, px.
inline constexpr int kItemBubblePx = 256;

/// Defines "item_bubble_bomb" (red), "item_bubble_double" (gold) and
/// "item_bubble_stack" (green) in the Art registry, each kItemBubblePx square with a
/// transparent background. Painting happens on first use.
void DefineItemArt();

}  // namespace app
