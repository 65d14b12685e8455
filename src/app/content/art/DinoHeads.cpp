/*
 * Supplies the fixed proportions of the eight head outlines and hands them out by HeadShape. One
 * table holds the points in unit head space, HeadGeometryOf picks a row, and HeadFrame::ToCanvas
 * in the rig later scales, tilts and moves those points onto the canvas. The part painters take
 * the outline, mouth, nostril, crown and eye from the same row, so moving an outline point can
 * mean moving the face points near it.
 */
#include "app/content/art/DinoHeads.h"

#include <array>

namespace app::dino {

namespace {
// Rows follow the order of the HeadShape enumerators, Round first and Small last, because the enum
// value is the index. A new shape needs its row at the matching position and a larger array size.
// With too few rows the code still compiles and the last entries are left with empty geometry.
const std::array<HeadGeometry, 8>& Table() {
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so references into it stay valid.
    static const std::array<HeadGeometry, 8> table{{
        // Round: a big cranium and a short snout, the cute baby look.
        {{{-0.48f, -0.2f},
          {-0.25f, -0.48f},
          {0.12f, -0.47f},
          {0.4f, -0.22f},
          {0.5f, 0.08f},
          {0.38f, 0.36f},
          {0.02f, 0.46f},
          {-0.34f, 0.4f},
          {-0.5f, 0.12f}},
         {-0.06f, -0.12f},
         {{0.02f, 0.2f}, {0.25f, 0.3f}, {0.46f, 0.14f}},
         {0.38f, -0.12f},
         {-0.08f, -0.48f},
         {0.3f, -0.3f}},
        // Long: a hunter's narrow snout.
        {{{-0.5f, -0.18f},
          {-0.3f, -0.48f},
          {0.02f, -0.42f},
          {0.32f, -0.24f},
          {0.52f, -0.1f},
          {0.52f, 0.14f},
          {0.28f, 0.3f},
          {-0.1f, 0.44f},
          {-0.44f, 0.34f}},
         {-0.2f, -0.17f},
         {{-0.12f, 0.2f}, {0.2f, 0.2f}, {0.5f, 0.06f}},
         {0.42f, -0.1f},
         {-0.22f, -0.46f},
         {0.3f, -0.24f}},
        // Beak: a small head with a pointed bill.
        {{{-0.48f, -0.25f},
          {-0.16f, -0.5f},
          {0.18f, -0.36f},
          {0.4f, -0.12f},
          {0.58f, 0.08f},
          {0.34f, 0.24f},
          {-0.1f, 0.38f},
          {-0.46f, 0.22f}},
         {-0.16f, -0.14f},
         {{0.0f, 0.14f}, {0.25f, 0.16f}, {0.5f, 0.08f}},
         {0.3f, -0.1f},
         {-0.14f, -0.5f},
         {0.2f, -0.3f}},
        // Boxy: the heavy head of a big hunter, deep jaw.
        {{{-0.5f, -0.28f},
          {-0.24f, -0.5f},
          {0.22f, -0.44f},
          {0.48f, -0.28f},
          {0.53f, 0.02f},
          {0.46f, 0.3f},
          {0.12f, 0.48f},
          {-0.34f, 0.5f},
          {-0.52f, 0.16f}},
         {-0.2f, -0.2f},
         {{-0.2f, 0.14f}, {0.15f, 0.22f}, {0.5f, 0.06f}},
         {0.42f, -0.22f},
         {-0.15f, -0.5f},
         {0.3f, -0.38f}},
        // Duck: a broad rounded bill.
        {{{-0.5f, -0.24f},
          {-0.22f, -0.5f},
          {0.12f, -0.36f},
          {0.44f, -0.2f},
          {0.56f, 0.06f},
          {0.44f, 0.28f},
          {0.1f, 0.34f},
          {-0.3f, 0.44f},
          {-0.5f, 0.2f}},
         {-0.18f, -0.16f},
         {{-0.02f, 0.2f}, {0.25f, 0.18f}, {0.52f, 0.12f}},
         {0.42f, -0.08f},
         {-0.2f, -0.48f},
         {0.3f, -0.26f}},
        // Parrot: a hooked beak for plant eaters with frills.
        {{{-0.5f, -0.3f},
          {-0.12f, -0.5f},
          {0.28f, -0.36f},
          {0.52f, -0.08f},
          {0.52f, 0.32f},
          {0.32f, 0.24f},
          {0.1f, 0.44f},
          {-0.38f, 0.44f}},
         {-0.14f, -0.16f},
         {{-0.06f, 0.22f}, {0.15f, 0.26f}, {0.34f, 0.2f}},
         {0.3f, -0.2f},
         {-0.14f, -0.5f},
         {0.3f, -0.36f}},
        // Croc: a very long, low snout.
        {{{-0.5f, -0.22f},
          {-0.3f, -0.5f},
          {-0.02f, -0.32f},
          {0.3f, -0.16f},
          {0.54f, -0.08f},
          {0.56f, 0.12f},
          {0.3f, 0.2f},
          {-0.1f, 0.34f},
          {-0.46f, 0.34f}},
         {-0.24f, -0.2f},
         {{-0.16f, 0.14f}, {0.2f, 0.12f}, {0.54f, 0.04f}},
         {0.46f, -0.06f},
         {-0.28f, -0.5f},
         {0.26f, -0.16f}},
        // Small: the little round head of a long neck.
        {{{-0.5f, -0.08f},
          {-0.3f, -0.44f},
          {0.1f, -0.5f},
          {0.4f, -0.3f},
          {0.52f, 0.04f},
          {0.36f, 0.34f},
          {-0.1f, 0.44f},
          {-0.46f, 0.3f}},
         {-0.05f, -0.16f},
         {{0.02f, 0.2f}, {0.25f, 0.26f}, {0.46f, 0.14f}},
         {0.36f, -0.26f},
         {0.0f, -0.5f},
         {0.3f, -0.34f}},
    }};
    return table;
}
}  // namespace

const HeadGeometry& HeadGeometryOf(HeadShape shape) {
    // HeadShape::Croc has the value 6 and so reads the seventh row. The index is not
    // range-checked, so the shape must be one of the declared enumerators.
    return Table()[static_cast<std::size_t>(shape)];
}

}  // namespace app::dino
