// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// How many processors the process may run its threads on: what a pool of
// worker threads is sized by.
#pragma once

// The processors in the calling thread's affinity mask (taskset, cgroups'
// cpusets, a process started with a mask on Windows) where the system keeps
// one, else those std::thread::hardware_concurrency counts; never less than
// 1, also when the system cannot say.
unsigned usableProcessors();
