// The exit statuses of a run.
#pragma once

enum ExitStatus {
  ExitSuccess = 0,           // the declaration was written, or help or version was shown
  ExitEmptyCommandLine = 1,  // no arguments: banner and usage text only
  ExitError = 2,             // any reported error; nothing was written
};
