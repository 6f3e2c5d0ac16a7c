// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The picture of docs/shell.png: a hollow hypercone with a wall 0.2 thick,
// made by vesk and rendered by the ray tracer, a quarter cut away so that
// the cut faces (the colour of the box that cuts them) show the wall. The
// README shows this scene after these lines. To remake it, in this folder:
//
//   vesk /R-1.8 /R2.8 /A1.2 /B2 /S0.2 /P3 /Nvase /Oshell.inc
//   povray +Ishell.pov +Oshell.png +FN +W320 +H320 +A0.1 -D
//
// The file is written in the 3.x syntax, which the scene includes directly.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "shell.inc"
camera { location <5, 9, -17> look_at <0, 2.9, 0> angle 40 }
light_source { <-8, 14, -10> color rgb 1 }
light_source { <10, 6, -4> color rgb 0.35 shadowless }
background { color rgb <0.12, 0.14, 0.2> }
plane {
   y, 0
   pigment { checker color rgb <0.78, 0.78, 0.74> color rgb <0.52, 0.54, 0.58> scale 1.5 }
   finish { diffuse 0.8 ambient 0.15 }
}
difference {
   object {
      vase
      pigment { color rgb <0.35, 0.62, 0.78> }
      finish { diffuse 0.75 ambient 0.15 specular 0.4 roughness 0.02 }
   }
   box {
      <0, -1, -4>, <4, 8, 0>
      pigment { color rgb <0.95, 0.62, 0.22> }
      finish { diffuse 0.75 ambient 0.15 }
   }
}
