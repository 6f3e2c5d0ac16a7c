// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Times runs of the web build under node, as the page makes them (a fresh
// instance of the compiled module per run, web/vesk-run.js), and prints the
// figures; nothing is asserted. Usage:
//
//   node bench/wasm_benchmark.js [SITE]     SITE: build/wasm/web by default
//
// - loading: reading and compiling vesk.wasm, once;
// - a fresh instance with no request (the tool's usage), the cost every run
//   pays before the tool starts;
// - /R2 /R3 /L10, a typical request, and the same as a lattice of a
//   thousand rods per family (14,000 numbers in their shortest text);
// - the longest searches of the tests, of nearly equal radii: one refused as
//   too long, which counts the 10^8 raises of B it would judge one by one (a
//   range proof shows them all short), and the slowest that gets its result,
//   which judges 2.9*10^6 raises one by one.
'use strict';
const path = require('path');
const fs = require('fs');

const site = path.resolve(process.argv[2] || path.join(__dirname, '..', 'build', 'wasm', 'web'));
const { runVesk } = require(path.join(site, 'vesk-run.js'));

function milliseconds(started) {
  return Number(process.hrtime.bigint() - started) / 1e6;
}

// The median of `times` runs of `args`, in milliseconds, and the last run.
async function timed(args, times, wasm) {
  const spans = [];
  let run = null;
  for (let i = 0; i < times; ++i) {
    const started = process.hrtime.bigint();
    run = await runVesk(args, { wasm });
    spans.push(milliseconds(started));
  }
  spans.sort((a, b) => a - b);
  return { median: spans[Math.floor(spans.length / 2)], run };
}

// One run of the search `args`, with the time passed and, since on a busy
// machine it tells more, the processor time.
async function searched(what, args, wasm) {
  const cpu = process.cpuUsage();
  const search = await timed([...args, '/Ocone.inc'], 1, wasm);
  const used = process.cpuUsage(cpu);
  console.log(`longest search of the tests, ${what}, ${args.join(' ')}: ` +
              `${(search.median / 1000).toFixed(2)} s, ` +
              `${((used.user + used.system) / 1e6).toFixed(2)} s of processor time, status ${search.run.status}`);
}

(async () => {
  const started = process.hrtime.bigint();
  const wasm = await WebAssembly.compile(fs.readFileSync(path.join(site, 'vesk.wasm')));
  console.log(`loading (read and compile vesk.wasm): ${milliseconds(started).toFixed(1)} ms`);

  const empty = await timed([], 50, wasm);
  console.log(`fresh instance, no request: ${empty.median.toFixed(2)} ms (median of 50)`);
  const typical = await timed(['/R2', '/R3', '/L10', '/Ocone.inc'], 50, wasm);
  console.log(`/R2 /R3 /L10: ${typical.median.toFixed(2)} ms (median of 50), status ${typical.run.status}`);
  const lattice = await timed(['/R2', '/R3', '/L10', '/P3', '/W1000', '/Ocone.inc'], 20, wasm);
  console.log(`/R2 /R3 /L10 /P3 /W1000: ${lattice.median.toFixed(2)} ms (median of 20), ` +
              `status ${lattice.run.status}`);
  await searched('refused as too long',
                 ['/R3.774107968546404', '/R3.774107968546396', '/L0.000008106231689453125'], wasm);
  await searched('the slowest with a result', ['/R2', '/R2.0000000001', '/L1000'], wasm);
})();
