// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The memory stream on Windows, whose C library has no stream on memory: the
// stream writes into an anonymous pipe, and a thread of its own gathers what
// comes out of the pipe into a string until the stream is closed. The text
// never touches a disk, so neither a full disk nor a file size limit can
// spoil it, and it may be of any length. The pipe is in binary mode: no line
// end is translated.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <new>
#include <thread>

#include "platform/memory_stream.h"

namespace {

struct Collector {
  HANDLE readEnd = nullptr;
  std::string text;
  bool failed = false;
  std::thread thread;
};

void gather(Collector& collector) {
  char chunk[16384];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(collector.readEnd, chunk, sizeof chunk, &got, nullptr)) {
      // The writing end was closed: everything has been read.
      collector.failed = GetLastError() != ERROR_BROKEN_PIPE;
      return;
    }
    collector.text.append(chunk, got);
  }
}

}  // namespace

void openMemoryStream(MemoryStream& memory) {
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, nullptr, 1 << 16)) throw std::bad_alloc();
  const int descriptor =
      _open_osfhandle(reinterpret_cast<intptr_t>(writeEnd), _O_WRONLY | _O_BINARY);
  std::FILE* stream = descriptor >= 0 ? _fdopen(descriptor, "wb") : nullptr;
  if (stream == nullptr) {
    if (descriptor >= 0) {
      _close(descriptor);
    } else {
      CloseHandle(writeEnd);
    }
    CloseHandle(readEnd);
    throw std::bad_alloc();
  }
  auto* collector = new Collector;
  collector->readEnd = readEnd;
  collector->thread = std::thread(gather, std::ref(*collector));
  memory.stream = stream;
  memory.collector = collector;
}

std::string takeMemoryText(MemoryStream& memory) {
  auto* collector = static_cast<Collector*>(memory.collector);
  const bool closed = std::fclose(memory.stream) == 0;
  memory.stream = nullptr;
  memory.collector = nullptr;
  collector->thread.join();
  CloseHandle(collector->readEnd);
  const bool whole = closed && !collector->failed;
  std::string text = std::move(collector->text);
  delete collector;
  if (!whole) throw std::bad_alloc();
  return text;
}
