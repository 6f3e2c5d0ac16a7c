// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// To remake docs/scene.png, from the clone's root:
//
//   ./build/default/vesk /R2 /R3 /L10 /P3 /Odocs/cone.inc
//   povray -D +Ldocs +Idocs/scene.pov +W320 +H240 +A0.1
//
// The README's first scene, which it shows after these lines.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "cone.inc"
camera {
   orthographic
   location <0, 5, -40>
   look_at <0, 5, 0>
   right x*image_width/image_height
   angle 24
}
light_source { <-20, 30, -40> color rgb 1 }
background { color rgb <0.12, 0.14, 0.2> }
object {
   hypercone
   pigment { color rgb <0.95, 0.62, 0.22> }
   finish { specular 0.4 }
}
