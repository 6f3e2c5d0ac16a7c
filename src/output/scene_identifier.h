// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Scene identifiers: the names the ray tracer reads after #declare.
//
// An identifier is an ASCII letter or underscore followed by letters, digits
// or underscores, at most 255 characters long, and not one of the reserved
// words of the ray tracer's 3.7 scene language (which it also refuses under
// #version 1.0).
#pragma once

#include <span>
#include <string>

// The longest name the ray tracer reads.
inline constexpr std::size_t longestSceneIdentifier = 255;

// True when `name` can stand after #declare in a scene.
bool isSceneIdentifier(const std::string& name);

// The reserved words, in ascending byte order.
std::span<const char* const> reservedWords();
