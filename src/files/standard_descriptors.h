// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The three standard descriptors, made sure to be open before the run starts.
//
// A process started with descriptor 0, 1 or 2 closed would hand that number
// to the next file it opens, and the console's text would then land in that
// file. Each closed one is opened on /dev/null instead, so the console's text
// goes nowhere and no file of the run can ever take a console descriptor.
#pragma once

// Opens each closed descriptor of 0, 1 and 2 on /dev/null; main calls it
// first. Returns false when one of them stays closed.
bool openStandardDescriptors();
