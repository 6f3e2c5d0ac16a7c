// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Runs the web build's tool under node on a batch of requests, each in a
// directory of its own, as a process per run would (for wasm_compare):
//
//   node run_batch.js SITE JOBS
//
// SITE is the built site (build/wasm/web); JOBS holds one job a line,
// {"directory": "/abs/dir", "arguments": [...]} in JSON. For each job, what
// the directory holds (files and folders) is handed to the site's own runner,
// web/vesk-run.js, which runs the tool in a fresh instance on a file system in
// memory; then the directory is made to hold what the run left there, and
// DIR.stdout, DIR.stderr and DIR.status hold its console, its error stream
// and its exit status. A run that cannot be made at all gives the status -1
// and the reason on DIR.stderr.
'use strict';
const fs = require('fs');
const path = require('path');

const [site, jobsFile] = process.argv.slice(2);
const { runVesk } = require(path.resolve(site, 'vesk-run.js'));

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

function replaceContents(directory, run) {
  fs.rmSync(directory, { recursive: true, force: true });
  fs.mkdirSync(directory);
  for (const folder of run.folders) fs.mkdirSync(path.join(directory, folder), { recursive: true });
  for (const [name, bytes] of Object.entries(run.files)) fs.writeFileSync(path.join(directory, name), bytes);
}

(async () => {
  const wasm = await WebAssembly.compile(fs.readFileSync(path.resolve(site, 'vesk.wasm')));
  const jobs = fs.readFileSync(jobsFile, 'utf8').split('\n').filter((line) => line !== '');
  for (const line of jobs) {
    const job = JSON.parse(line);
    try {
      const run = await runVesk(job.arguments, { ...contentsOf(job.directory), wasm });
      replaceContents(job.directory, run);
      fs.writeFileSync(job.directory + '.stdout', run.stdout);
      fs.writeFileSync(job.directory + '.stderr', run.stderr);
      fs.writeFileSync(job.directory + '.status', String(run.status));
    } catch (error) {
      fs.writeFileSync(job.directory + '.stdout', '');
      fs.writeFileSync(job.directory + '.stderr', String(error && error.stack || error));
      fs.writeFileSync(job.directory + '.status', '-1');
    }
  }
})();
