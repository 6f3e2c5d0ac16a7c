// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Runs the web build's tool under node as a process of its own would run,
// through the site's own runner (SITE/vesk-run.js: a fresh instance per run,
// its files on a file system in memory):
//
//   node node_vesk.js SITE ARGUMENTS...       one run in the current directory
//   node node_vesk.js --batch SITE JOBS       a run for each job of JOBS
//
// A run is handed what its directory holds (files and folders), and the
// directory is then made to hold what the run left there. One run prints the
// tool's console and error stream on node's own and exits with its status.
// JOBS holds one job a line, {"directory": "/abs/dir", "arguments": [...]} in
// JSON; for each, DIR.stdout, DIR.stderr and DIR.status receive the console,
// the error stream and the exit status (wasm_compare reads them); a run that
// cannot be made gives the status -1 and the reason on DIR.stderr.
'use strict';
const fs = require('fs');
const path = require('path');

// The files and folders under `directory`, by names relative to it.
function contentsOf(directory) {
  const files = {};
  const folders = [];
  const visit = (where, prefix) => {
    for (const entry of fs.readdirSync(where, { withFileTypes: true })) {
      const name = prefix + entry.name;
      if (entry.isDirectory()) {
        folders.push(name);
        visit(path.join(where, entry.name), name + '/');
      } else {
        files[name] = fs.readFileSync(path.join(where, entry.name));
      }
    }
  };
  visit(directory, '');
  return { files, folders };
}

// Makes `directory`, which held `before`, hold what the run left: files it
// wrote or changed are written, files and folders it removed are removed,
// and nothing else is touched (a file that takes this process's output, in
// the directory, keeps it).
function leaveAsRun(directory, before, run) {
  for (const name of Object.keys(before.files)) {
    if (!(name in run.files)) fs.rmSync(path.join(directory, name), { force: true });
  }
  for (const folder of before.folders.slice().reverse()) {
    if (!run.folders.includes(folder)) fs.rmSync(path.join(directory, folder), { recursive: true, force: true });
  }
  for (const folder of run.folders) fs.mkdirSync(path.join(directory, folder), { recursive: true });
  for (const [name, bytes] of Object.entries(run.files)) {
    const old = before.files[name];
    if (!old || !old.equals(Buffer.from(bytes))) fs.writeFileSync(path.join(directory, name), bytes);
  }
}

async function runIn(runVesk, directory, args, wasm) {
  const before = contentsOf(directory);
  const run = await runVesk(args, { ...before, wasm });
  leaveAsRun(directory, before, run);
  return run;
}

async function runBatch(site, jobsFile) {
  const { runVesk } = require(path.resolve(site, 'vesk-run.js'));
  const wasm = await WebAssembly.compile(fs.readFileSync(path.resolve(site, 'vesk.wasm')));
  const jobs = fs.readFileSync(jobsFile, 'utf8').split('\n').filter((line) => line !== '');
  for (const line of jobs) {
    const job = JSON.parse(line);
    try {
      const run = await runIn(runVesk, job.directory, job.arguments, wasm);
      fs.writeFileSync(job.directory + '.stdout', run.stdout);
      fs.writeFileSync(job.directory + '.stderr', run.stderr);
      fs.writeFileSync(job.directory + '.status', String(run.status));
    } catch (error) {
      fs.writeFileSync(job.directory + '.stdout', '');
      fs.writeFileSync(job.directory + '.stderr', String((error && error.stack) || error));
      fs.writeFileSync(job.directory + '.status', '-1');
    }
  }
}

async function runOne(site, args) {
  const { runVesk } = require(path.resolve(site, 'vesk-run.js'));
  const run = await runIn(runVesk, process.cwd(), args);
  fs.writeSync(1, run.stdout);
  fs.writeSync(2, run.stderr);
  process.exitCode = run.status;
}

const [first, ...rest] = process.argv.slice(2);
(first === '--batch' ? runBatch(rest[0], rest[1]) : runOne(first, rest)).catch((error) => {
  console.error(error);
  process.exitCode = 70;
});
