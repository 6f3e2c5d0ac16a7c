// OutputFile: the declaration file named by /O, from the moment /O is read
// until the run ends.
//
// The file is opened (created when missing) as soon as /O is read, so a name
// that cannot be opened is reported in its place among the messages, but it is
// neither emptied nor written until every check has passed. A run that fails
// leaves a file that existed before untouched and removes one it created.
#pragma once

#include <string>

struct OutputFile {
  std::string name;      // the file name exactly as given
  int descriptor = -1;   // open for writing while >= 0
  bool created = false;  // the run created the file, so a failed run removes it
#ifdef _WIN32
  // On Windows the text goes to a temporary beside the target, which is then
  // moved over the name; a device (NUL, a pipe) is written directly.
  void* handle = nullptr;      // the temporary or the device, open while not null
  std::string temporaryName;   // empty when writing straight to a device
  bool goesOnClose = false;    // the system deletes the temporary when it is closed
#endif
};

// Opens (or creates) the named file for writing without changing its content.
// Returns false when it cannot be opened; `file` is then left closed.
bool openOutputFile(OutputFile& file, const std::string& name);

// Replaces the file's content by `text` and closes it. Returns false when any
// write, flush or close fails; a file the run created is then removed.
bool commitOutputFile(OutputFile& file, const std::string& text);

// Closes the file after a failed run; a file the run created is removed, an
// existing one keeps its content. Does nothing when the file is not open.
void discardOutputFile(OutputFile& file);
