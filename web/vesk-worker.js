// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The page's worker: runs one request of the tool at a time, off the page's
// thread. The page posts { id, args, wasm } (wasm: the compiled module, so
// that a worker started after a cancel compiles nothing; the worker runs the
// first one it is given) and gets back
//   { id, progress: 'Seeking length = ...' }   a progress line of a search,
//                                              as it is written (the first,
//                                              then each after the first
//                                              100 ms: the page shows none
//                                              sooner);
//   { id, run }    the run as runVesk gives it (vesk-run.js);
//   { id, failure: 'text' }   when the tool could not start.
// A run cannot be stopped from inside: the page cancels by terminating this
// worker.
importScripts('vesk.js', 'vesk-run.js');

const quietStart = 100; // ms in which only the first progress line is posted

// Posts the progress lines of a search: pieces that start with a carriage
// return and end without a line feed (a run's pieces end at each line's end
// and before each carriage return). The blanks that clear the line at the
// search's end are not progress, nor the line that follows them. A short
// search writes its whole progress in a few milliseconds, which the page
// never shows: of those lines only the first is posted.
function progressReporter(id) {
  const decoder = new TextDecoder();
  const started = performance.now();
  let posted = false;
  return (piece) => {
    if (piece[0] !== 13 || piece[piece.length - 1] === 10) return;
    if (posted && performance.now() - started < quietStart) return;
    const line = decoder.decode(piece.subarray(1)).trimEnd();
    if (line === '') return;
    postMessage({ id, progress: line });
    posted = true;
  };
}

// The compiled module of the first request. Each message brings the page's
// one module as a new object; keeping the first lets every later run start
// on the instance that runVesk made ahead for that object (vesk-run.js).
let firstModule = null;

onmessage = async ({ data }) => {
  const { id, args } = data;
  const wasm = (firstModule = firstModule || data.wasm);
  try {
    const run = await runVesk(args, { wasm, onStdout: progressReporter(id) });
    postMessage({ id, run });
  } catch (error) {
    postMessage({ id, failure: String(error && error.message ? error.message : error) });
  }
};
