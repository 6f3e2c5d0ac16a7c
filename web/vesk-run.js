// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Runs the vesk tool, built to WebAssembly (vesk.js and vesk.wasm beside this
// file), one request at a time, in a Web Worker or under node. The contract:
//
//   Loading. In a worker: importScripts('vesk.js', 'vesk-run.js'), which
//   defines runVesk (in a page, two script elements do the same). Under
//   node: const { runVesk } = require('./vesk-run.js').
//
//   const run = await runVesk(args, options)
//     args      the command line without the program's name, as the tool
//               takes it: ['/R2', '/R3', '/L10', '/Ocone.inc', '/Vside.svg'].
//     options   all optional:
//       files     { name: Uint8Array }: files present before the run, names
//                 relative to its folder (a/b for a file in folder a);
//       folders   [name]: folders present before the run;
//       onStdout, onStderr   function(Uint8Array): the console and the error
//                 stream, in pieces, as the tool writes them out: each piece
//                 ends at a line's end or before a carriage return. The tool
//                 takes both streams for a terminal's: its console comes a
//                 line at a time, and a search's progress line, which starts
//                 with '\r' and has no line feed, a few times a second; the
//                 text after the last '\r' is the line now shown, each line
//                 handed on when the next begins. Together the pieces are
//                 run.stdout and run.stderr;
//       wasm      the compiled module (WebAssembly.Module) or the bytes of
//                 vesk.wasm, when the caller has them already.
//     run.status   the tool's exit status (0 done, 1 the usage, 2 a refusal
//                  or a failed write, as on the command line);
//     run.stdout, run.stderr   Uint8Array: everything written to each;
//     run.files    { name: Uint8Array }: every file of the folder after the
//                  run (the declaration, the side view, files given), names
//                  as in options.files;
//     run.folders  [name]: its folders after the run.
//   The run's folder is /work of a file system in memory, so a name such as
//   cone.inc, ../work/cone.inc or /work/cone.inc is one file there; a file
//   written elsewhere (/tmp/x) is not returned. A run that cannot start
//   (vesk.wasm missing) or that the module aborts rejects the promise.
//
//   Every run has an instance of the module of its own, which no run used
//   before and none uses after (the compiled module is fetched or read once
//   and kept), so nothing passes from one run to the next. The next run's
//   instance is made ahead, when a run's caller has had its result and the
//   thread is idle, so that a run given the same compiled module (or none)
//   starts on a ready instance; given the bytes of vesk.wasm, a run compiles
//   and instantiates them itself. Under node, the instance still to be made
//   does not keep the process alive. A run holds its thread until the tool
//   ends and cannot be stopped from inside: to cancel one, the page
//   terminates the worker it runs in (worker.terminate()) and starts a new
//   worker for the next run. Nothing is fetched but vesk.wasm, from this
//   script's own folder.
(function (scope) {
  'use strict';

  const inNode = typeof process === 'object' && process.versions && process.versions.node;
  const folder = '/work';
  let compiled = null;

  function createModule() {
    if (typeof createVeskModule === 'function') return createVeskModule;
    return require('./vesk.js');
  }

  // The compiled vesk.wasm, from this script's folder, once.
  function compiledModule(given) {
    if (given instanceof WebAssembly.Module) return Promise.resolve(given);
    if (given) return WebAssembly.compile(given);
    if (!compiled) {
      if (inNode) {
        const bytes = require('fs').readFileSync(require('path').join(__dirname, 'vesk.wasm'));
        compiled = WebAssembly.compile(bytes);
      } else {
        const url = new URL('vesk.wasm', scope.location.href);
        compiled = fetch(url).then((response) => {
          if (!response.ok) throw new Error('vesk.wasm: ' + response.status);
          return response.arrayBuffer();
        }).then((bytes) => WebAssembly.compile(bytes));
      }
      compiled.catch(() => { compiled = null; });
    }
    return compiled;
  }

  // Gathers a stream's bytes, handing them on at each line's end and before
  // each carriage return, so that a progress line is seen once it is whole.
  function collector(onPiece) {
    const chunks = [];
    let piece = [];
    function handOn() {
      if (piece.length === 0) return;
      const bytes = Uint8Array.from(piece);
      chunks.push(bytes);
      piece = [];
      if (onPiece) onPiece(bytes);
    }
    return {
      put(byte) {
        if (byte === 13) handOn();
        piece.push(byte & 255);
        if (byte === 10) handOn();
      },
      finish() {
        handOn();
        const total = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
        let at = 0;
        for (const chunk of chunks) {
          total.set(chunk, at);
          at += chunk.length;
        }
        return total;
      },
    };
  }

  function placeInputs(FS, files, folders) {
    FS.mkdirTree(folder);
    for (const name of folders) FS.mkdirTree(folder + '/' + name);
    for (const [name, bytes] of Object.entries(files)) {
      const slash = name.lastIndexOf('/');
      if (slash > 0) FS.mkdirTree(folder + '/' + name.slice(0, slash));
      FS.writeFile(folder + '/' + name, bytes);
    }
    FS.chdir(folder);
  }

  // The files and folders under the run's folder, by relative name.
  function takeOutputs(FS) {
    const files = {};
    const folders = [];
    const visit = (path, prefix) => {
      for (const entry of FS.readdir(path)) {
        if (entry === '.' || entry === '..') continue;
        const full = path + '/' + entry;
        const mode = FS.lstat(full).mode;
        if (FS.isDir(mode)) {
          folders.push(prefix + entry);
          visit(full, prefix + entry + '/');
        } else if (FS.isFile(mode)) {
          files[prefix + entry] = FS.readFile(full);
        }
      }
    };
    visit(folder, '');
    return { files, folders };
  }

  // A new instance of the module, main not yet called. Its console, error
  // stream and exit go to io, which the run that takes it fills in.
  function newInstance(wasm) {
    const io = { stdout: null, stderr: null, status: null };
    let failed;
    const failure = new Promise((resolve, reject) => {
      failed = reject;
    });
    const made = createModule()({
      thisProgram: 'vesk',
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm), failed);
        return {};
      },
      stdin: () => null,
      stdout: (byte) => io.stdout.put(byte),
      stderr: (byte) => io.stderr.put(byte),
      print: () => {},
      printErr: () => {},
      // The tool's end ends this instance only, never the worker or node.
      quit: (code, toThrow) => { throw toThrow; },
      onExit: (code) => { io.status = code; },
    });
    return Promise.race([made, failure]).then((instance) => ({ instance, io }));
  }

  // The instance made while the thread was idle, for the next run of the
  // same compiled module: { wasm, ready }. A run takes it, and it is gone.
  let spare = null;

  function takeInstance(wasm) {
    const taken = spare;
    spare = null;
    if (taken && taken.wasm === wasm) return taken.ready.catch(() => newInstance(wasm));
    return newInstance(wasm);
  }

  // Starts the next run's instance once the thread is idle: after the run's
  // result has been handed on (a timer runs after the promise's callers).
  // Under node, the timer does not keep the process alive.
  function prepareNext(wasm) {
    const timer = setTimeout(() => {
      if (spare) return;
      const ready = newInstance(wasm);
      ready.catch(() => {});
      spare = { wasm, ready };
    }, 0);
    if (timer && timer.unref) timer.unref();
  }

  async function runVesk(args, options = {}) {
    const wasm = await compiledModule(options.wasm);
    const { instance, io } = await takeInstance(wasm);
    if (!options.wasm || options.wasm instanceof WebAssembly.Module) prepareNext(wasm);
    io.stdout = collector(options.onStdout);
    io.stderr = collector(options.onStderr);
    placeInputs(instance.FS, options.files || {}, options.folders || []);
    const returned = instance.callMain(args);
    const status = io.status === null ? returned : io.status;
    return { status, stdout: io.stdout.finish(), stderr: io.stderr.finish(), ...takeOutputs(instance.FS) };
  }

  if (typeof module === 'object' && module.exports) {
    module.exports = { runVesk };
  } else {
    scope.runVesk = runVesk;
  }
})(typeof self !== 'undefined' ? self : globalThis);
