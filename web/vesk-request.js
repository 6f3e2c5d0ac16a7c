// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The page's request and its spellings, with no page around them (the page
// loads this as VeskRequest; node requires it for the tests):
//   - a request is the form's values: { radius1: '2', ..., syntax: 'P3',
//     clipped: true, name: 'vase', ... }, value texts exactly as typed, an
//     empty text meaning that the switch is left out;
//   - switchesOf gives its command line as the tool takes it (the page adds
//     the files, filesOf), commandText the line a shell reads;
//   - fragmentOf and requestOfFragment write and read the address fragment,
//     each switch with its value attached (#/R2/R3/L10/P3), but the object
//     name as the separate value the tool cannot misread (/N%20shade, that
//     is /N shade: /Nshade would be /NS);
//   - fieldOfMessage says which field a refusal of the tool concerns.
(function (scope) {
  'use strict';

  // The value switches in the order the command line gives them.
  const valueFields = [
    { id: 'radius1', letter: 'R' },
    { id: 'radius2', letter: 'R' },
    { id: 'length', letter: 'L' },
    { id: 'angle', letter: 'T' },
    { id: 'a', letter: 'A' },
    { id: 'b', letter: 'B' },
    { id: 'rods', letter: 'W' },
    { id: 'diameter', letter: 'D' },
    { id: 'wall', letter: 'S' },
    { id: 'floor', letter: 'F' },
  ];
  const flags = [
    { id: 'clipped', text: 'C' },
    { id: 'noStats', text: 'NS' },
    { id: 'noBounds', text: 'NB' },
  ];
  const defaultName = 'hypercone';

  function emptyRequest() {
    const request = { syntax: '', name: '' };
    for (const field of valueFields) request[field.id] = '';
    for (const flag of flags) request[flag.id] = false;
    return request;
  }

  // The switches as separate arguments, the files left out. A value is used
  // without the blanks around it, which the tool would refuse.
  function switchesOf(request) {
    const words = [];
    for (const field of valueFields) {
      const value = request[field.id].trim();
      if (value !== '') words.push('/' + field.letter + value);
    }
    if (request.syntax) words.push('/' + request.syntax);
    if (request.clipped) words.push('/C');
    const name = request.name.trim();
    if (name !== '') words.push('/N', name);
    if (request.noStats) words.push('/NS');
    if (request.noBounds) words.push('/NB');
    return words;
  }

  // The names of the declaration and the picture: the object's own name
  // when it is a plain one of at most 64 characters (vase.inc), else the
  // default's.
  function filesOf(request) {
    const name = request.name.trim();
    const base = /^[A-Za-z_][A-Za-z0-9_]{0,63}$/.test(name) ? name : defaultName;
    return { declaration: base + '.inc', picture: base + '.svg' };
  }

  function argumentsOf(request) {
    const files = filesOf(request);
    return [...switchesOf(request), '/O' + files.declaration, '/V' + files.picture];
  }

  // One argument as a POSIX shell reads it back.
  function shellWord(word) {
    if (/^[A-Za-z0-9_.,:=+\/-]+$/.test(word)) return word;
    return "'" + word.replace(/'/g, "'\\''") + "'";
  }

  function commandText(args) {
    return ['vesk', ...args].map(shellWord).join(' ');
  }

  function fragmentOf(request) {
    const words = switchesOf(request);
    const tokens = [];
    for (let i = 0; i < words.length; i++) {
      if (words[i] === '/N') tokens.push('N ' + words[++i]);
      else tokens.push(words[i].slice(1));
    }
    return '#' + tokens.map((token) => '/' + encodeURIComponent(token)).join('');
  }

  function decoded(token) {
    try {
      return decodeURIComponent(token);
    } catch (error) {
      return token;
    }
  }

  // Reads a fragment as the tool reads the same switches: any letter case,
  // the plain switches first (so /Nshade is /NS, as on the command line),
  // the first /R the first radius. What it cannot place (another switch, a
  // third radius, /O or /V, whose names the page chooses) is returned as
  // unread, as the tokens were written.
  function requestOfFragment(hash) {
    const request = emptyRequest();
    const unread = [];
    const byLetter = {};
    for (const field of valueFields) (byLetter[field.letter] = byLetter[field.letter] || []).push(field.id);
    const filled = new Set();
    for (const raw of hash.replace(/^#/, '').split('/')) {
      const token = decoded(raw).trim();
      if (token === '') continue;
      const upper = token.toUpperCase();
      const plain = ['PB', 'P3', 'NS', 'NB'].find((text) => upper.startsWith(text));
      if (plain === 'PB' || plain === 'P3') request.syntax = plain;
      else if (plain === 'NS') request.noStats = true;
      else if (plain === 'NB') request.noBounds = true;
      else if (upper === 'C') request.clipped = true;
      else if (upper[0] === 'N') request.name = token.slice(1).trim();
      else {
        const id = (byLetter[upper[0]] || []).find((candidate) => !filled.has(candidate));
        if (id === undefined) {
          unread.push('/' + token);
          continue;
        }
        request[id] = token.slice(1).trim();
        filled.add(id);
      }
    }
    return { request, unread };
  }

  // Where each refusal goes: a field, or a group of fields ('radii',
  // 'syntax'); null when no field of the form concerns it.
  const messageRules = [
    [/radius|radii|1st end/, 'radii'],
    [/hypercone length/, 'length'],
    [/theta/, 'angle'],
    [/\[A\]/, 'a'],
    [/\[B\]/, 'b'],
    [/lattice \(\/W\)|\/P3 and \/PB/, 'syntax'],
    [/\/S and \/W/, 'wall'],
    [/\/D cannot|lattice rod diameter/, 'diameter'],
    [/lattice rod count|lattice rods/, 'rods'],
    [/wall thickness/, 'wall'],
    [/floor thickness|\/F and \/W|floor \(\/F\)/, 'floor'],
    [/object.name/, 'name'],
  ];

  // The field of a refusal (the tool's message line, without "ERROR: "),
  // given the request refused. A message that quotes a value names the
  // first field, in the order of the command line, that holds that value:
  // the tool stops at the first fault it reads.
  function fieldOfMessage(message, request) {
    const quoted = message.includes(': ') ? message.slice(message.lastIndexOf(': ') + 2) : null;
    const holding = (ids) => ids.find((id) => quoted !== null && request[id].trim() === quoted);
    for (const [pattern, target] of messageRules) {
      if (!pattern.test(message)) continue;
      if (target === 'radii') return holding(['radius1', 'radius2']) || 'radii';
      return target;
    }
    return holding(valueFields.map((field) => field.id)) || null;
  }

  const api = {
    valueFields, flags, defaultName, emptyRequest, switchesOf, filesOf, argumentsOf,
    commandText, fragmentOf, requestOfFragment, fieldOfMessage,
  };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else scope.VeskRequest = api;
})(typeof self !== 'undefined' ? self : globalThis);
