// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The page: reads the form into a request (vesk-request.js), runs the tool
// on it in a worker (vesk-worker.js) a moment after the last keystroke, and
// shows the result: the side view, the statistics block and the declaration,
// with their downloads byte for byte. The request's command line is shown
// and kept in the address fragment, which fills the form when opened. A
// refusal puts the tool's message at the field it concerns and leaves the
// last result, marked out of date. A long search shows its progress line
// and can be cancelled, which ends its worker; the next run starts another.
// The footer's licence and notices open in the page.
//
// For tests and benchmarks the body's data-state says where the page is
// (loading, running, done, refused, cancelled, failed) and data-shown gives
// the command line of the result shown; window.veskTimings holds
// firstResult (ms from the page's start to the first result shown) and
// lastRun (ms from a request's start to its result or refusal shown).
(function () {
  'use strict';

  const Request = VeskRequest;
  const typingPause = 150; // ms after the last change before a run
  const progressDelay = 250; // ms of running before the progress shows
  const $ = (id) => document.getElementById(id);
  const form = $('request');
  const decoder = new TextDecoder();
  const timings = (window.veskTimings = { firstResult: null, lastRun: null });

  let tool = null; // the compiled vesk.wasm, a promise
  let worker = null;
  let serial = 0;
  let running = null; // { id, request, command, started, progress }
  let shown = null; // the result on the page: { command, declaration, picture }
  let typingTimer = null;
  let progressTimer = null;
  let writtenFragment = null; // the address's fragment as the page last wrote or read it
  let requestFragment = null; // the fragment of the request last run, for the address
  let lastCommand = null; // of the last run started

  // ---- The tool and its worker ----

  function compiledTool() {
    if (!tool) {
      tool = fetch('vesk.wasm').then((response) => {
        if (!response.ok) throw new Error('vesk.wasm: ' + response.status + ' ' + response.statusText);
        // Compiling as the bytes arrive needs the server to name their type.
        if (WebAssembly.compileStreaming && response.headers.get('Content-Type') === 'application/wasm') {
          return WebAssembly.compileStreaming(response);
        }
        return response.arrayBuffer().then(WebAssembly.compile);
      });
      tool.catch(() => {
        tool = null;
      });
    }
    return tool;
  }

  function currentWorker() {
    if (!worker) {
      worker = new Worker('vesk-worker.js');
      worker.onmessage = ({ data }) => received(data);
      worker.onerror = (event) => {
        event.preventDefault();
        failed('The tool could not start here: ' + (event.message || 'its worker failed to load') + '.');
      };
    }
    return worker;
  }

  function endWorker() {
    if (worker) worker.terminate();
    worker = null;
  }

  // ---- Running a request ----

  function startRun() {
    clearTimeout(typingTimer);
    const request = readForm();
    const args = Request.argumentsOf(request);
    const command = Request.commandText(args);
    if (command === lastCommand) return; // a change that changed nothing
    lastCommand = command;
    showCommand(request, command);
    if (running) endWorker(); // a newer request replaces the one running
    const id = ++serial;
    running = { id, request, command, started: performance.now(), progress: '' };
    setState('running');
    clearTimeout(progressTimer);
    progressTimer = setTimeout(showProgress, progressDelay);
    compiledTool()
      .then((module) => {
        if (running && running.id === id) currentWorker().postMessage({ id, args, wasm: module });
      })
      .catch((error) => failed('The tool could not be loaded: ' + error.message + '.'));
  }

  function received(data) {
    if (!running || data.id !== running.id) return;
    if (data.progress !== undefined) {
      running.progress = data.progress;
      if (!$('progress').hidden) $('progress-line').textContent = data.progress;
    } else if (data.failure !== undefined) {
      failed('The tool could not run: ' + data.failure + '.');
    } else {
      finished(running, data.run);
    }
  }

  function finished(job, run) {
    running = null;
    hideProgress();
    const stdout = decoder.decode(run.stdout);
    showNotes(decoder.decode(run.stderr));
    clearErrors();
    if (run.status === 0) showResult(job, run, stdout);
    else refused(job, stdout.trimEnd().split('\n').pop());
    timings.lastRun = performance.now() - job.started;
    if (run.status === 0 && timings.firstResult === null) {
      timings.firstResult = performance.now();
      afterFirstResult();
    }
    writeAddress();
    setState(run.status === 0 ? 'done' : 'refused');
  }

  function refused(job, message) {
    const field = Request.fieldOfMessage(message.replace(/^ERROR: /, ''), job.request);
    showError(field, message);
    markStale('The request in the form was refused: see the message at its field.');
  }

  function cancel() {
    if (!running) return;
    endWorker();
    running = null;
    lastCommand = null; // the same request, typed again, runs afresh
    hideProgress();
    markStale('The search was cancelled.');
    writeAddress();
    setState('cancelled');
  }

  function failed(text) {
    running = null;
    lastCommand = null;
    endWorker();
    hideProgress();
    const served = location.protocol === 'file:' ? ' A browser runs it from a web server only: in this ' +
      'folder, run python3 -m http.server --bind 127.0.0.1 and open http://127.0.0.1:8000/.' : '';
    showError(null, text + served);
    markStale('No result: the tool did not run.');
    writeAddress();
    setState('failed');
  }

  // What can wait until the first result is shown: the service worker that
  // keeps the site for offline use (its first start fetches the site's
  // files), and the tool's version in the footer.
  function afterFirstResult() {
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('vesk-offline.js').catch(() => {});
    }
    showVersion();
  }

  // The tool's own version and licence lines, in the footer.
  function showVersion() {
    compiledTool().then((module) => {
      const helper = new Worker('vesk-worker.js');
      helper.onmessage = ({ data }) => {
        if (data.run && data.run.status === 0) {
          $('version').textContent = decoder.decode(data.run.stdout).trim();
        }
        helper.terminate();
      };
      helper.postMessage({ id: 0, args: ['--version'], wasm: module });
    });
  }

  // ---- The form ----

  const syntaxChoices = () => form.querySelectorAll('input[name="syntax"]');

  function readForm() {
    const request = Request.emptyRequest();
    for (const field of Request.valueFields) request[field.id] = $(field.id).value;
    request.name = $('name').value;
    for (const choice of syntaxChoices()) if (choice.checked) request.syntax = choice.value;
    for (const flag of Request.flags) request[flag.id] = $(flag.id).checked;
    return request;
  }

  function fillForm(request) {
    for (const field of Request.valueFields) $(field.id).value = request[field.id];
    $('name').value = request.name;
    for (const choice of syntaxChoices()) choice.checked = choice.value === request.syntax;
    for (const flag of Request.flags) $(flag.id).checked = request[flag.id];
  }

  // Fills the form from the address's fragment, when it holds a request,
  // and says what of it the form has no place for.
  function readFragment() {
    writtenFragment = location.hash;
    $('address-note').textContent = '';
    if (location.hash.replace(/^#\/?/, '') === '') return;
    const { request, unread } = Request.requestOfFragment(location.hash);
    fillForm(request);
    if (unread.length) $('address-note').textContent = 'Left out from the address: ' + unread.join(' ');
  }

  function showCommand(request, command) {
    $('command').textContent = command;
    requestFragment = Request.fragmentOf(request);
    $('link').href = requestFragment;
  }

  // Puts the request's fragment into the page's address once its run has
  // ended or shows its progress, not as it starts: the browser's handling of
  // a new address would hold the run back by milliseconds.
  function writeAddress() {
    if (requestFragment === null) return;
    if (requestFragment !== location.hash) history.replaceState(null, '', requestFragment);
    writtenFragment = location.hash;
  }

  // ---- What the page shows ----

  const stateTexts = {
    loading: 'Loading the tool…',
    running: 'Running…',
    done: 'The result is ready.',
    refused: 'Refused: see the message at its field.',
    cancelled: 'The search was cancelled.',
    failed: 'The tool did not run.',
  };

  function setState(state) {
    document.body.dataset.state = state;
    $('result').setAttribute('aria-busy', String(state === 'running' || state === 'loading'));
    $('jump-state').textContent = stateTexts[state];
  }

  function showResult(job, run, stdout) {
    const files = Request.filesOf(job.request);
    shown = {
      command: job.command,
      declaration: { name: files.declaration, bytes: run.files[files.declaration] },
      picture: { name: files.picture, bytes: run.files[files.picture] },
    };
    const begin = stdout.indexOf('Stats:\n');
    const end = stdout.lastIndexOf('Thank you for using Vesk!');
    $('stats').textContent = begin < 0 ? '' : stdout.slice(begin, end);
    $('declaration').textContent = decoder.decode(shown.declaration.bytes);
    $('picture').src = dataAddress(shown.picture.bytes, 'image/svg+xml');
    for (const id of ['download-picture', 'copy-declaration', 'download-declaration']) $(id).disabled = false;
    $('result').classList.remove('stale', 'empty');
    $('result-state').textContent = '';
    document.body.dataset.shown = job.command;
  }

  // The picture as a data: address, which the image reads at once: an
  // object URL would cost each result a round trip to the browser's own
  // process (milliseconds). A side view is at most some hundred kilobytes,
  // far below the length an address may have.
  function dataAddress(bytes, type) {
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    }
    return 'data:' + type + ';base64,' + btoa(text);
  }

  function markStale(why) {
    if (!shown) {
      $('result-state').textContent = why;
      return;
    }
    $('result').classList.add('stale');
    const command = document.createElement('code');
    command.textContent = shown.command;
    $('result-state').replaceChildren('Out of date. ' + why + ' Shown below: the result of ', command);
  }

  // Notes the tool writes on its error stream about how it read a switch.
  function showNotes(errors) {
    const notes = errors.split('\n').filter((line) => line.startsWith('vesk: note: '));
    $('notes').hidden = notes.length === 0;
    $('notes').textContent = notes.join('\n');
  }

  function errorSlot(field) {
    return (field && $(field + '-error')) || $('general-error');
  }

  function showError(field, message) {
    const slot = errorSlot(field);
    slot.textContent = message;
    const target = field && $(field);
    if (target) target.setAttribute('aria-invalid', 'true');
  }

  function clearErrors() {
    for (const slot of document.querySelectorAll('.error')) slot.textContent = '';
    for (const marked of document.querySelectorAll('[aria-invalid]')) marked.removeAttribute('aria-invalid');
  }

  function showProgress() {
    if (!running) return;
    const job = running;
    $('progress-line').textContent = job.progress;
    $('progress').hidden = false;
    markStale('The request in the form is still running.');
    writeAddress();
    const tick = () => {
      $('elapsed').textContent = ((performance.now() - job.started) / 1000).toFixed(0) + ' s';
    };
    tick();
    progressTimer = setInterval(tick, 500);
  }

  function hideProgress() {
    clearTimeout(progressTimer);
    clearInterval(progressTimer);
    $('progress').hidden = true;
  }

  // ---- Copy and download ----

  function download(file, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([file.bytes], { type }));
    link.download = file.name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  async function copy(text, button) {
    try {
      await navigator.clipboard.writeText(text);
    } catch (error) {
      const area = document.createElement('textarea');
      area.value = text;
      document.body.append(area);
      area.select();
      document.execCommand('copy');
      area.remove();
    }
    const label = button.textContent;
    button.textContent = 'Copied';
    setTimeout(() => {
      button.textContent = label;
    }, 1500);
  }

  // ---- The licence and the notices ----

  // The site's own texts (LICENSE, THIRD-PARTY-NOTICES, the licence texts
  // under licenses/) open in the page, whatever type the server gives them;
  // the licence texts that a text names are links that open the same way.
  // When a text cannot be fetched, its link is followed as it stands.
  async function showText(href, title) {
    const response = await fetch(href);
    if (!response.ok) throw new Error(href + ': ' + response.status);
    const text = await response.text();
    const parts = [];
    let at = 0;
    for (const named of text.matchAll(/licenses\/[A-Za-z0-9_.+-]*[A-Za-z0-9]/g)) {
      const link = document.createElement('a');
      link.href = named[0];
      link.className = 'site-text';
      link.textContent = named[0];
      parts.push(text.slice(at, named.index), link);
      at = named.index + named[0].length;
    }
    parts.push(text.slice(at));
    $('text-title').textContent = title;
    $('text-body').replaceChildren(...parts);
    $('text-body').scrollTop = 0;
    if (!$('text-viewer').open) $('text-viewer').showModal();
    $('text-body').focus();
  }

  function openSiteText(event) {
    const link = event.target.closest('a.site-text');
    if (!link || event.button !== 0 || event.ctrlKey || event.metaKey || event.shiftKey) return;
    event.preventDefault();
    const href = link.getAttribute('href');
    showText(href, href).catch(() => {
      location.href = link.href;
    });
  }

  // ---- Start ----

  function scheduleRun() {
    clearTimeout(typingTimer);
    typingTimer = setTimeout(startRun, typingPause);
  }

  function listen() {
    form.addEventListener('input', () => {
      $('address-note').textContent = '';
      scheduleRun();
    });
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      startRun();
    });
    window.addEventListener('hashchange', () => {
      if (location.hash === writtenFragment) return;
      readFragment();
      startRun();
    });
    $('cancel').addEventListener('click', cancel);
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && !$('progress').hidden && !$('text-viewer').open) cancel();
    });
    document.addEventListener('click', openSiteText);
    $('text-close').addEventListener('click', () => $('text-viewer').close());
    $('copy-command').addEventListener('click', (event) => copy($('command').textContent, event.target));
    $('copy-declaration').addEventListener('click', (event) => {
      copy(decoder.decode(shown.declaration.bytes), event.target);
    });
    $('download-declaration').addEventListener('click', () => download(shown.declaration, 'text/plain'));
    $('download-picture').addEventListener('click', () => download(shown.picture, 'image/svg+xml'));
    $('jump-button').addEventListener('click', () => $('output').scrollIntoView({ behavior: 'smooth' }));
    // The bar that leads to the result shows while the result is out of view.
    new IntersectionObserver(([entry]) => {
      $('jump').hidden = entry.isIntersecting;
    }).observe($('output'));
  }

  function start() {
    readFragment();
    listen();
    try {
      currentWorker();
    } catch (error) {
      failed('The tool could not start here: ' + error.message);
      return;
    }
    startRun();
  }

  start();
})();
