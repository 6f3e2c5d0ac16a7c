// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Terminal text: control bytes as \xHH.
#include "app/terminal_text.h"

namespace {

// Copies text byte by byte, replacing control bytes with visible escapes; the line form sets one
// final line feed aside first.
bool isControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

}  // namespace

std::string terminalText(const std::string& text) {
  static constexpr char hexDigits[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up are negative; unsigned keeps both digit indexes
    // within 0 to 15.
    const auto byte = static_cast<unsigned char>(c);
    if (!isControlByte(byte)) {
      shown.push_back(c);
      continue;
    }
    shown += "\\x";
    shown.push_back(hexDigits[byte >> 4]);
    shown.push_back(hexDigits[byte & 0xf]);
  }
  return shown;
}

std::string terminalLine(const std::string& message) {
  // The empty test must come first, since back() needs a character. Only one feed is spared:
  // "a\n\n" becomes "a\x0A" plus a line feed.
  if (message.empty() || message.back() != '\n') return terminalText(message);
  return terminalText(message.substr(0, message.size() - 1)) + "\n";
}
